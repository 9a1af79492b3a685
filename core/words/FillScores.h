#pragma once

#include "core/puzzle/GridAnalysis.h"
#include "core/words/WordSelection.h"

#include <QByteArray>

#include <vector>

namespace velmora {

/* The score below which the status bar lists an entry: a constructor's usual minimum. */
inline constexpr int WeakEntryScore = 50;

/* One entry of the grid: a slot whose squares all hold letters. */
struct ScoredEntry {
    Slot slot;
    QByteArray word;
    int score = 0; // its score in the lists; 0 when no list has it
    bool listed = false; // whether a list has it
};

/* the entries of a blocked grid (a free-form grid has none), in the order of wordSlots */
std::vector<ScoredEntry> scoredEntries(const WordSelection& words, const LetterGrid& grid);

/* the entries that score under WeakEntryScore, lowest first (in the order of wordSlots among equals) */
std::vector<ScoredEntry> weakEntries(const std::vector<ScoredEntry>& entries);

} // namespace velmora
