// Exports the browser tests' puzzle with the program's own page builders.
//
//   export_puzzle FOLDER [INTRO INCORRECT CORRECT]
//
// Writes FOLDER/puzzle.htm (the root page), FOLDER/puzzleq.htm and FOLDER/puzzlew.htm, then prints the three
// paths (root, puzzle, welcome), one a line. The messages are taken as given, CR LF breaks included; without
// them the built-in test messages are used. Exits 1 with the error's text on stderr when the export fails.

#include "core/Error.h"
#include "core/shell/Messages.h"
#include "core/webexport/WebExport.h"
#include "support/Puzzles.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

/* STAR and ASK across, ROSE down, in rows 1 to 4 and columns 2 to 5: boxes in row-major order are
   S T A R (0-3), O (4), A S K (5-7), E (8); the numbers 1 (box 0), 2 (box 3) and 3 (box 5). */
velmora::ExportInput puzzle()
{
    return velmora::testing::puzzle(
        {u".........."_s, u"..STAR...."_s, u".....O...."_s, u"....ASK..."_s, u".....E...."_s},
        {u"Twinkle, twinkle, little ..."_s, u"Put a question"_s}, {u"Flower of a ros\u00e9 colour"_s},
        {u"Bienvenue \u00e0 Velmora!\r\nFill in the grid."_s,
            u"Not quite: \"blank\" boxes are wrong, \u00e7a arrive!"_s,
            u"Well done, you're \"tr\u00e8s\" good!\r\n"_s});
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTextStream err(stderr);
    if (args.size() != 2 && args.size() != 5) {
        err << "usage: export_puzzle FOLDER [INTRO INCORRECT CORRECT]\n";
        return 2;
    }
    velmora::ExportInput input = puzzle();
    if (args.size() == 5)
        input.messages = {args.at(2), args.at(3), args.at(4)};

    try {
        const velmora::ExportFiles files = velmora::exportToWeb(input, QDir(args.at(1)).filePath(u"puzzle.htm"_s));
        QTextStream(stdout) << files.RootFile << '\n' << files.PuzzleFile << '\n' << files.WelcomeFile << '\n';
    } catch (const velmora::Error& error) {
        err << "export_puzzle: " << error.message() << '\n';
        return 1;
    }
    return 0;
}
