/*
 * Moves the keyboard focus round a list of panes that it knows only through their callbacks. The
 * two menu actions end in move(), which looks for the pane holding the focus, walks on from there
 * in the order of the addPane() calls and enters the first pane that is shown.
 */
#include "gui/shell/PaneCycle.h"

#include "gui/Named.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace velmora {

PaneCycle::PaneCycle(QWidget& window, QMenu& menu)
    : QObject(&window)
    , m_window(window)
{
    menu.addSeparator();
    actNextPane = named(menu.addAction(tr("Ne&xt Pane")), u"actNextPane"_s);
    actNextPane->setShortcut(QKeySequence(Qt::Key_F6));
    connect(actNextPane, &QAction::triggered, this, &PaneCycle::next);
    actPreviousPane = named(menu.addAction(tr("Pre&vious Pane")), u"actPreviousPane"_s);
    actPreviousPane->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6));
    connect(actPreviousPane, &QAction::triggered, this, &PaneCycle::previous);
}

void PaneCycle::addPane(Pane pane)
{
    m_panes.push_back(std::move(pane));
}

void PaneCycle::next()
{
    move(1);
}

void PaneCycle::previous()
{
    move(-1);
}

void PaneCycle::move(int step)
{
    const int count = static_cast<int>(m_panes.size());
    if (count == 0)
        return;
    // from the pane holding the focus; from none (a button, say) as from the first
    const QWidget* focus = QApplication::focusWidget();
    int from = 0;
    for (int i = 0; i < count; ++i) {
        if (focus && m_panes[static_cast<std::size_t>(i)].holds(focus))
            from = i;
    }
    // The last try, k equal to count, is the starting pane itself, so it is entered again when no
    // other is shown.
    for (int k = 1; k <= count; ++k) {
        // Adding count keeps the index from being negative: with three panes, from 0 and step -1,
        // the remainder is -1, which becomes 2, the last pane.
        const Pane& pane = m_panes[static_cast<std::size_t>(((from + step * k) % count + count) % count)];
        if (pane.shown()) {
            pane.enter();
            return;
        }
    }
}

} // namespace velmora
