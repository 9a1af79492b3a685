#include "gui/shell/Velmora.h"

namespace velmora {

Velmora::Velmora(Dialogs& dialogs, const SettingsFiles& settings)
    : frmCrossword(dialogs, settings, frmAddClues, frmInfo)
    , frmAddClues(frmCrossword.session())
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
