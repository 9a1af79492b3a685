#pragma once

#include "core/puzzle/GridEditing.h"
#include "core/puzzle/LetterGrid.h"

#include <QFont>
#include <QRect>
#include <QStaticText>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace velmora {

class PuzzleDocument;

/* The letter grid control: draws the document's grid as the solver will see it (blocks dark, white squares white,
   the gaps of a free-form grid shaded, the author's shaded cells grey and circled cells with a circle, bars as thick
   lines on their edges, numbers in the corners (a puzzle's own where it has them), a rebus square's letters smaller
   so that they fit, the current word highlighted around the current cell) and takes the author's keys and clicks (a
   click on the edge between two squares of a blocked grid toggles its bar and the bar's partners). Its cells
   scale with its size. It has no in-place editor: every key pressed while it has the focus, and every text an input
   method commits, goes as a GridKeystroke to its key handler (the main window's CWGridKeyPress), whatever the grid's
   kind; the document applies the kind's rule. */
class LetterGridWidget : public QWidget {
    Q_OBJECT
public:
    // the cell and line of the 10 x 10 grid at its given size, 264 x 265
    static constexpr int CellSize = 24;
    static constexpr int LineWidth = 2;

    /* the smallest pitch (cell and line) at which the cells show their numbers */
    static constexpr int NumberedPitch = 14;

    explicit LetterGridWidget(PuzzleDocument& document, QWidget* parent = nullptr);

    const LetterGrid& grid() const;
    QString cellText(int col, int row) const { return grid().cell(col, row); }

    /* the current cell, as an item view names it */
    int currentRow() const;
    int currentColumn() const;
    void setCurrentCell(int row, int col);

    /* the cells the mouse selected: the current cell alone unless a range was dragged */
    QRect selectedCells() const;

    /* the rectangle of the cell (col, row) in the widget with the lines around it; its field inside the lines is
       rect.adjusted(LineWidth, LineWidth, -LineWidth, -LineWidth) */
    QRect cellRect(int col, int row) const;
    /* the cell at a point of the widget, or (-1, -1) */
    QPoint cellAt(const QPoint& point) const;
    /* the edge between two squares that a point is on (the line, or a few pixels either side of it, away from the
       corners) as a cell's Right or Bottom; nothing elsewhere and on the grid's outline */
    std::optional<std::pair<QPoint, Side>> edgeAt(const QPoint& point) const;

    QSize sizeHint() const override;

    /* takes a key pressed in the grid and returns whether the grid took it; a Tab it did not take moves the focus
       on, any other key goes on to the window */
    using KeyHandler = std::function<bool(const GridKeystroke&)>;
    /* the handler every key goes to; without one the grid takes no key */
    void setKeyHandler(KeyHandler handler);

    /* the slots to mark as dead ends (no word of the lists fits them), drawn in look::DeadEnd until set again */
    void setDeadEnds(const std::vector<Slot>& slots);
    const std::vector<Slot>& deadEnds() const { return m_deadEnds; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    /* the width of one cell with its line, in pixels */
    int pitch() const;
    /* hands keystroke to the key handler; returns whether the grid took it */
    bool takeKey(const GridKeystroke& keystroke);

    /* the fonts and laid-out texts of cells step pixels wide, made again when the cells' size changed (unless it is
       the size before) */
    void prepareTexts(int step);
    const QStaticText& numberText(int number);

    PuzzleDocument& m_document;
    KeyHandler m_keyHandler;
    QPoint m_anchor {-1, -1}; // where a drag of the mouse began
    QRect m_selection;
    std::vector<Slot> m_deadEnds;
    /* the fonts and laid-out texts of cells of one size */
    struct CellTexts {
        int step = 0;
        int letterTop = 0; // the letters' text below the top of a cell's field, clear of its number
        int numberBottom = 0; // the room below the numbers' digits begins so far below the top of a field
        QFont letterFont;
        QFont numberFont;
        std::array<QStaticText, 26> letters;
        std::vector<QStaticText> numbers; // number i + 1 at i
    };
    // those of the cells' size now, and of the size before (a window maximised and restored goes back to it)
    CellTexts m_texts;
    CellTexts m_earlierTexts;
};

} // namespace velmora
