// Writes the single web page of a puzzle file as File > Open and Export Single Web Page make it, for the browser
// test of other tools' files (other-tools.test.mjs).
//
//   page_of_file PUZZLE-FILE OUT.html
//
// Exits 1 with the reason on stderr when the file cannot be opened or the page written.
#include "core/Error.h"
#include "core/formats/PuzzleFormats.h"
#include "core/webexport/SinglePage.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace velmora;

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTextStream err(stderr);
    if (args.size() != 3) {
        err << "usage: page_of_file PUZZLE-FILE OUT.html\n";
        return 2;
    }
    try {
        const OpenedPuzzle opened = openPuzzleFile(args.at(1));
        writeSinglePage(args.at(2), withTablesFromGrid(opened.puzzle), Messages::defaults());
    } catch (const Error& error) {
        err << "page_of_file: " << error.message() << '\n';
        return 1;
    }
    return 0;
}
