#include "gui/shell/SolverMessages.h"

#include "gui/Look.h"
#include "gui/Named.h"

#include <QBoxLayout>
#include <QLabel>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace velmora {

SolverMessagesDock::SolverMessagesDock(QWidget* parent)
    : QDockWidget(tr("Solver Messages"), parent)
{
    setFeatures(QDockWidget::NoDockWidgetFeatures);
    btnSolverMessages = named(new QToolButton(this), u"btnSolverMessages"_s);
    btnSolverMessages->setText(tr("Solver Messages"));
    btnSolverMessages->setToolTip(tr("Show or hide the messages the solver's pages show"));
    btnSolverMessages->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btnSolverMessages->setAutoRaise(true);
    btnSolverMessages->setFont(look::arial(13, true));
    btnSolverMessages->setArrowType(Qt::DownArrow);
    btnSolverMessages->setFocusPolicy(Qt::TabFocus);
    setTitleBarWidget(btnSolverMessages);
    connect(btnSolverMessages, &QToolButton::clicked, this, [this] {
        setCollapsed(!m_collapsed);
        Q_EMIT collapsedChanged(m_collapsed);
    });

    m_box = new QWidget(this);
    m_layout = new QVBoxLayout(m_box);
    m_layout->setContentsMargins(8, 0, 8, 8);
    m_layout->setSpacing(4);
    setWidget(m_box);
}

void SolverMessagesDock::take(const std::vector<QWidget*>& controls)
{
    for (QWidget* control : controls) {
        control->setParent(m_box);
        // a label keeps its height; the boxes share the rest, the welcome message's the larger
        const bool label = qobject_cast<QLabel*>(control) != nullptr;
        if (!label) {
            // the boxes ask for no more than three lines, so that the clue lists and the suggestions above have the
            // height; they take what the author gives the panel
            control->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
            control->setMinimumHeight(control->fontMetrics().lineSpacing() * 3 + 8);
        }
        m_layout->addWidget(control, label ? 0 : (m_layout->count() == 1 ? 3 : 2));
        control->show();
    }
}

void SolverMessagesDock::setCollapsed(bool collapsed)
{
    m_collapsed = collapsed;
    btnSolverMessages->setArrowType(collapsed ? Qt::RightArrow : Qt::DownArrow);
    m_box->setVisible(!collapsed);
    // collapsed, the panel is its title alone and the panels above it take the height
    setMaximumHeight(collapsed ? btnSolverMessages->sizeHint().height() : QWIDGETSIZE_MAX);
}

} // namespace velmora
