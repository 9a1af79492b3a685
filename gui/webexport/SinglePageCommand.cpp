#include "gui/webexport/SinglePageCommand.h"

#include "core/puzzle/GridAnalysis.h"
#include "core/webexport/SinglePage.h"
#include "gui/Guard.h"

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
        if (!everyWordHasClue(puzzle)
            && !warn(parent, u"You haven't entered all of the clues. Do you still want to continue?"_s))
            return;
        if (FindGridSize(puzzle.grid).isEmpty()) {
            m_dialogs.ask(parent, Dialogs::Kind::Warning,
                u"The grid holds no letters, so there is no crossword to export. "
                "Type the answers into the grid first."_s,
                Dialogs::Buttons::Ok);
            return;
        }

        const QString path = m_dialogs.saveFile(parent, fileType(), m_previousFile);
        if (path.isEmpty())
            return;
        m_previousFile = path;
        writeSinglePage(path, puzzle, messages);
        written = path;
    });
    return written;
}

bool SinglePageCommand::warn(QWidget* parent, const QString& text)
{
    return m_dialogs.ask(parent, Dialogs::Kind::Warning, text, Dialogs::Buttons::OkCancel) == Dialogs::Answer::Ok;
}

} // namespace velmora
