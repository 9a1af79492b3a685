#include "core/puzzle/IpuzFile.h"

#include "core/Error.h"
#include "core/FileWriter.h"
#include "core/puzzle/ClueMarkup.h"
#include "core/puzzle/IpuzMessages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

const QString Block = u"#"_s;

QJsonArray cluesOf(const ClueTable& table)
{
    QJsonArray clues;
    for (const ClueRow& row : table)
        clues.append(QJsonArray {row.number.toInt(), row.clue});
    return clues;
}

/* Velmora's note of what other tools need not know: the kind of the grid and the symmetry of its blocks */
QJsonObject extensionOf(const Puzzle& puzzle)
{
    if (!puzzle.grid.isBlocked())
        return {{u"kind"_s, u"free-form"_s}};
    return {{u"kind"_s, u"blocked"_s}, {u"symmetry"_s, symmetryName(puzzle.symmetry)}};
}

} // namespace

QByteArray ipuzBytes(const Puzzle& puzzle, const QString& origin)
{
    const Puzzle saved = withTablesFromGrid(puzzle);
    const LetterGrid& grid = saved.grid;
    const auto at = [&grid](int col, int row) { return static_cast<std::size_t>(row * grid.width() + col); };
    std::vector<int> numbers(static_cast<std::size_t>(grid.width() * grid.height()), 0);
    for (const WordStart& start : numberedScan(grid))
        numbers[at(start.col, start.row)] = start.number;

    QJsonArray cells;
    QJsonArray solution;
    for (int row = 0; row < grid.height(); ++row) {
        QJsonArray cellRow;
        QJsonArray solutionRow;
        for (int col = 0; col < grid.width(); ++col) {
            if (grid.kindAt(col, row) == CellKind::Void) {
                cellRow.append(QJsonValue::Null);
                solutionRow.append(QJsonValue::Null);
            } else if (!grid.isWordCell(col, row)) {
                // a block, or a gap of a free-form grid
                cellRow.append(Block);
                solutionRow.append(Block);
            } else {
                cellRow.append(numbers[at(col, row)]);
                solutionRow.append(grid.isLetter(col, row) ? QJsonValue(grid.cell(col, row)) : QJsonValue::Null);
            }
        }
        cells.append(cellRow);
        solution.append(solutionRow);
    }

    QJsonObject file {{u"version"_s, u"http://ipuz.org/v2"_s},
        {u"kind"_s, QJsonArray {u"http://ipuz.org/crossword#1"_s}},
        {u"dimensions"_s, QJsonObject {{u"width"_s, grid.width()}, {u"height"_s, grid.height()}}}, {u"puzzle"_s, cells},
        {u"solution"_s, solution}, {u"block"_s, Block}, {u"empty"_s, 0},
        {u"clues"_s, QJsonObject {{u"Across"_s, cluesOf(saved.across)}, {u"Down"_s, cluesOf(saved.down)}}},
        {u"origin"_s, origin}, {QString::fromUtf16(VelmoraExtension), extensionOf(saved)}};
    const std::pair<const char16_t*, const QString*> texts[]
        = {{u"title", &puzzle.properties.title}, {u"author", &puzzle.properties.author},
            {u"copyright", &puzzle.properties.copyright}, {u"notes", &puzzle.properties.notes}};
    for (const auto& [key, text] : texts) {
        if (!text->isEmpty())
            file.insert(QString::fromUtf16(key), clueTextToMarkup(*text));
    }
    if (const QJsonObject messages = messagesExtension(puzzle.properties.messages); !messages.isEmpty())
        file.insert(QString::fromUtf16(VelmoraMessagesExtension), messages);
    return QJsonDocument(file).toJson(QJsonDocument::Indented);
}

void writeIpuzFile(const QString& path, const Puzzle& puzzle, const QString& origin)
{
    if (const WriteResult written = writeFileWhole(path, {ipuzBytes(puzzle, origin)}, LinkAtName::Replace); !written)
        throw Error(ioErrorMessage(written.error, path));
}

} // namespace velmora
