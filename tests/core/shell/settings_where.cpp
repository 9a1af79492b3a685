// Prints where Velmora, started from this program's folder, reads and saves its settings: the read path and the
// write path, one a line.  With "save TEXT", first saves TEXT as the welcome message to the write path.
#include "core/Error.h"
#include "core/shell/Settings.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const velmora::SettingsFiles files = velmora::settingsFiles();
    try {
        if (args.size() == 3 && args[1] == u"save") {
            velmora::Messages messages = velmora::loadMessages(files.readPath);
            messages.Intro = args[2];
            velmora::saveMessages(files.writePath, messages);
        }
    } catch (const velmora::Error& error) {
        QTextStream(stderr) << error.message() << '\n';
        return 1;
    }
    QTextStream(stdout) << files.readPath << '\n' << files.writePath << '\n';
    return 0;
}
