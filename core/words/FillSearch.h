#pragma once

#include "core/words/FillProblem.h"

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace velmora {

/* The search for words for the chosen slots, over the letters each square may still hold:
   - propagation: each slot keeps the bitset of the words it may still take, and each square only the letters both
     its slots' words have there (arc consistency), so a word that would leave a crossing without a word is never
     tried, and no word is in two chosen slots, nor a word and the same word plus S;
   - the slot with the fewest words first, weighted by how often its words ran out (the weights are kept from one
     run to the next), and its words best score first, then those that leave the crossing slots the most words,
     with a little seeded randomness among them;
   - runs with a limit of failures, from which the caller restarts, and a bound on the cost of the fill (the sum of
     entryCost over the chosen slots) below which it must stay. */
class FillSearch {
public:
    enum class Result {
        Found, // a fill (with stopAtFirst)
        Exhausted, // every choice was tried: there is no (better) fill
        Limit, // the failure limit was reached
        Stopped, // keepGoing said no
    };

    FillSearch(const WordSelection& words, const LetterGrid& grid, FillProblem problem, std::uint64_t seed);

    const std::vector<FillSlot>& slots() const { return m_slots; }
    /* the chosen slots take only words scoring at least floor, the others those of the selection; returns the slot
       left without a word at the start, or -1 */
    int start(int floor);
    /* searches from the start until a fill (stopAtFirst) or the end, failureLimit failures (< 0: none), or until
       keepGoing (asked at every step) says no; onFill is told each fill, while the chosen slots hold its words */
    Result run(std::int64_t failureLimit, bool stopAtFirst);

    std::function<bool()> keepGoing;
    std::function<void()> onFill;
    /* the fill must cost less than this */
    void setBound(std::int64_t bound) { m_bound = bound; }
    /* Fill Again: at most this many chosen slots take their previous word */
    void setMostSame(int most) { m_mostSame = most; }

    /* the word of a chosen slot in the fill told, -1 for none */
    int wordOf(int slot) const { return m_word[static_cast<std::size_t>(slot)]; }
    /* the letter of a square in the fill told */
    char letterAt(int cell) const;
    /* how often each slot's words ran out */
    int failuresOf(int slot) const { return m_failures[static_cast<std::size_t>(slot)]; }
    /* the slot chosen first by the last run that went to its end */
    int firstChoice() const { return m_firstChoice; }
    std::int64_t steps() const { return m_steps; }

private:
    struct Mark {
        std::size_t masks = 0;
        std::size_t bits = 0;
        std::size_t stats = 0;
        std::size_t assigned = 0;
    };
    struct Stats {
        int slot = 0;
        int count = 0;
        int best = 0;
    };
    struct Candidate {
        int word = 0;
        double key = 0;
    };
    /* the state of one depth of the search */
    struct Level {
        int slot = -1;
        std::vector<Candidate> candidates;
        std::size_t next = 0;
        int from = 0; // the first word of the next tier of scores
        bool counted = false;
        std::array<std::array<int, 26>, WordIndex::MaximumLength> counts {}; // per position: the crossing's words
    };

    std::uint64_t* domain(int slot) { return m_bits.data() + m_offset[static_cast<std::size_t>(slot)]; }
    const std::uint64_t* domain(int slot) const { return m_bits.data() + m_offset[static_cast<std::size_t>(slot)]; }
    int lengthOf(int slot) const { return m_slots[static_cast<std::size_t>(slot)].length; }
    Mark mark() const;
    void undoTo(const Mark& mark);
    void setMask(int cell, LetterMask mask);
    void saveStats(int slot);
    void enqueue(int slot);
    /* takes out of the slot's words those with one of the letters removed at position (its square held old) */
    bool removeLetters(int slot, int position, LetterMask removed, LetterMask old);
    bool removeWord(int slot, int word);
    /* after a slot's words ran out */
    bool wipedOut(int slot);
    bool propagate();
    bool revise(int slot);
    bool assign(int slot, int word);
    int choose() const;
    std::int64_t lowerBound() const;
    /* the next tier of the level's candidates; false when there is none */
    bool nextTier(Level& level);
    Result search(std::size_t depth);

    const WordSelection& m_words;
    const WordIndex& m_index;
    std::vector<FillSlot> m_slots;
    std::array<std::vector<std::uint64_t>, WordIndex::MaximumLength + 1> m_excluded;
    std::array<std::vector<int>, WordIndex::MaximumLength + 1> m_chosenOfLength;
    std::vector<LetterMask> m_startMasks; // per square: the grid's letters
    std::vector<LetterMask> m_masks;
    std::vector<std::uint64_t> m_bits; // every slot's words
    std::vector<std::size_t> m_offset;
    std::vector<int> m_wordsOf; // uint64 words of each slot's bitset
    std::vector<int> m_limit; // the slot's first words that it may take
    std::vector<int> m_count;
    std::vector<int> m_best; // its first (best) word, while count > 0
    std::vector<int> m_word;
    std::vector<int> m_failures;
    std::vector<std::pair<int, LetterMask>> m_maskTrail;
    std::vector<std::pair<std::size_t, std::uint64_t>> m_bitTrail;
    std::vector<Stats> m_statTrail;
    std::vector<int> m_assignTrail;
    std::vector<int> m_queue;
    std::vector<char> m_queued;
    std::vector<Level> m_levels;
    std::vector<std::int64_t> m_stamp; // the last epoch each slot's stats were saved in
    std::vector<int> m_residue; // per slot, position and letter: the bitset word where a word had it last
    std::int64_t m_stampNow = 0;
    std::mt19937_64 m_random;
    std::int64_t m_bound = INT64_MAX;
    int m_mostSame = INT32_MAX;
    int m_same = 0;
    std::int64_t m_failuresLeft = -1;
    bool m_stopAtFirst = true;
    int m_firstChoice = -1;
    std::int64_t m_steps = 0;
};

} // namespace velmora
