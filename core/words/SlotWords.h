#pragma once

#include "core/puzzle/GridAnalysis.h"
#include "core/words/WordSelection.h"

#include <QByteArray>
#include <QChar>
#include <QPoint>

#include <utility>
#include <vector>

namespace velmora {

/* How a slot's word is spelt in its squares: one letter a square, a rebus square's letters all of them (fixed, as
   any letter in the grid is). The word's length is the pattern's, which may be longer than the slot's squares. */
struct SlotSpelling {
    QByteArray pattern; // the word's letters, "." for a white square
    std::vector<int> square; // the slot's square (its position) of each letter of the pattern
    std::vector<int> first; // the pattern's position of each square's first letter
};
SlotSpelling slotSpelling(const LetterGrid& grid, const Slot& slot);

/* the slot's pattern: its letters (a rebus square's all of them), "." for a white square */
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

/* word's letters for the slot's white squares (word spelt as the slot's pattern, rebus squares' letters included),
   as PuzzleDocument::placeLetters takes them */
std::vector<std::pair<QPoint, QChar>> slotLetters(const LetterGrid& grid, const Slot& slot, QByteArrayView word);

/* "12 Across", "3 Down" */
QString slotName(const Slot& slot);

} // namespace velmora
