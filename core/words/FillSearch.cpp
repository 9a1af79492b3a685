/*
 * Searches for fills by backtracking over a grid's slots. Each slot keeps a bitset of the words it
 * can still take, each cell a mask of its possible letters. Giving a slot a word narrows the
 * cells, which narrows the crossing slots, until nothing changes or some slot has no word left.
 * Every change is first noted on a trail, so that undoTo can take a step back without copying the
 * state. start has to succeed before run is called, and run then explores depth first, dropping
 * branches that cannot cost less than m_bound.
 */
#include "core/words/FillSearch.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace velmora {

namespace {
// Word numbers start at 0, so -1 stands both for a slot without a word and for a search that finds
// no bit.
constexpr int NoWord = -1;

int firstBit(const std::uint64_t* bits, int words, int from)
{
    for (int i = from / 64; i < words; ++i) {
        std::uint64_t x = bits[i];
        // In the first block the bits below from are masked off: from 70 starts in block 1 and
        // ignores its lowest 6 bits. Later blocks are read whole.
        if (i == from / 64)
            x &= ~std::uint64_t(0) << (from % 64);
        if (x != 0)
            return i * 64 + std::countr_zero(x);
    }
    return NoWord;
}

/* takes out of bits (words long) the words with a letter of sets there (keep: those without one), the old values
   of the words it changes onto trail (at offset); returns how many it took out */
VELMORA_POPCOUNT_CLONES int narrow(std::uint64_t* bits, int words, const std::array<const std::uint64_t*, 26>& sets,
    int setCount, bool keep, std::vector<std::pair<std::size_t, std::uint64_t>>& trail, std::size_t offset)
{
    int lost = 0;
    for (int i = 0; i < words; ++i) {
        const std::uint64_t now = bits[i];
        if (now == 0)
            continue;
        std::uint64_t any = 0;
        for (int s = 0; s < setCount; ++s)
            any |= sets[static_cast<std::size_t>(s)][i];
        // With no sets at all, keep empties every block, which is right when no letter is left for
        // the square.
        const std::uint64_t next = keep ? now & any : now & ~any;
        if (next != now) {
            trail.emplace_back(offset + static_cast<std::size_t>(i), now);
            bits[i] = next;
            // next is always a part of now, so the bits that differ are exactly the words taken
            // out.
            lost += std::popcount(now ^ next);
        }
    }
    return lost;
}

/* how many words both bitsets hold */
VELMORA_POPCOUNT_CLONES int countBoth(const std::uint64_t* a, const std::uint64_t* b, int words)
{
    int count = 0;
    for (int i = 0; i < words; ++i)
        count += std::popcount(a[i] & b[i]);
    return count;
}

/* whether both bitsets hold a word; from (a word of the bitsets) is where one was found before, and becomes
   where one is found now */
bool meet(const std::uint64_t* a, const std::uint64_t* b, int words, int& from)
{
    // The remembered block is only a hint and is tested again here, so it need not be restored
    // when the search steps back. The range test matters because a later start can give the slot
    // fewer blocks.
    if (from < words && (a[from] & b[from]) != 0)
        return true;
    for (int i = 0; i < words; ++i) {
        if ((a[i] & b[i]) != 0) {
            from = i;
            return true;
        }
    }
    return false;
}
} // namespace

