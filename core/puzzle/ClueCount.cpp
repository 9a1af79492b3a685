#include "core/puzzle/ClueCount.h"

namespace velmora {

ClueCount clueCount(const Puzzle& puzzle)
{
    const Puzzle current = withTablesFromGrid(puzzle);
    const std::vector<Slot> words = wordSlots(current.grid);
    ClueCount count;
    std::size_t across = 0;
    std::size_t down = 0;
    for (const Slot& word : words) {
        const ClueTable& table = word.direction == Direction::Across ? current.across : current.down;
        const std::size_t index = word.direction == Direction::Across ? across++ : down++;
        ++count.words;
        if (index < table.size() && !table[index].clue.isEmpty())
            continue;
        ++count.missing;
        if (!count.firstMissing)
            count.firstMissing = word;
    }
    return count;
}

} // namespace velmora
