/*
 * Sets up QApplication before any widget exists, then builds the windows and enters the main event
 * loop.
 */
#include "resources/Pictures.h"
#include "shell/Dialogs.h"
#include "shell/Settings.h"
#include "shell/Startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(velmora::applicationTitle());
    QApplication::setWindowIcon(velmora::applicationIcon());

    // Must outlive program, whose main window keeps a reference to it.
    velmora::QtDialogs dialogs;
    velmora::Velmora program(dialogs, velmora::settingsPathFor(QCoreApplication::applicationDirPath()));
    program.start();
    return QApplication::exec();
}
