/*
 * Fills a blocked grid by backtracking over its slots. The constructor turns the grid into one
 * letter mask per square and one variable per slot to fill; run() first narrows the masks through
 * the queue and then searches. Each level of search places a word, lets propagate() pass the
 * narrowed squares on to crossing slots, and goes one level deeper or takes the word back. Masks
 * may change only through setMask() once the search has begun, since the trail it writes is what
 * undoTo() restores them from. A filler serves one run, which leaves its masks and used words
 * changed.
 */
#include "FirstFitFill.h"

#include "core/words/SlotWords.h"

#include <algorithm>
#include <bit>
#include <deque>

using namespace Qt::StringLiterals;

namespace velmora::firstfit {

namespace {

/* One slot the fill chooses a word for. */
struct Variable {
    Slot slot;
    std::vector<int> cells; // index of each square in the grid
    std::vector<int> crossing; // the variable crossing each square, or -1
    bool assigned = false;
    int word = -1;
    // Set by propagate() and not restored when a word is taken back, so it can come from a branch
    // already given up. It only steers choose(); search() counts afresh before it relies on a
    // number.
    int count = 0; // its possible words when last counted
    int failures = 0; // how often it ran out of words
};

/* The search: letter masks per square, kept consistent between crossing slots, and a trail to undo them. */
class Filler {
public:
    Filler(const WordSelection& words, const LetterGrid& grid, const std::optional<CellRect>& region,
        const FillProgress& progress)
        : m_words(words)
        , m_index(words.index())
        , m_grid(grid)
        , m_progress(progress)
    {
        const auto cellOf = [&](int col, int row) { return row * grid.width() + col; };
        // A square without a letter starts with every letter possible; a given letter leaves a
        // single bit, which no later step widens.
        m_masks.assign(static_cast<std::size_t>(grid.width() * grid.height()), AnyLetter);
        for (int row = 0; row < grid.height(); ++row) {
            for (int col = 0; col < grid.width(); ++col) {
                if (grid.isLetter(col, row))
                    m_masks[static_cast<std::size_t>(cellOf(col, row))]
                        = letterMask(grid.letterAt(col, row).toLatin1());
            }
        }
        // The used words start as a copy of the banned ones, so that one bitset per length rules
        // out both. The zeros cover any words past the end of banned, which must not be longer
        // than the index's bitset.
        for (int length = 0; length <= WordIndex::MaximumLength; ++length) {
            const std::span<const std::uint64_t> banned = words.banned(length);
            m_used[static_cast<std::size_t>(length)].assign(
                static_cast<std::size_t>(m_index.bitsetWords(length)), std::uint64_t(0));
            std::copy(banned.begin(), banned.end(), m_used[static_cast<std::size_t>(length)].begin());
        }
        std::vector<int> variableAt(m_masks.size() * 2, -1); // square * 2 + direction
        for (const Slot& slot : wordSlots(grid)) {
            bool asked = false;
            bool white = false;
            for (int i = 0; i < slot.length; ++i) {
                const bool square = grid.isWhiteSquare(slot.colAt(i), slot.rowAt(i));
                white = white || square;
                asked = asked || (square && (!region || region->contains(slot.colAt(i), slot.rowAt(i))));
            }
            if (!white) {
                // a finished word is not used again
                const int number = m_index.find(slotPattern(grid, slot));
                // A finished word that the index does not hold has no number, and no slot could be
                // given it anyway.
                if (number >= 0)
                    setUsed(slot.length, number, true);
                continue;
            }
            // A slot with no square asked for gets no variable: the variables that cross it find
            // -1 there and pass nothing on to it.
            if (!asked)
                continue;
            Variable variable;
            variable.slot = slot;
            for (int i = 0; i < slot.length; ++i) {
                const int cell = cellOf(slot.colAt(i), slot.rowAt(i));
                variable.cells.push_back(cell);
                // With a width of 5, the square at column 2, row 1 is cell 7: its across variable
                // is noted at 14, its down variable at 15.
                variableAt[static_cast<std::size_t>(cell * 2 + (slot.direction == Direction::Down ? 1 : 0))]
                    = static_cast<int>(m_variables.size());
                // A white square outside region still belongs to the variable and is narrowed with
                // it, but its letter is not handed out in the outcome.
                if (grid.isWhiteSquare(slot.colAt(i), slot.rowAt(i))
                    && (!region || region->contains(slot.colAt(i), slot.rowAt(i))))
                    m_fill.push_back(cell);
            }
            m_variables.push_back(std::move(variable));
        }
        // Needs a pass of its own, as a crossing slot may come later in the list than the slot it
        // crosses. An across variable looks up the down entry of each square, and the other way
        // round.
        for (Variable& variable : m_variables) {
            const int across = variable.slot.direction == Direction::Across ? 1 : 0;
            for (const int cell : variable.cells)
                variable.crossing.push_back(variableAt[static_cast<std::size_t>(cell * 2 + across)]);
        }
        // A square whose across and down slots are both variables was added twice; sorting brings
        // the two together so that unique can drop one.
        std::sort(m_fill.begin(), m_fill.end());
        m_fill.erase(std::unique(m_fill.begin(), m_fill.end()), m_fill.end());
        m_inQueue.assign(m_variables.size(), false);
        // one level of the search for each variable; an inner level never moves an outer one's candidates
        m_levels.resize(m_variables.size());
    }

