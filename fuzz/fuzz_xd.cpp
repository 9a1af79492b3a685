// Fuzzes the .xd reader and writer: arbitrary bytes as an opened file. They are refused with a message that names
// the file, or give a puzzle that Export as .xd writes (unless it has bars or squares without their letter, which the
// export refuses with its sentence) and that reads back with the same grid (letters, rebus squares, blocks and void
// cells), the squares of its one special mark, the Across and Down clues and the properties; writing what was read
// back gives the same bytes.
#include "Check.h"

#include "core/Error.h"
#include "core/formats/xd/XdReader.h"
#include "core/formats/xd/XdWriter.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

using namespace Qt::StringLiterals;

using namespace velmora;

namespace {
const QString Name = u"fuzz.xd"_s;

std::optional<XdRead> opened(const QByteArray& bytes)
{
    try {
        return readXd(bytes, Name);
    } catch (const Error& error) {
        FUZZ_CHECK(error.message().startsWith(u"fuzz.xd "_s));
        return std::nullopt;
    }
}

/* the squares of the mark an .xd file keeps: the circles, else the shading */
std::vector<QPoint> special(const Puzzle& puzzle)
{
    const std::vector<QPoint> circles = puzzle.styles.cellsWith(CellMark::Circle);
    return circles.empty() ? puzzle.styles.cellsWith(CellMark::Shade) : circles;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<XdRead> first = opened(bytes);
    if (!first)
        return 0;
    const Puzzle& puzzle = first->puzzle;
    QByteArray file;
    try {
        file = xdBytes(puzzle);
    } catch (const Error& error) {
        // only bars and squares without their letter keep a puzzle from an .xd file
        FUZZ_CHECK(puzzle.grid.hasBars() || puzzle.grid.whiteSquareCount() > 0);
        return 0;
    }
    FUZZ_CHECK(!puzzle.grid.hasBars());
    const std::optional<XdRead> back = opened(file);
    FUZZ_CHECK(back);
    const Puzzle& read = back->puzzle;
    FUZZ_CHECK(read.grid == puzzle.grid);
    FUZZ_CHECK(special(read) == special(puzzle));
    FUZZ_CHECK(read.across == puzzle.across && read.down == puzzle.down);
    FUZZ_CHECK(read.properties.title == puzzle.properties.title);
    FUZZ_CHECK(read.properties.author == puzzle.properties.author);
    FUZZ_CHECK(read.properties.copyright == puzzle.properties.copyright);
    FUZZ_CHECK(read.properties.notes == puzzle.properties.notes.trimmed());
    FUZZ_CHECK(back->unloaded.empty());
    FUZZ_CHECK(xdBytes(read) == file);
    return 0;
}
