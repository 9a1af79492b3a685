#pragma once

#include "gui/puzzle/ClueLayouts.h"

#include <QListView>

#include <vector>

namespace velmora {

/* A list of clues (a ClueListModel), each row its number in bold and its text's mark-up drawn as the pages show
   it, wrapped to the list's width. The rows' layouts are kept (ClueLayouts): a change lays out again only the rows
   that changed, and only where their height may have changed does the list place its rows anew; at a new width the
   rows are estimated, and each is laid out when it comes into view, the list placing its rows anew before it is
   painted when one of them differs from its estimate. */
class ClueListView : public QListView {
    Q_OBJECT
public:
    /* the room around a row's text, in pixels */
    static constexpr int Margin = 3;

    explicit ClueListView(QWidget* parent = nullptr);

    ClueLayouts& layouts() { return m_layouts; }
    /* the width a row's text wraps to */
    int textWidth() const;

    void doItemsLayout() override;
    /* the delegate measured a row: height, its margins included; while the rows are placed, that is its place's */
    void rowMeasured(const QModelIndex& index, int height);
    /* a row was painted, its text laid out height tall with its margins: when its place is not as tall, the rows
       are placed anew */
    void rowPainted(const QModelIndex& index, int height);

protected:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // how often the rows are placed anew before a paint, at most
    static constexpr int MaxPlacings = 8;

    /* lays out the rows in view; returns whether the height of one of them differs from its place's */
    bool layOutRowsInView();
    /* the height of the row's place, its margins included, as the rows were last placed; -1 for none */
    int placedHeight(int row) const;

    ClueLayouts m_layouts;
    // rows came or went, or the width changed: every row is placed anew before the list is next painted
    bool m_placingAnew = false;
    // the rows are being placed, and the height each was given
    bool m_placing = false;
    std::vector<int> m_placed;
};

} // namespace velmora
