// The single web page of a full grid whose clues hold 100 KB and 1 MB of text, against writing the same number of
// bytes to a file in the same run, whole, as the export writes its page (writeFileWhole, with its sync to disk): the
// counter "ratio" is the page's build time over that floor's. A page built in time linear in its size keeps it
// about the same as the clues grow; at 1 MB it should stay at or under 2.
#include "support/Puzzles.h"

#include "core/FileWriter.h"
#include "core/shell/Messages.h"
#include "core/webexport/SinglePage.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {
using Clock = std::chrono::steady_clock;

/* a full grid whose 20 clues hold about clueBytes of text between them, with mark-up, characters the page
   escapes and some outside ASCII */
velmora::Puzzle puzzleWithClueText(qsizetype clueBytes)
{
    velmora::Puzzle puzzle
        = velmora::testing::asPuzzle(velmora::testing::puzzleWithEveryClue(velmora::testing::fullGrid()));
    const QString piece = u"A <i>long</i> clue & its \u201Cquotes\u201D, \"again\" </b> "_s;
    const qsizetype pieces = clueBytes / 20 / piece.toUtf8().size() + 1;
    for (velmora::ClueTable* table : {&puzzle.across, &puzzle.down}) {
        for (velmora::ClueRow& row : *table)
            row.clue = piece.repeated(pieces) + row.word;
    }
    return puzzle;
}

/* the seconds that writing bytes to the file at path takes, whole, as an export writes its page */
double writeSeconds(const QString& path, const QByteArray& bytes)
{
    const Clock::time_point start = Clock::now();
    velmora::writeFileWhole(path, {bytes}, velmora::LinkAtName::Replace); // a failure ends the run
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_BuildSinglePage(benchmark::State& state)
{
    const QTemporaryDir dir;
    if (!dir.isValid())
        std::abort();
    const QString path = dir.filePath(u"floor.bin"_s);
    const velmora::Puzzle puzzle = puzzleWithClueText(state.range(0));
    const velmora::Messages messages = velmora::Messages::defaults();
    double build = 0;
    double floor = 0;
    qsizetype size = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const QByteArray page = velmora::buildSinglePage(puzzle, messages);
        build += std::chrono::duration<double>(Clock::now() - start).count();
        benchmark::DoNotOptimize(page.constData());
        state.PauseTiming();
        floor += writeSeconds(path, page);
        size = page.size();
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(size);
    state.counters["ratio"] = floor > 0 ? build / floor : 0;
}
} // namespace

BENCHMARK(BM_BuildSinglePage)->Arg(100 * 1024)->Arg(1024 * 1024)->Unit(benchmark::kMillisecond);
