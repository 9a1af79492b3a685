#pragma once

#include "core/Json.h"
#include "core/puzzle/GridAnalysis.h"
#include "core/puzzle/IpuzFile.h"

#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

// What the .ipuz reader and writer share: how the reader understands a file's cells, styles and clues, and where
// it put each clue, so that Save writes every part back in the form it came in.
namespace velmora::ipuz {

/* a cell of the puzzle or solution array as text: a number or a string as it is, an object's objectKey ("cell" in
   the puzzle, "value" in the solution); "" for an object without it; nothing for null or a missing cell */
std::optional<QString> cellText(const JsonValue& cell, const QString& objectKey);

/* the file's block value ("#" when it names none, or names one that is no string or number, or "null", which reads as
   a void cell) and empty value ("0" when it names none), as text */
QString blockOf(const JsonObject& file);
QString emptyOf(const JsonObject& file);

/* what a cell of the puzzle array is: the file's block value a block; null, "null" or no cell at all (true, a list)
   void; any other number, string or object (with or without a "cell") a white cell */
CellKind cellKindOf(const JsonValue& cell, const QString& block);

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

/* One clue as a file gives it, in any of the forms ipuz allows. */
struct FileClue {
    QString number; // "number" (a number or text), else "label", else "numbers" joined with ", "; "" for none
    QString text; // the clue as mark-up
    std::optional<std::vector<QPoint>> cells; // the cells it names, (column, row) from 0; none when it names none
};

/* the direction a clue list's key gives: "Across" or "Down", in any case, or either with a display name after a
   colon ("Across:Orizzontali"); nothing for any other list */
std::optional<Direction> listDirection(const QString& key);

/* the text of a clue's value: a string as it is, a number as written (12345), "" for any other value (null, an
   object): Save keeps such a value as it is while the author leaves the clue as Velmora shows it */
QString clueTextOf(const JsonValue& clue);

/* the clue of a list entry: a string, [number, text], or {"number", "clue", "cells", ...}; cells counted from
   one or, when zeroBased, from zero */
FileClue fileClueOf(const JsonValue& entry, bool zeroBased);

/* returns whether the file counts the cells of its clues from 0: every "cells" of its lists fits the grid counted so
   and one of them names column or row 0 (counted from 1, the ipuz rule, that is outside the grid) */
bool countsCellsFromZero(const JsonObject& file, int width, int height);

/* What reading a file's JSON object gives. */
struct Content {
    Puzzle puzzle; // original is left empty
    QList<UnmatchedClue> unmatched;
    std::vector<PlacedEntry> entries; // every entry of its Across and Down lists, list by list
    int width = 0; // the size of the file's own grid, before void cells make a side up to MinimumSize
    int height = 0;
    QString error; // why it cannot be opened (a refusal that follows the file's name); "" when it can
};

/* the puzzle of a file's JSON object, with the place of each of its clues (readIpuz without the JSON parsing) */
Content readContent(const JsonObject& file);

/* gives each clue of the file's lists to the puzzle: an Across or Down clue to the word its cells (where it names
   them) or its number make out, recording where it went; a clue no word takes to unmatched; every other list to
   the puzzle's extra lists */
void readClues(const JsonObject& file, int width, int height, Content& content);

/* What Save writes a puzzle over. */
struct WriteBase {
    JsonObject file; // the opened file; {} for a puzzle of Velmora's own (new, or from a .puz file)
    std::optional<Content> opened; // what Velmora read of it
    JsonValue block; // the value of a block: the file's "block" where it gives one, else "#" (blockOf)
    JsonValue empty; // of a white cell without a number: the file's "empty" where it reads as one (fileEmpty), else 0
    bool numbersAsText = false; // the file writes its cells' numbers as text ("12"), as its first numbered cell does
    bool fileEmpty = false; // empty is the file's own
    QString blockText = QStringLiteral("#"); // blockOf the file: what reads as a block
};

/* the base of the puzzle's file: its original as Velmora read it */
WriteBase writeBaseOf(const Puzzle& puzzle);

/* the "puzzle" array of saved (tables as withTablesFromGrid makes them) in its first width x height cells: each cell
   of the opened file as it was where Velmora shows it the same (its kind, its number, its circle and shade), else
   in the form of the file's cells with Velmora's number, block or null */
JsonArray puzzleArray(const Puzzle& saved, const WriteBase& base, int width, int height);
/* the "solution" array likewise, each cell kept where its kind and letter are the same; nothing when the file had
   no solution and the grid still has no letter */
std::optional<JsonArray> solutionArray(const Puzzle& saved, const WriteBase& base, int width, int height);
/* the "clues" object: each entry of the opened file's lists where it was, with the number and clue of the word it
   went to (dropped when that word is gone), one it did not place as it was; a word's clue that no entry held added
   in number order to the first list of its direction, or where there is none, in a new list in place of the
   direction's first value that is no list ("Across": {}), which goes to replaced; the extra lists with the clues as
   typed */
JsonObject clueListsOf(const Puzzle& saved, const WriteBase& base, QList<ReplacedValue>& replaced);

/* the style of a cell of the puzzle array: its "style" object, or the file's "styles" entry that it names; {} for
   none */
JsonObject styleOf(const JsonObject& file, const JsonValue& cell);
/* the marks a style shows: "shapebg": "circle" a circle; "highlight": true, or a "color" other than white, a shade */
bool styleCircles(const JsonObject& style);
bool styleShades(const JsonObject& style);
/* the style with its circle and shade set as given and every other key kept */
JsonObject styleWith(JsonObject style, bool circle, bool shade);
/* the sides a style's "barred" gives a bar ("T", "R", "B", "L" in any order and case; other characters passed
   over), in that order */
std::vector<Side> styleBars(const JsonObject& style);
/* the style with "barred" as sides (in the file's letters where it gave the same sides, else "TRBL" order), or
   without it for none; every other key kept */
JsonObject styleWithBars(JsonObject style, const std::vector<Side>& sides);

/* the number a cell of the puzzle array shows, as its text ("12", "A"); "" for none: an empty value, 0, a block,
   null, or a cell without one */
QString cellNumberOf(const JsonValue& cell, const QString& empty);
/* returns whether two numbers as text are the same number: the same text, or the same whole number ("07", "7") */
bool sameNumber(const QString& a, const QString& b);

} // namespace velmora::ipuz