    FillOutcome run()
    {
        FillOutcome outcome;
        if (m_variables.empty())
            return outcome;
        // Every variable is counted once before the search, so that choose() has real counts to
        // compare from the start.
        for (std::size_t i = 0; i < m_variables.size(); ++i)
            enqueue(static_cast<int>(i));
        if (const int failed = propagate(); failed >= 0) {
            outcome.kind = FillOutcome::Kind::NoFill;
            outcome.failed = m_variables[static_cast<std::size_t>(failed)].slot;
            return outcome;
        }
        const bool filled = search(0);
        // Tested before filled, because a stopped search returns false too and would otherwise be
        // reported as a grid without a fill.
        if (m_stopped) {
            outcome.kind = FillOutcome::Kind::Cancelled;
            return outcome;
        }
        if (!filled) {
            outcome.kind = FillOutcome::Kind::NoFill;
            // No single slot proves that the search failed, so the one that most often ran out of
            // words is named, the first of them on a tie.
            const auto worst = std::max_element(m_variables.begin(), m_variables.end(),
                [](const Variable& a, const Variable& b) { return a.failures < b.failures; });
            outcome.failed = worst->slot;
            return outcome;
        }
        outcome.kind = FillOutcome::Kind::Filled;
        // Each of these squares lies in an assigned variable, so its mask has one bit left: bit 0
        // gives A, bit 2 gives C. Cell 7 in a grid 5 wide becomes column 2, row 1.
        for (const int cell : m_fill) {
            const LetterMask mask = m_masks[static_cast<std::size_t>(cell)];
            outcome.letters.emplace_back(QPoint(cell % m_grid.width(), cell / m_grid.width()),
                QChar(static_cast<char16_t>(u'A' + std::countr_zero(mask))));
        }
        return outcome;
    }

private:
    std::vector<std::uint64_t>& used(int length) { return m_used[static_cast<std::size_t>(length)]; }

    void setUsed(int length, int number, bool on)
    {
        // Word number 130 is bit 2 of element 2, as 130 = 2 * 64 + 2.
        std::uint64_t& word = used(length)[static_cast<std::size_t>(number / 64)];
        const std::uint64_t bit = std::uint64_t(1) << (number % 64);
        word = on ? word | bit : word & ~bit;
    }

    void enqueue(int variable)
    {
        // Callers pass crossing entries unchecked, so -1 is ignored here. An assigned variable has
        // its letters fixed and nothing left to narrow.
        if (variable < 0 || m_inQueue[static_cast<std::size_t>(variable)]
            || m_variables[static_cast<std::size_t>(variable)].assigned)
            return;
        m_inQueue[static_cast<std::size_t>(variable)] = true;
        m_queue.push_back(variable);
    }

