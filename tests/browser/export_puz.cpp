// Writes and reads .puz files with the program's own code, for the test of another maker's reader (puz.test.mjs).
//
//   export_puz write FOLDER   writes FOLDER/cat.puz, FOLDER/typical.puz, FOLDER/sparse.puz (see below) and
//                             FOLDER/circles.puz: the cat with circles on its C and its W and a shaded A
//   export_puz read FILE      prints what Velmora reads of FILE as JSON: {rows, blocked, across, down, properties,
//                             damaged, unloaded}; rows are the grid's rows (a letter, "#" a block, "." a white
//                             square, "_" a void cell), a table's entries {number, word, clue}
//
// Exits 1 with the error's text on stderr when a file cannot be written or read.

#include "core/Error.h"
#include "core/formats/puz/PuzReader.h"
#include "core/formats/puz/PuzWriter.h"
#include "support/PuzFixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

using namespace Qt::StringLiterals;
using namespace velmora;

namespace {
/* the bytes of the file at path; throws Error when it cannot be read */
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(u"Cannot read "_s + path + u": "_s + file.errorString());
    return file.readAll();
}

QJsonArray tableJson(const ClueTable& table)
{
    QJsonArray rows;
    for (const ClueRow& row : table)
        rows.append(QJsonObject {{u"number"_s, row.number}, {u"word"_s, row.word}, {u"clue"_s, row.clue}});
    return rows;
}

QJsonObject openedJson(const PuzOpened& opened)
{
    const Puzzle& puzzle = opened.puzzle;
    const QJsonArray rows = QJsonArray::fromStringList(puzzle.grid.picture());
    QJsonArray unloaded;
    for (const UnloadedClue& clue : opened.unloadedClues)
        unloaded.append(QJsonObject {{u"place"_s, clue.place}, {u"clue"_s, clue.clue}});
    const PuzzleProperties& p = puzzle.properties;
    return {{u"rows"_s, rows}, {u"blocked"_s, puzzle.grid.isBlocked()}, {u"across"_s, tableJson(puzzle.across)},
        {u"down"_s, tableJson(puzzle.down)},
        {u"properties"_s,
            QJsonObject {
                {u"title"_s, p.title}, {u"author"_s, p.author}, {u"copyright"_s, p.copyright}, {u"notes"_s, p.notes}}},
        {u"damaged"_s, opened.damaged()}, {u"unloaded"_s, unloaded}};
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTextStream err(stderr);
    if (args.size() != 3 || (args.at(1) != u"write"_s && args.at(1) != u"read"_s)) {
        err << "usage: export_puz write FOLDER | export_puz read FILE\n";
        return 2;
    }
    try {
        if (args.at(1) == u"write"_s) {
            const QDir folder(args.at(2));
            writePuzFile(folder.filePath(u"cat.puz"_s), testing::catPuzzle(4, 2));
            writePuzFile(folder.filePath(u"typical.puz"_s), testing::typicalPuzzle());
            writePuzFile(folder.filePath(u"sparse.puz"_s), testing::sparsePuzzle());
            Puzzle circled = testing::catPuzzle();
            circled.styles.set(0, 0, CellMark::Circle, true);
            circled.styles.set(2, 2, CellMark::Circle, true);
            circled.styles.set(1, 0, CellMark::Shade, true);
            writePuzFile(folder.filePath(u"circles.puz"_s), circled);
        } else {
            QTextStream(stdout)
                << QJsonDocument(openedJson(readPuz(bytesOf(args.at(2)), args.at(2)))).toJson(QJsonDocument::Compact);
        }
    } catch (const Error& error) {
        err << "export_puz: " << error.message() << '\n';
        return 1;
    }
    return 0;
}
