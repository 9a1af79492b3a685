#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The counting loops (here and in the fill's search) are built twice on x86-64 with GCC, once with the processor's
// popcount instruction, chosen when the program starts (Debian's compiler otherwise targets processors without it).
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
#define VELMORA_POPCOUNT_CLONES __attribute__((target_clones("popcnt", "default")))
#else
#define VELMORA_POPCOUNT_CLONES
#endif

namespace velmora {

/* The words of one list as read, in its order: each its letters "A" to "Z" and its score 0 to 100. */
class WordList {
public:
    void add(QByteArrayView letters, int score);
    qsizetype size() const { return static_cast<qsizetype>(m_scores.size()); }
    bool isEmpty() const { return m_scores.empty(); }
    QByteArrayView letters(qsizetype i) const
    {
        const auto at = static_cast<std::size_t>(i);
        return QByteArrayView(m_letters).sliced(m_starts[at], m_starts[at + 1] - m_starts[at]);
    }
    int score(qsizetype i) const { return m_scores[static_cast<std::size_t>(i)]; }

private:
    QByteArray m_letters;
    std::vector<qsizetype> m_starts {0};
    std::vector<std::uint8_t> m_scores;
};

/* The letters a square may still hold: bit 0 "A" ... bit 25 "Z". */
using LetterMask = std::uint32_t;
inline constexpr LetterMask AnyLetter = (1u << 26) - 1;

/* the mask of one letter "A" to "Z" (either case); 0 for any other character */
LetterMask letterMask(char letter);

/* The words of the lists by length, each length's words ordered best score first, then alphabetically (its "word
   numbers" 0, 1, ...), with one bitset per length, position and letter that tells which of them have that letter
   there: a pattern's matches are the AND of a few bitsets. Built once, then only read (from any thread).

   The queries take a length, one letter mask per position, the number of the length's first words to consider
   (a minimum score keeps a prefix: see countAtLeast) and a bitset of words to leave out (banned, already used), of
   (count(length) + 63) / 64 words, or empty for none. */
class WordIndex {
public:
    static constexpr int MinimumLength = 2;
    static constexpr int MaximumLength = 25;

    WordIndex() = default;

    /* the index of lists in order of precedence: a word takes its score from the first list that has it, within
       one list its best; words shorter than MinimumLength or longer than MaximumLength are left out */
    static WordIndex build(const std::vector<WordList>& lists);

    /* all words, every length */
    int size() const { return m_size; }
    /* the words of length (0 outside MinimumLength..MaximumLength) */
    int count(int length) const;
    /* word number index of length: its letters and its score */
    QByteArrayView word(int length, int index) const;
    int score(int length, int index) const;
    /* how many words of length score at least minimumScore: they are its first ones */
    int countAtLeast(int length, int minimumScore) const;
    /* the uint64 words of a bitset over the words of length */
    int bitsetWords(int length) const { return (count(length) + 63) / 64; }
    /* the number of word number of length whose letters are word, or -1 */
    int find(QByteArrayView word) const;
    /* the bitset of the words of length that have letter (0 "A" ... 25 "Z") at position: bitsetWords(length) words */
    const std::uint64_t* letterBits(int length, int position, int letter) const
    {
        return m_groups[static_cast<std::size_t>(length)].bitset(position, letter);
    }
    /* the memory the index holds, in bytes */
    std::size_t memoryBytes() const;

    /* how many words of the first limit of length fit masks and are not excluded */
    int countMatches(std::span<const LetterMask> masks, int limit, std::span<const std::uint64_t> excluded) const;
    /* whether any does */
    bool hasMatch(std::span<const LetterMask> masks, int limit, std::span<const std::uint64_t> excluded) const;
    /* the word numbers of the first `most` of them (all for -1), best first */
    std::vector<int> matches(
        std::span<const LetterMask> masks, int limit, std::span<const std::uint64_t> excluded, int most = -1) const;
    /* the bitset of them into out (bitsetWords(length) words); returns how many there are */
    int matchBits(std::span<const LetterMask> masks, int limit, std::span<const std::uint64_t> excluded,
        std::span<std::uint64_t> out) const;
    /* the letters that the words of bits (a bitset from matchBits) have at position */
    LetterMask lettersAt(int length, int position, std::span<const std::uint64_t> bits, LetterMask among) const;
    /* how many of the words of bits have each letter "A" to "Z" at position */
    std::array<int, 26> letterCounts(int length, int position, std::span<const std::uint64_t> bits) const;

private:
    /* The words of one length. */
    struct Group {
        int count = 0;
        int words = 0; // uint64 words of each bitset
        QByteArray letters; // count * length letters, word after word
        std::vector<std::uint8_t> scores;
        std::vector<std::uint64_t> bits; // (position * 26 + letter) * words + i
        std::vector<int> letterCounts; // position * 26 + letter: how many words have it there
        std::vector<int> alphabetical; // word numbers in alphabetical order, for find

        const std::uint64_t* bitset(int position, int letter) const
        {
            return bits.data() + static_cast<std::size_t>(position * 26 + letter) * static_cast<std::size_t>(words);
        }
    };

    const Group* group(int length) const;

    std::array<Group, MaximumLength + 1> m_groups;
    int m_size = 0;
};

} // namespace velmora
