// Saves the file tests' puzzles as Velmora saves them, for other makers' readers to read.
//
//   write_puzzles FOLDER
//
// Writes FOLDER/NAME.ipuz for every puzzle of tests/support/PuzzleTable.h and tests/support/BlockedPuzzles.h, and
// for each blocked one FOLDER/NAME.puz: the .puz export of the puzzle that Open reads back from its .ipuz file.
// Also saves a blocked puzzle with white squares and void cells, which no export may hold yet. Prints, as JSON, what
// each holds in Velmora's own reading: [{name, file, puz (or null), width, height, rows: one string a row (a letter,
// "#" a block or a free-form gap, "." a white square or a void cell), numbers: [[row, col, number]],
// across: [[number, clue]], down: [[number, clue]], title, author, copyright, notes}].
#include "core/Error.h"
#include "core/formats/PuzzleFormats.h"
#include "core/formats/ipuz/IpuzWriter.h"
#include "core/formats/puz/PuzWriter.h"
#include "core/puzzle/GridAnalysis.h"
#include "support/BlockedPuzzles.h"
#include "support/PuzzleTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {
QJsonArray cluesOf(const velmora::ClueTable& table)
{
    QJsonArray clues;
    for (const velmora::ClueRow& row : table)
        clues.append(QJsonArray {row.number.toInt(), row.clue});
    return clues;
}

/* what the puzzle saved as path holds; puz is the path of its .puz export, "" for none */
QJsonObject described(const QString& name, const QString& path, const QString& puz, const velmora::Puzzle& puzzle)
{
    const velmora::Puzzle saved = velmora::withTablesFromGrid(puzzle);
    QJsonArray rows;
    for (int row = 0; row < saved.grid.height(); ++row) {
        QString line;
        for (int col = 0; col < saved.grid.width(); ++col) {
            const bool block
                = saved.grid.kindAt(col, row) != velmora::CellKind::Void && !saved.grid.isWordCell(col, row);
            line += saved.grid.isLetter(col, row) ? saved.grid.cell(col, row) : block ? u"#"_s : u"."_s;
        }
        rows.append(line);
    }
    QJsonArray numbers;
    for (const velmora::WordStart& start : velmora::numberedScan(saved.grid))
        numbers.append(QJsonArray {start.row, start.col, start.number});
    const velmora::PuzzleProperties& p = saved.properties;
    return {{u"name"_s, name}, {u"file"_s, path}, {u"puz"_s, puz.isEmpty() ? QJsonValue() : QJsonValue(puz)},
        {u"width"_s, saved.grid.width()}, {u"height"_s, saved.grid.height()}, {u"rows"_s, rows},
        {u"numbers"_s, numbers}, {u"across"_s, cluesOf(saved.across)}, {u"down"_s, cluesOf(saved.down)},
        {u"title"_s, p.title}, {u"author"_s, p.author}, {u"copyright"_s, p.copyright}, {u"notes"_s, p.notes}};
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (QCoreApplication::arguments().size() != 2) {
        QTextStream(stderr) << "usage: write_puzzles FOLDER\n";
        return 2;
    }
    const QDir folder(QCoreApplication::arguments().at(1));
    QJsonArray manifest;
    try {
        for (const velmora::testing::NamedPuzzle& named : velmora::testing::filePuzzles()) {
            const QString file = folder.filePath(named.name + u".ipuz"_s);
            velmora::writeIpuzFile(file, named.puzzle, u"Velmora test"_s);
            manifest.append(described(named.name, file, QString(), named.puzzle));
        }
        for (const velmora::testing::NamedBlocked& named : velmora::testing::blockedPuzzles()) {
            const QString file = folder.filePath(named.name + u".ipuz"_s);
            velmora::writeIpuzFile(file, named.puzzle, u"Velmora test"_s);
            const velmora::OpenedPuzzle opened = velmora::openPuzzleFile(file);
            const QString puz = folder.filePath(named.name + u".puz"_s);
            velmora::writePuzFile(puz, opened.puzzle);
            manifest.append(described(named.name, file, puz, named.puzzle));
        }
        const QString unfinished = folder.filePath(u"white-squares.ipuz"_s);
        const velmora::Puzzle puzzle = velmora::testing::blockedPuzzle(
            {u"_CAT_"_s, u"A...A"_s, u"#.#.#"_s, u"A...A"_s, u"_CAT_"_s}, velmora::Symmetry::MirrorLeftRight);
        velmora::writeIpuzFile(unfinished, puzzle, u"Velmora test"_s);
        manifest.append(described(u"white-squares"_s, unfinished, QString(), puzzle));
    } catch (const velmora::Error& error) {
        QTextStream(stderr) << "write_puzzles: " << error.message() << '\n';
        return 1;
    }
    QTextStream(stdout) << QJsonDocument(manifest).toJson(QJsonDocument::Compact) << '\n';
    return 0;
}
