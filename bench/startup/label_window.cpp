// The second floor of scripts/startup-bench.sh: a window with one label, so that fonts are loaded as by any window
// with text; ended by the start-up probe at its first paint.
#include "gui/StartupProbe.h"

#include <QApplication>
#include <QLabel>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    velmora::StartupProbe::installIfAsked(app);
    QLabel window(u"Velmora Crossword Maker"_s);
    window.resize(240, 162);
    window.show();
    return QApplication::exec();
}
