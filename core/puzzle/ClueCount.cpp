#include "core/puzzle/ClueCount.h"

#include <algorithm>

namespace velmora {

ClueCount clueCount(const Puzzle& puzzle)
{
    const Puzzle current = withTablesFromGrid(puzzle);
    // the tables hold one row a word, in the order of wordSlots
    ClueCount count;
    count.words = static_cast<int>(current.across.size() + current.down.size());
    std::optional<std::size_t> first; // in wordSlots' order: the across words, then the down words
    std::size_t index = 0;
    for (const ClueTable* table : {&current.across, &current.down}) {
        for (const ClueRow& row : *table) {
            if (row.clue.isEmpty()) {
                ++count.missing;
                if (!first)
                    first = index;
            }
            ++index;
        }
    }
    if (first) {
        // the slots are made only when a word has no clue
        const std::vector<Slot> slots = wordSlots(current.grid);
        if (*first < slots.size())
            count.firstMissing = slots[*first];
    }
    return count;
}

} // namespace velmora
