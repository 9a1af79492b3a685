#pragma once

#include "core/Json.h"
#include "core/puzzle/Puzzle.h"
#include "core/shell/Messages.h"

// Velmora's own keys in an .ipuz file, ipuz extensions: what other tools need not know. Other readers pass over
// them. (Extension names are URLs; .invalid is the domain that by its standard belongs to no one.)
namespace velmora {

/* The name of Velmora's ipuz extension for the grid: an object {"kind": "free-form" or "blocked", "symmetry": a name
   of symmetryName, "bars": true, "language": the puzzle's language as languageCode names it} (the symmetry of
   blocked grids only; "bars" only for a grid with bars, which the cells' "barred" styles place; the language of a
   puzzle in another language than English only). A free-form grid's gaps are blocks ("#") for other readers. */
inline constexpr char16_t VelmoraExtension[] = u"http://velmora.invalid/ipuz/grid";

/* the extension's object for the puzzle's grid: its kind, the symmetry its blocks keep, and whether it has bars */
JsonObject gridExtension(const Puzzle& puzzle);

/* The name of Velmora's ipuz extension for a puzzle's own feedback messages: an object {"intro", "incorrect",
   "correct"}, each the message as the author typed it (mark-up, CR LF line breaks), present only when it is not
   blank. */
inline constexpr char16_t VelmoraMessagesExtension[] = u"http://velmora.invalid/ipuz/messages";

/* the extension's object for messages; an empty object when every message is blank (the file then holds no
   extension) */
JsonObject messagesExtension(const Messages& messages);

/* the puzzle's own messages as the file holds them under VelmoraMessagesExtension; "" for each the file has not,
   or has as another type than a string */
Messages messagesOfFile(const JsonObject& file);

/* The name of Velmora's ipuz extension for what the solvers of the puzzle's single web page may do: an object whose
   members "check", "reveal", "autocheck", "cheat" and "timer" are false for each help the author turned off, present
   only when one is off. */
inline constexpr char16_t VelmoraSolvingExtension[] = u"http://velmora.invalid/ipuz/solving";

/* the extension's object for helps over given (the file's own, whose other members stay); an empty object when
   every help is allowed and given holds nothing else (the file then holds no extension) */
JsonObject solvingExtension(const SolverHelps& helps, const JsonObject& given = {});

/* the helps as the file holds them under VelmoraSolvingExtension: each allowed unless its member is false */
SolverHelps helpsOfFile(const JsonObject& file);

} // namespace velmora
