#include "gui/puzzle/ClueListView.h"

#include "gui/puzzle/ClueListModel.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {
/* Paints a row as its view's layouts lay it out: the number in bold on the first line's baseline, the text after
   it. */
class ClueDelegate : public QStyledItemDelegate {
public:
    explicit ClueDelegate(ClueListView* view)
        : QStyledItemDelegate(view)
        , m_view(view)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        ClueLayouts& layouts = layoutsFor(option);
        painter->save();
        const QVariant background = index.data(Qt::BackgroundRole);
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette = option.palette;
        if (background.isValid()) {
            painter->fillRect(option.rect, background.value<QBrush>());
            context.palette.setColor(QPalette::Text, Qt::black);
        }
        if (option.state.testFlag(QStyle::State_HasFocus)) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            m_view->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, m_view);
        }
        qreal baseline = 0;
        const QTextDocument& text = layouts.document(index, m_view->textWidth(), &baseline);
        m_view->rowPainted(index, static_cast<int>(std::ceil(text.size().height())) + 2 * ClueListView::Margin);
        const QPoint origin = option.rect.topLeft() + QPoint(ClueListView::Margin, ClueListView::Margin);
        // only the lines in view are drawn: a long clue's row is far taller than the list
        const QRect shown = option.rect & m_view->viewport()->rect();
        context.clip = QRectF(shown.translated(-origin));
        painter->translate(origin);
        painter->setClipRect(QRect(QPoint(0, 0), option.rect.size()));
        QFont number = option.font;
        number.setBold(true);
        painter->setFont(number);
        painter->setPen(context.palette.color(QPalette::Text));
        painter->drawText(QPointF(0, baseline), index.data(ClueListModel::NumberRole).toString());
        text.documentLayout()->draw(painter, context);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int width = m_view->textWidth();
        const int height = layoutsFor(option).height(index, width) + 2 * ClueListView::Margin;
        m_view->rowMeasured(index, height);
        return {width + 2 * ClueListView::Margin, height};
    }

private:
    ClueLayouts& layoutsFor(const QStyleOptionViewItem& option) const
    {
        ClueLayouts& layouts = m_view->layouts();
        if (option.font != layouts.font())
            layouts.setFont(option.font);
        return layouts;
    }

    ClueListView* m_view;
};

/* returns whether a change of roles can change a row's height */
bool changesText(const QList<int>& roles)
{
    return roles.isEmpty() || std::any_of(roles.begin(), roles.end(), [](int role) {
        return role == Qt::DisplayRole || role == ClueListModel::NumberRole || role == ClueListModel::BodyRole;
    });
}

/* returns whether a change of roles changes what a row shows or what a screen reader reads of it */
bool changesLook(const QList<int>& roles)
{
    return changesText(roles) || roles.contains(Qt::BackgroundRole);
}
} // namespace

ClueListView::ClueListView(QWidget* parent)
    : QListView(parent)
    , m_layouts(font())
{
    setItemDelegate(new ClueDelegate(this));
    setResizeMode(QListView::Adjust);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

int ClueListView::textWidth() const
{
    return std::max(1, viewport()->width() - 2 * Margin);
}

void ClueListView::doItemsLayout()
{
    m_placingAnew = false;
    const int rows = model() ? model()->rowCount(rootIndex()) : 0;
    m_layouts.beginChanges();
    m_layouts.setRowCount(rows);
    m_placed.assign(static_cast<std::size_t>(rows), -1);
    m_placing = true;
    QListView::doItemsLayout();
    m_placing = false;
}

void ClueListView::rowMeasured(const QModelIndex& index, int height)
{
    if (m_placing && index.row() >= 0 && static_cast<std::size_t>(index.row()) < m_placed.size())
        m_placed[static_cast<std::size_t>(index.row())] = height;
}

int ClueListView::placedHeight(int row) const
{
    return row >= 0 && static_cast<std::size_t>(row) < m_placed.size() ? m_placed[static_cast<std::size_t>(row)] : -1;
}

void ClueListView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    // Qt's list places every row anew after any change; that is needed only when a row's height changed, or when
    // rows are to be placed anew anyway.
    if (!changesLook(roles))
        return;
    // a hidden list places its rows when it is shown
    bool placeAnew = m_placingAnew || !isVisible();
    if (changesText(roles) && model() && !placeAnew) {
        m_layouts.beginChanges();
        const int width = textWidth();
        for (int row = topLeft.row(); row <= bottomRight.row() && !placeAnew; ++row) {
            const QModelIndex index = model()->index(row, 0, rootIndex());
            const QRect place = visualRect(index);
            const int height = place.intersects(viewport()->rect()) ? m_layouts.layOut(index, width)
                                                                    : m_layouts.height(index, width);
            placeAnew = height + 2 * Margin != placedHeight(row);
        }
    }
    if (placeAnew) {
        QListView::dataChanged(topLeft, bottomRight, roles);
    } else {
        // past the list's own, which would place every row anew
        QAbstractItemView::dataChanged(topLeft, bottomRight, roles); // NOLINT(bugprone-parent-virtual-call)
    }
}

void ClueListView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    m_layouts.beginChanges();
    m_placingAnew = true;
    QListView::rowsInserted(parent, start, end);
}

void ClueListView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    m_layouts.beginChanges();
    m_placingAnew = true;
    QListView::rowsAboutToBeRemoved(parent, start, end);
}

void ClueListView::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    // Qt's list places its rows anew for a new height only; their heights follow the width
    if (event->size().width() != event->oldSize().width()) {
        m_placingAnew = true;
        scheduleDelayedItemsLayout();
    }
}

void ClueListView::paintEvent(QPaintEvent* event)
{
    // Placing the rows anew can bring others into view, estimated: until those in view are laid out as they are.
    bool placed = false;
    for (int pass = 0; pass < MaxPlacings && layOutRowsInView(); ++pass) {
        scheduleDelayedItemsLayout();
        executeDelayedItemsLayout();
        placed = true;
    }
    if (placed)
        viewport()->update();
    QListView::paintEvent(event);
}

void ClueListView::rowPainted(const QModelIndex& index, int height)
{
    // a row that came into view after the rows were placed: they are placed anew for the next paint
    if (height != placedHeight(index.row()))
        scheduleDelayedItemsLayout();
}

bool ClueListView::layOutRowsInView()
{
    if (!model())
        return false;
    const QModelIndex first = indexAt(QPoint(0, 0));
    if (!first.isValid())
        return false;
    const int width = textWidth();
    const int rows = model()->rowCount(rootIndex());
    bool differs = false;
    for (int row = first.row(); row < rows; ++row) {
        const QModelIndex index = model()->index(row, 0, rootIndex());
        const QRect place = visualRect(index);
        if (place.top() >= viewport()->height())
            break;
        differs = m_layouts.layOut(index, width) + 2 * Margin != placedHeight(row) || differs;
    }
    return differs;
}

} // namespace velmora
