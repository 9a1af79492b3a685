#include "core/puzzle/StarterPatterns.h"

#include <QString>

#include <algorithm>
#include <array>
#include <map>
#include <mutex>

namespace velmora {

namespace {
// the shortest word a pattern may have, and the most blocks side by side in a row or a column
constexpr int ShortestWord = 3;
constexpr int LongestBar = 3;
// no stack of this many words of this length or more lies side by side over their whole length: such corners are
// the hardest to fill
constexpr int StackDepth = 3;
constexpr int StackLength = 7;
// how many boards one seed tries, how many times each looks for a further block, and how many cells each look
// weighs
constexpr int Attempts = 40;
constexpr int Looks = 200;
constexpr int Candidates = 24;

/* SplitMix64: a small generator whose numbers are the same on every machine and library */
class Random {
public:
    explicit Random(std::uint64_t seed)
        : m_state(seed)
    {
    }

    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    /* a number from 0 to bound - 1 */
    int below(int bound) { return static_cast<int>(next() % static_cast<std::uint64_t>(bound)); }

private:
    std::uint64_t m_state;
};

/* A square board of blocks being made into a pattern; a block always comes with its partner by a half turn. */
class Board {
public:
    explicit Board(int size)
        : m_size(size)
        , m_blocks(static_cast<std::size_t>(size * size), false)
    {
    }

    int size() const { return m_size; }
    bool isBlock(int col, int row) const { return m_blocks[index(col, row)]; }
    int blocks() const
    {
        int count = 0;
        for (const bool block : m_blocks)
            count += block ? 1 : 0;
        return count;
    }

    /* the length of the run of white squares through (col, row), across or down; 0 on a block */
    int runThrough(int col, int row, bool across) const
    {
        if (isBlock(col, row))
            return 0;
        int length = 1;
        for (const int step : {-1, 1}) {
            for (int at = (across ? col : row) + step; at >= 0 && at < m_size; at += step) {
                if (across ? isBlock(at, row) : isBlock(col, at))
                    break;
                ++length;
            }
        }
        return length;
    }

    /* places a block on (col, row) and on its partner, and blocks on every run of white squares that they leave too
       short for a word (with their partners, until none is left), when the white squares stay connected and their
       runs words; returns whether it did */
    bool place(int col, int row)
    {
        if (isBlock(col, row))
            return false;
        const std::vector<bool> before = m_blocks;
        std::vector<std::pair<int, int>> placed {{col, row}};
        for (std::size_t next = 0; next < placed.size(); ++next) {
            const auto [c, r] = placed[next];
            for (const auto& [at, partner] : {std::pair {c, r}, std::pair {m_size - 1 - c, m_size - 1 - r}}) {
                if (isBlock(at, partner))
                    continue;
                set(at, partner, true);
                shortRuns(at, partner, placed);
            }
            if (placed.size() > static_cast<std::size_t>(m_size)) {
                m_blocks = before;
                return false;
            }
        }
        if (!barsFine() || !connected()) {
            m_blocks = before;
            return false;
        }
        return true;
    }

    /* a run of white squares longer than longest, as (col, row) of its first square, its direction (true: across)
       and its length; none when there is none */
    std::optional<std::array<int, 4>> longRun(int longest, Random& random) const
    {
        std::vector<std::array<int, 4>> runs;
        for (int line = 0; line < m_size; ++line) {
            for (const bool across : {true, false}) {
                int start = 0;
                for (int at = 0; at <= m_size; ++at) {
                    const bool white = at < m_size && !(across ? isBlock(at, line) : isBlock(line, at));
                    if (white)
                        continue;
                    if (at - start > longest)
                        runs.push_back(
                            across ? std::array {start, line, 1, at - start} : std::array {line, start, 0, at - start});
                    start = at + 1;
                }
            }
        }
        if (runs.empty())
            return std::nullopt;
        return runs[static_cast<std::size_t>(random.below(static_cast<int>(runs.size())))];
    }

    /* returns whether every run of white squares, across and down, is a word no longer than longest */
    bool wordsFine(int longest) const
    {
        for (int line = 0; line < m_size; ++line) {
            for (const bool across : {true, false}) {
                int start = 0;
                for (int at = 0; at <= m_size; ++at) {
                    if (at < m_size && !(across ? isBlock(at, line) : isBlock(line, at)))
                        continue;
                    const int length = at - start;
                    if (length > longest || (length > 0 && length < ShortestWord))
                        return false;
                    start = at + 1;
                }
            }
        }
        return true;
    }

    /* returns whether a rectangle of white squares StackDepth by StackLength (or StackLength by StackDepth) lies
       anywhere */
    bool hasStack() const
    {
        for (const auto& [wide, high] : {std::pair {StackLength, StackDepth}, std::pair {StackDepth, StackLength}}) {
            for (int row = 0; row + high <= m_size; ++row) {
                for (int col = 0; col + wide <= m_size; ++col) {
                    bool white = true;
                    for (int r = row; r < row + high && white; ++r) {
                        for (int c = col; c < col + wide && white; ++c)
                            white = !isBlock(c, r);
                    }
                    if (white)
                        return true;
                }
            }
        }
        return false;
    }

    QStringList picture() const
    {
        QStringList rows;
        for (int row = 0; row < m_size; ++row) {
            QString line;
            for (int col = 0; col < m_size; ++col)
                line += isBlock(col, row) ? QChar(u'#') : QChar(u'.');
            rows.append(line);
        }
        return rows;
    }

private:
    std::size_t index(int col, int row) const { return static_cast<std::size_t>(row * m_size + col); }
    void set(int col, int row, bool block) { m_blocks[index(col, row)] = block; }

