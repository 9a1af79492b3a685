#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace velmora {

/* The keyboard's way between the panes of a window: View > Next Pane (F6) and Previous Pane (Shift+F6) give the
   focus to the next or the previous pane that is shown, round and round, from the pane that holds the focus. */
class PaneCycle : public QObject {
    Q_OBJECT
public:
    struct Pane {
        std::function<bool()> shown;
        /* returns whether the widget (the focus) is part of the pane */
        std::function<bool(const QWidget*)> holds;
        /* gives the pane the focus */
        std::function<void()> enter;
    };

    /* adds the two commands to menu; window is the window they work in */
    PaneCycle(QWidget& window, QMenu& menu);

    /* the panes in their order */
    void addPane(Pane pane);

public Q_SLOTS:
    void next();
    void previous();

private:
    void move(int step);

    QWidget& m_window;
    std::vector<Pane> m_panes;
    QAction* actNextPane = nullptr;
    QAction* actPreviousPane = nullptr;
};

} // namespace velmora
