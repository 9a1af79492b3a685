#include "core/formats/puz/PuzWriter.h"

#include "core/Error.h"
#include "core/FileWriter.h"
#include "core/Windows1252.h"
#include "core/formats/puz/PuzLayout.h"
#include "core/puzzle/ClueMarkup.h"
#include "core/puzzle/GridAnalysis.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
/* the clue of the table's row for the word with this number and these letters; "" when there is none */
QString clueOf(const ClueTable& table, int number, const QString& word)
{
    const QString numberText = QString::number(number);
    for (const ClueRow& row : table) {
        if (row.number == numberText && row.word == word)
            return row.clue;
    }
    return QString();
}

/* The texts of the file, as plain text, before encoding. */
struct Texts {
    QStringList head; // title, author, copyright
    QStringList clues;
    QString notes;
};

Texts textsOf(const Puzzle& puzzle, const GridSize& size)
{
    Texts texts {
        {puzzle.properties.title, puzzle.properties.author, puzzle.properties.copyright}, {}, puzzle.properties.notes};
    if (size.isEmpty())
        return texts;
    // the format numbers its squares the standard way: a linked clue's continuations name those numbers
    Puzzle standard = puzzle;
    standard.numbers = {};
    standard.links = linksWithin(puzzle.links, puzzle.grid);
    const auto clue = [&](const WordStart& start, Direction direction) {
        const QString word = wordText(puzzle.grid, start.col, start.row, direction);
        const QString text = clueMarkupToText(
            clueOf(direction == Direction::Across ? puzzle.across : puzzle.down, start.number, word));
        const std::optional<WordRef> first = continuedFrom(standard, {start.col, start.row, direction});
        return text.isEmpty() && first ? seeClue(standard, *first) : text;
    };
    for (const WordStart& start : numberedScan(puzzle.grid, size.rect())) {
        if (start.across)
            texts.clues.append(clue(start, Direction::Across));
        if (start.down)
            texts.clues.append(clue(start, Direction::Down));
    }
    return texts;
}

/* appends a section: its name, its length, its checksum, its data and a NUL */
void appendSection(QByteArray& file, QByteArrayView name, const QByteArray& data)
{
    file.append(name);
    puz::appendUint16(file, static_cast<std::uint16_t>(data.size()));
    puz::appendUint16(file, puz::checksum(data));
    file.append(data).append('\0');
}

/* the text as a .puz string: Windows-1252, NUL (which would end it) as "?" like every other unstorable character */
QByteArray encoded(const QString& text)
{
    QByteArray bytes = toWindows1252(text);
    bytes.replace('\0', '?');
    return bytes;
}
} // namespace

QStringList puzUnstorableCharacters(const Puzzle& puzzle)
{
    const Texts texts = textsOf(puzzle, FindGridSize(puzzle.grid));
    QStringList found;
    for (const QStringList* list : {&texts.head, &texts.clues}) {
        for (const QString& text : *list)
            addCharactersOutsideWindows1252(text, found);
    }
    addCharactersOutsideWindows1252(texts.notes, found);
    return found;
}

QString puzUnstorableWarning(const QStringList& characters)
{
    return QCoreApplication::translate(
        "PuzWriter", "These characters cannot be stored in a .puz file and will be written as \"?\": %1")
        .arg(characters.join(u", "_s));
}

// The file holds a grid's width and height in a byte each and its number of clues in 16 bits.
static_assert(LetterGrid::MaximumSize <= 0xFF);
static_assert(2 * LetterGrid::MaximumSize * LetterGrid::MaximumSize <= 0xFFFF);

QString puzRefusal(const Puzzle& puzzle)
{
    const int bars = puzzle.grid.barCount();
    if (bars == 0)
        return {};
    return u"A .puz file cannot hold the bars between squares, and this puzzle has %1, so nothing was exported. "
           "Save it as an .ipuz file, which keeps them."_s.arg(bars == 1 ? u"1 bar"_s : u"%1 bars"_s.arg(bars));
}

