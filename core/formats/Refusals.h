#pragma once

#include <QString>

#include <optional>
#include <vector>

// What a puzzle file may be, and the sentences that refuse one: what the readers of every format share. Each refusal
// follows the file's name ("cat.puz is damaged: ..."), one sentence for each reason whatever the format.
namespace velmora {

/* a mebibyte, in bytes */
inline constexpr qsizetype MiB = qsizetype(1024) * 1024;
/* the largest puzzle file Velmora opens, and so the largest it saves, in bytes: 16 MiB, as large as a page the
   preview serves */
inline constexpr qsizetype MaximumPuzzleFileSize = 16 * MiB;

/* returns whether a file's grid of width x height cells is larger than Velmora holds (MaximumSize each way) */
bool tooLargeForVelmora(double width, double height);
/* "is a 30 × 30 puzzle; Velmora's grids are at most 25 × 25.", each size as the file gives it */
QString tooLargeReason(const QString& width, const QString& height);

/* "is not a crossword file Velmora reads: it is not an .ipuz (JSON), Across Lite .puz, .jpz (Crossword Compiler) or
   .xd file." */
QString notACrosswordFileReason();
/* "is not a crossword file Velmora reads: it is larger than 16 MiB, far larger than any crossword." (the size
   MaximumPuzzleFileSize) */
QString fileTooLargeReason();
/* "holds "Ø" in row 3, column 4; Velmora's grids hold the letters A to Z only." (row and col from 0) */
QString letterReason(const QString& text, int row, int col);

/* A letter of a file's solution that the grid's A to Z cannot hold but holds without its accent (É as E, Ä as A),
   where it stands (row and col from 0): opening the file asks first. */
struct FoldedLetter {
    QString letter;
    QChar folded;
    int row = 0;
    int col = 0;

    bool operator==(const FoldedLetter&) const = default;
};

/* the letter A to Z that letter, one accented letter (a letter with combining marks once decomposed), holds
   without its accents; none for any other text (Ø, ß, a digit, two letters) */
std::optional<QChar> letterWithoutAccent(const QString& letter);
/* "holds no grid: <detail>." */
QString noGridReason(const QString& detail);
/* "is damaged: <detail>. Open a copy saved before it was damaged, or ask its maker for the file again." */
QString damagedReason(const QString& detail);

/* A clue of an opened file that no word of its grid takes: where the file has it ("clue 13", "9 Across") and its
   text. */
struct UnloadedClue {
    QString place;
    QString clue;

    bool operator==(const UnloadedClue&) const = default;
};

/* where an unloaded clue of the word numbered number stood: "9 Across" (across) or "9 Down" */
QString cluePlace(const QString& number, bool across);

/* N clue(s) did not match a word and were not loaded: <place> "<clue>", ... */
QString unloadedCluesMessage(const std::vector<UnloadedClue>& clues);

} // namespace velmora
