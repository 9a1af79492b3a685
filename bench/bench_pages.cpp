// The three pages of an export of a full grid: each built alone, the three written, and the export end to end.
// Files go to a temporary folder of the benchmark's own.
#include "support/Puzzles.h"

#include "core/puzzle/GridAnalysis.h"
#include "core/webexport/FramePages.h"
#include "core/webexport/PuzzlePage.h"
#include "core/webexport/WebExport.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {
QString rootFileIn(const QTemporaryDir& dir)
{
    if (!dir.isValid())
        std::abort();
    return dir.filePath(u"cross.htm"_s);
}

void BM_BuildPuzzlePage_Full(benchmark::State& state)
{
    const velmora::ExportInput input = velmora::testing::puzzleWithEveryClue(velmora::testing::fullGrid());
    for (auto _ : state)
        benchmark::DoNotOptimize(velmora::buildPuzzlePage(input));
    state.counters["bytes"] = static_cast<double>(velmora::buildPuzzlePage(input).size());
}

void BM_BuildWelcomePage(benchmark::State& state)
{
    const QString intro = velmora::Messages::defaults().Intro;
    for (auto _ : state)
        benchmark::DoNotOptimize(velmora::MakeWelcomePage(intro));
}

void BM_BuildFramePage(benchmark::State& state)
{
    const QString root = u"/home/author/public_html/crosswords/cross.htm"_s;
    for (auto _ : state) {
        const velmora::ExportFiles files = velmora::exportFilesFor(root);
        benchmark::DoNotOptimize(velmora::MakeFramePage(files.WelcomeFile, files.PuzzleFile));
    }
}

void BM_WriteThreePages_Full(benchmark::State& state)
{
    const QTemporaryDir dir;
    const velmora::ExportInput input = velmora::testing::puzzleWithEveryClue(velmora::testing::fullGrid());
    const velmora::ExportFiles files = velmora::exportFilesFor(rootFileIn(dir));
    const QByteArray puzzle = velmora::buildPuzzlePage(input);
    const QByteArray welcome = velmora::MakeWelcomePage(input.messages.Intro);
    const QByteArray frames = velmora::MakeFramePage(files.WelcomeFile, files.PuzzleFile);
    for (auto _ : state) {
        velmora::writePage(files.PuzzleFile, puzzle);
        velmora::writePage(files.WelcomeFile, welcome);
        velmora::writePage(files.RootFile, frames);
    }
}

void BM_ExportToWeb_Full(benchmark::State& state)
{
    const QTemporaryDir dir;
    const QString root = rootFileIn(dir);
    const velmora::ExportInput input = velmora::testing::puzzleWithEveryClue(velmora::testing::fullGrid());
    for (auto _ : state)
        benchmark::DoNotOptimize(velmora::exportToWeb(input, root));
}
} // namespace

BENCHMARK(BM_BuildPuzzlePage_Full);
BENCHMARK(BM_BuildWelcomePage);
BENCHMARK(BM_BuildFramePage);
BENCHMARK(BM_WriteThreePages_Full)->UseRealTime();
BENCHMARK(BM_ExportToWeb_Full)->UseRealTime();
