#include "core/formats/puz/PuzReader.h"

#include "core/Error.h"
#include "core/Windows1252.h"
#include "core/formats/Refusals.h"
#include "core/formats/puz/PuzLayout.h"
#include "core/formats/puz/PuzScramble.h"
#include "core/puzzle/ClueMarkup.h"
#include "core/puzzle/GridAnalysis.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
constexpr qsizetype SectionHeadSize = 8; // name, length, checksum

/* Reads the parts of a file one after the other; a part past the end throws the reason "cut short". */
class Cursor {
public:
    Cursor(QByteArrayView bytes, qsizetype at, const QString& path)
        : m_bytes(bytes)
        , m_at(at)
        , m_name(QFileInfo(path).fileName())
    {
    }

    /* the refusal: the file's name and the reason, which follows it */
    Error failure(const QString& reason) const { return Error(m_name + u' ' + reason); }

    /* the next size bytes; cutShort is why the file is damaged where it has fewer ("it is cut short inside its
       header") */
    QByteArrayView take(qsizetype size, const QString& cutShort)
    {
        if (m_bytes.size() - m_at < size)
            throw failure(damagedReason(cutShort));
        const QByteArrayView part = m_bytes.sliced(m_at, size);
        m_at += size;
        return part;
    }

    /* the bytes up to the next NUL, which is passed */
    QByteArray string(const QString& cutShort)
    {
        const qsizetype end = m_bytes.indexOf('\0', m_at);
        if (end < 0)
            throw failure(damagedReason(cutShort));
        QByteArray text = m_bytes.sliced(m_at, end - m_at).toByteArray();
        m_at = end + 1;
        return text;
    }

    QByteArrayView rest() const { return m_bytes.sliced(m_at); }

private:
    QByteArrayView m_bytes;
    qsizetype m_at;
    QString m_name;
};

/* the data of the first section of that name ("GRBS", "GEXT") that fits in the file; nothing when there is none.
   Sections are read while they fit. */
std::optional<QByteArrayView> section(QByteArrayView sections, QByteArrayView name)
{
    qsizetype at = 0;
    while (sections.size() - at >= SectionHeadSize) {
        const qsizetype size = puz::uint16At(sections, at + 4);
        if (sections.sliced(at, 4) == name)
            return sections.size() - at - SectionHeadSize >= size
                ? std::optional(sections.sliced(at + SectionHeadSize, size))
                : std::nullopt;
        at += SectionHeadSize + size + 1;
    }
    return std::nullopt;
}

/* the rebus squares of a file (GRBS, a byte a cell: 0 none, else its key + 1 in RTBL, " 0:HEART; 1:ONE;"): each
   cell's letters by its place (row * width + col). A GRBS of zeros is no rebus; a key RTBL does not give is damage.
   What a solver typed (RUSR) is passed over, as the player grid is. */
std::map<int, QByteArray> rebusSquares(const Cursor& file, int width, int height)
{
    std::map<int, QByteArray> squares;
    const std::optional<QByteArrayView> grid = section(file.rest(), "GRBS");
    if (!grid || grid->size() != qsizetype(width) * height
        || std::all_of(grid->begin(), grid->end(), [](char byte) { return byte == 0; }))
        return squares;
    std::map<int, QByteArray> table;
    if (const std::optional<QByteArrayView> given = section(file.rest(), "RTBL")) {
        for (const QByteArray& entry : given->toByteArray().split(';')) {
            const qsizetype colon = entry.indexOf(':');
            bool number = false;
            const int key = entry.left(colon).trimmed().toInt(&number);
            if (colon > 0 && number)
                table[key] = entry.mid(colon + 1);
        }
    }
    for (qsizetype at = 0; at < grid->size(); ++at) {
        const int key = static_cast<std::uint8_t>((*grid)[at]);
        if (key == 0)
            continue;
        const auto letters = table.find(key - 1);
        if (letters == table.end())
            throw file.failure(damagedReason(QCoreApplication::translate(
                "PuzReader", "its rebus square in row %1, column %2 has no letters in its rebus table")
                                                 .arg(at / width + 1)
                                                 .arg(at % width + 1)));
        squares[static_cast<int>(at)] = letters->second;
    }
    return squares;
}