// Prepares what does not depend on the score floor: the letters already fixed, the chosen slots by
// length and the tables' sizes. start builds the domains themselves and can be called again with
// another floor. The slots and exclusions are moved out of problem, while its fixedLetters stay
// readable in the body.
FillSearch::FillSearch(const WordSelection& words, const LetterGrid& grid, FillProblem problem, std::uint64_t seed)
    : m_words(words)
    , m_index(words.index())
    , m_slots(std::move(problem.slots))
    , m_excluded(std::move(problem.excluded))
    , m_random(seed)
{
    const std::size_t count = m_slots.size();
    const auto squares = static_cast<std::size_t>(grid.width() * grid.height());
    m_startMasks.assign(squares + static_cast<std::size_t>(problem.fixedLetters.size()), AnyLetter);
    for (int row = 0; row < grid.height(); ++row) {
        for (int col = 0; col < grid.width(); ++col) {
            if (grid.isLetter(col, row))
                m_startMasks[static_cast<std::size_t>(row * grid.width() + col)]
                    = letterMask(grid.letterAt(col, row).toLatin1());
        }
    }
    // The rebus letters' cells follow the grid's squares, in the numbering the slots' cells use.
    for (qsizetype i = 0; i < problem.fixedLetters.size(); ++i)
        m_startMasks[squares + static_cast<std::size_t>(i)] = letterMask(problem.fixedLetters[i]);
    for (std::size_t i = 0; i < count; ++i) {
        if (m_slots[i].chosen && m_slots[i].length <= WordIndex::MaximumLength)
            m_chosenOfLength[static_cast<std::size_t>(m_slots[i].length)].push_back(static_cast<int>(i));
    }
    m_offset.assign(count, 0);
    m_wordsOf.assign(count, 0);
    m_limit.assign(count, 0);
    m_count.assign(count, 0);
    m_best.assign(count, NoWord);
    m_word.assign(count, NoWord);
    m_failures.assign(count, 0);
    m_queued.assign(count, 0);
    m_stamp.assign(count, -1);
    m_residue.assign(count * WordIndex::MaximumLength * 26, 0);
    // Sized once for the deepest recursion, because search holds a reference to its level while
    // deeper calls use theirs, and growing the vector would leave it dangling.
    m_levels.resize(count + 1);
}

// Meant for a cell down to a single letter. With several left it would give the first of them in
// the alphabet.
char FillSearch::letterAt(int cell) const
{
    return static_cast<char>('A' + std::countr_zero(m_masks[static_cast<std::size_t>(cell)]));
}

// Builds every slot's domain from the fixed letters and narrows them against each other. Returns
// -1 when each slot still has a word, otherwise a slot that has none, in which case run has
// nothing to work on. Chosen slots only get words that score at least floor. The failure counts
// are not reset, so what earlier attempts learned about hard slots still guides choose.
int FillSearch::start(int floor)
{
    m_masks = m_startMasks;
    m_maskTrail.clear();
    m_bitTrail.clear();
    m_statTrail.clear();
    m_assignTrail.clear();
    m_queue.clear();
    // A start that returned early can have left slots marked as queued; enqueue would then pass
    // them over.
    std::fill(m_queued.begin(), m_queued.end(), 0);
    std::fill(m_word.begin(), m_word.end(), NoWord);
    m_same = 0;
    std::size_t total = 0;
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        const int length = m_slots[i].length;
        int limit = m_words.limit(length);
        // Words are numbered from the highest score down, so a floor simply cuts the domain off at
        // a number. Slots that are only kept possible may use words below the floor.
        if (m_slots[i].chosen)
            limit = std::min(limit, m_index.countAtLeast(length, floor));
        m_limit[i] = limit;
        // Rounded up to whole blocks of 64: a limit of 130 takes 3. All domains lie one after
        // another in m_bits, so one index on the trail is enough to find a block again.
        m_wordsOf[i] = (limit + 63) / 64;
        m_offset[i] = total;
        total += static_cast<std::size_t>(m_wordsOf[i]);
    }
    m_bits.assign(total, 0);
    std::vector<LetterMask> masks;
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        const FillSlot& slot = m_slots[i];
        const int length = slot.length;
        if (length > WordIndex::MaximumLength) {
            // rebus squares made it longer than any word of the lists
            ++m_failures[i];
            return static_cast<int>(i);
        }
        masks.clear();
        for (const int cell : slot.cells)
            masks.push_back(m_masks[static_cast<std::size_t>(cell)]);
        const std::span<std::uint64_t> bits(domain(static_cast<int>(i)), static_cast<std::size_t>(m_wordsOf[i]));
        // (either bitset is over every word of the length, or empty)
        const std::span<const std::uint64_t> excluded = slot.chosen
            ? std::span<const std::uint64_t>(m_excluded[static_cast<std::size_t>(length)])
            : m_words.banned(length);
        m_index.matchBits(masks, m_limit[i], excluded, bits);
        for (const int word : slot.neverHere) {
            // The bitset ends at the slot's limit, and words from there on are out already.
            if (word < m_limit[i])
                bits[static_cast<std::size_t>(word / 64)] &= ~(std::uint64_t(1) << (word % 64));
        }
        int counted = 0;
        for (const std::uint64_t word : bits)
            counted += std::popcount(word);
        m_count[i] = counted;
        m_best[i] = firstBit(bits.data(), m_wordsOf[i], 0);
        if (counted == 0) {
            ++m_failures[i];
            return static_cast<int>(i);
        }
        // Every slot is queued once, so that the first propagate checks them all against their
        // crossings.
        enqueue(static_cast<int>(i));
    }
    if (!propagate()) {
        // propagate only fails after a count has reached 0, and every count was above 0 before it,
        // so this finds the slot that ran dry.
        const auto wiped = std::find(m_count.begin(), m_count.end(), 0);
        return static_cast<int>(wiped - m_count.begin());
    }
    // the start is where every run begins: nothing to undo before it
    m_maskTrail.clear();
    m_bitTrail.clear();
    m_statTrail.clear();
    return -1;
}

