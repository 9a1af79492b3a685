/*
 * Builds a read-only index of words and answers pattern queries on it with bitsets. The build
 * packs each word into a sortable record, keeps one record per distinct word, and numbers the
 * words of each length by falling score, so that a minimum score becomes a plain prefix limit.
 * Queries turn letter masks into bitsets and AND them 64 words at a time. Patterns of single
 * letters and open squares take a direct path, and masks with other sets of letters go through
 * matchBits. All of them rely on the same numbering, on limits clamped to the length's count, and
 * on masking off the bits past the limit.
 */
#include "core/words/WordIndex.h"

#include <algorithm>
#include <bit>

namespace velmora {

namespace {
/* A word while the index is built: its letters packed 5 bits each (first letter highest, so that packed order is
   alphabetical order), the list it came from and its score. */
struct Record {
    // Twelve letters take 60 of the 64 bits. 12 + 12 + 1 is exactly MaximumLength, so a longer
    // maximum needs more room here and in packed.
    std::uint64_t head = 0; // letters 0 to 11
    std::uint64_t rest = 0; // letters 12 to 23
    std::uint8_t last = 0; // letter 24
    std::uint8_t score = 0;
    std::uint32_t list = 0;
    std::uint32_t source = 0; // where its letters are in the list
};

bool sameWord(const Record& a, const Record& b)
{
    return a.head == b.head && a.rest == b.rest && a.last == b.last;
}

// Among records of one word the one to keep comes first, because std::unique in build keeps the
// first of equals. With scores 40 and 60 in list 0 and 90 in list 1, the 60 wins.
bool alphabeticalThenPrecedence(const Record& a, const Record& b)
{
    if (!sameWord(a, b))
        return std::tie(a.head, a.rest, a.last) < std::tie(b.head, b.rest, b.last);
    if (a.list != b.list)
        return a.list < b.list;
    return a.score > b.score;
}

Record packed(QByteArrayView letters)
{
    Record record;
    for (qsizetype i = 0; i < letters.size(); ++i) {
        // "A" is 1, so 0 means no letter, and "Z" is 26, which fits in 5 bits. "CAB" becomes 3 <<
        // 55 | 1 << 50 | 2 << 45. Any other character would give a value that may spill into its
        // neighbours' bits.
        const auto value = static_cast<std::uint64_t>(letters[i] - 'A' + 1);
        if (i < 12)
            record.head |= value << (5 * (11 - i));
        else if (i < 24)
            record.rest |= value << (5 * (23 - i));
        else
            record.last = static_cast<std::uint8_t>(value);
    }
    return record;
}

/* The bitsets to AND for a pattern of single letters and open squares. */
struct Terms {
    std::array<const std::uint64_t*, WordIndex::MaximumLength> bits {};
    int size = 0;
};

/* the bits of word i of the AND of terms, less the excluded ones */
inline std::uint64_t matchWord(const Terms& terms, std::span<const std::uint64_t> excluded, int i)
{
    // With no terms this yields every word not excluded, including bits past the last word, so
    // callers mask the final uint64 themselves.
    std::uint64_t x = excluded.empty() ? ~std::uint64_t(0) : ~excluded[static_cast<std::size_t>(i)];
    for (int t = 0; t < terms.size; ++t)
        x &= terms.bits[static_cast<std::size_t>(t)][i];
    return x;
}

/* the last word's bits below limit */
inline std::uint64_t tailMask(int limit)
{
    // A limit of 130 leaves 2, so the mask is 3 and keeps words 128 and 129. A multiple of 64
    // needs the whole uint64, where the formula alone would give 0. Limit 0 gives all ones too, so
    // callers deal with it before they get here.
    const int rest = limit % 64;
    return rest == 0 ? ~std::uint64_t(0) : (std::uint64_t(1) << rest) - 1;
}

VELMORA_POPCOUNT_CLONES int countTerms(const Terms& terms, std::span<const std::uint64_t> excluded, int limit)
{
    // Rounded up, so a partly used last uint64 counts too: 130 gives 3.
    const int words = (limit + 63) / 64;
    if (words == 0)
        return 0;
    int total = 0;
    const std::uint64_t* a = terms.bits[0];
    // the common cases, one to three fixed letters, as loops of their own that the compiler keeps in registers
    if (excluded.empty() && terms.size == 1) {
        for (int i = 0; i < words - 1; ++i)
            total += std::popcount(a[i]);
    } else if (excluded.empty() && terms.size == 2) {
        const std::uint64_t* b = terms.bits[1];
        for (int i = 0; i < words - 1; ++i)
            total += std::popcount(a[i] & b[i]);
    } else if (excluded.empty() && terms.size == 3) {
        const std::uint64_t* b = terms.bits[1];
        const std::uint64_t* c = terms.bits[2];
        for (int i = 0; i < words - 1; ++i)
            total += std::popcount(a[i] & b[i] & c[i]);
    } else {
        for (int i = 0; i < words - 1; ++i)
            total += std::popcount(matchWord(terms, excluded, i));
    }
    // The loops stop one uint64 short because only the last one needs the mask; it goes through
    // matchWord whatever the number of terms.
    return total + std::popcount(matchWord(terms, excluded, words - 1) & tailMask(limit));
}

// Counts whatever is set, so bits past a limit must have been cleared or cut off by the caller.
VELMORA_POPCOUNT_CLONES int countBits(std::span<const std::uint64_t> bits)
{
    int total = 0;
    for (const std::uint64_t word : bits)
        total += std::popcount(word);
    return total;
}
} // namespace

LetterMask letterMask(char letter)
{
    if (letter >= 'a' && letter <= 'z')
        letter = static_cast<char>(letter - 'a' + 'A');
    // "c" is first raised to "C" and then gives bit 2, the value 4.
    return letter >= 'A' && letter <= 'Z' ? LetterMask(1) << (letter - 'A') : 0;
}

void WordList::add(QByteArrayView letters, int score)
{
    m_letters.append(letters);
    // Pushed after the letters, so it is the end of this word and the start of the next. With the
    // initial 0 there is one more start than there are words, which letters() needs for the last
    // word.
    m_starts.push_back(m_letters.size());
    // Clamped before the cast, since 300 would otherwise wrap to 44 in a byte.
    m_scores.push_back(static_cast<std::uint8_t>(std::clamp(score, 0, 100)));
}

WordIndex WordIndex::build(const std::vector<WordList>& lists)
{
    // Indexed directly by length; the entries below MinimumLength stay empty.
    std::array<std::vector<Record>, MaximumLength + 1> records;
    for (std::size_t list = 0; list < lists.size(); ++list) {
        const WordList& words = lists[list];
        for (qsizetype i = 0; i < words.size(); ++i) {
            const QByteArrayView letters = words.letters(i);
            if (letters.size() < MinimumLength || letters.size() > MaximumLength)
                continue;
            Record record = packed(letters);
            record.score = static_cast<std::uint8_t>(words.score(i));
            record.list = static_cast<std::uint32_t>(list);
            // Only the place of the letters is kept; they are read from lists again when the group
            // is filled.
            record.source = static_cast<std::uint32_t>(i);
            records[static_cast<std::size_t>(letters.size())].push_back(record);
        }
    }

    WordIndex index;
    for (int length = MinimumLength; length <= MaximumLength; ++length) {
        std::vector<Record>& words = records[static_cast<std::size_t>(length)];
        std::sort(words.begin(), words.end(), alphabeticalThenPrecedence);
        // Works only on sorted records, where equal words are neighbours, and keeps the one that
        // precedence put first.
        words.erase(std::unique(words.begin(), words.end(), sameWord), words.end());

        // best score first, alphabetical within a score: a counting sort of the alphabetical order by score
        std::array<int, 102> starts {};
        // Score s belongs to bucket 100 - s and is counted one entry further on, so that the
        // running sums below leave each bucket's first number in its own entry. Score 0 counts in
        // entry 101, hence 102 entries.
        for (const Record& word : words)
            ++starts[static_cast<std::size_t>(100 - word.score + 1)];
        for (std::size_t i = 1; i < starts.size(); ++i)
            starts[i] += starts[i - 1];
        Group& group = index.m_groups[static_cast<std::size_t>(length)];
        group.count = static_cast<int>(words.size());
        group.words = (group.count + 63) / 64;
        group.alphabetical.resize(words.size());
        std::vector<int> order(words.size());
        for (std::size_t i = 0; i < words.size(); ++i) {
            // Taking words alphabetically and raising the bucket's start each time keeps them
            // alphabetical within a score. Scores 90, 100, 90 in alphabetical order get the
            // numbers 1, 0, 2.
            const int number = starts[static_cast<std::size_t>(100 - words[i].score)]++;
            group.alphabetical[i] = number;
            // The inverse of alphabetical: from a word number back to its record, so that the
            // group can be filled in number order.
            order[static_cast<std::size_t>(number)] = static_cast<int>(i);
        }

        group.letters.resize(static_cast<qsizetype>(words.size()) * length);
        group.scores.resize(words.size());
        // Must start at zero, because the loop below only sets bits. Bits past the last word thus
        // stay clear in every bitset.
        group.bits.assign(static_cast<std::size_t>(length) * 26 * static_cast<std::size_t>(group.words), 0);
        group.letterCounts.assign(static_cast<std::size_t>(length * 26), 0);
        char* letters = group.letters.data();
        for (int number = 0; number < group.count; ++number) {
            const Record& word = words[static_cast<std::size_t>(order[static_cast<std::size_t>(number)])];
            const QByteArrayView text = lists[word.list].letters(word.source);
            group.scores[static_cast<std::size_t>(number)] = word.score;
            for (int position = 0; position < length; ++position) {
                const int letter = text[position] - 'A';
                *letters++ = text[position];
                // For "C" at position 2 the bitset is 2 * 26 + 2 = 54. With 3 uint64 words per
                // bitset, word 70 then sets bit 6 of bits[54 * 3 + 1].
                const std::size_t bitset = static_cast<std::size_t>(position * 26 + letter);
                group.bits[bitset * static_cast<std::size_t>(group.words) + static_cast<std::size_t>(number / 64)]
                    |= std::uint64_t(1) << (number % 64);
                ++group.letterCounts[bitset];
            }
        }
        // Added after duplicates were removed, so the size counts distinct words.
        index.m_size += group.count;
    }
    return index;
}

const WordIndex::Group* WordIndex::group(int length) const
{
    // Null for a length out of range. The counting and searching methods test for it and return an
    // empty result.
    return length >= MinimumLength && length <= MaximumLength ? &m_groups[static_cast<std::size_t>(length)] : nullptr;
}

int WordIndex::count(int length) const
{
    const Group* words = group(length);
    return words ? words->count : 0;
}

QByteArrayView WordIndex::word(int length, int index) const
{
    // The length must be in range and the index below count(length), as neither is tested here.
    // The view points into the index's own letters, so it must not outlive the index.
    return QByteArrayView(group(length)->letters).sliced(static_cast<qsizetype>(index) * length, length);
}

int WordIndex::score(int length, int index) const
{
    return group(length)->scores[static_cast<std::size_t>(index)];
}

int WordIndex::countAtLeast(int length, int minimumScore) const
{
    const Group* words = group(length);
    if (!words)
        return 0;
    // The binary search depends on scores falling with the word number. For 90, 60, 60, 30 and a
    // minimum of 60 the result is 3, which serves directly as a query's limit.
    const auto end = std::partition_point(words->scores.begin(), words->scores.end(),
        [minimumScore](std::uint8_t score) { return score >= minimumScore; });
    return static_cast<int>(end - words->scores.begin());
}

int WordIndex::find(QByteArrayView word) const
{
    const Group* words = group(static_cast<int>(word.size()));
    if (!words)
        return -1;
    // Searches word numbers through the letters they stand for. The comparison is by bytes and the
    // index holds upper case, so a word in lower case is not found.
    const auto found = std::lower_bound(
        words->alphabetical.begin(), words->alphabetical.end(), word, [&](int number, QByteArrayView sought) {
            return this->word(static_cast<int>(sought.size()), number) < sought;
        });
    // lower_bound gives the first word not less than the one sought, which may be a different word
    // or the end; the end is tested first because it cannot be dereferenced.
    if (found == words->alphabetical.end() || this->word(static_cast<int>(word.size()), *found) != word)
        return -1;
    return *found;
}

std::size_t WordIndex::memoryBytes() const
{
    std::size_t bytes = sizeof(*this);
    for (const Group& words : m_groups) {
        // Capacities rather than sizes, as that is what the containers have allocated.
        bytes += static_cast<std::size_t>(words.letters.capacity()) + words.scores.capacity()
            + words.bits.capacity() * sizeof(std::uint64_t) + words.letterCounts.capacity() * sizeof(int)
            + words.alphabetical.capacity() * sizeof(int);
    }
    return bytes;
}

namespace {
/* the bitsets of the fixed letters of masks, the rarest first; false when a mask allows more than one letter but
   not every one (or none) */
template <typename Bitset> bool singleLetterTerms(std::span<const LetterMask> masks, Bitset&& bitset, Terms& terms)
{
    for (std::size_t position = 0; position < masks.size(); ++position) {
        const LetterMask mask = masks[position];
        if (mask == AnyLetter)
            continue;
        // An empty mask fails here too, so matchBits handles it. On false, terms holds just the
        // letters met so far and must not be used as it is.
        if (!std::has_single_bit(mask))
            return false;
        terms.bits[static_cast<std::size_t>(terms.size++)] = bitset(static_cast<int>(position), std::countr_zero(mask));
    }
    return true;
}
} // namespace

int WordIndex::countMatches(std::span<const LetterMask> masks, int limit, std::span<const std::uint64_t> excluded) const
{
    const Group* words = group(static_cast<int>(masks.size()));
    if (!words)
        return 0;
    // A limit above the count would read past the bitsets, and a negative one is taken as 0.
    limit = std::clamp(limit, 0, words->count);
    Terms terms;
    const auto bitset = [words](int position, int letter) { return words->bitset(position, letter); };
    if (singleLetterTerms(masks, bitset, terms)) {
        // countTerms reads the first term in its loops, so the pattern without fixed letters is
        // counted separately.
        if (terms.size > 0)
            return countTerms(terms, excluded, limit);
        // no letter fixed: every word but the excluded ones
        if (excluded.empty())
            return limit;
        const int full = limit / 64;
        // Counts the excluded words instead of the matches. With limit 130, two excluded among the
        // first 128 and one at 129, the result is 130 - 2 - 1 = 127; excluded words from 130 on do
        // not count.
        int left = limit - countBits(excluded.first(static_cast<std::size_t>(full)));
        if (limit % 64 != 0)
            left -= std::popcount(excluded[static_cast<std::size_t>(full)] & tailMask(limit));
        return left;
    }
    std::vector<std::uint64_t> bits(static_cast<std::size_t>(words->words));
    return matchBits(masks, limit, excluded, bits);
}

bool WordIndex::hasMatch(std::span<const LetterMask> masks, int limit, std::span<const std::uint64_t> excluded) const
{
    const Group* words = group(static_cast<int>(masks.size()));
    if (!words)
        return false;
    limit = std::clamp(limit, 0, words->count);
    Terms terms;
    const auto bitset = [words](int position, int letter) { return words->bitset(position, letter); };
    if (!singleLetterTerms(masks, bitset, terms))
        return countMatches(masks, limit, excluded) > 0;
    // Whole uint64 words come first and need no mask, and the search ends at the first one with a
    // match.
    const int full = limit / 64;
    for (int i = 0; i < full; ++i) {
        if (matchWord(terms, excluded, i) != 0)
            return true;
    }
    // The remainder is tested first: when limit is a multiple of 64 there is no partial uint64,
    // and index full may lie past the end of the bitset.
    return limit % 64 != 0 && (matchWord(terms, excluded, full) & tailMask(limit)) != 0;
}

std::vector<int> WordIndex::matches(
    std::span<const LetterMask> masks, int limit, std::span<const std::uint64_t> excluded, int most) const
{
    std::vector<int> found;
    const Group* words = group(static_cast<int>(masks.size()));
    // The test for most comes after a word is added, so 0 has to return here. -1 never equals the
    // size and therefore gives all matches.
    if (!words || most == 0)
        return found;
    limit = std::clamp(limit, 0, words->count);
    Terms terms;
    const auto bitset = [words](int position, int letter) { return words->bitset(position, letter); };
    // Declared outside the branch because terms may point into it until the function returns.
    std::vector<std::uint64_t> bits;
    if (!singleLetterTerms(masks, bitset, terms)) {
        bits.resize(static_cast<std::size_t>(words->words));
        matchBits(masks, limit, excluded, bits);
        // The finished bitset replaces whatever terms had collected and is scanned like a single
        // fixed letter. matchBits has already taken the excluded words out, so they need not be
        // applied again.
        terms.size = 1;
        terms.bits[0] = bits.data();
        excluded = {};
    }
    const int count = (limit + 63) / 64;
    for (int i = 0; i < count; ++i) {
        std::uint64_t x = matchWord(terms, excluded, i);
        if (i == count - 1)
            x &= tailMask(limit);
        while (x != 0) {
            // The lowest set bit gives the next word number, so results come best first. Bits 2
            // and 4 of uint64 1 are words 66 and 68; x &= x - 1 then clears the bit just used.
            found.push_back(i * 64 + std::countr_zero(x));
            if (static_cast<int>(found.size()) == most)
                return found;
            x &= x - 1;
        }
    }
    return found;
}

int WordIndex::matchBits(std::span<const LetterMask> masks, int limit, std::span<const std::uint64_t> excluded,
    std::span<std::uint64_t> out) const
{
    const Group* words = group(static_cast<int>(masks.size()));
    if (!words)
        return 0;
    limit = std::clamp(limit, 0, words->count);
    const auto used = static_cast<std::size_t>((limit + 63) / 64);
    // Clears all of out, including the part past the limit that the loops below do not touch, so
    // callers may read the whole span.
    std::fill(out.begin(), out.end(), 0);
    // Starts with every word that is not excluded; each position can then only remove words.
    for (std::size_t i = 0; i < used; ++i)
        out[i] = excluded.empty() ? ~std::uint64_t(0) : ~excluded[i];
    if (used > 0)
        out[used - 1] &= tailMask(limit);
    for (std::size_t position = 0; position < masks.size(); ++position) {
        const LetterMask mask = masks[position] & AnyLetter;
        if (mask == AnyLetter)
            continue;
        // the words with a letter of mask there, or those without a letter outside it: whichever has fewer
        const bool inside = std::popcount(mask) <= 13;
        // Each word has exactly one letter at a position, so lacking all letters outside the mask
        // is the same as having one inside it. A mask of all but "E" needs one inverted bitset
        // instead of 25 joined ones.
        LetterMask letters = inside ? mask : AnyLetter & ~mask;
        if (letters == 0) {
            // An empty mask allows no letter, so nothing can match; later positions only AND and
            // cannot bring a word back.
            if (inside)
                std::fill(out.begin(), out.end(), 0);
            continue;
        }
        const int first = std::countr_zero(letters);
        letters &= letters - 1;
        const std::uint64_t* a = words->bitset(static_cast<int>(position), first);
        // A single letter, wanted or unwanted, needs no OR.
        if (letters == 0) {
            for (std::size_t i = 0; i < used; ++i)
                out[i] &= inside ? a[i] : ~a[i];
            continue;
        }
        for (std::size_t i = 0; i < used; ++i) {
            std::uint64_t any = a[i];
            for (LetterMask rest = letters; rest != 0; rest &= rest - 1)
                any |= words->bitset(static_cast<int>(position), std::countr_zero(rest))[i];
            // Inverting also sets bits past the limit, but out has them cleared already and the
            // AND keeps them so.
            out[i] &= inside ? any : ~any;
        }
    }
    return countBits(out.first(used));
}

LetterMask WordIndex::lettersAt(int length, int position, std::span<const std::uint64_t> bits, LetterMask among) const
{
    const Group* words = group(length);
    if (!words)
        return 0;
    LetterMask found = 0;
    const std::size_t used = std::min(bits.size(), static_cast<std::size_t>(words->words));
    // Only the letters in among are tried, so a narrower mask saves work and the result never goes
    // beyond it. The position must lie within the length.
    for (LetterMask rest = among & AnyLetter; rest != 0; rest &= rest - 1) {
        const int letter = std::countr_zero(rest);
        const std::uint64_t* a = words->bitset(position, letter);
        for (std::size_t i = 0; i < used; ++i) {
            if ((a[i] & bits[i]) != 0) {
                found |= LetterMask(1) << letter;
                // One word with the letter is enough to prove it possible.
                break;
            }
        }
    }
    return found;
}

std::array<int, 26> WordIndex::letterCounts(int length, int position, std::span<const std::uint64_t> bits) const
{
    std::array<int, 26> counts {};
    const Group* words = group(length);
    if (!words || position < 0 || position >= length)
        return counts;
    std::size_t used = std::min(bits.size(), static_cast<std::size_t>(words->words));
    // a minimum score leaves the words past a prefix out: their part of bits is all zero
    while (used > 0 && bits[used - 1] == 0)
        --used;
    // Each word has one letter at the position, so the 26 counts add up to the number of words in
    // bits. An empty bitset leaves used at 0 and every count 0.
    for (int letter = 0; letter < 26; ++letter) {
        const std::uint64_t* a = words->bitset(position, letter);
        int count = 0;
        for (std::size_t i = 0; i < used; ++i)
            count += std::popcount(a[i] & bits[i]);
        counts[static_cast<std::size_t>(letter)] = count;
    }
    return counts;
}

} // namespace velmora
