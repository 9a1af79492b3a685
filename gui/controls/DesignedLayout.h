#pragma once

#include <QLayout>
#include <QRect>

#include <functional>
#include <vector>

namespace velmora {

/* A layout drawn at one size: each control has its rectangle at the designed size and a rule for how its edges move
   when the area is larger, both data given by the window. The room beyond the designed size is shared out so: all the
   extra height as each rule says; of the extra width, first what the growing control (the letter grid) can use at
   the height it then has ("the grid's"), then the rest. An edge moves by its fractions of those. The layout is never
   smaller than the designed size. */
class DesignedLayout : public QLayout {
public:
    /* how far one vertical edge (left or right) moves: a fraction of the grid's extra width plus a fraction of the
       rest of the extra width */
    struct XEdge {
        double ofGrid = 0;
        double ofRest = 0;
    };
    /* how a control's rectangle follows the room: its left and right edges; its top and bottom move by a fraction of
       the extra height */
    struct Rule {
        XEdge left;
        XEdge right;
        double top = 0;
        double bottom = 0;
    };
    /* a control's place: its rectangle at the designed size and its rule */
    struct Place {
        QRect designed;
        Rule rule;
    };
    /* the width the growing control can use at a height (for the grid: as wide as its cells at that height) */
    using UsableWidth = std::function<int(int height)>;

    DesignedLayout(QSize designed, QWidget* parent);
    ~DesignedLayout() override;

    /* puts widget (a child of the layout's widget) at place; a widget already in the layout moves to it */
    void addWidget(QWidget* widget, const Place& place);
    /* takes widget out of the layout (it stays where it is, and the caller may give it another parent) */
    void removeWidget(QWidget* widget);
    /* the control that takes the width first, and how much it can use */
    void setGrowing(QWidget* widget, UsableWidth usable);

    /* the rectangle widget would have in an area of size (its designed one at the designed size) */
    QRect placeAt(const QWidget* widget, QSize size) const;

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Entry {
        QLayoutItem* item = nullptr;
        Place place;
    };
    /* the grid's share of extra width wider at extra height taller */
    int gridShare(int wider, int taller) const;
    const Entry* find(const QWidget* widget) const;

    QSize m_designed;
    std::vector<Entry> m_entries;
    QWidget* m_growing = nullptr;
    UsableWidth m_usable;
};

} // namespace velmora
