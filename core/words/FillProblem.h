#pragma once

#include "core/puzzle/GridAnalysis.h"
#include "core/words/Autofill.h"
#include "core/words/WordSelection.h"

#include <QByteArray>

#include <array>
#include <cstdint>
#include <vector>

namespace velmora {

/* One slot of a fill search. */
struct FillSlot {
    Slot slot;
    /* the length of its words: its squares, each rebus square counted as its letters */
    int length = 0;
    /* the cell of each letter position: a grid square (row * width + col), or for a letter of a rebus square one of
       the fixed cells after the grid's (FillProblem::fixedLetters) */
    std::vector<int> cells;
    std::vector<int> crossing; // the slot crossing each position, or -1 (always -1 in a rebus square: it is fixed)
    std::vector<int> crossingAt; // the letter's position in that crossing slot
    /* the search gives it a word (it runs through a square asked for); otherwise it is only kept possible */
    bool chosen = false;
    std::vector<int> neverHere; // word numbers kept out of it
    int previous = -1; // the word Fill Again's previous fill gave it, or -1
};

/* the cost of an entry of that score in a fill: it falls as the score rises and stays finite at 0 */
inline std::int64_t entryCost(int score)
{
    return static_cast<std::int64_t>(101 - score) * (101 - score);
}

/* What a fill must do: its slots and the words they must not take. */
struct FillProblem {
    /* the chosen slots, and the slots that cross them in a white square not asked for (which only have to stay
       possible), in the order of wordSlots */
    std::vector<FillSlot> slots;
    /* per length, the words no chosen slot may take: banned, in the grid already, or such a word with an S more
       or less */
    std::array<std::vector<std::uint64_t>, WordIndex::MaximumLength + 1> excluded;
    std::vector<int> cells; // the squares the fill gives letters
    int chosen = 0;
    /* the letters of the fixed cells that stand for the rebus squares' letters: cell width * height + i holds
       fixedLetters[i] */
    QByteArray fixedLetters;
};

/* the slots of the request's squares in the grid, the crossings between them, Never Here's words and Fill Again's
   previous words. A rebus square is its fixed letters in each of its words: only white squares are filled. */
FillProblem fillProblem(const WordSelection& words, const LetterGrid& grid, const FillRequest& request);

} // namespace velmora
