#pragma once

#include "core/puzzle/Puzzle.h"

#include <QString>

namespace velmora {

/* What an export's format holds of a puzzle besides its grid and its Across and Down clues. */
struct FormatHolds {
    bool circles = false;
    bool shading = false;
    bool extraClues = false;
};

/* the question before an export that leaves out what its format does not hold, "" when it holds all the puzzle
   has: "<format> cannot hold everything this puzzle has: the circles of 3 squares, the shading of 4 squares and the
   clue list "Jelly Rolls" (5 clues) will be left out. Export it all the same?" */
QString leftOutQuestion(const Puzzle& puzzle, const QString& format, FormatHolds holds);

} // namespace velmora
