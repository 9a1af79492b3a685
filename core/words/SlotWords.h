#pragma once

#include "core/puzzle/GridAnalysis.h"
#include "core/words/WordSelection.h"

#include <QByteArray>
#include <QChar>
#include <QPoint>

#include <utility>
#include <vector>

namespace velmora {

/* the slot's pattern: its letters, "." for a white square */
QByteArray slotPattern(const LetterGrid& grid, const Slot& slot);

/* One word that fits a slot. */
struct Suggestion {
    int word = 0; // its number among the words of the slot's length
    bool deadEnd = false; // placed, it would leave a crossing slot that no word fits
    bool excluded = false; // on the exclusion list: no fill uses it
    /* placed, the fewest words left to any crossing slot through one of its open squares (0 for a dead end); -1
       when no crossing slot runs through an open square */
    int crossingLeft = -1;
};

/* the words that fit the slot (its letters fixed, its white squares open): the excluded ones last, and before
   them the rest by score, best first, then by what they leave their crossings (crossingLeft, most first), then
   alphabetically */
std::vector<Suggestion> suggestionsFor(const WordSelection& words, const LetterGrid& grid, const Slot& slot);

/* the letters that a crossing slot still allows in each square of the slot (AnyLetter where none crosses, or the
   square holds a letter) */
std::vector<LetterMask> crossingLetters(const WordSelection& words, const LetterGrid& grid, const Slot& slot);

/* the slots of a blocked grid that hold a letter and that no word fits any more (a free-form grid has none), in
   the order of wordSlots */
std::vector<Slot> deadEndSlots(const WordSelection& words, const LetterGrid& grid);

/* word's letters for the slot's white squares, as PuzzleDocument::placeLetters takes them */
std::vector<std::pair<QPoint, QChar>> slotLetters(const LetterGrid& grid, const Slot& slot, QByteArrayView word);

/* "12 Across", "3 Down" */
QString slotName(const Slot& slot);

} // namespace velmora
