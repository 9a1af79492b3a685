// The printed puzzle of a full grid: its PDF laid out and painted in memory, and Export PDF's file written.
// Painting needs a GUI application: it runs on the offscreen platform unless QT_QPA_PLATFORM names another.
#include "GuiMain.h"

#include "support/Puzzles.h"

#include "gui/print/PrintCommand.h"
#include "gui/print/PuzzlePrint.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {
velmora::Puzzle fullPuzzle()
{
    return velmora::testing::asPuzzle(velmora::testing::puzzleWithEveryClue(velmora::testing::fullGrid()),
        {u"Monday"_s, u"Jane Roe"_s, u"© 2024 Jane Roe"_s, {}});
}

void BM_PuzzlePdf_Full(benchmark::State& state)
{
    const velmora::Puzzle puzzle = fullPuzzle();
    const QPageLayout layout = velmora::pageLayoutFor(velmora::PaperSize::A4);
    for (auto _ : state)
        benchmark::DoNotOptimize(velmora::puzzlePdf(puzzle, velmora::PrintParts::Both, layout));
    state.counters["bytes"] = static_cast<double>(velmora::puzzlePdf(puzzle, velmora::PrintParts::Both, layout).size());
}

void BM_ExportPdf_Full(benchmark::State& state)
{
    const QTemporaryDir dir;
    if (!dir.isValid())
        std::abort();
    const QString path = dir.filePath(u"monday.pdf"_s);
    const velmora::Puzzle puzzle = fullPuzzle();
    const QPageLayout layout = velmora::pageLayoutFor(velmora::PaperSize::A4);
    for (auto _ : state)
        velmora::writePuzzlePdf(path, puzzle, velmora::PrintParts::Both, layout);
}
} // namespace

BENCHMARK(BM_PuzzlePdf_Full)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportPdf_Full)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return runGuiBenchmarks(argc, argv);
}
