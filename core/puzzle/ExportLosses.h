#pragma once

#include "core/puzzle/Puzzle.h"

#include <QString>

namespace velmora {

/* What an export's format holds of a puzzle besides its grid and its Across and Down clues. */
struct FormatHolds {
    bool circles = false;
    bool shading = false;
    bool extraClues = false;
    bool ownNumbers = false; // a puzzle's own cell numbers and its clues' labels
    bool diagramless = false; // the mark that the grid is to be solved without its blocks shown
};

/* the question before an export that leaves out what its format does not hold, "" when it holds all the puzzle
   has: "<format> cannot hold everything this puzzle has: the circles of 3 squares, the shading of 4 squares, the
   clue list "Jelly Rolls" (5 clues), the puzzle's own numbers (of 12 squares), the labels of 2 clues and the mark
   that it is a diagramless puzzle will be left out. Export it all the same?" */
QString leftOutQuestion(const Puzzle& puzzle, const QString& format, FormatHolds holds);

} // namespace velmora
