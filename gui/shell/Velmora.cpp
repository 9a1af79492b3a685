#include "gui/shell/Velmora.h"

namespace velmora {

Velmora::Velmora(Dialogs& dialogs, PrintDialogs& printDialogs, const SettingsFiles& settings, UserOptions options)
    : frmAddClues(document)
    , frmCrossword(dialogs, printDialogs, settings, document, frmAddClues, frmInfo, nullptr, std::move(options))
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
