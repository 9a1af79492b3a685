// Saving and opening a puzzle file: a full 10 x 10 grid and a blocked 21 x 21 with a clue for every word, as bytes
// and as a file. The file benchmarks write into a temporary folder of their own, so the disk under $TMPDIR decides
// their figures; the 21 x 21 is also saved without the sync to disk (QSaveFile's commit on /dev/shm, a tmpfs,
// where a sync costs nothing), for the time beyond the disk's sync. Save of an opened file writes over it (what it
// keeps is read again); a scrambled .puz file opens after all 10 000 keys were tried. The 21 x 21 with rebus squares
// and bars is opened beside a plain read of its file's bytes, and saved beside a write and sync of the same bytes:
// the floors of the same run.
#include "core/FileWriter.h"
#include "core/formats/PuzzleFormats.h"
#include "core/formats/ipuz/IpuzReader.h"
#include "core/formats/ipuz/IpuzWriter.h"
#include "support/BlockedPuzzles.h"
#include "support/PuzzleTable.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>

#include <cstdlib>
#include <optional>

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
        benchmark::DoNotOptimize(velmora::readIpuz(bytes, u"puzzle.ipuz"_s));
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

velmora::Puzzle sundayPuzzle()
{
    return velmora::testing::blockedPuzzles().at(2).puzzle;
}

void BM_IpuzBytes_21x21(benchmark::State& state)
{
    const velmora::Puzzle puzzle = sundayPuzzle();
    for (auto _ : state)
        benchmark::DoNotOptimize(velmora::ipuzBytes(puzzle, u"Velmora"_s));
    state.counters["bytes"] = static_cast<double>(velmora::ipuzBytes(puzzle, u"Velmora"_s).size());
}

