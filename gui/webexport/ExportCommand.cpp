#include "gui/webexport/ExportCommand.h"

#include "core/Error.h"
#include "gui/Dialogs.h"
#include "gui/Modules.h"
#include "gui/webexport/ExportChecks.h"

#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
/* shows the busy cursor for the whole screen while it lives */
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    // Override cursors form a stack, so a copy would restore once too often and take away a cursor
    // set elsewhere.
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};
} // namespace

PreviewService* ExportCommand::preview()
{
    if (!m_preview) {
        try {
            m_preview = velmora::module<PreviewModule>(u"preview"_s).createPreview();
        } catch (const Error& error) {
            m_moduleError = error.message();
        }
    }
    return m_preview.get();
}

void ExportCommand::run(QWidget* parent, const PuzzleState& puzzle, const Messages& messages)
{
    // Loaded before any question, while the program can still open files, as the server itself needs.
    preview();
    const ExportInput input {puzzle.puzzle.grid, puzzle.puzzle.across, puzzle.puzzle.down, messages,
        puzzle.puzzle.numbers, puzzle.puzzle.links};
    if (!threePagesCanShow(m_dialogs, parent, input.grid))
        return;
    if (input.grid.whiteSquareCount() > 0 && !gridIsFinished(m_dialogs, parent, input.grid))
        return;
    if (puzzle.GridModified && !goOnAfterGridChange(m_dialogs, parent))
        return;
    if (!puzzle.CluesComplete && !goOnWithMissingClues(m_dialogs, parent))
        return;
    if (!gridIsFinished(m_dialogs, parent, input.grid))
        return;
    // the pages show a puzzle's own numbers and labels, not its circles, shading or other lists; the diagramless
    // mark is not asked about here: the pages have their own answer to it
    FormatHolds holds;
    holds.ownNumbers = true;
    holds.diagramless = true;
    if (!goOnLeavingOut(m_dialogs, parent, puzzle.puzzle, u"The three web pages"_s, holds))
        return;

    const QString rootFile
        = m_dialogs.saveFile(parent, {tr("Web pages (*.htm)"), u"htm"_s}, tr("Export to Web"), m_previousFile);
    if (rootFile.isEmpty())
        return;
    m_previousFile = rootFile;

    ExportFiles files;
    {
        BusyCursor busy;
        files = exportToWeb(input, rootFile);
    }
    if (m_preview && m_preview->isListening())
        m_preview->serve(files); // the last export, whether it is viewed now or later

    if (m_dialogs.ask(parent, Dialogs::Kind::Information, summaryText(files), Dialogs::Buttons::YesNoCancel)
        == Dialogs::Answer::Yes)
        viewNow(parent, files);
}

void ExportCommand::viewNow(QWidget* parent, const ExportFiles& files)
{
    if (!m_preview) {
        if (!m_toldNoModule) {
            m_toldNoModule = true;
            m_dialogs.showError(parent, m_moduleError);
        }
    } else if (m_preview->start()) {
        m_preview->serve(files);
    } else if (!m_toldNoPreview) {
        m_toldNoPreview = true;
        m_dialogs.ask(
            parent, Dialogs::Kind::Information, noPreviewText(m_preview->errorString()), Dialogs::Buttons::Ok);
    }
    LaunchFile(files.RootFile);
}

QString ExportCommand::summaryText(const ExportFiles& files)
{
    //: %1 the root file, %2 the puzzle page, %3 the welcome page, each indented by five spaces
    return tr("Velmora has created the following files:\r\n\r\n     %1\r\n     %2\r\n     %3\r\n\r\nThese files should "
              "be placed in the same directory/folder. The first file is the root file. If this is loaded into a "
              "browser, the crossword should appear. Would you like to view the crossword now?")
        .arg(bareFileName(files.RootFile), bareFileName(files.PuzzleFile), bareFileName(files.WelcomeFile));
}

QString ExportCommand::noPreviewText(const QString& reason)
{
    return tr("Velmora could not start its preview of the crossword on this computer (%1), so the browser opens the "
              "root file from the disk.\r\n\r\nThere, \"Check my answers\" clears the wrong letters but shows no "
              "message: its message shows only when the pages are served over HTTP, as from a web server.")
        .arg(reason);
}

void ExportCommand::LaunchFile(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        throw Error(tr("Can't open the browser and display the file. Please start your browser program manually and "
                       "open the file  \"%1\".")
                        .arg(path));
    }
    const QUrl served = m_preview ? m_preview->urlOf(path) : QUrl();
    const QString why = m_dialogs.openDocument(served.isEmpty() ? QUrl::fromLocalFile(path) : served);
    if (!why.isEmpty()) {
        // the address to type into the browser by hand: the preview's, where "Check my answers" shows its messages
        throw Error(tr("Can't open the browser and display the file. Please start your browser program manually and "
                       "open the file %1 %2.")
                        .arg(why, served.isEmpty() ? path : served.toString()));
    }
}

} // namespace velmora