FillSearch::Mark FillSearch::mark() const
{
    return {m_maskTrail.size(), m_bitTrail.size(), m_statTrail.size(), m_assignTrail.size()};
}

// Takes everything back to the state when mark was made. Each trail is unwound from its newest
// entry, so something changed twice ends with its oldest value: a mask that went from ABC to AB to
// A gets AB back, then ABC.
void FillSearch::undoTo(const Mark& mark)
{
    while (m_maskTrail.size() > mark.masks) {
        m_masks[static_cast<std::size_t>(m_maskTrail.back().first)] = m_maskTrail.back().second;
        m_maskTrail.pop_back();
    }
    while (m_bitTrail.size() > mark.bits) {
        m_bits[m_bitTrail.back().first] = m_bitTrail.back().second;
        m_bitTrail.pop_back();
    }
    while (m_statTrail.size() > mark.stats) {
        const Stats& stats = m_statTrail.back();
        m_count[static_cast<std::size_t>(stats.slot)] = stats.count;
        m_best[static_cast<std::size_t>(stats.slot)] = stats.best;
        m_statTrail.pop_back();
    }
    while (m_assignTrail.size() > mark.assigned) {
        const auto slot = static_cast<std::size_t>(m_assignTrail.back());
        // Matches the increment in assign, which also happens when assign then fails, because the
        // slot is on the trail by that point.
        if (m_word[slot] == m_slots[slot].previous)
            --m_same;
        m_word[slot] = NoWord;
        m_assignTrail.pop_back();
    }
    // the next change starts a new epoch for the stats
    ++m_stampNow;
}

// The old mask has to go on the trail before it is overwritten, or undoTo could not bring it back.
void FillSearch::setMask(int cell, LetterMask mask)
{
    LetterMask& now = m_masks[static_cast<std::size_t>(cell)];
    m_maskTrail.emplace_back(cell, now);
    now = mask;
}

// Has to be called before a slot's count or best word changes. Within one epoch only the first
// call saves, since undoing goes back to the values at the epoch's start and those in between are
// never needed.
void FillSearch::saveStats(int slot)
{
    if (m_stamp[static_cast<std::size_t>(slot)] == m_stampNow)
        return;
    m_stamp[static_cast<std::size_t>(slot)] = m_stampNow;
    m_statTrail.push_back({slot, m_count[static_cast<std::size_t>(slot)], m_best[static_cast<std::size_t>(slot)]});
}

void FillSearch::enqueue(int slot)
{
    // A slot waits in the queue at most once. propagate clears the mark before it revises the
    // slot, so a later change can queue it again.
    if (m_queued[static_cast<std::size_t>(slot)] != 0)
        return;
    m_queued[static_cast<std::size_t>(slot)] = 1;
    m_queue.push_back(slot);
}

