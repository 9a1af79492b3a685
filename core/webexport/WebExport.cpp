/*
 * Turns a puzzle into three linked web pages: a root page of frames, a welcome page and the puzzle
 * page. exportToWeb checks the grid, derives the file names from the root name, builds all three
 * pages in memory and only then writes them.
 */
#include "core/webexport/WebExport.h"

#include "core/Error.h"
#include "core/FileWriter.h"
#include "core/puzzle/GridAnalysis.h"
#include "core/puzzle/Puzzle.h"
#include "core/puzzle/ShownClues.h"
#include "core/webexport/FramePages.h"
#include "core/webexport/PuzzlePage.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
constexpr int CutLength = 4;
} // namespace

QString bareFileName(const QString& path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QByteArray frameSource(const QString& path)
{
    return QUrl::toPercentEncoding(bareFileName(path));
}

ExportFiles exportFilesFor(const QString& rootFile)
{
    const QString name = bareFileName(rootFile);
    const qsizetype nameStart = rootFile.size() - name.size();
    // Walk back over the last four characters; a surrogate pair is one character.
    qsizetype cut = rootFile.size();
    // For "/a/puzzle.htm" the name starts at 3 and cut goes from 13 to 9, so the base is
    // "/a/puzzle".
    for (int chars = 0; chars < CutLength && cut > nameStart; ++chars) {
        --cut;
        // A cut between the two halves would leave a lone surrogate at the end of the base.
        if (cut > nameStart && rootFile[cut].isLowSurrogate() && rootFile[cut - 1].isHighSurrogate())
            --cut;
    }
    // At least one character must remain: "a.htm" passes with the base "a", ".htm" fails.
    if (cut <= nameStart) {
        throw Error(u"The file name \"%1\" is too short: it needs more than four characters, because "
                    "its last four are replaced to name the puzzle and welcome pages"_s.arg(name));
    }
    const QString base = rootFile.left(cut);
    return {rootFile, base + u"q.htm"_s, base + u"w.htm"_s};
}

void writePage(const QString& path, const QByteArray& text)
{
    writeFileWhole(path, {text, "\r\n"});
}

QByteArray buildPuzzlePage(const ExportInput& input)
{
    const GridSize size = FindGridSize(input.grid);
    Puzzle puzzle {input.grid, input.across, input.down};
    puzzle.numbers = input.numbers;
    puzzle.links = input.links;
    // Numbers and links must be in the puzzle by now, as the tables are made from it.
    const auto [across, down] = shownClueTables(puzzle);
    return MakePage(MakeLetterArray(size.LetterList), MakeClueTable(across, down),
        MakeGridTable(input.grid, size, input.numbers), input.messages.Incorrect, input.messages.Correct,
        input.grid.isBlocked());
}

ExportFiles exportToWeb(const ExportInput& input, const QString& rootFile)
{
    requireLetters(input.grid);
    if (input.grid.isDiagramless())
        throw Error(u"A diagramless puzzle cannot be exported as the three web pages: they would show its blocks"_s);
    ExportFiles files = exportFilesFor(rootFile);

    const QByteArray puzzlePage = buildPuzzlePage(input);
    const QByteArray welcomePage = MakeWelcomePage(input.messages.Intro);
    const QByteArray rootPage = MakeFramePage(files.WelcomeFile, files.PuzzleFile);

    // The root page comes last because it refers to the other two.
    writePage(files.PuzzleFile, puzzlePage);
    writePage(files.WelcomeFile, welcomePage);
    writePage(files.RootFile, rootPage);
    return files;
}

} // namespace velmora
