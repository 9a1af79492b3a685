#include "gui/webexport/ExportCommand.h"

#include "core/puzzle/GridAnalysis.h"
#include "gui/Dialogs.h"
#include "core/Error.h"

#include <QFileInfo>
#include <QCursor>
#include <QGuiApplication>

namespace velmora {

namespace {
/* shows the busy cursor for the whole screen while it lives */
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};
} // namespace

void ExportCommand::run(QWidget* parent, const ExportInput& input)
{
    if (m_session.GridModified
        && !warn(parent,
            QStringLiteral("You have modified the grid since you entered the clues. Do you still want to continue?")))
        return;
    if (!m_session.CluesComplete
        && !warn(parent, QStringLiteral("You haven't entered all of the clues. Do you still want to continue?")))
        return;
    if (FindGridSize(input.grid).isEmpty()) {
        m_dialogs.ask(parent, Dialogs::Kind::Warning,
            QStringLiteral("The grid holds no letters, so there is no crossword to export. "
                           "Type the answers into the grid first."),
            Dialogs::Buttons::Ok);
        return;
    }

    const QString rootFile = m_dialogs.saveWebPage(parent, m_previousFile);
    if (rootFile.isEmpty())
        return;
    m_previousFile = rootFile;

    ExportFiles files;
    {
        BusyCursor busy;
        files = exportToWeb(input, rootFile);
    }

    if (m_dialogs.ask(parent, Dialogs::Kind::Information, summaryText(files), Dialogs::Buttons::YesNoCancel)
        == Dialogs::Answer::Yes)
        LaunchFile(files.RootFile);
}

bool ExportCommand::warn(QWidget* parent, const QString& text)
{
    return m_dialogs.ask(parent, Dialogs::Kind::Warning, text, Dialogs::Buttons::OkCancel) == Dialogs::Answer::Ok;
}

QString ExportCommand::summaryText(const ExportFiles& files)
{
    const QString indent = QStringLiteral("     ");
    return QStringLiteral("Velmora has created the following files:\r\n\r\n") + indent + bareFileName(files.RootFile)
        + QStringLiteral("\r\n") + indent + bareFileName(files.PuzzleFile) + QStringLiteral("\r\n") + indent
        + bareFileName(files.WelcomeFile) + QStringLiteral("\r\n\r\n")
        + QStringLiteral("These files should be placed in the same directory/folder. The first file is the root file. ")
        + QStringLiteral(
            "If this is loaded into a browser, the crossword should appear. Would you like to view the crossword now?");
}

void ExportCommand::LaunchFile(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        throw Error(QStringLiteral("Can't open the browser and display the file. Please start your browser program "
                                   "manually and open the file  \"%1\".")
                        .arg(path));
    }
    const QString why = m_dialogs.openDocument(path);
    if (!why.isEmpty()) {
        throw Error(QStringLiteral("Can't open the browser and display the file. Please start your browser program "
                                   "manually and open the file %1 %2.")
                        .arg(why, path));
    }
}

} // namespace velmora
