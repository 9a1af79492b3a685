#include "gui/shell/Velmora.h"

#include <QEventLoop>
#include <QTimer>

namespace velmora {

Velmora::SplashShown::SplashShown(TfrmSplash& splash, SplashShows shows)
{
    if (shows != SplashShows::AtOnce)
        return;
    splash.setWindowModality(Qt::ApplicationModal);
    splash.show();
    // on the screen and painted before the windows after it are made (the author's input waits), or after at most
    // a fifth of a second where the window system is slow to show it
    if (!splash.isPainted()) {
        QEventLoop painted;
        QObject::connect(&splash, &TfrmSplash::firstPainted, &painted, &QEventLoop::quit);
        QTimer::singleShot(200, &painted, &QEventLoop::quit);
        painted.exec(QEventLoop::ExcludeUserInputEvents);
    }
}

Velmora::Velmora(Dialogs& dialogs, PrintDialogs& printDialogs, const SettingsFiles& settings, UserOptions options,
    SplashShows splashShows)
    : m_splashShown(frmSplash, splashShows)
    , frmAddClues(document)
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
