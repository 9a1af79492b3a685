// The main window's client area in its designed layout, the Solver Messages panel of a grid with blocks, and the
// panels' sizes kept in the author's options.
#include "gui/shell/Crossword.h"

#include "gui/Named.h"
#include "gui/WindowPlacement.h"
#include "gui/controls/DesignedLayout.h"
#include "gui/controls/MessageEdit.h"
#include "gui/puzzle/CluePanel.h"
#include "gui/puzzle/LetterGridWidget.h"
#include "gui/shell/SolverMessages.h"

#include <QDockWidget>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
using Place = DesignedLayout::Place;
using XEdge = DesignedLayout::XEdge;

// how an edge follows the extra width: not at all, by the grid's share, by all of it, by half of all of it
constexpr XEdge Stays {0, 0};
constexpr XEdge ByGrid {1, 0};
constexpr XEdge ByAll {1, 1};
constexpr XEdge ByHalf {0.5, 0.5};

// The client area as the window was designed, the free-form 10 x 10 grid beside the three messages. The extra
// height goes to the grid and to the messages (the welcome message half of it); the foot keeps its controls.
constexpr Place TitlePlace {{109, 16, 336, 33}, {ByHalf, ByHalf, 0, 0}};
constexpr Place GridPlace {{17, 60, 264, 265}, {Stays, ByGrid, 0, 1}};
constexpr Place MessagePlaces[] = {
    {{296, 56, 237, 25}, {ByGrid, ByAll, 0, 0}}, // lblWelcome
    {{296, 80, 241, 73}, {ByGrid, ByAll, 0, 0.5}}, // mmoIntro
    {{296, 160, 237, 25}, {ByGrid, ByAll, 0.5, 0.5}}, // lblWrong
    {{296, 188, 241, 53}, {ByGrid, ByAll, 0.5, 0.75}}, // mmoIncorrect
    {{296, 248, 237, 25}, {ByGrid, ByAll, 0.75, 0.75}}, // Label1
    {{296, 276, 241, 49}, {ByGrid, ByAll, 0.75, 1}}, // mmoCorrect
};
// the four buttons keep their size, spread over the width as they are over the designed one
constexpr Place ButtonPlaces[] = {
    {{11, 343, 128, 37}, {Stays, Stays, 1, 1}},
    {{146, 343, 128, 37}, {{1.0 / 3, 1.0 / 3}, {1.0 / 3, 1.0 / 3}, 1, 1}},
    {{280, 343, 129, 37}, {{2.0 / 3, 2.0 / 3}, {2.0 / 3, 2.0 / 3}, 1, 1}},
    {{415, 343, 128, 37}, {ByAll, ByAll, 1, 1}},
};
constexpr Place CopyrightPlace {{29, 396, 497, 25}, {ByHalf, ByHalf, 1, 1}};
// A grid with blocks: the messages are in their panel, and the grid has their room as well.
constexpr Place BlockedGridPlace {{17, 60, 520, 265}, {Stays, ByAll, 0, 1}};

// the pitch of the 10 x 10 grid's cells at the designed size; a larger grid's cells are given as much
constexpr int DesignedPitch = (265 - LetterGridWidget::LineWidth) / 10;

// the author's options of the panels
constexpr auto PanelsWidthOption = u"panelsWidth";
constexpr auto MessagesCollapsedOption = u"solverMessagesCollapsed";
// the panels' width before the author chose one
constexpr int DefaultPanelsWidth = 300;

/* calls resized whenever a watched widget was resized */
class ResizeWatcher : public QObject {
public:
    ResizeWatcher(std::function<void()> resized, QObject* parent)
        : QObject(parent)
        , m_resized(std::move(resized))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            m_resized();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_resized;
};
} // namespace

void TfrmCrossword::createClientLayout()
{
    m_clientLayout = new DesignedLayout(DesignedSize, clientArea);
    m_clientLayout->addWidget(lblCrossword, TitlePlace);
    m_clientLayout->addWidget(CWGrid, GridPlace);
    for (std::size_t i = 0; i < std::size(ButtonPlaces); ++i)
        m_clientLayout->addWidget(commandButtons()[i], ButtonPlaces[i]);
    m_clientLayout->addWidget(lblCopyright, CopyrightPlace);
    // the grid takes the width its cells can use at the height it has
    m_clientLayout->setGrowing(CWGrid, [this](int height) {
        const LetterGrid& grid = m_document.grid();
        const int pitch = (height - LetterGridWidget::LineWidth) / grid.height();
        return grid.width() * pitch + LetterGridWidget::LineWidth;
    });
}

void TfrmCrossword::createMessagesPanel()
{
    dckMessages = named(new SolverMessagesDock(this), u"dckMessages"_s);
    dckMessages->hide();
    dckMessages->setCollapsed(m_options.value(MessagesCollapsedOption).toBool(false));
    connect(dckMessages, &SolverMessagesDock::collapsedChanged, this,
        [this](bool collapsed) { m_options.setValue(MessagesCollapsedOption, collapsed); });
    addDockWidget(Qt::RightDockWidgetArea, dckMessages);
    arrangeForKind();

    // a panel's width is kept once the author has let go of its edge, not at every pixel of a drag
    m_panelsSave = new QTimer(this);
    m_panelsSave->setSingleShot(true);
    m_panelsSave->setInterval(500);
    connect(m_panelsSave, &QTimer::timeout, this, &TfrmCrossword::savePanels);
    m_panelsWatcher = new ResizeWatcher([this] { m_panelsSave->start(); }, this);
    dckMessages->installEventFilter(m_panelsWatcher);
}

