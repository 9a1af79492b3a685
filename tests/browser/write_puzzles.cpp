// Saves the file tests' puzzles as Velmora saves them, for other makers' readers to read.
//
//   write_puzzles FOLDER
//
// Writes FOLDER/NAME.ipuz for every puzzle of tests/support/PuzzleTable.h and prints, as JSON, what each holds
// in Velmora's own reading: [{name, file, rows: ten strings ("." an empty cell), numbers: [[row, col, number]],
// across: [[number, clue]], down: [[number, clue]], title, author, copyright, notes}].
#include "core/Error.h"
#include "core/puzzle/IpuzFile.h"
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
            const velmora::Puzzle saved = velmora::withTablesFromGrid(named.puzzle);
            QJsonArray rows;
            for (int row = 0; row < velmora::LetterGrid::Size; ++row) {
                QString line;
                for (int col = 0; col < velmora::LetterGrid::Size; ++col)
                    line += saved.grid.isLetter(col, row) ? saved.grid.cell(col, row) : u"."_s;
                rows.append(line);
            }
            QJsonArray numbers;
            for (const velmora::WordStart& start : velmora::numberedScan(saved.grid))
                numbers.append(QJsonArray {start.row, start.col, start.number});
            const velmora::PuzzleProperties& p = saved.properties;
            manifest.append(QJsonObject {{u"name"_s, named.name}, {u"file"_s, file}, {u"rows"_s, rows},
                {u"numbers"_s, numbers}, {u"across"_s, cluesOf(saved.across)}, {u"down"_s, cluesOf(saved.down)},
                {u"title"_s, p.title}, {u"author"_s, p.author}, {u"copyright"_s, p.copyright}, {u"notes"_s, p.notes}});
        }
    } catch (const velmora::Error& error) {
        QTextStream(stderr) << "write_puzzles: " << error.message() << '\n';
        return 1;
    }
    QTextStream(stdout) << QJsonDocument(manifest).toJson(QJsonDocument::Compact) << '\n';
    return 0;
}
