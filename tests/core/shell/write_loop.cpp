// Saves the settings file or exports the pages again and again until it is killed, alternating between two
// versions, so that a test can kill it at any moment of a save.
//
//   write_loop settings PATH   saves the messages of version 0, 1, 0, ... to the settings file PATH
//   write_loop export ROOT     exports the puzzle of version 0, 1, 0, ... to the root page ROOT
//
// Writes "ready" on stdout before the first save. The versions are those of writeLoopVersion in WriteLoop.h.
#include "WriteLoop.h"

#include "core/Error.h"
#include "core/shell/Settings.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3 || (args[1] != u"settings" && args[1] != u"export")) {
        QTextStream(stderr) << "usage: write_loop settings PATH | write_loop export ROOT\n";
        return 2;
    }
    const bool settings = args[1] == u"settings";
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    try {
        for (int i = 0;; i = 1 - i) {
            if (settings)
                velmora::saveMessages(args[2], writeLoopMessages(i));
            else
                velmora::exportToWeb(writeLoopPuzzle(i), args[2]);
        }
    } catch (const velmora::Error& error) {
        QTextStream(stderr) << "write_loop: " << error.message() << '\n';
        return 1;
    }
}
