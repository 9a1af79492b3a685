#pragma once

#include "core/puzzle/ClueTables.h"
#include "core/puzzle/Puzzle.h"

#include <utility>

namespace velmora {

/* The puzzle's clue tables as the pages and print show them: each row's number is its word's label (clueLabel: the
   number its square shows, or its clue's label; "" when its square shows none), and a word whose linked clue began
   in another and that has no clue of its own reads seeClue ("See 8 Across"). A puzzle numbered the standard way
   without links keeps its tables as they are. The rows' words stay, so a row is still known by them. */
std::pair<ClueTable, ClueTable> shownClueTables(const Puzzle& puzzle);

} // namespace velmora