// Takes out of a slot's domain the words that have a removed letter at this position; old is the
// cell's mask before the change. Returns false when no word is left. A slot that has its word is
// left alone: its domain is not read again until the word is undone.
bool FillSearch::removeLetters(int slot, int position, LetterMask removed, LetterMask old)
{
    if (removed == 0 || m_word[static_cast<std::size_t>(slot)] != NoWord)
        return true;
    const int length = lengthOf(slot);
    const LetterMask kept = old & ~removed;
    // the words with a kept letter there, or those without a removed one: whichever takes fewer bitsets
    const bool keep = std::popcount(kept) <= std::popcount(removed);
    std::array<const std::uint64_t*, 26> sets {};
    int setCount = 0;
    for (LetterMask rest = keep ? kept : removed; rest != 0; rest &= rest - 1)
        sets[static_cast<std::size_t>(setCount++)] = m_index.letterBits(length, position, std::countr_zero(rest));
    std::uint64_t* bits = domain(slot);
    const int words = m_wordsOf[static_cast<std::size_t>(slot)];
    const int lost = narrow(bits, words, sets, setCount, keep, m_bitTrail, m_offset[static_cast<std::size_t>(slot)]);
    if (lost == 0)
        return true;
    saveStats(slot);
    int& count = m_count[static_cast<std::size_t>(slot)];
    count -= lost;
    if (count == 0)
        return wipedOut(slot);
    int& best = m_best[static_cast<std::size_t>(slot)];
    // The best word is the lowest number left. Words only ever leave the domain between undos, so
    // when the best is gone the next one lies after it and the scan can start there.
    if ((bits[best / 64] >> (best % 64) & 1) == 0)
        best = firstBit(bits, words, best);
    enqueue(slot);
    return true;
}

// Takes one word out of a slot's domain, returning false when that was its last. A number at or
// beyond the slot's limit was never in it, and a slot that has a word, such as the one just
// assigned, is passed over.
bool FillSearch::removeWord(int slot, int word)
{
    const auto at = static_cast<std::size_t>(slot);
    if (m_word[at] != NoWord || word < 0 || word >= m_limit[at])
        return true;
    std::uint64_t* bits = domain(slot);
    std::uint64_t& block = bits[word / 64];
    const std::uint64_t bit = std::uint64_t(1) << (word % 64);
    if ((block & bit) == 0)
        return true;
    m_bitTrail.emplace_back(m_offset[at] + static_cast<std::size_t>(word / 64), block);
    block &= ~bit;
    saveStats(slot);
    if (--m_count[at] == 0)
        return wipedOut(slot);
    if (m_best[at] == word)
        m_best[at] = firstBit(bits, m_wordsOf[at], word);
    enqueue(slot);
    return true;
}

// Notes the failure for choose and drops the rest of the queue, since the caller will undo this
// state anyway. The marks go with it, or those slots could not be queued later. The result is
// always false so that callers can return it directly.
bool FillSearch::wipedOut(int slot)
{
    ++m_failures[static_cast<std::size_t>(slot)];
    for (const int queued : m_queue)
        m_queued[static_cast<std::size_t>(queued)] = 0;
    m_queue.clear();
    return false;
}

// Revises queued slots until none is left, or returns false as soon as one loses its last word.
// Reading by index keeps working when the vector grows and moves.
bool FillSearch::propagate()
{
    // revising a slot queues more: the queue grows as it is read
    std::size_t next = 0;
    while (next < m_queue.size()) {
        const int slot = m_queue[next++];
        m_queued[static_cast<std::size_t>(slot)] = 0;
        if (m_word[static_cast<std::size_t>(slot)] == NoWord && !revise(slot))
            return false;
    }
    m_queue.clear();
    return true;
}

