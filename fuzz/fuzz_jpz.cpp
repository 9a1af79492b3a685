// Fuzzes the .jpz reader and writer: arbitrary bytes as an opened file, plain XML or a zip archive. They are refused
// with a message that names the file, or give a puzzle that Export as .jpz writes and that reads back with the same
// grid (its letters, rebus squares, bars and void cells), numbers, clues, linked clues, circles and shading, other
// lists (by the names the author sees) and properties; writing what was read back gives the same bytes.
#include "Check.h"

#include "core/Error.h"
#include "core/formats/jpz/JpzReader.h"
#include "core/formats/jpz/JpzWriter.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

using namespace velmora;

namespace {
const QString Name = u"fuzz.jpz"_s;

std::optional<JpzRead> opened(const QByteArray& bytes)
{
    try {
        return readJpz(bytes, Name);
    } catch (const Error& error) {
        FUZZ_CHECK(error.message().startsWith(u"fuzz.jpz "_s));
        return std::nullopt;
    }
}

/* the links in the order of their words (a file gives them in the order of its lists, the written file in the order
   of the grid's words) */
ClueLinks sorted(ClueLinks links)
{
    const auto key = [](const ClueLink& link) {
        return std::tuple {static_cast<int>(link.word.direction), link.word.row, link.word.col};
    };
    std::sort(links.begin(), links.end(), [&](const ClueLink& a, const ClueLink& b) { return key(a) < key(b); });
    return links;
}

/* the other lists as the author sees them: by the names shown (a .jpz file gives a list the name the author saw, "Rows"
   of "Bands:Rows"), each with its clues */
std::vector<std::pair<QString, std::vector<ExtraClue>>> shown(const ExtraClueLists& lists)
{
    std::vector<std::pair<QString, std::vector<ExtraClue>>> named;
    for (const ExtraClueList& list : lists)
        named.emplace_back(list.name(), list.clues);
    return named;
}

QByteArray written(const Puzzle& puzzle)
{
    try {
        return jpzBytes(puzzle);
    } catch (const Error& error) {
        fuzz::fail(error.what(), __FILE__, __LINE__);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<JpzRead> first = opened(bytes);
    if (!first)
        return 0;
    const Puzzle& puzzle = first->puzzle;
    const QByteArray file = written(puzzle);
    const std::optional<JpzRead> back = opened(file);
    FUZZ_CHECK(back);
    const Puzzle& read = back->puzzle;
    FUZZ_CHECK(read.grid == puzzle.grid);
    FUZZ_CHECK(squareNumbers(read) == squareNumbers(puzzle));
    FUZZ_CHECK(read.across == puzzle.across && read.down == puzzle.down);
    FUZZ_CHECK(sorted(read.links) == sorted(linksWithin(puzzle.links, puzzle.grid)));
    FUZZ_CHECK(read.styles == puzzle.styles);
    FUZZ_CHECK(shown(read.extraClues) == shown(puzzle.extraClues));
    FUZZ_CHECK(read.properties == puzzle.properties);
    FUZZ_CHECK(back->unloaded.empty());
    FUZZ_CHECK(written(read) == file);
    return 0;
}
