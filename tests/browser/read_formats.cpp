// Opens other tools' .jpz and .xd files as File > Open does and says what Velmora holds of each, for
// formats.test.mjs to set beside another maker's reader; then saves each as Save As does (.ipuz) and exports it as
// File > Export as .jpz and Export as .xd do, for that reader to read back.
//
//   read_formats FOLDER FILE...
//
// Prints, as JSON, one object a file: {file, opened, error, width, height, cells (a row a line: "#" a block, "_" a
// cell that is no part of the puzzle, "" a white square without a letter, else its letters), bars ([row, column,
// "R" or "B"]: the right or bottom edge of a square), numbers ([row, column, number]: what the squares show),
// circles, shaded ([row, column]), lists ({"Across": [...], "Down": [...], other list: [...]}: the clue texts as
// mark-up, those no word took among them; an .xd file's other groups by their letter), unloaded (the texts of
// those no word took), title, author, copyright,
// notes, saved, jpz, xd (the files written, in
// FOLDER, named TOOL-NAME.ipuz, .jpz, .xd), xdRefused (why Export as .xd refused, or null)}.
#include "core/Error.h"
#include "core/formats/ipuz/IpuzWriter.h"
#include "core/formats/jpz/JpzReader.h"
#include "core/formats/jpz/JpzWriter.h"
#include "core/formats/xd/XdReader.h"
#include "core/formats/xd/XdWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

using namespace Qt::StringLiterals;
using namespace velmora;

namespace {
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(u"Cannot read "_s + path + u": "_s + file.errorString());
    return file.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw Error(u"Cannot write "_s + path);
}

QJsonArray cellsOf(const LetterGrid& grid)
{
    QJsonArray rows;
    for (int row = 0; row < grid.height(); ++row) {
        QJsonArray cells;
        for (int col = 0; col < grid.width(); ++col) {
            if (grid.kindAt(col, row) == CellKind::Block)
                cells.append(u"#"_s);
            else if (grid.kindAt(col, row) == CellKind::Void)
                cells.append(u"_"_s);
            else
                cells.append(grid.cell(col, row));
        }
        rows.append(cells);
    }
    return rows;
}

QJsonArray marked(const Puzzle& puzzle, CellMark mark)
{
    QJsonArray cells;
    for (const QPoint& cell : puzzle.styles.cellsWith(mark)) {
        if (puzzle.grid.isWordCell(cell.x(), cell.y()))
            cells.append(QJsonArray {cell.y(), cell.x()});
    }
    return cells;
}

/* the clue texts of the puzzle's lists, the unloaded clues in the list of their direction */
QJsonObject listsOf(const Puzzle& puzzle, const std::vector<UnloadedClue>& unloaded)
{
    QJsonObject lists;
    for (const auto& [name, table] : {std::pair {u"Across"_s, &puzzle.across}, std::pair {u"Down"_s, &puzzle.down}}) {
        QJsonArray texts;
        for (const ClueRow& row : *table) {
            if (!row.clue.isEmpty())
                texts.append(row.clue);
        }
        for (const UnloadedClue& clue : unloaded) {
            if (clue.place.endsWith(name))
                texts.append(clue.clue);
        }
        lists.insert(name, texts);
    }
    for (const ExtraClueList& list : puzzle.extraClues) {
        QJsonArray texts;
        for (const ExtraClue& clue : list.clues)
            texts.append(clue.clue);
        lists.insert(list.key, texts);
    }
    return lists;
}

QJsonObject described(const QString& path, const QDir& folder)
{
    QJsonObject result {{u"file"_s, path}, {u"opened"_s, false}};
    Puzzle puzzle;
    std::vector<UnloadedClue> unloaded;
    try {
        if (path.endsWith(u".xd"_s)) {
            XdRead read = readXd(bytesOf(path), path);
            puzzle = std::move(read.puzzle);
            unloaded = std::move(read.unloaded);
        } else {
            JpzRead read = readJpz(bytesOf(path), path);
            puzzle = std::move(read.puzzle);
            unloaded = std::move(read.unloaded);
        }
    } catch (const Error& error) {
        result.insert(u"error"_s, error.message());
        return result;
    }
    const LetterGrid& grid = puzzle.grid;
    QJsonArray bars;
    for (int row = 0; row < grid.height(); ++row) {
        for (int col = 0; col < grid.width(); ++col) {
            if (grid.hasBar(col, row, Side::Right))
                bars.append(QJsonArray {row, col, u"R"_s});
            if (grid.hasBar(col, row, Side::Bottom))
                bars.append(QJsonArray {row, col, u"B"_s});
        }
    }
    QJsonArray numbers;
    for (const auto& [cell, number] : squareNumbers(puzzle))
        numbers.append(QJsonArray {cell.y(), cell.x(), number});
    result.insert(u"opened"_s, true);
    result.insert(u"width"_s, grid.width());
    result.insert(u"height"_s, grid.height());
    result.insert(u"cells"_s, cellsOf(grid));
    result.insert(u"bars"_s, bars);
    result.insert(u"numbers"_s, numbers);
    result.insert(u"circles"_s, marked(puzzle, CellMark::Circle));
    result.insert(u"shaded"_s, marked(puzzle, CellMark::Shade));
    result.insert(u"lists"_s, listsOf(puzzle, unloaded));
    QJsonArray unloadedTexts;
    for (const UnloadedClue& clue : unloaded)
        unloadedTexts.append(clue.clue);
    result.insert(u"unloaded"_s, unloadedTexts);
    result.insert(u"title"_s, puzzle.properties.title);
    result.insert(u"author"_s, puzzle.properties.author);
    result.insert(u"copyright"_s, puzzle.properties.copyright);
    result.insert(u"notes"_s, puzzle.properties.notes);

    const QFileInfo file(path);
    const QString base = folder.filePath(file.dir().dirName() + u'-' + file.completeBaseName());
    writeIpuzFile(base + u".ipuz"_s, puzzle, u"Velmora test"_s);
    result.insert(u"saved"_s, base + u".ipuz"_s);
    writeBytes(base + u".jpz"_s, jpzBytes(puzzle));
    result.insert(u"jpz"_s, base + u".jpz"_s);
    result.insert(u"xd"_s, QJsonValue());
    result.insert(u"xdRefused"_s, QJsonValue());
    try {
        writeBytes(base + u".xd"_s, xdBytes(puzzle));
        result.insert(u"xd"_s, base + u".xd"_s);
    } catch (const Error& error) {
        result.insert(u"xdRefused"_s, error.message());
    }
    return result;
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        QTextStream(stderr) << "usage: read_formats FOLDER FILE...\n";
        return 2;
    }
    const QDir folder(arguments.at(1));
    QJsonArray files;
    try {
        for (const QString& path : arguments.mid(2))
            files.append(described(path, folder));
    } catch (const Error& error) {
        QTextStream(stderr) << "read_formats: " << error.message() << '\n';
        return 1;
    }
    QTextStream(stdout) << QJsonDocument(files).toJson(QJsonDocument::Indented) << '\n';
    return 0;
}
