// Exports blocked puzzles with the program's own builders, for the browser tests (blocked.test.mjs).
//
//   export_blocked FOLDER
//
// Writes the 15 x 15 of tests/support/BlockedPuzzles.h ("blocked"), a 5 x 5 diamond of void cells ("diamond") and the
// puzzles of tests/support/KindsPuzzles.h (rebus squares and bars: "kinds"; with its own numbers and a linked clue:
// "own"; "diagramless") as the three pages (FOLDER/NAME.htm, NAMEq.htm, NAMEw.htm; none for the diagramless one, which
// they refuse) and the single page (FOLDER/NAME.html). Prints, as JSON, [{name, root, single, rows, letters}]: rows
// are the grid as LetterGrid::picture draws it (a letter, "[HEART]" a rebus square, "#" a block, "_" a void cell, "|"
// and "=" after a cell its bars), letters the answer of each box in order. Exits 1 with the error's text on stderr
// when an export fails.

#include "core/Error.h"
#include "core/puzzle/GridAnalysis.h"
#include "core/webexport/SinglePage.h"
#include "core/webexport/WebExport.h"
#include "support/BlockedPuzzles.h"
#include "support/KindsPuzzles.h"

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
        {u"kinds"_s, testing::kindsPuzzle()},
        {u"own"_s, testing::ownNumbersPuzzle()},
        {u"diagramless"_s, testing::diagramlessPuzzle()},
    };
    QJsonArray manifest;
    try {
        for (const auto& [name, puzzle] : puzzles) {
            const ExportFiles files = puzzle.grid.isDiagramless()
                ? ExportFiles()
                : exportToWeb(testing::exportInputOf(puzzle, messages), folder.filePath(name + u".htm"_s));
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
