// File > Open of a blocked 21 x 21 with a clue for every word as a .jpz file (plain and zipped) and as an .xd file,
// each beside reading the same file's bytes in the same run (the floor: what any reader of the file pays), and the
// .jpz file beside Qt's XML reader going through its XML (what any reader of it with Qt pays). The files are written by
// Export as .jpz and Export as .xd into a temporary folder of their own.
#include "core/Linux.h"
#include "core/formats/PuzzleFormats.h"
#include "core/formats/Refusals.h"
#include "core/formats/jpz/JpzWriter.h"
#include "core/formats/xd/XdWriter.h"
#include "support/BlockedPuzzles.h"
#include "support/Zip.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {
enum Format { Jpz, ZippedJpz, Xd };

/* the 21 x 21 in the format, written once into a temporary folder: its path */
QString sundayFile(const QTemporaryDir& dir, Format format)
{
    if (!dir.isValid())
        std::abort();
    const velmora::Puzzle puzzle = velmora::testing::blockedPuzzles().at(2).puzzle;
    const QString path = dir.filePath(format == Xd ? u"sunday.xd"_s : u"sunday.jpz"_s);
    if (format == Xd) {
        velmora::writeXdFile(path, puzzle);
    } else if (format == Jpz) {
        velmora::writeJpzFile(path, puzzle);
    } else {
        QFile file(path);
        const QByteArray zip = velmora::testing::zipOf({{u"sunday.jpz"_s, velmora::jpzBytes(puzzle)}});
        if (!file.open(QIODevice::WriteOnly) || file.write(zip) != zip.size())
            std::abort();
    }
    return path;
}

void open(benchmark::State& state, Format format)
{
    const QTemporaryDir dir;
    const QString path = sundayFile(dir, format);
    for (auto _ : state)
        benchmark::DoNotOptimize(velmora::openPuzzleFile(path));
    state.counters["bytes"] = static_cast<double>(QFile(path).size());
}

/* the floor: the file's bytes read as File > Open reads them, nothing made of them */
void readBytes(benchmark::State& state, Format format)
{
    const QTemporaryDir dir;
    const QString path = sundayFile(dir, format);
    for (auto _ : state) {
        QByteArray bytes;
        if (velmora::os::readAtMost(path, velmora::MaximumPuzzleFileSize + 1, bytes) != 0)
            std::abort();
        benchmark::DoNotOptimize(bytes);
    }
}

/* a second floor: the XML of the .jpz file read through by Qt's XML reader, token by token, nothing kept */
void BM_TokenizeJpzXml_21x21(benchmark::State& state)
{
    const QByteArray xml = velmora::jpzBytes(velmora::testing::blockedPuzzles().at(2).puzzle);
    for (auto _ : state) {
        QXmlStreamReader reader(xml);
        int tokens = 0;
        while (!reader.atEnd()) {
            reader.readNext();
            ++tokens;
        }
        benchmark::DoNotOptimize(tokens);
    }
}

void BM_OpenJpzFile_21x21(benchmark::State& state)
{
    open(state, Jpz);
}

void BM_ReadJpzBytes_21x21(benchmark::State& state)
{
    readBytes(state, Jpz);
}

void BM_OpenZippedJpzFile_21x21(benchmark::State& state)
{
    open(state, ZippedJpz);
}

void BM_ReadZippedJpzBytes_21x21(benchmark::State& state)
{
    readBytes(state, ZippedJpz);
}

void BM_OpenXdFile_21x21(benchmark::State& state)
{
    open(state, Xd);
}

void BM_ReadXdBytes_21x21(benchmark::State& state)
{
    readBytes(state, Xd);
}
} // namespace

BENCHMARK(BM_ReadJpzBytes_21x21)->UseRealTime();
BENCHMARK(BM_TokenizeJpzXml_21x21);
BENCHMARK(BM_OpenJpzFile_21x21)->UseRealTime();
BENCHMARK(BM_ReadZippedJpzBytes_21x21)->UseRealTime();
BENCHMARK(BM_OpenZippedJpzFile_21x21)->UseRealTime();
BENCHMARK(BM_ReadXdBytes_21x21)->UseRealTime();
BENCHMARK(BM_OpenXdFile_21x21)->UseRealTime();
