#pragma once

#include <QDockWidget>

#include <vector>

class QToolButton;
class QVBoxLayout;

namespace velmora {

/* "Solver Messages": the main window's three messages with their labels, as a panel at the right of a grid with
   blocks, where the grid wants the room. Its title is a button that collapses the panel to that title and opens it
   again; the controls are the window's own, moved in unchanged. */
class SolverMessagesDock : public QDockWidget {
    Q_OBJECT
public:
    explicit SolverMessagesDock(QWidget* parent = nullptr);

    /* moves controls into the panel, in their order, each box taking a share of the height */
    void take(const std::vector<QWidget*>& controls);

    bool isCollapsed() const { return m_collapsed; }
    void setCollapsed(bool collapsed);

Q_SIGNALS:
    /* the author collapsed or opened the panel */
    void collapsedChanged(bool collapsed);

private:
    QToolButton* btnSolverMessages = nullptr; // the title: "Solver Messages"
    QWidget* m_box = nullptr;
    QVBoxLayout* m_layout = nullptr;
    bool m_collapsed = false;
};

} // namespace velmora
