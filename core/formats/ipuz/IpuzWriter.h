#pragma once

#include "core/formats/Refusals.h"
#include "core/puzzle/GridAnalysis.h"
#include "core/puzzle/Puzzle.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace velmora {

/* A clue of a file that is no word of Velmora's numbering of the file's grid. */
struct UnmatchedClue {
    QString number; // as the file gives it
    Direction direction = Direction::Across;
    QString text;

    bool operator==(const UnmatchedClue&) const = default;
};

/* What reading an .ipuz file gives. */
struct PuzzleRead {
    Puzzle puzzle;
    QList<UnmatchedClue> unmatched; // clues not loaded, in the file's order
};

/* The name of Velmora's own ipuz extension: an object {"kind": "free-form" or "blocked", "symmetry": a name of
   symmetryName} (the symmetry of blocked grids only). Other readers pass over it; a free-form grid's gaps are blocks
   ("#") for them. */
inline constexpr char16_t VelmoraExtension[] = u"http://velmora.invalid/ipuz/grid";

/* The puzzle as an ipuz file (http://ipuz.org/v2, a crossword) as UTF-8 JSON laid out as QJsonDocument does.
   A puzzle of Velmora's own (its original {}), its keys in alphabetical order: its dimensions, the puzzle with
   Velmora's numbers (0 for another white cell), blocks and the gaps of a free-form grid as "#", void cells as null,
   a circled or shaded cell as {"cell": number, "style": {"highlight": true, "shapebg": "circle"}}; the solution
   with each letter, "#" for a block or a gap, null for a void cell and for a white square without a letter yet;
   every word's clue in table order ("" for none); the properties that are set; VelmoraExtension. origin names the
   program that wrote it.
   A puzzle opened from an .ipuz file is written over that file: every key, cell, style and clue entry stays as it
   was where Velmora shows the same (numbers with their text, keys in their order, clue values that are no text);
   what Velmora shows otherwise is written in the file's own forms (its block and empty values where they read back
   so, numbers as text where it wrote text, objects where it wrote objects), and clues typed where the file has no
   list in a list in place of what it has (ipuzSave). Only origin, VelmoraExtension and the numbers Velmora gives the
   cells and their words change when nothing else did; a grid that void cells made up to MinimumSize is written at
   the file's own size. */
QByteArray ipuzBytes(const Puzzle& puzzle, const QString& origin);

/* A value of the opened file that Save replaced because the author's clues need its place and it cannot hold them:
   an Across or Down list that is no list ("Across": {}, null, a string), or "clues" that is no object. */
struct ReplacedValue {
    QString key; // "Across", "Down:Vertical", "clues"
    JsonValue was;

    bool operator==(const ReplacedValue&) const = default;
};

/* What Save writes: ipuzBytes, and the values of the opened file it replaced to hold the author's clues. */
struct IpuzSave {
    QByteArray bytes;
    QList<ReplacedValue> replaced; // in the file's order; none where the file's forms hold every clue
};
IpuzSave ipuzSave(const Puzzle& puzzle, const QString& origin);

/* Reads an ipuz file as other tools write them (a JSONP wrapper, cells as numbers, strings or objects, clues as
   pairs, objects or strings, direction names with a display name after a colon, grids up to MaximumSize each way,
   a grid under MinimumSize padded with void cells); its tables are those "Add Clues" makes of its grid. An Across or
   Down clue that names its cells goes to the word of those cells, any other to the word of its number and
   direction; every other list becomes an extra list of the puzzle, kept with its name. The cells' circles
   ("shapebg": "circle") and shading ("highlight", a "color" other than white) become the puzzle's styles, and the
   file's JSON object its original. A file that VelmoraExtension marks free-form, or that Velmora wrote before the
   mark (its origin "Velmora ..." and 10 x 10), opens free-form when every white cell has its letter; every other
   file opens blocked: "block" cells blocks, null cells void, other cells white squares with the solution's letter
   where it has one. Throws Error("<file name of path> <reason>", a refusal of FileGrid.h) for what Velmora cannot
   hold, and a grid it could only hold in part: dimensions that are not whole numbers above 0 (a JSON number or a
   string of digits), or a puzzle or solution array of another size. */
PuzzleRead readIpuz(const QByteArray& bytes, const QString& path);

/* writes ipuzBytes(puzzle, origin) to path, whole or not at all (a link there is replaced, not followed), and
   returns what it replaced (ipuzSave). Throws Error("I/O error N: ...: <path>"), or, before anything is written,
   Error(tooLargeToSaveMessage) for a file larger than MaximumPuzzleFileSize, which Open would refuse. */
QList<ReplacedValue> writeIpuzFile(const QString& path, const Puzzle& puzzle, const QString& origin);

/* "cat.ipuz cannot be saved: it would take 16.2 MiB, and Velmora opens puzzle files of up to 16 MiB. Make the
   longest clues or notes shorter, then save again." */
QString tooLargeToSaveMessage(const QString& path, qsizetype bytes);

} // namespace velmora