    /* returns whether no more than LongestBar blocks stand side by side in any row or column */
    bool barsFine() const
    {
        for (int line = 0; line < m_size; ++line) {
            for (const bool across : {true, false}) {
                int bar = 0;
                for (int at = 0; at < m_size; ++at) {
                    bar = (across ? isBlock(at, line) : isBlock(line, at)) ? bar + 1 : 0;
                    if (bar > LongestBar)
                        return false;
                }
            }
        }
        return true;
    }

    /* adds to cells the white squares of the runs beside (col, row), across and down, that are too short for a word */
    void shortRuns(int col, int row, std::vector<std::pair<int, int>>& cells) const
    {
        for (const bool across : {true, false}) {
            for (const int step : {-1, 1}) {
                const int first = (across ? col : row) + step;
                int length = 0;
                for (int at = first; at >= 0 && at < m_size && !(across ? isBlock(at, row) : isBlock(col, at));
                     at += step)
                    ++length;
                if (length == 0 || length >= ShortestWord)
                    continue;
                for (int i = 0; i < length; ++i) {
                    const int at = first + i * step;
                    cells.emplace_back(across ? at : col, across ? row : at);
                }
            }
        }
    }

    bool connected() const
    {
        std::vector<bool> seen(m_blocks.size(), false);
        std::vector<std::pair<int, int>> next;
        int white = 0;
        for (int row = 0; row < m_size; ++row) {
            for (int col = 0; col < m_size; ++col) {
                if (isBlock(col, row))
                    continue;
                ++white;
                if (next.empty()) {
                    next.emplace_back(col, row);
                    seen[index(col, row)] = true;
                }
            }
        }
        int reached = 0;
        while (!next.empty()) {
            const auto [col, row] = next.back();
            next.pop_back();
            ++reached;
            for (const auto& [dc, dr] : {std::pair {1, 0}, std::pair {-1, 0}, std::pair {0, 1}, std::pair {0, -1}}) {
                const int c = col + dc;
                const int r = row + dr;
                if (c < 0 || r < 0 || c >= m_size || r >= m_size || isBlock(c, r) || seen[index(c, r)])
                    continue;
                seen[index(c, r)] = true;
                next.emplace_back(c, r);
            }
        }
        return reached == white;
    }

    int m_size;
    std::vector<bool> m_blocks;
};

/* one board from random: the long runs split first, then further blocks up to a number within the goals, each
   where the runs it splits are longest among a few cells drawn, so that the words come out even */
std::optional<QStringList> attempt(const PatternGoals& goals, Random& random)
{
    Board board(goals.size);
    while (const auto run = board.longRun(goals.longestWord, random)) {
        const auto [col, row, across, length] = *run;
        // a block that leaves a word on either side of it
        bool placed = false;
        for (int tried = 0; tried < length && !placed; ++tried) {
            const int offset = ShortestWord + random.below(length - 2 * ShortestWord);
            placed = across != 0 ? board.place(col + offset, row) : board.place(col, row + offset);
        }
        if (!placed)
            return std::nullopt;
    }
    const int wanted = goals.fewestBlocks + random.below(goals.mostBlocks - goals.fewestBlocks + 1);
    for (int look = 0; look < Looks && board.blocks() < wanted; ++look) {
        std::vector<std::array<int, 3>> cells; // (weight, col, row), the longest runs first
        for (int drawn = 0; drawn < Candidates; ++drawn) {
            const int col = random.below(goals.size);
            const int row = random.below(goals.size);
            cells.push_back({board.runThrough(col, row, true) + board.runThrough(col, row, false), col, row});
        }
        std::stable_sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a[0] > b[0]; });
        for (const auto& [weight, col, row] : cells) {
            if (weight > 0 && board.place(col, row))
                break;
        }
    }
    if (board.blocks() < goals.fewestBlocks || board.blocks() > goals.mostBlocks || !board.wordsFine(goals.longestWord)
        || board.hasStack())
        return std::nullopt;
    return board.picture();
}
} // namespace

std::optional<PatternGoals> patternGoals(int size)
{
    // about a sixth of the cells blocks, as published grids of these sizes have
    static constexpr PatternGoals Goals[] = {{13, 24, 30, 8}, {15, 34, 40, 8}, {21, 72, 84, 9}};
    for (const PatternGoals& goals : Goals) {
        if (goals.size == size)
            return goals;
    }
    return std::nullopt;
}

std::optional<QStringList> makeBlockPattern(const PatternGoals& goals, std::uint64_t seed)
{
    if (goals.size < 2 * ShortestWord + 1 || goals.longestWord < 2 * ShortestWord + 1
        || goals.fewestBlocks > goals.mostBlocks)
        return std::nullopt;
    Random random(seed * 0x2545F4914F6CDD1DULL + static_cast<std::uint64_t>(goals.size));
    for (int tried = 0; tried < Attempts; ++tried) {
        if (std::optional<QStringList> pattern = attempt(goals, random))
            return pattern;
    }
    return std::nullopt;
}

const std::vector<QStringList>& starterPatterns(int size)
{
    static std::mutex lock;
    static std::map<int, std::vector<QStringList>> made;
    const std::scoped_lock hold(lock);
    auto found = made.find(size);
    if (found != made.end())
        return found->second;
    std::vector<QStringList> patterns;
    if (const std::optional<PatternGoals> goals = patternGoals(size)) {
        for (std::uint64_t seed = 1; static_cast<int>(patterns.size()) < StarterPatternCount && seed < 1000; ++seed) {
            std::optional<QStringList> pattern = makeBlockPattern(*goals, seed);
            if (pattern && std::find(patterns.begin(), patterns.end(), *pattern) == patterns.end())
                patterns.push_back(std::move(*pattern));
        }
    }
    return made.emplace(size, std::move(patterns)).first->second;
}

} // namespace velmora
