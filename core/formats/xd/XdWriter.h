#pragma once

#include "core/puzzle/ExportLosses.h"
#include "core/puzzle/Puzzle.h"

#include <QByteArray>
#include <QString>

namespace velmora {

/* what an .xd file holds of the puzzle besides its grid, rebus squares and Across and Down clues: one kind of special
   square, circles (or shading when the puzzle has no circles); no other clue lists, own numbers, labels or the
   diagramless mark */
FormatHolds xdHolds(const Puzzle& puzzle);

/* why the puzzle cannot be an .xd file, a sentence for the author (its bars: "An .xd file cannot hold the bars
   between squares, and this puzzle has 4 bars, so nothing was exported. Save it as an .ipuz or .jpz file, which keep
   them."); "" when it can */
QString xdRefusal(const Puzzle& puzzle);

/* The puzzle as an .xd file (UTF-8, lines ending in "\n"), its sections in their implicit order apart by two blank
   lines: the headers Title, Author, Copyright that are set, Rebus (each rebus square's letters under a key: 1 to 9,
   0, then other symbols; a special square's a lower-case letter) and Special (circle, or shaded for a puzzle of
   shading only); the grid of exportedPuzzle's area ("#" a block or a free-form grid's gap, "_" a void cell, the
   letter, a lower-case letter for a special square, "." a white square without a letter); the clues, Across then
   Down apart by a blank line, each "A1. clue ~ ANSWER" with the clue's mark-up as the format's ({/italic/},
   {*bold*}, {_underline_}, {-strike-}, {~sub~}, {^super^}, "\" for a line break, every other tag left out, line
   breaks as spaces); the notes. Throws Error(xdRefusal) for a puzzle with bars. */
QByteArray xdBytes(const Puzzle& puzzle);

/* creates or replaces the file at path with xdBytes(puzzle), whole or not at all; throws FileError when it cannot be
   written, Error as xdBytes does */
void writeXdFile(const QString& path, const Puzzle& puzzle);

} // namespace velmora
