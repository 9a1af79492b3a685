// Saving and opening a puzzle file: a full grid with a clue for every word, as bytes and as a file. The file
// benchmarks write into a temporary folder of their own, so the disk under $TMPDIR decides their figures.
#include "core/puzzle/IpuzFile.h"
#include "core/puzzle/PuzzleFile.h"
#include "support/PuzzleTable.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {
velmora::Puzzle fullPuzzle()
{
    return velmora::testing::filePuzzle(velmora::testing::fullGrid(),
        {u"A clue of a typical length, with <i>mark-up</i> &amp; more"_s},
        {u"Monday"_s, u"Room 12"_s, u"\u00a9 2026"_s, u"Notes"_s});
}

void BM_IpuzBytes_Full(benchmark::State& state)
{
    const velmora::Puzzle puzzle = fullPuzzle();
    for (auto _ : state)
        benchmark::DoNotOptimize(velmora::ipuzBytes(puzzle, u"Velmora"_s));
    state.counters["bytes"] = static_cast<double>(velmora::ipuzBytes(puzzle, u"Velmora"_s).size());
}

void BM_ReadIpuz_Full(benchmark::State& state)
{
    const QByteArray bytes = velmora::ipuzBytes(fullPuzzle(), u"Velmora"_s);
    for (auto _ : state)
        benchmark::DoNotOptimize(velmora::readIpuz(bytes));
}

void BM_SaveIpuzFile_Full(benchmark::State& state)
{
    const QTemporaryDir dir;
    if (!dir.isValid())
        std::abort();
    const velmora::Puzzle puzzle = fullPuzzle();
    const QString path = dir.filePath(u"full.ipuz"_s);
    for (auto _ : state)
        velmora::writeIpuzFile(path, puzzle, u"Velmora"_s);
}

void BM_OpenIpuzFile_Full(benchmark::State& state)
{
    const QTemporaryDir dir;
    if (!dir.isValid())
        std::abort();
    const QString path = dir.filePath(u"full.ipuz"_s);
    velmora::writeIpuzFile(path, fullPuzzle(), u"Velmora"_s);
    for (auto _ : state)
        benchmark::DoNotOptimize(velmora::openPuzzleFile(path));
}
} // namespace

BENCHMARK(BM_IpuzBytes_Full);
BENCHMARK(BM_ReadIpuz_Full);
BENCHMARK(BM_SaveIpuzFile_Full)->UseRealTime();
BENCHMARK(BM_OpenIpuzFile_Full)->UseRealTime();
