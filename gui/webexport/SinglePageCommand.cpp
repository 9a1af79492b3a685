/*
 * Takes the author from the checks of the puzzle through the save dialog and the write to the
 * offer to open the page. Each step can end the run by returning from the guarded lambda, so the
 * result is kept outside it and is set only once the page is written.
 */
#include "gui/webexport/SinglePageCommand.h"

#include "core/Error.h"
#include "core/FileMessages.h"
#include "core/webexport/SinglePage.h"
#include "gui/Guard.h"
#include "gui/webexport/ExportChecks.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace velmora {

FileType SinglePageCommand::fileType()
{
    return {tr("Web page (*.html)"), u"html"_s};
}

QString SinglePageCommand::run(QWidget* parent, const Puzzle& puzzle, const Messages& messages) noexcept
{
    QString written;
    guarded(m_dialogs, parent, [&] {
        if (!goOnWithUncluedWords(m_dialogs, parent, puzzle, m_goToWord))
            return;
        if (!gridIsFinished(m_dialogs, parent, puzzle.grid))
            return;

        const QString path = m_dialogs.saveFile(parent, fileType(), tr("Export Single Web Page"), m_previousFile);
        if (path.isEmpty())
            return;
        // Kept before the write, so that after a failed write the dialog still opens with the
        // chosen path.
        m_previousFile = path;
        withPlainFileMessage(FileAction::Write, path, [&] { writeSinglePage(path, puzzle, messages); });
        // Set before the question, so that No, Cancel or a browser that does not open still
        // returns the path of the written page.
        written = path;

        if (m_dialogs.ask(parent, Dialogs::Kind::Information, viewQuestion(path), Dialogs::Buttons::YesNoCancel)
            != Dialogs::Answer::Yes)
            return;
        if (const QString why = m_dialogs.openDocument(QUrl::fromLocalFile(path)); !why.isEmpty()) {
            throw Error(tr("Velmora could not open the page in your browser. Open %1 in your browser yourself. (%2)")
                            .arg(QDir::toNativeSeparators(path), why));
        }
    });
    return written;
}

QString SinglePageCommand::viewQuestion(const QString& path)
{
    return tr("Velmora has created the web page %1.\r\n\r\nWould you like to view the page now?")
        .arg(QFileInfo(path).fileName());
}

} // namespace velmora
