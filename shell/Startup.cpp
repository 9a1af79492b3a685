#include "shell/Startup.h"

namespace velmora {

Velmora::Velmora(Dialogs& dialogs, const QString& settingsPath) : frmCrossword(dialogs, settingsPath)
{
    frmCrossword.setClueEditor(&frmAddClues);
    frmCrossword.setInfoDialog(&frmInfo);
}

void Velmora::start()
{
    frmSplash.exec();
    frmCrossword.show();
}

} // namespace velmora
