/*
 * Answers questions about one slot of the grid from the words of a selection: which words fit,
 * what each would leave the slots crossing it, and which slots no word fits any more. A slot is
 * first spelt as a pattern, in which a rebus square may take several letters, so places in the
 * word and squares of the slot are kept apart throughout. The crossings' words are counted by
 * letter once per open square, and suggestions and allowed letters are both read from those
 * counts. Nothing is cached: each call looks at the grid afresh.
 */
#include "core/words/SlotWords.h"

#include <algorithm>
#include <array>
#include <limits>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
Direction other(Direction direction)
{
    return direction == Direction::Across ? Direction::Down : Direction::Across;
}
} // namespace

// With A, a rebus square ST and an open square, the pattern is "AST.", first is 0, 1, 3 and square
// is 0, 1, 1, 2. Without a rebus, both tables simply count up from 0.
SlotSpelling slotSpelling(const LetterGrid& grid, const Slot& slot)
{
    SlotSpelling spelling;
    spelling.pattern.reserve(slot.length);
    spelling.first.reserve(static_cast<std::size_t>(slot.length));
    for (int i = 0; i < slot.length; ++i) {
        // Taken before the square's letters are appended, so the pattern's size is the place where
        // they will start.
        spelling.first.push_back(static_cast<int>(spelling.pattern.size()));
        const int col = slot.colAt(i);
        const int row = slot.rowAt(i);
        if (grid.isRebus(col, row)) {
            const QString letters = grid.cell(col, row);
            spelling.pattern += letters.toLatin1();
            spelling.square.insert(spelling.square.end(), static_cast<std::size_t>(letters.size()), i);
            continue;
        }
        const QChar letter = grid.letterAt(col, row);
        spelling.pattern += letter.isNull() ? '.' : static_cast<char>(letter.unicode());
        spelling.square.push_back(i);
    }
    return spelling;
}

QByteArray slotPattern(const LetterGrid& grid, const Slot& slot)
{
    // Without a rebus square each square gives exactly one character, so this must give the same
    // pattern as slotSpelling does.
    if (!grid.hasRebus()) {
        // the common case, without the spelling's tables
        QByteArray pattern(slot.length, '.');
        for (int i = 0; i < slot.length; ++i) {
            const QChar letter = grid.letterAt(slot.colAt(i), slot.rowAt(i));
            if (!letter.isNull())
                pattern[i] = static_cast<char>(letter.unicode());
        }
        return pattern;
    }
    return slotSpelling(grid, slot).pattern;
}

namespace {
/* What the crossing slot through one open square of a slot still allows. */
struct Crossing {
    int square = 0; // the square's place in the slot
    int position = 0; // its letter's place in the slot's word
    std::array<int, 26> counts {}; // how many of the crossing's words have each letter there
};

/* the crossings through the slot's open squares, each with the words it still takes by letter */
std::vector<Crossing> crossingsOf(const WordSelection& words, const LetterGrid& grid, const Slot& slot)
{
    std::vector<Crossing> crossings;
    const WordIndex& index = words.index();
    const SlotSpelling spelling = slotSpelling(grid, slot);
    std::vector<std::uint64_t> bits;
    for (int i = 0; i < slot.length; ++i) {
        const int col = slot.colAt(i);
        const int row = slot.rowAt(i);
        // A square that already holds letters is fixed whichever word is chosen, so its crossing
        // cannot tell the suggestions apart.
        if (!grid.isWhiteSquare(col, row))
            continue;
        const std::optional<Slot> crossing = slotAt(grid, col, row, other(slot.direction));
        if (!crossing)
            continue;
        const SlotSpelling crossed = slotSpelling(grid, *crossing);
        const int length = static_cast<int>(crossed.pattern.size());
        Crossing found {i, spelling.first[static_cast<std::size_t>(i)], {}};
        // For a crossing longer than the index goes, or one that no word matches, the counts stay
        // zero. It is still added, so that every letter there shows as a dead end rather than as
        // unrestricted.
        if (length <= WordIndex::MaximumLength) {
            const std::vector<LetterMask> masks = patternMasks(crossed.pattern);
            bits.resize(static_cast<std::size_t>(index.bitsetWords(length)));
            // Goes through the crossing's own spelling, as a rebus square earlier in it shifts the
            // place: after a first square holding ST, its second square is at position 2, not 1.
            const int at = crossed.first[static_cast<std::size_t>(crossing->indexOf(col, row))];
            if (index.matchBits(masks, words.limit(length), words.banned(length), bits) > 0)
                found.counts = index.letterCounts(length, at, bits);
        }
        crossings.push_back(found);
    }
    return crossings;
}
} // namespace

