// Autofill of every starter pattern File > New offers (13 x 13, 15 x 15, 21 x 21), empty, over Debian's SCOWL lists
// (American, every level) at the default minimum score of 30, until its first fill, against the floor of the
// American 15 x 15 of bench/grids filled the same way in the same run (ratio). Goal: each pattern filled within
// Autofill's budget of 3 s.
#include "core/puzzle/StarterPatterns.h"
#include "core/words/Autofill.h"
#include "core/words/Exclusions.h"
#include "core/words/WordLists.h"
#include "core/words/WordSelection.h"

#include <QElapsedTimer>
#include <QFile>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

using namespace Qt::StringLiterals;
using namespace velmora;

namespace {
constexpr qint64 BudgetMilliseconds = 3000;

const WordSelection& words()
{
    static const WordSelection selection = [] {
        const ReadWords read = readWordLists(WordChoices(), QString::fromUtf16(ScowlFolder));
        if (read.reports.front().failure) {
            std::cerr << "SCOWL cannot be read: " << read.reports.front().reason().toStdString() << '\n';
            std::abort();
        }
        // as the window chooses them at first: the default minimum, no bans, the default exclusions
        const WordChoices choices;
        return WordSelection(read.index, choices.minimumScore, choices.bans,
            fillExclusions(choices, defaultExclusions(), read.ownWords));
    }();
    return selection;
}

/* fills the empty grid once, stopping at the first fill found; returns the milliseconds it took, or -1 when the
   budget ran out without one */
double fillOnce(const LetterGrid& grid)
{
    QElapsedTimer clock;
    clock.start();
    FillRequest request;
    request.budgetMilliseconds = static_cast<int>(BudgetMilliseconds);
    const FillOutcome outcome = autofill(words(), grid, request,
        [](const FillFound* better) { return better ? FillCommand::UseBest : FillCommand::Go; });
    return outcome.kind == FillOutcome::Kind::Filled ? static_cast<double>(clock.nsecsElapsed()) / 1e6 : -1;
}

LetterGrid americanGrid()
{
    QFile file(QStringLiteral(VELMORA_BENCH_GRIDS "/american-15x15.txt"));
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return LetterGrid::fromPicture(QString::fromLatin1(file.readAll()).split(u'\n', Qt::SkipEmptyParts));
}

/* the best of five fills of the American 15 x 15 */
double floorMilliseconds()
{
    static const double floor = [] {
        const LetterGrid grid = americanGrid();
        double best = 1e9;
        for (int i = 0; i < 5; ++i)
            best = std::min(best, fillOnce(grid));
        return best;
    }();
    return floor;
}

/* the floor, as a row of its own */
void BM_StarterPatternFloor_American15(benchmark::State& state)
{
    const LetterGrid grid = americanGrid();
    for (auto _ : state) {
        if (fillOnce(grid) < 0)
            state.SkipWithError("not filled within the budget");
    }
    state.counters["best_ms"] = floorMilliseconds();
}

void BM_StarterPatternFill(benchmark::State& state)
{
    const auto size = static_cast<int>(state.range(0));
    const auto pattern = static_cast<std::size_t>(state.range(1));
    const std::vector<QStringList>& patterns = starterPatterns(size);
    if (pattern >= patterns.size()) {
        state.SkipWithError("no such pattern");
        return;
    }
    const LetterGrid grid = LetterGrid::fromPicture(patterns[pattern]);
    double worst = 0;
    for (auto _ : state) {
        const double took = fillOnce(grid);
        if (took < 0) {
            state.SkipWithError("not filled within the budget");
            return;
        }
        worst = std::max(worst, took);
    }
    state.counters["worst_ms"] = worst;
    state.counters["ratio"] = worst / floorMilliseconds();
}

void everyPattern(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"size", "pattern"});
    for (const int size : {13, 15, 21}) {
        for (int pattern = 0; pattern < StarterPatternCount; ++pattern)
            benchmark->Args({size, pattern});
    }
}
} // namespace

BENCHMARK(BM_StarterPatternFloor_American15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StarterPatternFill)->Apply(everyPattern)->Unit(benchmark::kMillisecond);
