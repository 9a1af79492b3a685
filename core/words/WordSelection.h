#pragma once

#include "core/words/WordIndex.h"

#include <QByteArrayView>
#include <QStringList>

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace velmora {

/* The words of an index that may be offered: those scoring at least the minimum score, less the banned ones. Its
   patterns are a slot's letters, "A" to "Z" for a letter and any other character (".") for an open square.
   Excluded words (the offensive words the author has not allowed) are offered and count as words (for the dead
   ends), but no fill uses them: a fill leaves out the unfillable ones, the banned and the excluded. */
class WordSelection {
public:
    /* no words at all */
    WordSelection();
    WordSelection(std::shared_ptr<const WordIndex> index, int minimumScore, const QStringList& bans,
        const QStringList& excluded = {});

    const WordIndex& index() const { return *m_index; }
    const std::shared_ptr<const WordIndex>& sharedIndex() const { return m_index; }
    int minimumScore() const { return m_minimumScore; }
    /* the words of length that score high enough: the first limit(length) */
    int limit(int length) const;
    /* the banned words of length as a bitset; empty for none */
    std::span<const std::uint64_t> banned(int length) const;
    /* the words of length a fill must not use, banned or excluded, as a bitset; empty for none */
    std::span<const std::uint64_t> unfillable(int length) const;
    /* whether word number of length is excluded */
    bool isExcluded(int length, int number) const;

    int countMatches(QByteArrayView pattern) const;
    bool hasMatch(QByteArrayView pattern) const;
    /* the word numbers (of the pattern's length) of the matches, best first; the first most of them (-1: all) */
    std::vector<int> matches(QByteArrayView pattern, int most = -1) const;
    /* whether word may be offered: listed, scoring high enough, not banned */
    bool offers(QByteArrayView word) const;

private:
    std::shared_ptr<const WordIndex> m_index;
    int m_minimumScore = 0;
    std::array<int, WordIndex::MaximumLength + 1> m_limits {};
    std::array<std::vector<std::uint64_t>, WordIndex::MaximumLength + 1> m_banned;
    std::array<std::vector<std::uint64_t>, WordIndex::MaximumLength + 1> m_excluded;
    std::array<std::vector<std::uint64_t>, WordIndex::MaximumLength + 1> m_unfillable;
};

/* the letter masks of a pattern: one letter, or AnyLetter for an open square */
std::vector<LetterMask> patternMasks(QByteArrayView pattern);

} // namespace velmora
