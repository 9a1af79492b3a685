/*
 * Looks up the score of each finished entry in a blocked grid and picks out the weak ones. Slots
 * with an open square are passed over, and weakEntries works on the list that scoredEntries gives.
 */
#include "core/words/FillScores.h"

#include "core/words/SlotWords.h"

#include <algorithm>

namespace velmora {

std::vector<ScoredEntry> scoredEntries(const WordSelection& words, const LetterGrid& grid)
{
    std::vector<ScoredEntry> entries;
    if (!grid.isBlocked())
        return entries;
    const WordIndex& index = words.index();
    for (const Slot& slot : wordSlots(grid)) {
        QByteArray word = slotPattern(grid, slot);
        if (word.contains('.'))
            continue;
        const int number = index.find(word);
        // A word no list has scores 0, so it also counts as weak; listed tells it from a listed
        // word that scores 0.
        const int score = number >= 0 ? index.score(static_cast<int>(word.size()), number) : 0;
        entries.push_back({slot, std::move(word), score, number >= 0});
    }
    return entries;
}

std::vector<ScoredEntry> weakEntries(const std::vector<ScoredEntry>& entries)
{
    std::vector<ScoredEntry> weak;
    std::copy_if(entries.begin(), entries.end(), std::back_inserter(weak),
        [](const ScoredEntry& entry) { return entry.score < WeakEntryScore; });
    // A stable sort keeps entries of equal score in the order they came in.
    std::stable_sort(
        weak.begin(), weak.end(), [](const ScoredEntry& a, const ScoredEntry& b) { return a.score < b.score; });
    return weak;
}

} // namespace velmora