void TfrmCrossword::watchPanel(QDockWidget* dock)
{
    dock->installEventFilter(m_panelsWatcher);
}

std::array<QPushButton*, 4> TfrmCrossword::commandButtons() const
{
    return {btnAddClues, BitBtn1, btnInfo, btnQuit};
}

std::vector<QWidget*> TfrmCrossword::messageControls() const
{
    return {lblWelcome, mmoIntro, lblWrong, mmoIncorrect, Label1, mmoCorrect};
}

void TfrmCrossword::arrangeForKind()
{
    const bool inPanel = m_document.grid().isBlocked();
    if (m_messagesInPanel == inPanel)
        return;
    m_messagesInPanel = inPanel;
    const std::vector<QWidget*> messages = messageControls();
    if (inPanel) {
        for (QWidget* control : messages)
            m_clientLayout->removeWidget(control);
        dckMessages->take(messages);
        m_clientLayout->addWidget(CWGrid, BlockedGridPlace);
    } else {
        for (std::size_t i = 0; i < messages.size(); ++i) {
            messages[i]->setParent(clientArea);
            messages[i]->setMinimumSize(0, 0); // the panel's; the designed places hold here
            m_clientLayout->addWidget(messages[i], MessagePlaces[i]);
            messages[i]->show();
        }
        m_clientLayout->addWidget(CWGrid, GridPlace);
    }
    dckMessages->setVisible(inPanel);
    // a control that changed its parent went to the end of the focus chain: the designed order again
    QWidget* order[] = {CWGrid, mmoIntro, mmoIncorrect, mmoCorrect, btnAddClues, BitBtn1, btnInfo, btnQuit};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

std::vector<QDockWidget*> TfrmCrossword::rightPanels() const
{
    std::vector<QDockWidget*> panels;
    for (QDockWidget* dock : findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly)) {
        if (dockWidgetArea(dock) == Qt::RightDockWidgetArea && !dock->isHidden())
            panels.push_back(dock);
    }
    return panels;
}

void TfrmCrossword::restorePanels()
{
    m_panelsRestored = true;
    const std::vector<QDockWidget*> panels = rightPanels();
    if (panels.empty())
        return;
    resizeDocks({panels.front()}, {m_options.value(PanelsWidthOption).toInt(DefaultPanelsWidth)}, Qt::Horizontal);
    // the clue lists the larger share of the height, the suggestions and the messages (unless collapsed) the rest
    QList<QDockWidget*> shared;
    QList<int> shares;
    for (QDockWidget* dock : panels) {
        if (dock == dckMessages && dckMessages->isCollapsed())
            continue;
        shared.append(dock);
        shares.append(dock->objectName() == u"dckClues"_s ? 500 : 300);
    }
    resizeDocks(shared, shares, Qt::Vertical);
}

void TfrmCrossword::savePanels()
{
    // before the window showed, or while it shows no panel, the panels have no size of the author's
    if (!m_panelsRestored || !isVisible())
        return;
    const std::vector<QDockWidget*> panels = rightPanels();
    if (!panels.empty() && m_options.value(PanelsWidthOption).toInt(DefaultPanelsWidth) != panels.front()->width())
        m_options.setValue(PanelsWidthOption, panels.front()->width());
}

void TfrmCrossword::fitGrid()
{
    arrangeForKind();
    // The window grows (never shrinks) until the grid's cells are as large as those of the 10 x 10 grid at the
    // designed size; for a grid with blocks, where the panels beside it want the room too, until it takes most of
    // the screen's height. The grid takes the room first; the screen bounds it.
    if (isMaximized() || isFullScreen())
        return;
    layout()->activate();
    const QRect available = screen() ? screen()->availableGeometry() : QRect();
    const QSize frame = frameGeometry().size() - size();
    const LetterGrid& grid = m_document.grid();
    const QRect designed = m_clientLayout->placeAt(CWGrid, DesignedSize);
    const QSize client = clientArea->size();
    int clientHeight = std::max(client.height(),
        DesignedSize.height() + grid.height() * DesignedPitch + LetterGridWidget::LineWidth - designed.height());
    if (grid.isBlocked() && available.isValid())
        clientHeight
            = std::max(clientHeight, client.height() + available.height() * 17 / 20 - frame.height() - height());
    const int gridHeight = designed.height() + clientHeight - DesignedSize.height();
    const int pitch = std::max(DesignedPitch, (gridHeight - LetterGridWidget::LineWidth) / grid.height());
    const int clientWidth = std::max(
        client.width(), DesignedSize.width() + grid.width() * pitch + LetterGridWidget::LineWidth - designed.width());
    QSize size = this->size() + QSize(clientWidth - client.width(), clientHeight - client.height());
    // and the panels at the right their width beside it
    if (const std::vector<QDockWidget*> panels = rightPanels(); !panels.empty()) {
        const int panelsWidth = m_options.value(PanelsWidthOption).toInt(DefaultPanelsWidth);
        size.setWidth(std::max(
            size.width(), clientWidth + panelsWidth + style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent)));
    }
    // as far as the screen has room, but never smaller than it is (a window the author made larger than the screen)
    if (available.isValid())
        size = size.boundedTo(available.size() - frame).expandedTo(this->size());
    if (size == this->size())
        return;
    resize(size);
    if (isVisible())
        centreOnScreen(this);
}

void TfrmCrossword::fitGridAndPanels()
{
    fitGrid();
    // once the panels shown for the puzzle's kind have their place in the window
    if (isVisible())
        QTimer::singleShot(0, this, &TfrmCrossword::restorePanels);
}

} // namespace velmora
