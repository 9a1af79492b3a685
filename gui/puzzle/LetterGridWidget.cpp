#include "gui/puzzle/LetterGridWidget.h"

#include "gui/Look.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
// Active-caption blue of the classic desktop: the current cell's background.
constexpr QColor SelectionBackground = look::Navy;

/* Paints a cell as a 24 x 24 field with 2-pixel lines at its left and top, its letter centred
   horizontally, 2 pixels below the top. The widget draws the lines along the right and bottom edge. */
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect cell = option.rect.adjusted(LetterGridWidget::LineWidth, LetterGridWidget::LineWidth, 0, 0);
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        painter->save();
        painter->fillRect(option.rect, option.palette.color(QPalette::Mid));
        painter->fillRect(cell, selected ? SelectionBackground : option.palette.color(QPalette::Base));
        painter->setPen(selected ? QColor(Qt::white) : QColor(Qt::black));
        painter->setFont(option.font);
        painter->drawText(cell.adjusted(0, 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop, index.data().toString());
        painter->restore();
    }
};
} // namespace

LetterGridWidget::LetterGridWidget(QWidget* parent)
    : QTableWidget(LetterGrid::Size, LetterGrid::Size, parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultSectionSize(CellSize + LineWidth);
    verticalHeader()->setDefaultSectionSize(CellSize + LineWidth);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setTabKeyNavigation(false);
    setAutoScroll(false);
    setItemDelegate(new CellDelegate(this));
    setAttribute(Qt::WA_InputMethodEnabled);

    setFont(look::arial(13));

    for (int row = 0; row < LetterGrid::Size; ++row) {
        for (int col = 0; col < LetterGrid::Size; ++col) {
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            setItem(row, col, item);
        }
    }
    setCurrentCell(0, 0);
}

void LetterGridWidget::paintEvent(QPaintEvent* event)
{
    QTableWidget::paintEvent(event);
    // The closing lines along the right and bottom edge of the last column and row.
    const int edge = LetterGrid::Size * (CellSize + LineWidth);
    QPainter painter(viewport());
    const QColor line = palette().color(QPalette::Mid);
    painter.fillRect(edge, 0, LineWidth, edge + LineWidth, line);
    painter.fillRect(0, edge, edge + LineWidth, LineWidth, line);
}

LetterGrid LetterGridWidget::grid() const
{
    LetterGrid result;
    for (int row = 0; row < LetterGrid::Size; ++row) {
        for (int col = 0; col < LetterGrid::Size; ++col)
            result.setCell(col, row, cellText(col, row));
    }
    return result;
}

void LetterGridWidget::setGrid(const LetterGrid& grid)
{
    for (int row = 0; row < LetterGrid::Size; ++row) {
        for (int col = 0; col < LetterGrid::Size; ++col)
            setCellText(col, row, grid.cell(col, row));
    }
}

QString LetterGridWidget::cellText(int col, int row) const
{
    const QTableWidgetItem* cell = item(row, col);
    return cell ? cell->text() : QString();
}

void LetterGridWidget::setCellText(int col, int row, const QString& text)
{
    if (QTableWidgetItem* cell = item(row, col))
        cell->setText(text);
}

// The item view takes input-method text only where a cell can be edited in place. Every cell of the grid takes
// typed letters, though none is edited in place, so the grid keeps accepting it wherever the current cell goes.
void LetterGridWidget::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableWidget::currentChanged(current, previous);
    setAttribute(Qt::WA_InputMethodEnabled);
}

void LetterGridWidget::focusInEvent(QFocusEvent* event)
{
    QTableWidget::focusInEvent(event);
    setAttribute(Qt::WA_InputMethodEnabled);
}

void LetterGridWidget::keyPressEvent(QKeyEvent* event)
{
    // Decide by key first: X11 gives Delete the text "\x7f", yet Delete produces no character here,
    // while Backspace, Enter and Escape do even when the event carries no text.
    switch (event->key()) {
    case Qt::Key_Delete:
        event->accept();
        return;
    case Qt::Key_Backspace:
        typeText(u"\b"_s);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        typeText(u"\r"_s);
        return;
    case Qt::Key_Escape:
        typeText(u"\x1b"_s);
        return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        event->ignore();
        return;
    default:
        break;
    }
    if (event->text().isEmpty()) {
        QTableWidget::keyPressEvent(event); // arrows and other navigation keys move the current cell
        return;
    }
    typeText(event->text());
}

void LetterGridWidget::inputMethodEvent(QInputMethodEvent* event)
{
    typeText(event->commitString());
    event->accept();
}

QVariant LetterGridWidget::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImEnabled)
        return true;
    return QTableWidget::inputMethodQuery(query);
}

void LetterGridWidget::typeText(const QString& text)
{
    for (QChar ch : text)
        Q_EMIT characterTyped(ch);
}

} // namespace velmora
