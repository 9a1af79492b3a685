#pragma once

#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace velmora {

/* What a starter pattern is made to: its square size, how many blocks it has (a range), and its longest word. */
struct PatternGoals {
    int size = 0;
    int fewestBlocks = 0;
    int mostBlocks = 0;
    int longestWord = 0;
};

/* the goals of the sizes File > New offers starter patterns for (13, 15 and 21), or none */
std::optional<PatternGoals> patternGoals(int size);

/* A block pattern made from seed, as rows of "#" (a block) and "." (a white square): the size of goals, its blocks
   kept by a half turn, every white square in an across and a down word of three letters or more, no word longer
   than goals.longestWord, the white squares all connected, as many blocks as the goals ask, no more than three blocks
   side by side and no three words of seven letters or more stacked over their whole length. Blocks go first where a
   run of white squares is too long to be a word, then where the runs they split are longest, each with the squares it
   leaves too short for a word made blocks too. The same seed always makes the same pattern; none when the attempts
   from that seed all fail. */
std::optional<QStringList> makeBlockPattern(const PatternGoals& goals, std::uint64_t seed);

/* The starter patterns File > New offers for a square grid of size (StarterPatternCount for 13, 15 and 21; none for
   any other size): the patterns made from seeds 1, 2, 3, ... in turn, each new one kept. Made once per size and
   kept for the run. */
inline constexpr int StarterPatternCount = 10;
const std::vector<QStringList>& starterPatterns(int size);

} // namespace velmora
