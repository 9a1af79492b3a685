/*
 * Answers which words of a shared WordIndex may be offered, by handing the index a cut-off and a
 * bitset along with the pattern. The constructor works both out once for each length: the limit
 * counts the words that score enough, and bit n of a bitset stands for word number n. This relies
 * on the index numbering the words of a length from the best score down. The queries then turn a
 * pattern into masks and pass them on with the limit and the bans of its length.
 */
#include "core/words/WordSelection.h"

namespace velmora {

namespace {
/* small enough for the stack: a pattern is at most MaximumLength letters */
struct Masks {
    std::array<LetterMask, WordIndex::MaximumLength> masks {};
    std::size_t size = 0;

    explicit Masks(QByteArrayView pattern)
    {
        // A longer pattern leaves size at 0 instead of writing past the array, so it is then
        // looked up as one of length 0.
        if (pattern.size() > WordIndex::MaximumLength)
            return;
        size = static_cast<std::size_t>(pattern.size());
        for (std::size_t i = 0; i < size; ++i) {
            const LetterMask mask = letterMask(pattern[static_cast<qsizetype>(i)]);
            // A character without a letter mask is an open square: "C.T" becomes the mask of C,
            // AnyLetter and the mask of T.
            masks[i] = mask == 0 ? AnyLetter : mask;
        }
    }
    // Points into this object, so the span must not outlive it.
    std::span<const LetterMask> span() const { return {masks.data(), size}; }
};
} // namespace

std::vector<LetterMask> patternMasks(QByteArrayView pattern)
{
    const Masks masks(pattern);
    // Copied into a vector, since masks ends with this function.
    return {masks.span().begin(), masks.span().end()};
}

// An empty index instead of a null one lets the other methods use m_index without a check; every
// limit stays 0.
WordSelection::WordSelection()
    : m_index(std::make_shared<WordIndex>())
{
}

// index must not be null, as the body uses it at once. It has been moved from by then, so the body
// goes through m_index.
WordSelection::WordSelection(
    std::shared_ptr<const WordIndex> index, int minimumScore, const QStringList& bans, const QStringList& excluded)
    : m_index(std::move(index))
    , m_minimumScore(minimumScore)
{
    for (int length = WordIndex::MinimumLength; length <= WordIndex::MaximumLength; ++length)
        m_limits[static_cast<std::size_t>(length)] = m_index->countAtLeast(length, minimumScore);
    // Sets a word's bit in the given bitsets and in m_unfillable, which so becomes the union of
    // banned and excluded. Words the index does not hold are passed over.
    const auto mark = [this](const QStringList& words, auto& bitsets) {
        for (const QString& each : words) {
            const QByteArray word = each.toLatin1().toUpper();
            const int number = m_index->find(word);
            if (number < 0)
                continue;
            const auto length = static_cast<std::size_t>(word.size());
            for (std::vector<std::uint64_t>* bits : {&bitsets[length], &m_unfillable[length]}) {
                // Only the first word of a length makes the bitset grow, with zero bits; later
                // calls keep the bits already set. A length with no marked word stays empty.
                // Number 130 is bit 2 of block 2.
                bits->resize(static_cast<std::size_t>(m_index->bitsetWords(static_cast<int>(length))));
                (*bits)[static_cast<std::size_t>(number / 64)] |= std::uint64_t(1) << (number % 64);
            }
        }
    };
    mark(bans, m_banned);
    mark(excluded, m_excluded);
}

int WordSelection::limit(int length) const
{
    return length >= 0 && length <= WordIndex::MaximumLength ? m_limits[static_cast<std::size_t>(length)] : 0;
}

std::span<const std::uint64_t> WordSelection::banned(int length) const
{
    if (length < 0 || length > WordIndex::MaximumLength)
        return {};
    return m_banned[static_cast<std::size_t>(length)];
}

std::span<const std::uint64_t> WordSelection::unfillable(int length) const
{
    if (length < 0 || length > WordIndex::MaximumLength)
        return {};
    return m_unfillable[static_cast<std::size_t>(length)];
}

bool WordSelection::isExcluded(int length, int number) const
{
    if (length < 0 || length > WordIndex::MaximumLength || number < 0)
        return false;
    const std::vector<std::uint64_t>& bits = m_excluded[static_cast<std::size_t>(length)];
    const auto block = static_cast<std::size_t>(number / 64);
    // The block is checked first because the bitset is empty when no word of this length is
    // excluded.
    return block < bits.size() && (bits[block] >> (number % 64) & 1) != 0;
}

int WordSelection::countMatches(QByteArrayView pattern) const
{
    const Masks masks(pattern);
    const int length = static_cast<int>(masks.size);
    return m_index->countMatches(masks.span(), limit(length), banned(length));
}

bool WordSelection::hasMatch(QByteArrayView pattern) const
{
    const Masks masks(pattern);
    const int length = static_cast<int>(masks.size);
    return m_index->hasMatch(masks.span(), limit(length), banned(length));
}

std::vector<int> WordSelection::matches(QByteArrayView pattern, int most) const
{
    const Masks masks(pattern);
    const int length = static_cast<int>(masks.size);
    return m_index->matches(masks.span(), limit(length), banned(length), most);
}

bool WordSelection::offers(QByteArrayView word) const
{
    const int length = static_cast<int>(word.size());
    const int number = m_index->find(word);
    // With a limit of 200, numbers 0 to 199 score enough and 200 is the first that does not.
    if (number < 0 || number >= limit(length))
        return false;
    const std::span<const std::uint64_t> bans = banned(length);
    // A bitset that is not empty covers every word number of its length, so only emptiness needs a
    // check. Exclusions are not looked at, as excluded words are still offered.
    return bans.empty() || (bans[static_cast<std::size_t>(number / 64)] >> (number % 64) & 1) == 0;
}

} // namespace velmora