// Finds which letters the slot's remaining words still offer in each open crossed square. A letter
// that no word offers leaves the cell's mask, and the crossing slot loses its words with that
// letter, which queues it in turn. Returns false when a crossing slot ends up empty.
bool FillSearch::revise(int slot)
{
    const FillSlot& fill = m_slots[static_cast<std::size_t>(slot)];
    const int length = fill.length;
    const std::uint64_t* bits = domain(slot);
    const int words = m_wordsOf[static_cast<std::size_t>(slot)];
    // the letters its words still have in each square that another slot crosses and that is not decided yet
    std::array<LetterMask, WordIndex::MaximumLength> masks {};
    std::array<LetterMask, WordIndex::MaximumLength> found {};
    int open = 0;
    LetterMask widest = 0;
    for (int position = 0; position < length; ++position) {
        const LetterMask mask = m_masks[static_cast<std::size_t>(fill.cells[static_cast<std::size_t>(position)])];
        // An uncrossed square constrains no other slot, and a decided one has no letter left to
        // lose, so neither is worth checking.
        if (fill.crossing[static_cast<std::size_t>(position)] < 0 || std::has_single_bit(mask))
            continue;
        masks[static_cast<std::size_t>(position)] = mask;
        widest |= mask;
        ++open;
    }
    if (open == 0)
        return true;
    const int count = m_count[static_cast<std::size_t>(slot)];
    // Compares the work of the two ways. With 40 words and 5 open squares, reading words costs
    // about 200 letters; with 20 blocks and 26 letters the other way could cost 520 block tests
    // for each square, so the words are read.
    if (count * open <= words * std::popcount(widest)) {
        // few words: their letters, read word by word
        LetterMask missing = 1;
        for (int i = 0; i < words && missing != 0; ++i) {
            for (std::uint64_t x = bits[i]; x != 0 && missing != 0; x &= x - 1) {
                const QByteArrayView letters = m_index.word(length, i * 64 + std::countr_zero(x));
                missing = 0;
                for (int position = 0; position < length; ++position) {
                    LetterMask& have = found[static_cast<std::size_t>(position)];
                    have |= LetterMask(1) << (letters[position] - 'A');
                    missing |= masks[static_cast<std::size_t>(position)] & ~have;
                }
            }
        }
    } else {
        for (int position = 0; position < length; ++position) {
            // One hint for each slot, position and letter: the block where such a word was last
            // found.
            int* residues = &m_residue[(static_cast<std::size_t>(slot) * WordIndex::MaximumLength
                                           + static_cast<std::size_t>(position))
                * 26];
            for (LetterMask rest = masks[static_cast<std::size_t>(position)]; rest != 0; rest &= rest - 1) {
                const int letter = std::countr_zero(rest);
                if (meet(m_index.letterBits(length, position, letter), bits, words, residues[letter]))
                    found[static_cast<std::size_t>(position)] |= LetterMask(1) << letter;
            }
        }
    }
    for (int position = 0; position < length; ++position) {
        const LetterMask mask = masks[static_cast<std::size_t>(position)];
        // Words read one by one also fill in squares that are not being checked; their mask of 0
        // drops those letters here.
        const LetterMask have = found[static_cast<std::size_t>(position)] & mask;
        if (mask == 0 || have == mask)
            continue;
        setMask(fill.cells[static_cast<std::size_t>(position)], have);
        if (!removeLetters(fill.crossing[static_cast<std::size_t>(position)],
                fill.crossingAt[static_cast<std::size_t>(position)], mask & ~have, mask))
            return false;
    }
    return true;
}

// Gives the slot a word and carries out all that follows from it. On false the state is left half
// changed, so the caller must have taken a mark before and must undo to it, whatever the result.
bool FillSearch::assign(int slot, int word)
{
    const auto at = static_cast<std::size_t>(slot);
    const FillSlot& fill = m_slots[at];
    const int length = fill.length;
    // Set before anything is narrowed, so that the slot's own domain is skipped by the removals
    // and by propagate.
    m_word[at] = word;
    m_assignTrail.push_back(slot);
    // m_mostSame caps how many slots may repeat the previous fill's word: with a cap of 4 the
    // fifth fails here, before any letter is placed. No slot has run dry, so no failure is counted
    // against one.
    if (word == fill.previous && ++m_same > m_mostSame)
        return false;
    const QByteArrayView letters = m_index.word(length, word);
    for (int position = 0; position < length; ++position) {
        const int cell = fill.cells[static_cast<std::size_t>(position)];
        const LetterMask old = m_masks[static_cast<std::size_t>(cell)];
        const LetterMask mask = LetterMask(1) << (letters[position] - 'A');
        if (old == mask)
            continue;
        setMask(cell, mask);
        const int crossing = fill.crossing[static_cast<std::size_t>(position)];
        if (crossing >= 0
            && !removeLetters(crossing, fill.crossingAt[static_cast<std::size_t>(position)], old & ~mask, old))
            return false;
    }
    // Only chosen slots are kept from repeating the word. The list includes this slot, which
    // removeWord passes over.
    for (const int other : m_chosenOfLength[static_cast<std::size_t>(length)]) {
        if (!removeWord(other, word))
            return false;
    }
    // the same word with an S more, or one less
    QByteArray plural = letters.toByteArray();
    plural.append('S');
    if (length < WordIndex::MaximumLength) {
        // Placing CAT takes CATS from the slots of four letters. A negative number means the lists
        // do not have the longer form, and nothing is removed.
        const int number = m_index.find(plural);
        for (const int other : m_chosenOfLength[static_cast<std::size_t>(length + 1)]) {
            if (number >= 0 && !removeWord(other, number))
                return false;
        }
    }
    // The other direction: placing CATS takes CAT from the slots of three letters.
    if (letters.endsWith('S') && length > WordIndex::MinimumLength) {
        const int number = m_index.find(letters.first(length - 1));
        for (const int other : m_chosenOfLength[static_cast<std::size_t>(length - 1)]) {
            if (number >= 0 && !removeWord(other, number))
                return false;
        }
    }
    // The removals so far only queued the slots they touched; their effects spread from here.
    return propagate();
}

