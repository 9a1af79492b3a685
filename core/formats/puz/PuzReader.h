#pragma once

#include "core/formats/Refusals.h"
#include "core/puzzle/Puzzle.h"

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

// Reading Across Lite .puz files (PuzWriter.h writes them).
namespace velmora {

/* What an opened .puz file gives. */
struct PuzOpened {
    /* the file's grid as a blocked grid of its size (padded with void cells to MinimumSize) with the symmetry
       symmetryOfBlocks finds, its white cells white squares when the file holds no solution; the tables as
       GenerateClues fills them, the clues in their words' rows as mark-up that shows the file's text
       (clueTextToMarkup); the properties as plain text */
    Puzzle puzzle;
    /* the stored checksums of the whole file and of its header (CIB) against those of the bytes read */
    bool fileChecksumMatches = true;
    bool headerChecksumMatches = true;
    /* the file's clues past the number of words of its grid (a word past the number of its clues keeps none) */
    std::vector<UnloadedClue> unloadedClues;
    /* the accented letters of its solution (Windows-1252's É, Ä, ç), held without their accents */
    std::vector<FoldedLetter> folded;
    /* the key that unscrambled a scrambled solution; nothing for a file that was not scrambled */
    std::optional<int> scrambleKey;

    bool damaged() const { return !fileChecksumMatches || !headerChecksumMatches; }
};

/* whether bytes hold the header of a .puz file ("ACROSS&DOWN\0" with room for the checksum before it) */
bool looksLikePuz(QByteArrayView bytes);

/* reads a .puz file whose bytes are read from path (path names it in refusals: "cat.puz is damaged: ..."). The
   header may follow other bytes. Version 1.x text is read as Windows-1252, 2.x as UTF-8; a scrambled solution is
   unscrambled with the key its checksum tells (puz::unscrambled); circled cells (GEXT 0x80) become circles; other
   sections are ignored but for rebus squares (GRBS with RTBL; a GRBS of zeros is none; what a solver typed, RUSR, is
   passed over as the player grid is). Type 0x0401 opens diagramless. Throws Error("<file name> <reason>", a refusal
   of Refusals.h) for bytes without the header, a file cut short, a scrambled solution no key unscrambles, a puzzle
   without cells or wider or higher than LetterGrid::MaximumSize, a rebus square whose key RTBL does not give or
   whose letters are not A to Z, or a cell of the solution that is neither a letter nor a block. A checksum that does
   not match does not stop it (see PuzOpened). */
PuzOpened readPuz(QByteArrayView bytes, const QString& path);

/* <path> may be damaged: its checksums do not match its contents. Open it anyway? */
QString puzDamagedWarning(const QString& path);

/* "<name> was scrambled: Velmora found its four-digit key, 1234, and unscrambled the solution. Exports of it are
   not scrambled." */
QString unscrambledMessage(const QString& name, int key);

} // namespace velmora