    void setMask(int cell, LetterMask mask)
    {
        LetterMask& now = m_masks[static_cast<std::size_t>(cell)];
        if (now == mask)
            return;
        // The old mask goes on the trail before it is overwritten. Unchanged masks were left out
        // above, so each entry stands for a real change.
        m_trail.emplace_back(cell, now);
        now = mask;
    }

    /* the masks of the variable's squares */
    std::span<const LetterMask> masksOf(const Variable& variable)
    {
        // One buffer serves every call, so the span returned is good only until the next one.
        m_slotMasks.resize(variable.cells.size());
        for (std::size_t i = 0; i < variable.cells.size(); ++i)
            m_slotMasks[i] = m_masks[static_cast<std::size_t>(variable.cells[i])];
        return m_slotMasks;
    }

    /* the words the variable can still take into bits; returns how many */
    int domain(const Variable& variable, std::vector<std::uint64_t>& bits)
    {
        const int length = variable.slot.length;
        bits.resize(static_cast<std::size_t>(m_index.bitsetWords(length)));
        return m_index.matchBits(masksOf(variable), m_words.limit(length), used(length), bits);
    }

    /* narrows the squares of the queued variables to the letters their words still allow, until nothing changes;
       returns a variable left without a word, or -1 */
    int propagate()
    {
        while (!m_queue.empty()) {
            const int index = m_queue.front();
            m_queue.pop_front();
            // Cleared before the variable is worked on, so that a later change in a crossing slot
            // can queue it again.
            m_inQueue[static_cast<std::size_t>(index)] = false;
            Variable& variable = m_variables[static_cast<std::size_t>(index)];
            if (variable.assigned)
                continue;
            variable.count = domain(variable, m_bits);
            if (variable.count == 0) {
                ++variable.failures;
                // The flags of the variables still waiting have to be reset, or enqueue() would
                // pass over them for the next word tried. The masks narrowed so far stay as they
                // are; search() undoes them.
                clearQueue();
                return index;
            }
            const int length = variable.slot.length;
            for (int i = 0; i < length; ++i) {
                const int cell = variable.cells[static_cast<std::size_t>(i)];
                const LetterMask mask = m_masks[static_cast<std::size_t>(cell)];
                // At least one word fits the square's only letter, so there is nothing to take
                // away.
                if (std::has_single_bit(mask))
                    continue;
                const LetterMask letters = m_index.lettersAt(length, i, m_bits, mask);
                if (letters == mask)
                    continue;
                // If the square allowed A, E and S and the slot's words have only A or E there, S
                // goes and the crossing slot is counted again. The variable itself need not be,
                // since none of its own words is lost. Masks only ever lose letters here, so the
                // loop ends.
                setMask(cell, letters);
                enqueue(variable.crossing[static_cast<std::size_t>(i)]);
            }
        }
        return -1;
    }

    void clearQueue()
    {
        for (const int index : m_queue)
            m_inQueue[static_cast<std::size_t>(index)] = false;
        m_queue.clear();
    }

    void undoTo(std::size_t mark)
    {
        // Newest first, so that a square narrowed twice, from ABC to AB to A, passes through AB
        // and ends at ABC.
        while (m_trail.size() > mark) {
            m_masks[static_cast<std::size_t>(m_trail.back().first)] = m_trail.back().second;
            m_trail.pop_back();
        }
    }

    /* the unassigned variable with the fewest words, the longer of two; -1 when every one has a word */
    int choose() const
    {
        int best = -1;
        for (std::size_t i = 0; i < m_variables.size(); ++i) {
            const Variable& variable = m_variables[i];
            if (variable.assigned)
                continue;
            if (best < 0)
                best = static_cast<int>(i);
            const Variable& chosen = m_variables[static_cast<std::size_t>(best)];
            // On equal count and length the earlier variable stays chosen, which keeps the order
            // of the search the same from run to run.
            if (variable.count < chosen.count
                || (variable.count == chosen.count && variable.slot.length > chosen.slot.length))
                best = static_cast<int>(i);
        }
        return best;
    }