QByteArray puzBytes(const Puzzle& puzzle)
{
    if (const QString refusal = puzRefusal(puzzle); !refusal.isEmpty())
        throw Error(refusal.chopped(1)); // without its full stop, as errors are kept
    requireLetters(puzzle.grid);
    const GridSize size = FindGridSize(puzzle.grid);
    if (puzzle.grid.whiteSquareCount() > 0)
        throw Error(unfinishedGridReason(puzzle.grid).chopped(1)); // without its full stop, as errors are kept
    const int width = size.RightCol - size.LeftCol + 1;
    const int height = size.BottomRow - size.TopRow + 1;

    QByteArray solution;
    QByteArray grid;
    // rebus squares: GRBS a byte a cell (0 none, else the key + 1), RTBL each string once with its key
    QByteArray rebusGrid;
    QStringList rebusStrings;
    for (int row = size.TopRow; row <= size.BottomRow; ++row) {
        for (int col = size.LeftCol; col <= size.RightCol; ++col) {
            const bool letter = puzzle.grid.isLetter(col, row);
            // a rebus square's first letter stands in the solution
            solution.append(letter ? puzzle.grid.letterAt(col, row).toLatin1() : '.');
            grid.append(letter ? '-' : '.');
            qsizetype key = -1;
            if (puzzle.grid.isRebus(col, row)) {
                key = rebusStrings.indexOf(puzzle.grid.cell(col, row));
                if (key < 0) {
                    key = rebusStrings.size();
                    rebusStrings.append(puzzle.grid.cell(col, row));
                }
            }
            rebusGrid.append(static_cast<char>(key + 1));
        }
    }

    const Texts texts = textsOf(puzzle, size);
    puz::Strings strings {
        encoded(texts.head[0]), encoded(texts.head[1]), encoded(texts.head[2]), {}, encoded(texts.notes)};
    for (const QString& clue : texts.clues)
        strings.clues.append(encoded(clue));

    QByteArray info;
    info.append(static_cast<char>(width)).append(static_cast<char>(height));
    puz::appendUint16(info, static_cast<std::uint16_t>(strings.clues.size()));
    puz::appendUint16(info, puzzle.grid.isDiagramless() ? puz::DiagramlessType : puz::NormalType);
    puz::appendUint16(info, 0);
    const puz::Checksums sums = puz::checksumsOf(info, solution, grid, strings, true);

    QByteArray file;
    puz::appendUint16(file, sums.file);
    file.append(puz::Magic);
    puz::appendUint16(file, sums.header);
    file.append(puz::maskedChecksums(sums));
    file.append("1.3", 4); // with its NUL
    file.append(puz::InfoAt - file.size(), '\0');
    file.append(info).append(solution).append(grid);
    for (const QByteArray* text : {&strings.title, &strings.author, &strings.copyright})
        file.append(*text).append('\0');
    for (const QByteArray& clue : strings.clues)
        file.append(clue).append('\0');
    file.append(strings.notes).append('\0');

    // the circled cells, a byte a cell of the box: 0x80 a circle (shading has no place in the format)
    QByteArray circles(qsizetype(width) * height, '\0');
    for (const QPoint& cell : puzzle.styles.cellsWith(CellMark::Circle)) {
        if (size.rect().contains(cell.x(), cell.y()) && puzzle.grid.isWordCell(cell.x(), cell.y()))
            circles[(cell.y() - size.TopRow) * width + cell.x() - size.LeftCol] = '\x80';
    }
    if (!rebusStrings.isEmpty()) {
        QByteArray table;
        for (qsizetype key = 0; key < rebusStrings.size(); ++key)
            table.append(u"%1:%2;"_s.arg(key, 2).arg(rebusStrings[key]).toLatin1());
        appendSection(file, "GRBS", rebusGrid);
        appendSection(file, "RTBL", table);
    }
    if (circles.count('\x80') > 0)
        appendSection(file, "GEXT", circles);
    return file;
}

void writePuzFile(const QString& path, const Puzzle& puzzle)
{
    writeFileWhole(path, {puzBytes(puzzle)});
}

} // namespace velmora
