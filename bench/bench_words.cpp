// The word lists: building the index from Debian's SCOWL lists (American, every level) and from Debian's German
// and French lists, pattern look-ups over it, and Autofill of the benchmark grids in bench/grids (the 11 x 11 from
// the German and French lists too), each beside two floors measured in the same run over the same list: the
// first-fit search Autofill had before (FirstFitFill) on the same grid, and one full propagation pass over it.
// Goals: a look-up's count in 2 us, its best 100 in 20 us, the index in 300 ms and 40 MB; Autofill's first fill
// within 10 x the first-fit search's time; at the default minimum (30), with seed 1 and QualitySteps steps: the
// 11 x 11 with no entry under 50 and a mean of 75 or more, the American 15 x 15 at a floor of 50 or more; the 15 x 15
// with two theme entries filled within 2 x the steps of the empty American 15 x 15.
#include "FirstFitFill.h"
#include "core/words/Autofill.h"
#include "core/words/FillSearch.h"
#include "core/words/SlotWords.h"
#include "core/words/WordLists.h"
#include "core/words/WordSelection.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <map>

using namespace Qt::StringLiterals;
using namespace velmora;

namespace {
/* the words of one list, read from Debian's folders; the benchmark stops when it cannot be read */
std::shared_ptr<const WordIndex> readList(const WordListSource& source)
{
    WordChoices choices;
    choices.lists = {source};
    const ReadWords read = readWordLists(choices, QString::fromUtf16(ScowlFolder));
    if (read.reports.front().failure) {
        std::cerr << qPrintable(read.reports.front().caption)
                  << " cannot be read: " << read.reports.front().reason().toStdString() << '\n';
        std::abort();
    }
    return read.index;
}

/* SCOWL's American lists with every level, read once */
const std::shared_ptr<const WordIndex>& everyAmericanWord()
{
    static const std::shared_ptr<const WordIndex> index = readList({true, QString()});
    return index;
}

/* Debian's list of language, every word scoring 50, read once */
template <Language language> const std::shared_ptr<const WordIndex>& debianWords()
{
    static const std::shared_ptr<const WordIndex> index = readList(WordListSource(language));
    return index;
}

/* where the words of a benchmark come from */
using Words = const std::shared_ptr<const WordIndex>& (*)();

/* patterns as a partly filled grid has them: a listed word of 3 to 15 letters with one to three of its letters
   kept, the others open */
std::vector<QByteArray> patternTable(const WordIndex& index, int size)
{
    // The fixed seed gives the same patterns on every run over the same index, so times can be
    // compared between runs and the count and the best-100 benchmarks work on one table.
    QRandomGenerator random(20);
    std::vector<QByteArray> patterns;
    while (static_cast<int>(patterns.size()) < size) {
        // bounded leaves out its upper end, so this draws 3 to 15. A length with no words is drawn
        // again, which means the index must hold at least one word of 3 to 15 letters or the loop
        // never ends.
        const int length = random.bounded(3, 16);
        if (index.count(length) == 0)
            continue;
        const QByteArrayView word = index.word(length, random.bounded(index.count(length)));
        QByteArray pattern(length, '.');
        // One to three draws, which may hit the same place twice and then keep fewer letters, but
        // never none. With "crane" and the draws 1, 3 and 1 the pattern is ".r.n.".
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
    // The macro must be a string literal, as the compiler joins it to the "/" after it.
    QFile file(QStringLiteral(VELMORA_BENCH_GRIDS "/") + QLatin1StringView(name));
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    // Skipping empty parts keeps the newline at the end of the file from adding an empty row to
    // the grid.
    return LetterGrid::fromPicture(QString::fromLatin1(file.readAll()).split(u'\n', Qt::SkipEmptyParts));
}

void buildIndex(benchmark::State& state, const WordListSource& source)
{
    WordChoices choices;
    choices.lists = {source};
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

void BM_BuildIndex(benchmark::State& state)
{
    buildIndex(state, {true, QString()});
}
BENCHMARK(BM_BuildIndex)->Unit(benchmark::kMillisecond);

void BM_BuildIndex_German(benchmark::State& state)
{
    buildIndex(state, WordListSource(Language::German));
}
BENCHMARK(BM_BuildIndex_German)->Unit(benchmark::kMillisecond);

void BM_BuildIndex_French(benchmark::State& state)
{
    buildIndex(state, WordListSource(Language::French));
}
BENCHMARK(BM_BuildIndex_French)->Unit(benchmark::kMillisecond);

void BM_CountMatches(benchmark::State& state)
{
    // The selection and the patterns are made before the loop, so that only the look-ups are
    // timed.
    const WordSelection words(everyAmericanWord(), 0, {});
    const std::vector<QByteArray> patterns = patternTable(words.index(), 1000);
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(words.countMatches(patterns[next]));
        // Going round the 1000 patterns makes the time a mean over many shapes of pattern and not
        // the cost of one.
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

/* The steps of the quality figures: fewer than the default budget of 3 s holds on the machine of the README's
   figures for every grid here, and the same on every machine. */
constexpr std::int64_t QualitySteps = 200000;

/* the grid's entries once letters are in: their lowest and mean scores and how many score under 50 */
struct Entries {
    int lowest = 100;
    double mean = 0;
    int under50 = 0;
};

Entries entriesOf(const WordSelection& words, LetterGrid grid, const std::vector<std::pair<QPoint, QChar>>& letters)
{
    for (const auto& [cell, letter] : letters)
        grid.setCell(cell.x(), cell.y(), QString(letter));
    Entries entries;
    int count = 0;
    for (const Slot& slot : wordSlots(grid)) {
        const int number = words.index().find(slotPattern(grid, slot));
        const int score = number < 0 ? 0 : words.index().score(slot.length, number);
        entries.lowest = std::min(entries.lowest, score);
        entries.under50 += score < 50 ? 1 : 0;
        entries.mean += score;
        ++count;
    }
    entries.mean /= std::max(1, count);
    return entries;
}

void count(benchmark::State& state, const Entries& entries)
{
    state.counters["lowest"] = entries.lowest;
    state.counters["mean"] = entries.mean;
    state.counters["under50"] = entries.under50;
}

/* the floor: the first-fit search, to its fill */
void firstFit(benchmark::State& state, const char* grid, Words list)
{
    const WordSelection words(list(), static_cast<int>(state.range(0)), {});
    const LetterGrid empty = benchmarkGrid(grid);
    firstfit::FillOutcome outcome;
    for (auto _ : state) {
        outcome = firstfit::fill(words, empty);
        if (outcome.kind != firstfit::FillOutcome::Kind::Filled) {
            state.SkipWithError("no fill");
            return;
        }
        benchmark::DoNotOptimize(outcome.letters.data());
    }
    count(state, entriesOf(words, empty, outcome.letters));
}

/* the other floor: one full propagation pass over the grid (every slot's words, then the letters of each square
   made consistent between its two slots) */
void propagation(benchmark::State& state, const char* grid, Words list)
{
    const WordSelection words(list(), static_cast<int>(state.range(0)), {});
    const LetterGrid empty = benchmarkGrid(grid);
    FillSearch search(words, empty, fillProblem(words, empty, {}), 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(search.start(words.minimumScore()));
}

/* Autofill to its first fill (the author's Use This Fill as soon as there is one) */
void firstFill(benchmark::State& state, const char* grid, Words list)
{
    const WordSelection words(list(), static_cast<int>(state.range(0)), {});
    const LetterGrid empty = benchmarkGrid(grid);
    std::int64_t steps = 0;
    for (auto _ : state) {
        const FillOutcome outcome = autofill(words, empty, {}, [&](const FillFound* found) {
            if (found)
                steps = found->steps;
            return found ? FillCommand::UseBest : FillCommand::Go;
        });
        if (outcome.kind != FillOutcome::Kind::Filled) {
            state.SkipWithError("no fill");
            return;
        }
        benchmark::DoNotOptimize(outcome.letters.data());
    }
    state.counters["steps"] = static_cast<double>(steps);
}

/* Autofill's fill at the default minimum score with seed 1 and QualitySteps steps */
void quality(benchmark::State& state, const char* grid, Words list)
{
    const WordSelection words(list(), 30, {});
    const LetterGrid empty = benchmarkGrid(grid);
    FillRequest request;
    request.stepBudget = QualitySteps;
    FillOutcome outcome;
    for (auto _ : state) {
        outcome = autofill(words, empty, request);
        if (outcome.kind != FillOutcome::Kind::Filled) {
            state.SkipWithError("no fill");
            return;
        }
    }
    count(state, entriesOf(words, empty, outcome.letters));
    state.counters["steps"] = static_cast<double>(outcome.steps);
    state.counters["proven"] = outcome.stop == FillOutcome::Stop::Proven ? 1 : 0;
}

/* the floor's highest minimum score, in steps of 5 from 30, at which the first-fit search fills the grid within
   Autofill's default budget of 3 s */
void firstFitHighest(benchmark::State& state, const char* grid, Words list)
{
    const LetterGrid empty = benchmarkGrid(grid);
    int highest = 0;
    for (auto _ : state) {
        for (int score = 30; score <= 100; score += 5) {
            const WordSelection words(list(), score, {});
            QElapsedTimer clock;
            clock.start();
            const firstfit::FillOutcome outcome
                = firstfit::fill(words, empty, std::nullopt, [&](int, int) { return clock.elapsed() < 3000; });
            if (outcome.kind != firstfit::FillOutcome::Kind::Filled)
                break;
            highest = score;
        }
    }
    state.counters["score"] = highest;
}

#define VELMORA_FILL_BENCHMARKS(name, file, words)                                                                     \
    void BM_FirstFit_##name(benchmark::State& state)                                                                   \
    {                                                                                                                  \
        firstFit(state, file, words);                                                                                  \
    }                                                                                                                  \
    BENCHMARK(BM_FirstFit_##name)->Arg(30)->Unit(benchmark::kMillisecond);                                             \
    void BM_Propagation_##name(benchmark::State& state)                                                                \
    {                                                                                                                  \
        propagation(state, file, words);                                                                               \
    }                                                                                                                  \
    BENCHMARK(BM_Propagation_##name)->Arg(30)->Unit(benchmark::kMillisecond);                                          \
    void BM_FirstFill_##name(benchmark::State& state)                                                                  \
    {                                                                                                                  \
        firstFill(state, file, words);                                                                                 \
    }                                                                                                                  \
    BENCHMARK(BM_FirstFill_##name)->Arg(30)->Unit(benchmark::kMillisecond);                                            \
    void BM_Quality_##name(benchmark::State& state)                                                                    \
    {                                                                                                                  \
        quality(state, file, words);                                                                                   \
    }                                                                                                                  \
    BENCHMARK(BM_Quality_##name)->Iterations(1)->Unit(benchmark::kSecond);                                             \
    void BM_FirstFitHighest_##name(benchmark::State& state)                                                            \
    {                                                                                                                  \
        firstFitHighest(state, file, words);                                                                           \
    }                                                                                                                  \
    BENCHMARK(BM_FirstFitHighest_##name)->Iterations(1)->Unit(benchmark::kSecond);

VELMORA_FILL_BENCHMARKS(Corners5, "corners-5x5.txt", everyAmericanWord)
VELMORA_FILL_BENCHMARKS(Blocked11, "blocked-11x11.txt", everyAmericanWord)
VELMORA_FILL_BENCHMARKS(American15, "american-15x15.txt", everyAmericanWord)
VELMORA_FILL_BENCHMARKS(Theme15, "theme-15x15.txt", everyAmericanWord)
// Debian's lists score every word 50: the lowest and the mean of every fill are 50, and Autofill shows at once that
// no better fill exists
VELMORA_FILL_BENCHMARKS(German11, "blocked-11x11.txt", debianWords<Language::German>)
VELMORA_FILL_BENCHMARKS(French11, "blocked-11x11.txt", debianWords<Language::French>)
} // namespace
