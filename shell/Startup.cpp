/*
 * Links the finished windows by pointer, since the main window is constructed before the other
 * two.
 */
#include "shell/Startup.h"

namespace velmora {

Velmora::Velmora(Dialogs& dialogs, const SettingsFiles& settings) : frmCrossword(dialogs, settings)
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
