#pragma once

#include "core/puzzle/Puzzle.h"
#include "core/shell/Messages.h"

#include <QByteArray>
#include <QString>

namespace velmora {

/* The single web page: one UTF-8 HTML5 file, its style and script inline, that needs no other file or server.
   Everything taken from the puzzle and the messages stands in one JSON data block that the page's script reads;
   the rest of the page is the same for every puzzle.

   The page's words are the ones "Add Clues" would list for the grid as it is now, with the clues of the puzzle's
   tables when these list the same words; after the grid changed, each word takes the clue the tables hold for the
   same letters (the clue editor's own rule), or none. */

/* the name under which the page keeps the solver's letters in the browser's localStorage: "velmora-crossword-"
   and 16 hex digits made from the grid's letters and the page's clues, so that a changed puzzle starts afresh */
QString progressKey(const Puzzle& puzzle);

/* The data block, compact JSON (UTF-8), as it stands between the page's <script type="application/json"> tags:
     title      the puzzle's title, "Crossword" when it is blank; author, copyright, notes as set ("" when not):
                plain text
     intro, incorrect, correct   the messages as given (the author's mark-up, CR LF breaks kept)
     key        progressKey(puzzle)
     rows       the grid's bounding box, one string a row: "*" a square to fill, "." a block (or a free-form gap),
                "_" a void cell (no part of the puzzle); on a diagramless page every square but a void cell is "*"
     seed, answers   the answers of the "*" squares in reading order, scrambled (AnswerScramble.h) under seed, which
                the puzzle's letters and clues choose: a number a square, an array of numbers for a rebus square's
                letters; a diagramless page's blocks are answers too. No letter of an answer stands in the block.
     across, down   the words in clue order: {number, row, col, length, clue}, row and col counted in rows, length in
                squares; a diagramless page leaves out row, col and length. A word whose clue shows another label
                than its number (the puzzle's own numbers, a clue's label) has its label; a word whose linked clue
                began in another and that has no clue of its own has see: {direction, number} of that word.
     circles, shaded, lists   the circled and shaded cells and the other clue lists (singlePageMarks)
     solving    what the solver may do (the puzzle's SolverHelps): {autocheck, cheat, check, reveal, timer}, each
                true or false
   and, only where the puzzle has them:
     rebus      true in a blocked grid: the page offers the entry of several letters into a square
     bars       [row, col, "right" | "bottom"] of each bar between two squares of the box
     diagramless   true: every square is a box, the solver marks the blocks, no number is drawn
     numbers    the puzzle's own numbers, [row, col, number] of each numbered square (not on a diagramless page)
   Every <, > and & is written \u003c, \u003e, \u0026 and U+2028, U+2029 as \u2028, \u2029, so no text of the
   author can end the block or the script. */
QByteArray singlePageData(const Puzzle& puzzle, const Messages& messages);

/* the whole page, ending with a line feed; throws Error for a grid without letters */
QByteArray buildSinglePage(const Puzzle& puzzle, const Messages& messages);

/* builds the page and creates or replaces the file at path with it, whole or not at all (a symbolic link at path is
   replaced, never followed). Throws Error for a grid without letters, before anything is written, and FileError
   ("I/O error N: <system text for N>: <path>") when the file cannot be written. */
void writeSinglePage(const QString& path, const Puzzle& puzzle, const Messages& messages);

} // namespace velmora
