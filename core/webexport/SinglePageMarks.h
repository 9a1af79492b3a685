#pragma once

#include "core/puzzle/GridAnalysis.h"
#include "core/puzzle/Puzzle.h"

#include <QJsonObject>

namespace velmora {

/* What the single page's data block holds of a puzzle besides its grid and its Across and Down words, every row and
   column counted in the grid's bounding box (size):
     circles, shaded   [row, col] of each word cell the author circled or shaded, in reading order
     lists             the puzzle's other clue lists: [{name, clues: [{number, clue, cells: [[row, col], ...]}]}], a
                       clue's number or label as its file gives it, its clue as typed (mark-up), the cells it names
                       (none outside the box) */
QJsonObject singlePageMarks(const Puzzle& puzzle, const GridSize& size);

} // namespace velmora