int digitAt(QByteArrayView bytes, qsizetype at)
{
    const char ch = bytes[at];
    return ch >= '0' && ch <= '9' ? ch - '0' : -1;
}
} // namespace

bool looksLikePuz(QByteArrayView bytes)
{
    return bytes.indexOf(puz::Magic, puz::MagicAt) >= 0;
}

PuzOpened readPuz(QByteArrayView bytes, const QString& path)
{
    const qsizetype magic = bytes.indexOf(puz::Magic, puz::MagicAt);
    Cursor file(bytes, magic < 0 ? 0 : magic - puz::MagicAt, path);
    if (magic < 0)
        throw file.failure(notACrosswordFileReason());
    const QByteArrayView header
        = file.take(puz::HeaderSize, QCoreApplication::translate("PuzReader", "it is cut short inside its header"));
    const int width = static_cast<std::uint8_t>(header[puz::InfoAt]);
    const int height = static_cast<std::uint8_t>(header[puz::InfoAt + 1]);
    const int clueCount = puz::uint16At(header, puz::InfoAt + 2);
    const bool scrambled = (puz::uint16At(header, puz::InfoAt + 6) & puz::ScrambledState) != 0;
    if (width == 0 || height == 0)
        throw file.failure(
            noGridReason(QCoreApplication::translate("PuzReader", "it is %1 × %2").arg(width).arg(height)));
    if (tooLargeForVelmora(width, height))
        throw file.failure(tooLargeReason(QString::number(width), QString::number(height)));
    // a file without the answer (Across Lite's "no solution" state) holds a placeholder in each white cell
    const bool solved = (puz::uint16At(header, puz::InfoAt + 6) & puz::NoSolutionState) == 0;
    // "1.3": 1.x text is Windows-1252, 2.x UTF-8; from 1.3 on the notes count in the file's checksum
    const int major = digitAt(header, puz::VersionAt);
    const int minor = digitAt(header, puz::VersionAt + 2);
    const bool utf8 = major >= 2;
    const bool notesCounted = major < 0 || minor < 0 || major > 1 || minor >= 3;
    const auto decoded
        = [utf8](const QByteArray& text) { return utf8 ? QString::fromUtf8(text) : fromWindows1252(text); };

    const QByteArrayView solution = file.take(
        qsizetype(width) * height, QCoreApplication::translate("PuzReader", "it is cut short inside its solution"));
    const QByteArrayView grid = file.take(
        qsizetype(width) * height, QCoreApplication::translate("PuzReader", "it is cut short inside its player grid"));
    puz::Strings strings;
    strings.title = file.string(QCoreApplication::translate("PuzReader", "it is cut short inside its title"));
    strings.author = file.string(QCoreApplication::translate("PuzReader", "it is cut short inside its author"));
    strings.copyright = file.string(QCoreApplication::translate("PuzReader", "it is cut short inside its copyright"));
    const QString cutInClues = QCoreApplication::translate("PuzReader", "it is cut short inside its clues");
    for (int i = 0; i < clueCount; ++i)
        strings.clues.append(file.string(cutInClues));
    strings.notes = file.string(QCoreApplication::translate("PuzReader", "it is cut short inside its notes"));
    const std::map<int, QByteArray> rebus = rebusSquares(file, width, height);

    PuzOpened opened;
    QByteArray letters = solution.toByteArray();
    if (scrambled && solved) {
        const std::optional<puz::Unscrambled> found
            = puz::unscrambled(solution, width, height, puz::uint16At(header, puz::ScrambledChecksumAt));
        if (!found) {
            throw file.failure(QCoreApplication::translate("PuzReader",
                "is scrambled, and none of the 10 000 four-digit keys unscrambles it; it may be damaged."));
        }
        letters = found->solution;
        opened.scrambleKey = found->key;
    }
    const std::optional<QByteArrayView> marks = section(file.rest(), "GEXT");
    Puzzle& puzzle = opened.puzzle;
    puzzle.grid = blockedGridOfSize(width, height);
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            const char cell = letters[row * width + col];
            if (cell == '.' || cell == ':') {
                puzzle.grid.setKindAt(col, row, CellKind::Block);
                continue;
            }
            // GEXT: a byte a cell, 0x80 a circle
            if (marks && marks->size() == qsizetype(width) * height
                && (static_cast<std::uint8_t>((*marks)[row * width + col]) & 0x80))
                puzzle.styles.set(col, row, CellMark::Circle, true);
            if (!solved)
                continue; // a white square
            if (const auto square = rebus.find(row * width + col); square != rebus.end()) {
                // several letters in one square: the solution holds the first
                const std::optional<QString> letters = squareEntry(decoded(square->second));
                if (!letters || letters->isEmpty())
                    throw file.failure(letterReason(decoded(square->second), row, col));
                puzzle.grid.setCell(col, row, *letters);
                continue;
            }
            QString letter = cellAfterKey(QLatin1Char(cell));
            if (letter.isEmpty()) {
                // an accented letter the grid holds without its accent, if the author agrees (openPuzzleFile)
                const QString text = decoded(QByteArray(1, cell));
                const std::optional<QChar> folded = letterWithoutAccent(text);
                if (!folded)
                    throw file.failure(letterReason(text, row, col));
                opened.folded.push_back({text, *folded, row, col});
                letter = QString(*folded);
            }
            puzzle.grid.setCell(col, row, letter);
        }
    }
    puzzle.grid.setDiagramless(puz::uint16At(header, puz::InfoAt + 4) == puz::DiagramlessType);
    puzzle.symmetry = symmetryOfBlocks(puzzle.grid);
    puzzle.properties
        = {decoded(strings.title), decoded(strings.author), decoded(strings.copyright), decoded(strings.notes)};

    StoredClues none;
    GenerateClues(puzzle.grid, puzzle.across, puzzle.down, none);
    qsizetype next = 0;
    std::size_t across = 0;
    std::size_t down = 0;
    for (const WordStart& start : numberedScan(puzzle.grid)) {
        if (start.across && next < strings.clues.size())
            puzzle.across[across++].clue = clueTextToMarkup(decoded(strings.clues[next++]));
        if (start.down && next < strings.clues.size())
            puzzle.down[down++].clue = clueTextToMarkup(decoded(strings.clues[next++]));
    }
    for (; next < strings.clues.size(); ++next)
        opened.unloadedClues.push_back(
            {QCoreApplication::translate("PuzReader", "clue %1").arg(next + 1), decoded(strings.clues[next])});

    const puz::Checksums sums
        = puz::checksumsOf(header.sliced(puz::InfoAt, puz::InfoSize), solution, grid, strings, notesCounted);
    opened.fileChecksumMatches = puz::uint16At(header, 0) == sums.file;
    opened.headerChecksumMatches = puz::uint16At(header, puz::HeaderChecksumAt) == sums.header;
    return opened;
}

QString puzDamagedWarning(const QString& path)
{
    return QCoreApplication::translate(
        "PuzReader", "%1 may be damaged: its checksums do not match its contents. Open it anyway?")
        .arg(path);
}

QString unscrambledMessage(const QString& name, int key)
{
    return QCoreApplication::translate("PuzReader",
        "%1 was scrambled: Velmora found its four-digit key, %2, and unscrambled the solution. Exports of it are not "
        "scrambled.")
        .arg(name, u"%1"_s.arg(key, 4, 10, QChar(u'0')));
}

} // namespace velmora
