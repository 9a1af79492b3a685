#pragma once

#include <QObject>
#include <QPoint>

class QAction;
class QMenu;
class QWidget;

namespace velmora {

class Dialogs;
class LetterGridWidget;
class PuzzleDocument;

/* The grid's commands besides typing. Edit > Cut, Copy and Paste (actCut, actCopy, actPaste) take the cells
   selected in the grid, or the current word when no range is, as text (GridText.h: "." a block, a space a square
   without a letter) on the clipboard, so that they paste into other programs too; Cut empties the letters and keeps
   the blocks; Paste puts the clipboard's text from the selection's first cell, or along the current word from the
   current cell, stopping at the grid's edge or the word's end. Each is one undo step. While a text box has the focus,
   the three act on that box. Grid > Block (actBlock) toggles the block of the current square with its partners under
   the symmetry (blocked grids only). A right click on a square (or the menu key in the grid) opens the square's menu
   (cellMenu): Block, in a grid with bars the bars on its right and below it, and the window's Circle and Shade. */
class GridCommands : public QObject {
    Q_OBJECT
public:
    /* adds Cut, Copy and Paste to editMenu, Block to gridMenu, and the square's menu to grid; circle and shade are
       the window's Grid > Circle and Shade, which act on the grid's selection */
    GridCommands(Dialogs& dialogs, PuzzleDocument& document, LetterGridWidget& grid, QMenu& editMenu, QMenu& gridMenu,
        QAction& circle, QAction& shade);

public Q_SLOTS:
    void cut();
    void copy();
    void paste();
    /* Grid > Block: the current square */
    void toggleBlock();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /* the menu of the square at cell, opened at the global point at */
    void showCellMenu(const QPoint& cell, const QPoint& at);
    /* Grid > Block's state after the grid or the cursor changed */
    void updateBlockCommand();
    /* the clipboard's text, for the grid */
    QString clipboardText() const;

    QAction* actCut = nullptr;
    QAction* actCopy = nullptr;
    QAction* actPaste = nullptr;
    QAction* actBlock = nullptr;
    QAction& m_circle;
    QAction& m_shade;

    Dialogs& m_dialogs;
    PuzzleDocument& m_document;
    LetterGridWidget& m_grid;
};

} // namespace velmora