std::vector<LetterMask> crossingLetters(const WordSelection& words, const LetterGrid& grid, const Slot& slot)
{
    // Squares without an entry in the crossings keep AnyLetter. For the others, bit 0 stands for
    // A: counts for A and C alone give the mask 5, and no counts at all give 0.
    std::vector<LetterMask> allowed(static_cast<std::size_t>(slot.length), AnyLetter);
    for (const Crossing& crossing : crossingsOf(words, grid, slot)) {
        LetterMask mask = 0;
        for (std::size_t letter = 0; letter < 26; ++letter)
            mask |= crossing.counts[letter] > 0 ? LetterMask(1) << letter : 0;
        allowed[static_cast<std::size_t>(crossing.square)] = mask;
    }
    return allowed;
}

std::vector<Suggestion> suggestionsFor(const WordSelection& words, const LetterGrid& grid, const Slot& slot)
{
    const QByteArray pattern = slotPattern(grid, slot);
    const int length = static_cast<int>(pattern.size());
    const std::vector<int> found = words.matches(pattern);
    const std::vector<Crossing> crossings = crossingsOf(words, grid, slot);
    std::vector<Suggestion> suggestions;
    suggestions.reserve(found.size());
    const WordIndex& index = words.index();
    for (const int number : found) {
        const QByteArrayView word = index.word(length, number);
        // The tightest crossing decides: if a word's letters leave 12 words in one crossing and 3
        // in another, left is 3. With no crossings it stays -1, which is not taken for a dead end.
        int left = crossings.empty() ? -1 : std::numeric_limits<int>::max();
        for (const Crossing& crossing : crossings) {
            const auto letter = static_cast<std::size_t>(word[crossing.position] - 'A');
            left = std::min(left, crossing.counts[letter]);
        }
        suggestions.push_back({number, left == 0, words.isExcluded(length, number), left});
    }
    // One number a word, sorted: excluded (bit 63), 100 - score (bits 56 to 62), the fewer left the later (bits 32
    // to 55: a figure of 2^24 or more counts as that many), then the word's place, which is best score first and
    // alphabetical (bits 0 to 31).
    constexpr std::uint64_t Most = (std::uint64_t(1) << 24) - 1;
    std::vector<std::uint64_t> keys;
    keys.reserve(suggestions.size());
    for (std::size_t i = 0; i < suggestions.size(); ++i) {
        const Suggestion& suggestion = suggestions[i];
        const auto excluded = static_cast<std::uint64_t>(suggestion.excluded);
        // The score may not exceed 100: a negative difference would turn into a huge unsigned
        // number and spill over the excluded bit.
        const auto score = static_cast<std::uint64_t>(100 - index.score(length, suggestion.word));
        // Adding 1 turns the -1 for no crossings into 0 before the unsigned conversion.
        // Subtracting from Most reverses the order: 3 words left gives Most - 4, which sorts
        // before a dead end's Most - 1. The score stands higher in the key, so a dead end with a
        // better score still comes first.
        const auto left = std::min(Most, static_cast<std::uint64_t>(suggestion.crossingLeft + 1));
        keys.push_back(excluded << 63 | score << 56 | (Most - left) << 32 | i);
    }
    // The place in the low bits makes every key different, so an unstable sort still gives one
    // fixed order, and those bits lead back to the suggestion below.
    std::sort(keys.begin(), keys.end());
    std::vector<Suggestion> ordered;
    ordered.reserve(suggestions.size());
    for (const std::uint64_t key : keys)
        ordered.push_back(suggestions[static_cast<std::size_t>(key & 0xFFFFFFFF)]);
    return ordered;
}

std::vector<Slot> deadEndSlots(const WordSelection& words, const LetterGrid& grid)
{
    std::vector<Slot> dead;
    if (!grid.isBlocked())
        return dead;
    for (const Slot& slot : wordSlots(grid)) {
        const QByteArray pattern = slotPattern(grid, slot);
        // A slot without any letter is passed over even if no word has its length, while a
        // completely filled one is tested like the rest and is listed when its letters match no
        // word.
        if (pattern.count('.') < pattern.size() && !words.hasMatch(pattern))
            dead.push_back(slot);
    }
    return dead;
}

std::vector<std::pair<QPoint, QChar>> slotLetters(const LetterGrid& grid, const Slot& slot, QByteArrayView word)
{
    std::vector<std::pair<QPoint, QChar>> letters;
    const SlotSpelling spelling = slotSpelling(grid, slot);
    for (int i = 0; i < slot.length; ++i) {
        const int at = spelling.first[static_cast<std::size_t>(i)];
        // Only open squares are given, each with the letter at its place in the word: for the
        // pattern "AST." and the word ASTI, just the I, for the third square. A word shorter than
        // the pattern leaves the squares beyond its end out.
        if (grid.isWhiteSquare(slot.colAt(i), slot.rowAt(i)) && at < word.size())
            letters.emplace_back(QPoint(slot.colAt(i), slot.rowAt(i)), QChar(static_cast<char16_t>(word[at])));
    }
    return letters;
}

QString slotName(const Slot& slot)
{
    return u"%1 %2"_s.arg(slot.number).arg(slot.direction == Direction::Across ? u"Across"_s : u"Down"_s);
}

} // namespace velmora
