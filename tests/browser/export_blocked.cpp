// Exports blocked puzzles with the program's own builders, for the browser tests (blocked.test.mjs).
//
//   export_blocked FOLDER
//
// Writes the 15 x 15 of tests/support/BlockedPuzzles.h ("blocked") and a 5 x 5 diamond of void cells ("diamond")
// as the three pages (FOLDER/NAME.htm, NAMEq.htm, NAMEw.htm) and the single page (FOLDER/NAME.html). Prints, as
// JSON, [{name, root, single, rows, letters}]: rows are the grid drawn by rows (a letter, "#" a block, "_" a void
// cell), letters the answer of each box in order. Exits 1 with the error's text on stderr when an export fails.

#include "core/Error.h"
#include "core/puzzle/GridAnalysis.h"
#include "core/webexport/SinglePage.h"
#include "core/webexport/WebExport.h"
#include "support/BlockedPuzzles.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

using namespace Qt::StringLiterals;
using namespace velmora;

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTextStream err(stderr);
    if (args.size() != 2) {
        err << "usage: export_blocked FOLDER\n";
        return 2;
    }
    const QDir folder(args.at(1));
    const Messages messages {u"Welcome to a blocked grid"_s, u"Not yet: some letters are wrong"_s, u"All right!"_s};
    const std::pair<QString, Puzzle> puzzles[] = {
        {u"blocked"_s, testing::blockedPuzzles().at(1).puzzle},
        {u"diamond"_s, testing::blockedPuzzle({u"__A__"_s, u"_BCD_"_s, u"EF#GH"_s, u"_IJK_"_s, u"__L__"_s})},
    };
    QJsonArray manifest;
    try {
        for (const auto& [name, puzzle] : puzzles) {
            const ExportFiles files
                = exportToWeb({puzzle.grid, puzzle.across, puzzle.down, messages}, folder.filePath(name + u".htm"_s));
            const QString single = folder.filePath(name + u".html"_s);
            writeSinglePage(single, puzzle, messages);
            manifest.append(QJsonObject {{u"name"_s, name}, {u"root"_s, files.RootFile}, {u"single"_s, single},
                {u"rows"_s, QJsonArray::fromStringList(puzzle.grid.picture())},
                {u"letters"_s, QJsonArray::fromStringList(FindGridSize(puzzle.grid).LetterList)}});
        }
    } catch (const Error& error) {
        err << "export_blocked: " << error.message() << '\n';
        return 1;
    }
    QTextStream(stdout) << QJsonDocument(manifest).toJson(QJsonDocument::Compact) << '\n';
    return 0;
}
