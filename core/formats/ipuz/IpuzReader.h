#pragma once

#include "core/Json.h"
#include "core/formats/Refusals.h"
#include "core/puzzle/GridAnalysis.h"
#include "core/puzzle/Puzzle.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

// Reading .ipuz files (IpuzWriter.h writes them).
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
    std::vector<FoldedLetter> folded; // the accented letters of its solution, held without their accents
};

/* Reads an ipuz file as other tools write them (a JSONP wrapper, cells as numbers, strings or objects, clues as
   pairs, objects or strings, direction names with a display name after a colon, grids up to MaximumSize each way,
   a grid under MinimumSize padded with void cells); its tables are those "Add Clues" makes of its grid. An Across or
   Down clue that names its cells goes to the word of those cells, any other to the word of its number and
   direction; every other list becomes an extra list of the puzzle, kept with its name. The cells' circles
   ("shapebg": "circle") and shading ("highlight", a "color" other than white) become the puzzle's styles, and the
   file's JSON object its original. A file that VelmoraExtension marks free-form, or that Velmora wrote before the
   mark (its origin "Velmora ..." and 10 x 10), opens free-form when every white cell has its letter; every other
   file opens blocked: "block" cells blocks, null cells void, other cells white squares with the solution's letter
   where it has one. Throws Error("<file name of path> <reason>", a refusal of Refusals.h) for what Velmora cannot
   hold, and a grid it could only hold in part: dimensions that are not whole numbers above 0 (a JSON number or a
   string of digits), or a puzzle or solution array of another size. */
PuzzleRead readIpuz(const QByteArray& bytes, const QString& path);

/* "2 clues match no word of the grid: 2 Down "Nowhere", 3 Down "Gone". Save keeps them in the file as they are;
   the clue editor and the exports leave them out." */
QString unplacedCluesMessage(const QList<UnmatchedClue>& clues);

} // namespace velmora

// What the reader tells the writer: where it put each clue of the file, so that Save writes every part back in the
// form it came in.
namespace velmora::ipuz {

/* The start and direction of a word of the grid. */
struct WordPlace {
    int col = 0;
    int row = 0;
    Direction direction = Direction::Across;

    bool operator==(const WordPlace&) const = default;
};

/* One entry of the file's Across or Down lists and the word the reader gave it, if any. */
struct PlacedEntry {
    QString list; // the list's key, e.g. "Across:Horizontal"
    qsizetype index = 0; // its place in the list
    std::optional<WordPlace> word; // none when it matched no word (it is listed after opening)
};

/* What reading a file's JSON object gives. */
struct Content {
    Puzzle puzzle; // original is left empty
    QList<UnmatchedClue> unmatched;
    std::vector<FoldedLetter> folded; // the accented letters of its solution, held without their accents
    std::vector<PlacedEntry> entries; // every entry of its Across and Down lists, list by list
    int width = 0; // the size of the file's own grid, before void cells make a side up to MinimumSize
    int height = 0;
};

/* the puzzle of a file's JSON object read from path, with the place of each of its clues: readIpuz without the JSON
   parsing, which throws as readIpuz does */
Content readContent(const JsonObject& file, const QString& path);

} // namespace velmora::ipuz
