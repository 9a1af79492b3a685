#include "gui/webexport/ExportChecks.h"

#include "core/puzzle/GridAnalysis.h"
#include "gui/Dialogs.h"

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
bool askOkCancel(Dialogs& dialogs, QWidget* parent, const QString& text)
{
    return dialogs.ask(parent, Dialogs::Kind::Warning, text, Dialogs::Buttons::OkCancel) == Dialogs::Answer::Ok;
}
} // namespace

bool goOnAfterGridChange(Dialogs& dialogs, QWidget* parent)
{
    return askOkCancel(
        dialogs, parent, u"You have modified the grid since you entered the clues. Do you still want to continue?"_s);
}

bool goOnWithMissingClues(Dialogs& dialogs, QWidget* parent)
{
    return askOkCancel(dialogs, parent, u"You haven't entered all of the clues. Do you still want to continue?"_s);
}

bool gridHasLetters(Dialogs& dialogs, QWidget* parent, const LetterGrid& grid)
{
    if (!FindGridSize(grid).isEmpty())
        return true;
    dialogs.ask(parent, Dialogs::Kind::Warning,
        u"The grid holds no letters, so there is no crossword to export. Type the answers into the grid first."_s,
        Dialogs::Buttons::Ok);
    return false;
}

} // namespace velmora