/* File > Save of the 21 x 21 into folder (a temporary one under $TMPDIR, or under /dev/shm) */
void saveSunday(benchmark::State& state, const QString& under)
{
    const QTemporaryDir dir(under.isEmpty() ? QDir::tempPath() + u"/bench-XXXXXX"_s : under + u"/bench-XXXXXX"_s);
    if (!dir.isValid()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const velmora::Puzzle puzzle = sundayPuzzle();
    const QString path = dir.filePath(u"sunday.ipuz"_s);
    for (auto _ : state)
        velmora::writeIpuzFile(path, puzzle, u"Velmora"_s);
}

void BM_SaveIpuzFile_21x21(benchmark::State& state)
{
    saveSunday(state, QString());
}

void BM_SaveIpuzFile_21x21_Tmpfs(benchmark::State& state)
{
    saveSunday(state, u"/dev/shm"_s);
}

void BM_OpenIpuzFile_21x21(benchmark::State& state)
{
    const QTemporaryDir dir;
    if (!dir.isValid())
        std::abort();
    const QString path = dir.filePath(u"sunday.ipuz"_s);
    velmora::writeIpuzFile(path, sundayPuzzle(), u"Velmora"_s);
    for (auto _ : state)
        benchmark::DoNotOptimize(velmora::openPuzzleFile(path));
}
/* Save of the 21 x 21 opened from its file: written over the opened file, kept from it what Velmora does not show */
void BM_IpuzBytesOverOpened_21x21(benchmark::State& state)
{
    const std::optional<velmora::Puzzle> opened
        = velmora::readIpuz(velmora::ipuzBytes(sundayPuzzle(), u"Velmora"_s), u"puzzle.ipuz"_s).puzzle;
    if (!opened)
        std::abort();
    for (auto _ : state)
        benchmark::DoNotOptimize(velmora::ipuzBytes(*opened, u"Velmora"_s));
}

/* the 21 x 21 with rebus squares and bars: every tenth open square a rebus square of three letters (its own letter
   and two more) and a bar after every seventh square, across and down, where the square and the next are open */
velmora::Puzzle sundayKindsPuzzle()
{
    velmora::Puzzle puzzle = sundayPuzzle();
    velmora::LetterGrid& grid = puzzle.grid;
    int open = 0;
    for (int row = 0; row < grid.height(); ++row) {
        for (int col = 0; col < grid.width(); ++col) {
            if (!grid.isWordCell(col, row))
                continue;
            if (++open % 10 == 0)
                grid.setCell(col, row, grid.cell(col, row) + u"ER"_s);
            if (open % 7 == 0 && grid.isWordCell(col + 1, row))
                grid.setBar(col, row, velmora::Side::Right, true);
            if (open % 7 == 3 && grid.isWordCell(col, row + 1))
                grid.setBar(col, row, velmora::Side::Bottom, true);
        }
    }
    return velmora::withTablesFromGrid(puzzle);
}

/* the 21 x 21 with rebus squares and bars saved into a temporary folder under $TMPDIR */
struct KindsFile {
    QTemporaryDir dir {QDir::tempPath() + u"/bench-XXXXXX"_s};
    QString path = dir.filePath(u"kinds.ipuz"_s);
    velmora::Puzzle puzzle = sundayKindsPuzzle();
    QByteArray bytes = velmora::ipuzBytes(puzzle, u"Velmora"_s);
};

/* File > Open of the 21 x 21 with rebus squares and bars */
void BM_OpenIpuzFile_21x21RebusBars(benchmark::State& state)
{
    const KindsFile file;
    if (!file.dir.isValid())
        std::abort();
    velmora::writeIpuzFile(file.path, file.puzzle, u"Velmora"_s);
    for (auto _ : state) {
        const velmora::OpenedPuzzle opened = velmora::openPuzzleFile(file.path);
        if (!opened.puzzle.grid.hasRebus() || !opened.puzzle.grid.hasBars())
            std::abort();
        benchmark::DoNotOptimize(opened);
    }
    state.counters["bytes"] = static_cast<double>(file.bytes.size());
}

/* the floor of that open: the file's bytes read, as Open reads them first */
void BM_ReadFileBytes_21x21RebusBars(benchmark::State& state)
{
    const KindsFile file;
    if (!file.dir.isValid())
        std::abort();
    velmora::writeIpuzFile(file.path, file.puzzle, u"Velmora"_s);
    for (auto _ : state) {
        QFile in(file.path);
        if (!in.open(QIODevice::ReadOnly))
            std::abort();
        benchmark::DoNotOptimize(in.readAll());
    }
}

/* File > Save of the 21 x 21 with rebus squares and bars, opened from its file (written over it) */
void BM_SaveIpuzFile_21x21RebusBars(benchmark::State& state)
{
    const KindsFile file;
    if (!file.dir.isValid())
        std::abort();
    velmora::writeIpuzFile(file.path, file.puzzle, u"Velmora"_s);
    const velmora::Puzzle opened = velmora::openPuzzleFile(file.path).puzzle;
    for (auto _ : state)
        velmora::writeIpuzFile(file.path, opened, u"Velmora"_s);
}

/* the floor of that save: the same bytes written whole and synced, as every save writes them */
void BM_WriteAndSyncBytes_21x21RebusBars(benchmark::State& state)
{
    const KindsFile file;
    if (!file.dir.isValid())
        std::abort();
    for (auto _ : state)
        velmora::writeFileWhole(file.path, {file.bytes});
}

/* Open of a scrambled 15 x 15 .puz file: every key tried against its checksum */
void BM_OpenScrambledPuz_15x15(benchmark::State& state)
{
    const QString path = QString::fromUtf8(VELMORA_PUZ_DATA "/scrambled-large.puz");
    for (auto _ : state) {
        const velmora::OpenedPuzzle opened = velmora::openPuzzleFile(path);
        if (!opened.unscrambled.contains(u"key, 0042,"))
            std::abort();
        benchmark::DoNotOptimize(opened);
    }
}
} // namespace

BENCHMARK(BM_IpuzBytes_Full);
BENCHMARK(BM_ReadIpuz_Full);
BENCHMARK(BM_SaveIpuzFile_Full)->UseRealTime();
BENCHMARK(BM_OpenIpuzFile_Full)->UseRealTime();
BENCHMARK(BM_IpuzBytes_21x21);
BENCHMARK(BM_SaveIpuzFile_21x21)->UseRealTime();
BENCHMARK(BM_SaveIpuzFile_21x21_Tmpfs)->UseRealTime();
BENCHMARK(BM_OpenIpuzFile_21x21)->UseRealTime();
BENCHMARK(BM_IpuzBytesOverOpened_21x21);
BENCHMARK(BM_OpenScrambledPuz_15x15);
BENCHMARK(BM_OpenIpuzFile_21x21RebusBars)->UseRealTime();
BENCHMARK(BM_ReadFileBytes_21x21RebusBars)->UseRealTime();
BENCHMARK(BM_SaveIpuzFile_21x21RebusBars)->UseRealTime();
BENCHMARK(BM_WriteAndSyncBytes_21x21RebusBars)->UseRealTime();
