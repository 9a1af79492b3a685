#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdlib>

namespace velmora {

/* The switch scripts/startup-bench.sh times the start-up with: while the environment variable
   VELMORA_STARTUP_PROBE is set, the program ends (status 0, without cleaning up) as soon as the first window it
   shows has been painted; otherwise nothing changes. Header-only, so that the benchmark's floor programs use the
   same switch without linking the windows. */
class StartupProbe : public QObject {
public:
    /* watches app's events when the switch is set */
    static void installIfAsked(QCoreApplication& app)
    {
        if (qEnvironmentVariableIsSet("VELMORA_STARTUP_PROBE"))
            app.installEventFilter(new StartupProbe(&app));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_painted && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isWindow()) {
            m_painted = true;
            // after this paint and the window's flush to the screen, which follow in the same pass
            QMetaObject::invokeMethod(
                this, [] { std::_Exit(0); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    using QObject::QObject;

    bool m_painted = false;
};

} // namespace velmora
