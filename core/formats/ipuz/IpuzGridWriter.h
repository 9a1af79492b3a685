#pragma once

#include "core/Json.h"
#include "core/formats/ipuz/IpuzReader.h"
#include "core/puzzle/Puzzle.h"

#include <QString>

#include <optional>

// The "puzzle" and "solution" arrays Save writes, and the opened file it writes them over.
namespace velmora::ipuz {

/* What Save writes a puzzle over. */
struct WriteBase {
    JsonObject file; // the opened file; {} for a puzzle of Velmora's own (new, or from a .puz file)
    std::optional<Content> opened; // what Velmora read of it
    JsonValue block; // the value of a block: the file's "block" where it gives one, else "#" (blockOf)
    JsonValue empty; // of a white cell without a number: the file's "empty" where it reads as one (fileEmpty), else 0
    bool numbersAsText = false; // the file writes its cells' numbers as text ("12"), as its first numbered cell does
    bool fileEmpty = false; // empty is the file's own
    QString blockText = QStringLiteral("#"); // blockOf the file: what reads as a block
    QString emptyText; // emptyOf the file: what reads as a white cell without a number ("" for Velmora's own)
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

} // namespace velmora::ipuz
