// GenerateClues as "Add Clues" runs it: both tables refilled from the grid, and every word's clue carried over
// from the earlier visit (the stored lists are copied first, as the benchmark consumes them each time).
#include "support/Puzzles.h"

#include <benchmark/benchmark.h>

namespace {
void generateClues(benchmark::State& state, const velmora::LetterGrid& grid)
{
    velmora::StoredClues earlier;
    const velmora::ExportInput input = velmora::testing::puzzleWithEveryClue(grid);
    velmora::commitClues(input.across, input.down, earlier);
    velmora::ClueTable across;
    velmora::ClueTable down;
    for (auto _ : state) {
        velmora::StoredClues stored = earlier;
        velmora::GenerateClues(grid, across, down, stored);
        benchmark::DoNotOptimize(across.data());
        benchmark::DoNotOptimize(down.data());
    }
    state.counters["words"] = static_cast<double>(across.size() + down.size());
}

void BM_GenerateClues_Crowded(benchmark::State& state)
{
    generateClues(state, velmora::testing::crowdedGrid());
}

void BM_GenerateClues_Full(benchmark::State& state)
{
    generateClues(state, velmora::testing::fullGrid());
}

void BM_GenerateClues_Typical(benchmark::State& state)
{
    generateClues(state, velmora::testing::typicalGrid());
}

/* the commit of the clue editor that follows it, for comparison */
void BM_CommitClues_Crowded(benchmark::State& state)
{
    const velmora::ExportInput input = velmora::testing::puzzleWithEveryClue(velmora::testing::crowdedGrid());
    velmora::StoredClues stored;
    for (auto _ : state)
        benchmark::DoNotOptimize(velmora::commitClues(input.across, input.down, stored));
}
} // namespace

BENCHMARK(BM_GenerateClues_Crowded);
BENCHMARK(BM_GenerateClues_Full);
BENCHMARK(BM_GenerateClues_Typical);
BENCHMARK(BM_CommitClues_Crowded);