// Picks the chosen slot without a word that is likely to fail soonest, so that dead ends show
// early, or -1 when all have words. Past failures count as if the slot had fewer words: 30 words
// and 2 failures give 10, which goes before 12 words and no failure. On a tie the longer slot
// wins.
int FillSearch::choose() const
{
    int best = -1;
    double bestKey = 0;
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        if (!m_slots[i].chosen || m_word[i] != NoWord)
            continue;
        const double key = m_count[i] / (1.0 + m_failures[i]);
        if (best < 0 || key < bestKey || (key == bestKey && m_slots[i].length > lengthOf(best))) {
            best = static_cast<int>(i);
            bestKey = key;
        }
    }
    return best;
}

// The least any completion of the present state can cost: placed words count as they are, open
// slots with their best word left. Domains only shrink further down, so the true cost is never
// lower. No chosen slot may have an empty domain here, because m_best is then out of date.
std::int64_t FillSearch::lowerBound() const
{
    std::int64_t cost = 0;
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        if (!m_slots[i].chosen)
            continue;
        const int word = m_word[i] != NoWord ? m_word[i] : m_best[i];
        // The squared cost makes one bad entry weigh more than several middling ones: two of score
        // 50 cost 2601 each, 5202 together, while a 100 and a 0 cost 1 and 10201.
        cost += entryCost(m_index.score(m_slots[i].length, word));
    }
    return cost;
}

// Loads the level with the slot's next group of words of equal score, the most promising first.
// Returns false when no words are left. A group can come out empty though the result is true, and
// search then simply asks for the next.
bool FillSearch::nextTier(Level& level)
{
    const int slot = level.slot;
    const FillSlot& fill = m_slots[static_cast<std::size_t>(slot)];
    const int length = fill.length;
    const int words = m_wordsOf[static_cast<std::size_t>(slot)];
    const std::uint64_t* bits = domain(slot);
    const int first = firstBit(bits, words, level.from);
    if (first == NoWord)
        return false;
    const int score = m_index.score(length, first);
    // If words 0 to 11 score 90, the first call ends at 12 and the next starts there. The end
    // always lies past the first word, so the calls come to an end.
    const int end = std::min(m_limit[static_cast<std::size_t>(slot)], m_index.countAtLeast(length, score));
    level.from = end;
    if (!level.counted) {
        // how many words each crossing slot keeps with each letter in the square they share
        level.counted = true;
        for (int position = 0; position < length; ++position) {
            std::array<int, 26>& counts = level.counts[static_cast<std::size_t>(position)];
            const int crossing = fill.crossing[static_cast<std::size_t>(position)];
            const LetterMask mask = m_masks[static_cast<std::size_t>(fill.cells[static_cast<std::size_t>(position)])];
            if (crossing < 0 || m_word[static_cast<std::size_t>(crossing)] != NoWord || std::has_single_bit(mask)) {
                // Such a square rules nothing out, so it must never be the smallest count.
                counts.fill(INT32_MAX);
                continue;
            }
            counts.fill(0);
            const std::uint64_t* crossingBits = domain(crossing);
            const int crossingWords = m_wordsOf[static_cast<std::size_t>(crossing)];
            const int crossingLength = lengthOf(crossing);
            const int at = fill.crossingAt[static_cast<std::size_t>(position)];
            for (LetterMask rest = mask; rest != 0; rest &= rest - 1) {
                const int letter = std::countr_zero(rest);
                counts[static_cast<std::size_t>(letter)]
                    = countBoth(m_index.letterBits(crossingLength, at, letter), crossingBits, crossingWords);
            }
        }
    }
    level.candidates.clear();
    level.next = 0;
    // Noise of less than half a unit on a base 2 logarithm only reorders words with similar
    // counts: 8 and 10 (3 and 3.32) can change places, 8 and 16 (3 and 4) cannot.
    std::uniform_real_distribution<double> noise(0.0, 0.5);
    for (int i = first / 64; i < (end + 63) / 64; ++i) {
        for (std::uint64_t x = bits[i]; x != 0; x &= x - 1) {
            const int word = i * 64 + std::countr_zero(x);
            // Whole blocks are read, so the first and last can hold words of other groups. For
            // words 70 to 74 only block 1 is read, and its bits outside that range are passed
            // over.
            if (word < first)
                continue;
            if (word >= end)
                break;
            const QByteArrayView letters = m_index.word(length, word);
            int leaves = INT32_MAX;
            // A word is judged by its tightest crossing: counts of 40, 3 and 12 give 3.
            for (int position = 0; position < length; ++position)
                leaves = std::min(leaves,
                    level
                        .counts[static_cast<std::size_t>(position)][static_cast<std::size_t>(letters[position] - 'A')]);
            // Some crossing slot would be left without a word, so the word is dropped here without
            // costing a search step.
            if (leaves == 0)
                continue;
            // When no crossing is open every word gets the same 64, and the noise alone decides
            // the order.
            const double key = leaves == INT32_MAX ? 64.0 : std::log2(static_cast<double>(leaves));
            level.candidates.push_back({word, key + noise(m_random)});
        }
    }
    std::sort(level.candidates.begin(), level.candidates.end(),
        [](const Candidate& a, const Candidate& b) { return a.key > b.key; });
    return true;
}

