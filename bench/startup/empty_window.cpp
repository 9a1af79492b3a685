// The floor of scripts/startup-bench.sh: an empty top-level window, ended by the start-up probe at its first paint.
#include "gui/StartupProbe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    velmora::StartupProbe::installIfAsked(app);
    QWidget window;
    window.resize(240, 162);
    window.show();
    return QApplication::exec();
}
