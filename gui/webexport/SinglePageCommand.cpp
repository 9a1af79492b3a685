#include "gui/webexport/SinglePageCommand.h"

#include "core/FileMessages.h"
#include "core/webexport/SinglePage.h"
#include "gui/Guard.h"
#include "gui/webexport/ExportChecks.h"

using namespace Qt::StringLiterals;

namespace velmora {

FileType SinglePageCommand::fileType()
{
    return {u"Web page (*.html)"_s, u"html"_s};
}

QString SinglePageCommand::run(QWidget* parent, const Puzzle& puzzle, const Messages& messages) noexcept
{
    QString written;
    guarded(m_dialogs, parent, [&] {
        if (!everyWordHasClue(puzzle) && !goOnWithMissingClues(m_dialogs, parent))
            return;
        if (!gridIsFinished(m_dialogs, parent, puzzle.grid))
            return;

        const QString path = m_dialogs.saveFile(parent, fileType(), u"Export Single Web Page"_s, m_previousFile);
        if (path.isEmpty())
            return;
        m_previousFile = path;
        withPlainFileMessage(FileAction::Write, path, [&] { writeSinglePage(path, puzzle, messages); });
        written = path;
    });
    return written;
}

} // namespace velmora
