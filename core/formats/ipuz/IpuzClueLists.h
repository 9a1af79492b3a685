#pragma once

#include "core/Json.h"
#include "core/formats/ipuz/IpuzReader.h"
#include "core/puzzle/GridAnalysis.h"

#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

// The clue lists of an .ipuz file as its reader and its writer understand them.
namespace velmora::ipuz {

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

/* gives each clue of the file's lists to the puzzle: an Across or Down clue to the word its cells (where it names
   them) or its number make out, recording where it went; a clue no word takes to unmatched; every other list to
   the puzzle's extra lists */
void readClues(const JsonObject& file, int width, int height, Content& content);

} // namespace velmora::ipuz
