// The word lists: building the index from Debian's SCOWL lists (American, every level), pattern look-ups over it,
// and Autofill of the benchmark grids in bench/grids. Goals: a look-up's count in 2 us, its best 100 in 20 us, the
// index in 300 ms and 40 MB, the 15 x 15 filled at score 30 in 1 s, the 5 x 5 and the 11 x 11 in 100 ms.
#include "core/words/Autofill.h"
#include "core/words/WordLists.h"
#include "core/words/WordSelection.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

using namespace Qt::StringLiterals;
using namespace velmora;

namespace {
/* SCOWL's American lists with every level, read once */
const std::shared_ptr<const WordIndex>& everyAmericanWord()
{
    static const std::shared_ptr<const WordIndex> index = [] {
        WordChoices choices;
        const ReadWords read = readWordLists(choices, QString::fromUtf16(ScowlFolder));
        if (!read.reports.front().error.isEmpty()) {
            std::cerr << "SCOWL cannot be read: " << read.reports.front().error.toStdString() << '\n';
            std::abort();
        }
        return read.index;
    }();
    return index;
}

/* patterns as a partly filled grid has them: a listed word of 3 to 15 letters with one to three of its letters
   kept, the others open */
std::vector<QByteArray> patternTable(const WordIndex& index, int size)
{
    QRandomGenerator random(20);
    std::vector<QByteArray> patterns;
    while (static_cast<int>(patterns.size()) < size) {
        const int length = random.bounded(3, 16);
        if (index.count(length) == 0)
            continue;
        const QByteArrayView word = index.word(length, random.bounded(index.count(length)));
        QByteArray pattern(length, '.');
        const int kept = random.bounded(1, 4);
        for (int i = 0; i < kept; ++i) {
            const int at = random.bounded(length);
            pattern[at] = word[at];
        }
        patterns.push_back(pattern);
    }
    return patterns;
}

LetterGrid benchmarkGrid(const char* name)
{
    QFile file(QStringLiteral(VELMORA_BENCH_GRIDS "/") + QLatin1StringView(name));
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return LetterGrid::fromPicture(QString::fromLatin1(file.readAll()).split(u'\n', Qt::SkipEmptyParts));
}

void BM_BuildIndex(benchmark::State& state)
{
    WordChoices choices;
    std::size_t words = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const ReadWords read = readWordLists(choices, QString::fromUtf16(ScowlFolder));
        words = static_cast<std::size_t>(read.index->size());
        bytes = read.index->memoryBytes();
        benchmark::DoNotOptimize(read.index.get());
    }
    state.counters["words"] = static_cast<double>(words);
    state.counters["MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_BuildIndex)->Unit(benchmark::kMillisecond);

void BM_CountMatches(benchmark::State& state)
{
    const WordSelection words(everyAmericanWord(), 0, {});
    const std::vector<QByteArray> patterns = patternTable(words.index(), 1000);
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(words.countMatches(patterns[next]));
        next = (next + 1) % patterns.size();
    }
}
BENCHMARK(BM_CountMatches);

void BM_BestHundred(benchmark::State& state)
{
    const WordSelection words(everyAmericanWord(), 0, {});
    const std::vector<QByteArray> patterns = patternTable(words.index(), 1000);
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(words.matches(patterns[next], 100));
        next = (next + 1) % patterns.size();
    }
}
BENCHMARK(BM_BestHundred);

void fill(benchmark::State& state, const char* grid)
{
    const WordSelection words(everyAmericanWord(), static_cast<int>(state.range(0)), {});
    const LetterGrid empty = benchmarkGrid(grid);
    for (auto _ : state) {
        const FillOutcome outcome = autofill(words, empty, {});
        if (outcome.kind != FillOutcome::Kind::Filled) {
            state.SkipWithError("no fill");
            return;
        }
        benchmark::DoNotOptimize(outcome.letters.data());
    }
}

/* the highest minimum score, in steps of 5 from 30, at which the grid fills within 10 s */
void highestScore(benchmark::State& state, const char* grid)
{
    const LetterGrid empty = benchmarkGrid(grid);
    int highest = 0;
    for (auto _ : state) {
        for (int score = 30; score <= 100; score += 5) {
            const WordSelection words(everyAmericanWord(), score, {});
            QElapsedTimer clock;
            clock.start();
            FillRequest request;
            request.budgetMilliseconds = 10000;
            const FillOutcome outcome = autofill(words, empty, request);
            if (outcome.kind != FillOutcome::Kind::Filled)
                break;
            highest = score;
        }
    }
    state.counters["score"] = highest;
}

void BM_HighestScore_American15(benchmark::State& state)
{
    highestScore(state, "american-15x15.txt");
}
BENCHMARK(BM_HighestScore_American15)->Iterations(1)->Unit(benchmark::kSecond);

void BM_HighestScore_Corners5(benchmark::State& state)
{
    highestScore(state, "corners-5x5.txt");
}
BENCHMARK(BM_HighestScore_Corners5)->Iterations(1)->Unit(benchmark::kSecond);

void BM_HighestScore_Blocked11(benchmark::State& state)
{
    highestScore(state, "blocked-11x11.txt");
}
BENCHMARK(BM_HighestScore_Blocked11)->Iterations(1)->Unit(benchmark::kSecond);

void BM_Autofill_American15(benchmark::State& state)
{
    fill(state, "american-15x15.txt");
}
BENCHMARK(BM_Autofill_American15)->Arg(30)->Unit(benchmark::kMillisecond);

void BM_Autofill_Corners5(benchmark::State& state)
{
    fill(state, "corners-5x5.txt");
}
BENCHMARK(BM_Autofill_Corners5)->Arg(30)->Unit(benchmark::kMillisecond);

void BM_Autofill_Blocked11(benchmark::State& state)
{
    fill(state, "blocked-11x11.txt");
}
BENCHMARK(BM_Autofill_Blocked11)->Arg(30)->Unit(benchmark::kMillisecond);
} // namespace
