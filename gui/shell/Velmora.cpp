#include "gui/shell/Velmora.h"

namespace velmora {

Velmora::Velmora(Dialogs& dialogs, const SettingsFiles& settings)
    : frmCrossword(dialogs, settings, frmAddClues, frmInfo)
    , frmAddClues(frmCrossword.session())
{
}

void Velmora::start()
{
    frmSplash.exec();
    frmCrossword.show();
}

} // namespace velmora
