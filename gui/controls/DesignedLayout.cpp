/*
 * Lays out widgets from rectangles drawn for one designed size, moving each edge by its own share
 * of the space beyond that size. Extra height is shared out directly, while extra width is first
 * split between one growing widget, up to what it can use at its new height, and the rest. Every
 * pass starts again from the designed rectangles, so rounding never builds up over repeated
 * resizes.
 */
#include "gui/controls/DesignedLayout.h"

#include <QWidget>
#include <QWidgetItem>

#include <algorithm>
#include <cmath>

namespace velmora {

DesignedLayout::DesignedLayout(QSize designed, QWidget* parent)
    : QLayout(parent)
    , m_designed(designed)
{
    setContentsMargins(0, 0, 0, 0);
    setSizeConstraint(QLayout::SetDefaultConstraint);
}

// The layout owns its items but not their widgets: deleting a QWidgetItem leaves its widget alive.
DesignedLayout::~DesignedLayout()
{
    for (const Entry& entry : m_entries)
        delete entry.item;
}

// Adding a widget again replaces its place instead of making a second entry.
void DesignedLayout::addWidget(QWidget* widget, const Place& place)
{
    for (Entry& entry : m_entries) {
        if (entry.item->widget() == widget) {
            entry.place = place;
            invalidate();
            return;
        }
    }
    addChildWidget(widget);
    m_entries.push_back({new QWidgetItem(widget), place});
    invalidate();
}

void DesignedLayout::removeWidget(QWidget* widget)
{
    const auto at = std::find_if(
        m_entries.begin(), m_entries.end(), [widget](const Entry& entry) { return entry.item->widget() == widget; });
    if (at == m_entries.end())
        return;
    delete at->item;
    m_entries.erase(at);
    invalidate();
}

// Without a usable function, or while the widget has no entry, gridShare gives 0 and all extra
// width counts as rest.
void DesignedLayout::setGrowing(QWidget* widget, UsableWidth usable)
{
    m_growing = widget;
    m_usable = std::move(usable);
    invalidate();
}

void DesignedLayout::addItem(QLayoutItem* item)
{
    // an item added without a place stays at its designed place, the whole area's top left corner
    m_entries.push_back({item, {}});
}

QLayoutItem* DesignedLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? m_entries[static_cast<std::size_t>(index)].item : nullptr;
}

// Ownership of the item passes to the caller, so it is not deleted here.
QLayoutItem* DesignedLayout::takeAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem* item = m_entries[static_cast<std::size_t>(index)].item;
    m_entries.erase(m_entries.begin() + index);
    return item;
}

int DesignedLayout::count() const
{
    return static_cast<int>(m_entries.size());
}

QSize DesignedLayout::sizeHint() const
{
    return m_designed;
}

QSize DesignedLayout::minimumSize() const
{
    return m_designed;
}

const DesignedLayout::Entry* DesignedLayout::find(const QWidget* widget) const
{
    for (const Entry& entry : m_entries) {
        if (entry.item->widget() == widget)
            return &entry;
    }
    return nullptr;
}

// With a designed 400 x 400, 100 extra height all taken by the bottom edge, and m_usable(500) =
// 500, the grid wants 100 more: of 150 extra it gets 100, of 60 only 60. The clamp needs wider to
// be at least 0, which placeAt ensures.
int DesignedLayout::gridShare(int wider, int taller) const
{
    const Entry* grid = find(m_growing);
    if (!grid || !m_usable)
        return 0;
    const Place& place = grid->place;
    const int height
        = place.designed.height() + static_cast<int>(std::lround((place.rule.bottom - place.rule.top) * taller));
    return std::clamp(m_usable(height) - place.designed.width(), 0, wider);
}

QRect DesignedLayout::placeAt(const QWidget* widget, QSize size) const
{
    const Entry* entry = find(widget);
    if (!entry)
        return {};
    const int wider = std::max(0, size.width() - m_designed.width());
    const int taller = std::max(0, size.height() - m_designed.height());
    const int grid = gridShare(wider, taller);
    const int rest = wider - grid;
    const Place& place = entry->place;
    // With 60 for the grid and 40 for the rest, an edge with ofGrid 1 and ofRest 0.5 moves 60 + 20
    // = 80.
    const auto x = [grid, rest](int at, const XEdge& edge) {
        return at + static_cast<int>(std::lround(edge.ofGrid * grid + edge.ofRest * rest));
    };
    const auto y = [taller](int at, double share) { return at + static_cast<int>(std::lround(share * taller)); };
    const QRect& designed = place.designed;
    // right and bottom edges as the first pixel past the rectangle, so that a rectangle keeps its size when both of
    // its edges move alike
    const int left = x(designed.left(), place.rule.left);
    const int right = x(designed.left() + designed.width(), place.rule.right);
    const int top = y(designed.top(), place.rule.top);
    const int bottom = y(designed.top() + designed.height(), place.rule.bottom);
    return {left, top, right - left, bottom - top};
}

void DesignedLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    for (const Entry& entry : m_entries) {
        // placeAt measures from the layout's own corner, hence the shift; items without a widget
        // are passed over.
        if (QWidget* widget = entry.item->widget())
            widget->setGeometry(placeAt(widget, rect.size()).translated(rect.topLeft()));
    }
}

} // namespace velmora
