// Fuzzes the .puz reader: arbitrary bytes as an opened file. It either refuses them with a message that names the
// file, or gives a puzzle whose .puz file reads back whole (checksums matching, every clue in a word) and is
// written again byte for byte; a puzzle whose texts fit Windows-1252 and whose grid touches the top and the left
// edge reads back as itself. The text of the clues' mark-up is the text they were read from.
#include "Check.h"

#include "core/Error.h"
#include "core/formats/puz/PuzReader.h"
#include "core/formats/puz/PuzWriter.h"
#include "core/puzzle/ClueMarkup.h"
#include "core/puzzle/GridAnalysis.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <optional>

using namespace Qt::StringLiterals;

using namespace velmora;

namespace {
const QString Name = u"fuzz.puz"_s;

std::optional<PuzOpened> opened(QByteArrayView bytes)
{
    try {
        return readPuz(bytes, Name);
    } catch (const Error& error) {
        FUZZ_CHECK(error.message().startsWith(u"fuzz.puz "_s));
        return std::nullopt;
    }
}

/* every clue of the tables is mark-up that shows exactly its own text */
void checkClues(const Puzzle& puzzle)
{
    for (const ClueTable* table : {&puzzle.across, &puzzle.down}) {
        for (const ClueRow& row : *table) {
            const QString text = clueMarkupToText(row.clue);
            FUZZ_CHECK(clueTextToMarkup(text) == row.clue);
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    const QString asText = QString::fromUtf8(bytes);
    FUZZ_CHECK(clueMarkupToText(clueTextToMarkup(asText)) == asText);

    const std::optional<PuzOpened> first = opened(bytes);
    if (!looksLikePuz(bytes))
        FUZZ_CHECK(!first);
    if (!first)
        return 0;
    const Puzzle& puzzle = first->puzzle;
    checkClues(puzzle);
    const std::optional<PuzOpened> again = opened(bytes);
    FUZZ_CHECK(again && again->puzzle == puzzle && again->damaged() == first->damaged()
        && again->unloadedClues == first->unloadedClues);

    const GridSize box = FindGridSize(puzzle.grid);
    if (box.isEmpty())
        return 0;
    QByteArray written;
    try {
        written = puzBytes(puzzle);
    } catch (const Error& error) {
        fuzz::fail(error.what(), __FILE__, __LINE__);
    }
    const std::optional<PuzOpened> back = opened(written);
    FUZZ_CHECK(back && !back->damaged() && back->unloadedClues.empty());
    FUZZ_CHECK(puzBytes(back->puzzle) == written);
    if (puzUnstorableCharacters(puzzle).isEmpty() && box.TopRow == 0 && box.LeftCol == 0)
        FUZZ_CHECK(back->puzzle == puzzle);
    return 0;
}