// Tries the words of one slot and calls itself for the next. Exhausted means nothing more to find
// below this point, Found that a fill ended the run, Stopped that keepGoing said no, and Limit
// that the allowed failures are used up. Whatever the result, the state is again as it was on
// entry.
FillSearch::Result FillSearch::search(std::size_t depth)
{
    const int slot = choose();
    if (slot < 0) {
        // The letters have to be read during this call, since the callers undo their words as soon
        // as it returns. When the run does not stop at the first fill, a fill counts as Exhausted
        // so that the callers go on looking.
        if (onFill)
            onFill();
        return m_stopAtFirst ? Result::Found : Result::Exhausted;
    }
    if (depth == 0)
        m_firstChoice = slot;
    Level& level = m_levels[depth];
    level.slot = slot;
    level.from = 0;
    level.counted = false;
    level.candidates.clear();
    level.next = 0;
    const int length = lengthOf(slot);
    // The least cost of all the other slots: the slot has no word yet, so its share in the bound
    // is that of its best word. It holds for the whole loop because every try is undone.
    const std::int64_t others = lowerBound() - entryCost(m_index.score(length, m_best[static_cast<std::size_t>(slot)]));
    for (;;) {
        if (level.next == level.candidates.size()) {
            if (!nextTier(level))
                return Result::Exhausted;
            continue;
        }
        const int word = level.candidates[level.next++].word;
        // Words come in falling score, so once one reaches the bound all later ones do too and the
        // level is finished. With 5000 for the others and a bound of 7601, a word of score 50
        // (2601) already ends it, since an equal cost is no gain.
        if (others + entryCost(m_index.score(length, word)) >= m_bound)
            return Result::Exhausted;
        ++m_steps;
        // Asked before the mark is taken, so there is nothing to undo at this level.
        if (keepGoing && !keepGoing())
            return Result::Stopped;
        const Mark before = mark();
        // Without a new epoch, a slot whose stats were saved before this mark would not save them
        // again, and undoing would leave its count and best word wrong.
        ++m_stampNow;
        // The order matters: the bound can only be computed once assign has left every slot with a
        // word.
        if (assign(slot, word) && lowerBound() < m_bound) {
            const Result result = search(depth + 1);
            if (result != Result::Exhausted) {
                undoTo(before);
                return result;
            }
        } else if (m_failuresLeft >= 0 && --m_failuresLeft < 0) {
            // Only a try that fails at once counts, not one whose deeper search was exhausted. A
            // limit of 2 lets two failures pass, and the third ends the run.
            undoTo(before);
            return Result::Limit;
        }
        undoTo(before);
    }
}

// Searches from the state that start left, and leaves that state behind, so it can be run again
// without a new start. A negative failureLimit means no limit. The failure counts carry over, so a
// run after a limit may pick its slots in another order.
FillSearch::Result FillSearch::run(std::int64_t failureLimit, bool stopAtFirst)
{
    m_failuresLeft = failureLimit;
    m_stopAtFirst = stopAtFirst;
    return search(0);
}

} // namespace velmora
