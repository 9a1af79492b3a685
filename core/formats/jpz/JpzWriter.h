#pragma once

#include "core/puzzle/ExportLosses.h"
#include "core/puzzle/Puzzle.h"

#include <QByteArray>
#include <QString>

namespace velmora {

/* what a .jpz file holds of a puzzle besides its grid, its bars, rebus squares and Across and Down clues: circles,
   shading, other clue lists, own numbers and labels; not the diagramless mark */
FormatHolds jpzHolds();

/* The puzzle as a .jpz file: UTF-8 XML of Crossword Compiler's rectangular-puzzle schema inside a crossword-compiler
   element, not zipped. The cells of exportedPuzzle's area (x and y from 1 there), in reading order: a block as type
   "block", a void cell as "void" (a free-form grid's gaps are blocks), a square with its solution (a rebus
   square's letters), its number (squareNumber), background-shape "circle", background-color "#C0C0C0" for shading
   and each bar on both squares beside it (top-bar, right-bar, bottom-bar, left-bar); a white square without a letter
   has no solution. A word element for each word (its cells one by one), one for each linked clue (the cells of all
   its words in turn) and one for each clue of another list that names cells; the lists Across, Down and the others
   by name, each clue with its word, its number (clueLabel) and its mark-up (markupPieces: b, i, u, s, sub, sup and
   span as elements, br as <br/>). The title, author (creator), copyright and notes (description) that are set. */
QByteArray jpzBytes(const Puzzle& puzzle);

/* creates or replaces the file at path with jpzBytes(puzzle), whole or not at all; throws FileError when it cannot be
   written, Error as jpzBytes does */
void writeJpzFile(const QString& path, const Puzzle& puzzle);

} // namespace velmora
