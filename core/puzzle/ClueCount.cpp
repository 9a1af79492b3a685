#include "core/puzzle/ClueCount.h"

#include <algorithm>

namespace velmora {

ClueCount clueCount(const Puzzle& puzzle)
{
    const Puzzle current = withTablesFromGrid(puzzle);
    // the tables hold one row a word, in the order of wordSlots (the across words, then the down words); the slots
    // are made only when a word has no clue text, to see whether a linked clue goes on in it
    std::vector<Slot> slots;
    const auto slotAt = [&](std::size_t index) -> std::optional<Slot> {
        if (slots.empty())
            slots = wordSlots(current.grid);
        return index < slots.size() ? std::optional(slots[index]) : std::nullopt;
    };
    ClueCount count;
    count.words = static_cast<int>(current.across.size() + current.down.size());
    std::size_t index = 0;
    for (const ClueTable* table : {&current.across, &current.down}) {
        for (const ClueRow& row : *table) {
            if (row.clue.isEmpty()) {
                const std::optional<Slot> slot = slotAt(index);
                // a word that a linked clue goes on in has its clue: the first word's ("See 8 Across")
                if (!slot || !continuedFrom(current, wordRefOf(*slot))) {
                    ++count.missing;
                    if (!count.firstMissing)
                        count.firstMissing = slot;
                }
            }
            ++index;
        }
    }
    return count;
}

} // namespace velmora