    bool keepGoing()
    {
        if (m_stopped)
            return false;
        // Asked at every 64th word tried. Without a progress function no steps are counted and the
        // search cannot be stopped. The number reported is the greatest depth so far, so it does
        // not fall when the search backs up.
        if (m_progress && ++m_steps % 64 == 0 && !m_progress(m_deepest, static_cast<int>(m_variables.size())))
            m_stopped = true;
        return !m_stopped;
    }

    bool search(int depth)
    {
        const int chosen = choose();
        if (chosen < 0)
            return true;
        m_deepest = std::max(m_deepest, depth);
        // Each depth has its own bitset because the loop below is still reading it while deeper
        // levels fill theirs and propagate() overwrites m_bits.
        std::vector<std::uint64_t>& candidates = m_levels[static_cast<std::size_t>(depth)];
        Variable& variable = m_variables[static_cast<std::size_t>(chosen)];
        // Counted again because placing a word marks it used without queueing the other slots of
        // its length: a slot's last possible word may have gone since propagate() looked. This
        // also catches a slot whose letters all came from its crossings but spell a word already
        // placed.
        if (domain(variable, candidates) == 0) {
            ++variable.failures;
            return false;
        }
        const int length = variable.slot.length;
        for (std::size_t block = 0; block < candidates.size(); ++block) {
            // Takes the set bits from the lowest up: bits & (bits - 1) clears the lowest one, 1100
            // becoming 1000. Bit 5 of block 2 is word 133.
            for (std::uint64_t bits = candidates[block]; bits != 0; bits &= bits - 1) {
                if (!keepGoing())
                    return false;
                const int number = static_cast<int>(block * 64) + std::countr_zero(bits);
                // Marked before the first letter is set, so that undoing takes back the word's
                // letters together with all that propagate() narrowed after them.
                const std::size_t mark = m_trail.size();
                const QByteArrayView word = m_index.word(length, number);
                for (int i = 0; i < length; ++i) {
                    const int cell = variable.cells[static_cast<std::size_t>(i)];
                    const LetterMask letter = letterMask(word[i]);
                    if (m_masks[static_cast<std::size_t>(cell)] != letter) {
                        setMask(cell, letter);
                        enqueue(variable.crossing[static_cast<std::size_t>(i)]);
                    }
                }
                variable.assigned = true;
                variable.word = number;
                setUsed(length, number, true);
                // On success nothing is undone: the masks keep the letters that run() reads.
                if (propagate() < 0 && search(depth + 1))
                    return true;
                // Clearing the bit cannot release a banned word or one placed elsewhere, as the
                // candidates were drawn with those ruled out.
                setUsed(length, number, false);
                variable.assigned = false;
                variable.word = -1;
                undoTo(mark);
                // Checked after the undo, so that a stop deeper down unwinds every level without
                // trying another word or counting a failure.
                if (m_stopped)
                    return false;
            }
        }
        ++variable.failures;
        return false;
    }

    // The filler keeps references to its arguments, which must outlive it; region is needed by the
    // constructor alone.
    const WordSelection& m_words;
    const WordIndex& m_index;
    const LetterGrid& m_grid;
    const FillProgress& m_progress;
    std::vector<LetterMask> m_masks; // per square of the grid
    std::array<std::vector<std::uint64_t>, WordIndex::MaximumLength + 1> m_used; // banned and placed words
    std::vector<Variable> m_variables;
    std::vector<int> m_fill; // the squares whose letters the fill gives
    std::vector<std::pair<int, LetterMask>> m_trail;
    std::deque<int> m_queue;
    // True for exactly the variables in m_queue, which keeps each from being queued twice.
    std::vector<bool> m_inQueue;
    std::vector<std::uint64_t> m_bits;
    std::vector<LetterMask> m_slotMasks;
    std::vector<std::vector<std::uint64_t>> m_levels; // the candidates of each depth
    int m_deepest = 0;
    long m_steps = 0;
    bool m_stopped = false;
};
} // namespace

FillOutcome fill(
    const WordSelection& words, const LetterGrid& grid, std::optional<CellRect> region, const FillProgress& progress)
{
    // The default outcome is NothingToFill.
    if (!grid.isBlocked())
        return {};
    Filler filler(words, grid, region, progress);
    return filler.run();
}

} // namespace velmora::firstfit
