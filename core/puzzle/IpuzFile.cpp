#include "core/puzzle/IpuzFile.h"

#include "core/Error.h"
#include "core/FileWriter.h"
#include "core/puzzle/ClueMarkup.h"
#include "core/puzzle/IpuzContent.h"
#include "core/puzzle/IpuzMessages.h"
#include "core/puzzle/IpuzSolving.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSize>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

/* Velmora's note of what other tools need not know: the kind of the grid and the symmetry of its blocks */
QJsonObject extensionOf(const Puzzle& puzzle)
{
    if (!puzzle.grid.isBlocked())
        return {{u"kind"_s, u"free-form"_s}};
    return {{u"kind"_s, u"blocked"_s}, {u"symmetry"_s, symmetryName(puzzle.symmetry)}};
}

/* returns whether every cell of the grid at or past column width, or at or past row height, is void */
bool voidPast(const LetterGrid& grid, int width, int height)
{
    for (int row = 0; row < grid.height(); ++row) {
        for (int col = 0; col < grid.width(); ++col) {
            if ((col >= width || row >= height) && grid.kindAt(col, row) != CellKind::Void)
                return false;
        }
    }
    return true;
}

/* the size the file is written at: the grid's, or the opened file's own where void cells made a side of it up to
   MinimumSize and are void still */
QSize writtenSize(const LetterGrid& grid, const ipuz::WriteBase& base)
{
    QSize size(grid.width(), grid.height());
    if (!base.opened)
        return size;
    const int width = base.opened->width;
    const int height = base.opened->height;
    if (width < grid.width() && grid.width() == LetterGrid::MinimumSize && voidPast(grid, width, grid.height()))
        size.setWidth(width);
    if (height < grid.height() && grid.height() == LetterGrid::MinimumSize && voidPast(grid, grid.width(), height))
        size.setHeight(height);
    return size;
}

/* the file's width or height: the value it gave, when it is the same number */
QJsonValue dimension(const QJsonValue& given, int cells)
{
    const bool same = (given.isDouble() && given.toDouble() == cells)
        || (given.isString() && given.toString().toInt() == cells && given.toString().trimmed() == given.toString());
    return same ? given : QJsonValue(cells);
}

/* the properties over the file's: a text Velmora shows as the file has it stays as the file gives it */
void writeProperties(QJsonObject& file, const PuzzleProperties& properties, const ipuz::WriteBase& base)
{
    const std::pair<QString, const QString*> texts[] = {{u"title"_s, &properties.title},
        {u"author"_s, &properties.author}, {u"copyright"_s, &properties.copyright}, {u"notes"_s, &properties.notes}};
    for (const auto& [key, text] : texts) {
        if (base.opened && clueMarkupToText(base.file.value(key).toString()) == *text)
            continue;
        if (text->isEmpty())
            file.remove(key);
        else
            file.insert(key, clueTextToMarkup(*text));
    }
}

} // namespace

QByteArray ipuzBytes(const Puzzle& puzzle, const QString& origin)
{
    const Puzzle saved = withTablesFromGrid(puzzle);
    const ipuz::WriteBase base = ipuz::writeBaseOf(puzzle);
    const QSize size = writtenSize(saved.grid, base);

    QJsonObject file = base.file;
    if (!base.opened) {
        file.insert(u"version"_s, u"http://ipuz.org/v2"_s);
        file.insert(u"kind"_s, QJsonArray {u"http://ipuz.org/crossword#1"_s});
        file.insert(u"block"_s, base.block);
        file.insert(u"empty"_s, base.empty);
    }
    // a file that gives its size by its arrays alone keeps doing so while the size stays
    const bool sizeByArrays
        = base.opened && !base.file.contains(u"dimensions"_s) && size == QSize(base.opened->width, base.opened->height);
    if (!sizeByArrays) {
        const QJsonObject given = base.file.value(u"dimensions"_s).toObject();
        QJsonObject dimensions = given;
        dimensions.insert(u"width"_s, dimension(given.value(u"width"_s), size.width()));
        dimensions.insert(u"height"_s, dimension(given.value(u"height"_s), size.height()));
        file.insert(u"dimensions"_s, dimensions);
    }
    file.insert(u"puzzle"_s, ipuz::puzzleArray(saved, base, size.width(), size.height()));
    if (const std::optional<QJsonArray> solution = ipuz::solutionArray(saved, base, size.width(), size.height()))
        file.insert(u"solution"_s, *solution);
    file.insert(u"clues"_s, ipuz::clueListsOf(saved, base));
    file.insert(u"origin"_s, origin);
    file.insert(QString::fromUtf16(VelmoraExtension), extensionOf(saved));
    writeProperties(file, puzzle.properties, base);
    // the puzzle's own messages, or none: a file that had them loses them when the author emptied them
    if (const QJsonObject messages = messagesExtension(puzzle.properties.messages); !messages.isEmpty())
        file.insert(QString::fromUtf16(VelmoraMessagesExtension), messages);
    else
        file.remove(QString::fromUtf16(VelmoraMessagesExtension));
    // what the page's solvers may do, or nothing when they may do everything
    const QString solving = QString::fromUtf16(VelmoraSolvingExtension);
    if (const QJsonObject helps = solvingExtension(puzzle.properties.helps, file.value(solving).toObject());
        !helps.isEmpty())
        file.insert(solving, helps);
    else
        file.remove(solving);
    return QJsonDocument(file).toJson(QJsonDocument::Indented);
}

void writeIpuzFile(const QString& path, const Puzzle& puzzle, const QString& origin)
{
    writeFileOrThrow(path, {ipuzBytes(puzzle, origin)});
}

} // namespace velmora
