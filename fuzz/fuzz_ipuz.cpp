// Fuzzes the .ipuz reader and writer: arbitrary bytes as an opened file. They are refused with a message that names
// the file, or give a puzzle that Save writes without replacing anything (nothing was edited) and that reads back
// with the same grid, clues, styles, extra lists, properties and clues that match no word; the saved file holds
// every key Velmora does not write as the file had it (in its order, a key written twice too), and saving what was
// saved gives the same bytes.
#include "Check.h"

#include "core/Error.h"
#include "core/Json.h"
#include "core/formats/ipuz/IpuzExtensions.h"
#include "core/formats/ipuz/IpuzReader.h"
#include "core/formats/ipuz/IpuzWriter.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

using namespace velmora;

namespace {
const QString Name = u"fuzz.ipuz"_s;
const QString Origin = u"Velmora fuzz"_s;

std::optional<PuzzleRead> opened(const QByteArray& bytes)
{
    try {
        return readIpuz(bytes, Name);
    } catch (const Error& error) {
        FUZZ_CHECK(error.message().startsWith(u"fuzz.ipuz "_s));
        return std::nullopt;
    }
}

/* the members of a file's object but those Save writes over (the grid, its size, the clues, the program's name and
   note), in their order */
std::vector<JsonMember> keptMembers(const JsonObject& file)
{
    std::vector<JsonMember> kept;
    for (const JsonMember& member : file) {
        const bool written = member.key == u"puzzle" || member.key == u"solution" || member.key == u"dimensions"
            || member.key == u"clues" || member.key == u"origin" || member.key == QString::fromUtf16(VelmoraExtension);
        if (!written)
            kept.push_back(member);
    }
    return kept;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<PuzzleRead> first = opened(bytes);
    if (!first)
        return 0;
    const Puzzle& puzzle = first->puzzle;
    const std::optional<PuzzleRead> again = opened(bytes);
    FUZZ_CHECK(again && again->puzzle == puzzle && again->unmatched == first->unmatched);

    IpuzSave save;
    try {
        save = ipuzSave(puzzle, Origin);
    } catch (const Error& error) {
        fuzz::fail(error.what(), __FILE__, __LINE__);
    }
    FUZZ_CHECK(save.replaced.isEmpty());
    const std::optional<PuzzleRead> back = opened(save.bytes);
    FUZZ_CHECK(back);
    const Puzzle& read = back->puzzle;
    FUZZ_CHECK(read.grid == puzzle.grid);
    FUZZ_CHECK(read.symmetry == puzzle.symmetry);
    FUZZ_CHECK(read.across == puzzle.across && read.down == puzzle.down);
    FUZZ_CHECK(read.styles == puzzle.styles);
    FUZZ_CHECK(read.extraClues == puzzle.extraClues);
    FUZZ_CHECK(read.properties == puzzle.properties);
    FUZZ_CHECK(back->unmatched == first->unmatched);
    FUZZ_CHECK(keptMembers(read.original) == keptMembers(puzzle.original));
    FUZZ_CHECK(ipuzBytes(read, Origin) == save.bytes);
    return 0;
}
