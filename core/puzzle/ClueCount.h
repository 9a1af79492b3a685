#pragma once

#include "core/puzzle/GridAnalysis.h"
#include "core/puzzle/Puzzle.h"

#include <optional>

namespace velmora {

/* How many of the grid's words have no clue yet, as an export warns of it: "56 of 72 words have no clue". */
struct ClueCount {
    int words = 0;
    int missing = 0;
    // the first word without a clue: across words first, then down words, each in number order
    std::optional<Slot> firstMissing;
};

/* counts the words of the puzzle's grid (withTablesFromGrid) and those of them without a clue; a word that a linked
   clue goes on in ("See 8 Across") has one */
ClueCount clueCount(const Puzzle& puzzle);

} // namespace velmora
