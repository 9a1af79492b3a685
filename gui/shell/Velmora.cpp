#include "gui/shell/Velmora.h"

namespace velmora {

Velmora::Velmora(Dialogs& dialogs, PrintDialogs& printDialogs, const SettingsFiles& settings, UserOptions options)
    : frmCrossword(dialogs, printDialogs, settings, frmAddClues, frmInfo, nullptr, std::move(options))
    , frmAddClues(frmCrossword.document())
{
}

void Velmora::start(const QString& puzzlePath)
{
    frmSplash.exec();
    frmCrossword.show();
    if (!puzzlePath.isEmpty())
        frmCrossword.openFile(puzzlePath);
}

} // namespace velmora
