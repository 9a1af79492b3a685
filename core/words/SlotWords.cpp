/*
 * Answers what can still go into a slot by asking the word index with the slot's pattern.
 * suggestionsFor finds the words that match the slot itself, then tests them against what
 * crossingLetters says each crossing slot allows. This looks one crossing deep, so a word not
 * marked as a dead end may still make a full fill impossible.
 */
#include "core/words/SlotWords.h"

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
Direction other(Direction direction)
{
    return direction == Direction::Across ? Direction::Down : Direction::Across;
}
} // namespace

QByteArray slotPattern(const LetterGrid& grid, const Slot& slot)
{
    // The letters C and T around a white square give "C.T".
    QByteArray pattern(slot.length, '.');
    for (int i = 0; i < slot.length; ++i) {
        const QChar letter = grid.letterAt(slot.colAt(i), slot.rowAt(i));
        if (!letter.isNull())
            pattern[i] = static_cast<char>(letter.unicode());
    }
    return pattern;
}

std::vector<LetterMask> crossingLetters(const WordSelection& words, const LetterGrid& grid, const Slot& slot)
{
    std::vector<LetterMask> allowed(static_cast<std::size_t>(slot.length), AnyLetter);
    const WordIndex& index = words.index();
    std::vector<std::uint64_t> bits;
    for (int i = 0; i < slot.length; ++i) {
        const int col = slot.colAt(i);
        const int row = slot.rowAt(i);
        if (!grid.isWhiteSquare(col, row))
            continue;
        const std::optional<Slot> crossing = slotAt(grid, col, row, other(slot.direction));
        if (!crossing)
            continue;
        const int length = crossing->length;
        // The shared square is a dot in this pattern, so the words that match show which letters
        // it may take.
        const std::vector<LetterMask> masks = patternMasks(slotPattern(grid, *crossing));
        bits.resize(static_cast<std::size_t>(index.bitsetWords(length)));
        if (index.matchBits(masks, words.limit(length), words.banned(length), bits) == 0) {
            // An empty mask rejects every letter, so each word suggested for the slot will be
            // marked as a dead end.
            allowed[static_cast<std::size_t>(i)] = 0;
            continue;
        }
        // The position is counted along the crossing slot, not this one. If only CAT and COT match
        // "C.T", position 1 allows A and O.
        allowed[static_cast<std::size_t>(i)] = index.lettersAt(length, crossing->indexOf(col, row), bits, AnyLetter);
    }
    return allowed;
}

std::vector<Suggestion> suggestionsFor(const WordSelection& words, const LetterGrid& grid, const Slot& slot)
{
    const std::vector<int> found = words.matches(slotPattern(grid, slot));
    const std::vector<LetterMask> allowed = crossingLetters(words, grid, slot);
    // Squares open to every letter cannot rule a word out, so only the limited ones are tested for
    // each word.
    std::vector<int> checked;
    for (int i = 0; i < slot.length; ++i) {
        if (allowed[static_cast<std::size_t>(i)] != AnyLetter)
            checked.push_back(i);
    }
    std::vector<Suggestion> suggestions;
    suggestions.reserve(found.size());
    const WordIndex& index = words.index();
    for (const int number : found) {
        const QByteArrayView word = index.word(slot.length, number);
        bool deadEnd = false;
        // With A and O allowed, a word with U in that square shares no bit and is a dead end.
        for (const int i : checked)
            deadEnd = deadEnd || (allowed[static_cast<std::size_t>(i)] & letterMask(word[i])) == 0;
        suggestions.push_back({number, deadEnd});
    }
    return suggestions;
}

std::vector<Slot> deadEndSlots(const WordSelection& words, const LetterGrid& grid)
{
    std::vector<Slot> dead;
    if (!grid.isBlocked())
        return dead;
    for (const Slot& slot : wordSlots(grid)) {
        const QByteArray pattern = slotPattern(grid, slot);
        // A slot of dots alone is skipped. A slot full of letters is tested too, so a finished
        // word that the lists lack is reported.
        if (pattern.count('.') < pattern.size() && !words.hasMatch(pattern))
            dead.push_back(slot);
    }
    return dead;
}

std::vector<std::pair<QPoint, QChar>> slotLetters(const LetterGrid& grid, const Slot& slot, QByteArrayView word)
{
    std::vector<std::pair<QPoint, QChar>> letters;
    // Squares that already hold a letter are left out, and a word of another length is read only
    // as far as both reach.
    for (int i = 0; i < slot.length && i < word.size(); ++i) {
        if (grid.isWhiteSquare(slot.colAt(i), slot.rowAt(i)))
            letters.emplace_back(QPoint(slot.colAt(i), slot.rowAt(i)), QChar(static_cast<char16_t>(word[i])));
    }
    return letters;
}

QString slotName(const Slot& slot)
{
    return u"%1 %2"_s.arg(slot.number).arg(slot.direction == Direction::Across ? u"Across"_s : u"Down"_s);
}

} // namespace velmora
