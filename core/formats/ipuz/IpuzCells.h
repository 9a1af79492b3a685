#pragma once

#include "core/Json.h"
#include "core/puzzle/LetterGrid.h"

#include <QString>

#include <optional>
#include <vector>

// The cells of an .ipuz file as its reader and its writer understand them: their values, and the styles that circle
// and shade them, the bars of their styles and the numbers they show.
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
/* the number as sameNumber compares it: a whole number in digits ("07" is "7"), any other text trimmed */
QString numberKey(const QString& number);

} // namespace velmora::ipuz
