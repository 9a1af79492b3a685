/*
 * Provides Cut, Copy, Paste and Block for the letter grid, and the menu of a single square. The
 * three clipboard commands first offer themselves to a text box with the focus and turn to the
 * grid only if there is none. On the grid they work on the selected range or, for a single square,
 * on the word at the cursor. Changes to the grid go through the document inside guarded(), and the
 * document's signals in turn keep the Block command's availability current.
 */
#include "gui/puzzle/GridCommands.h"

#include "core/puzzle/GridText.h"
#include "core/puzzle/PuzzleDocument.h"
#include "gui/Guard.h"
#include "gui/Named.h"
#include "gui/puzzle/LetterGridWidget.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
/* the text box holding the focus, if one does: the edit commands act on it */
template <typename Action> bool inTextBox(Action&& action)
{
    // The action is a generic lambda, since the two box classes share no base class that has copy,
    // cut and paste. True means that a box was found, even if it had nothing to do, so the grid is
    // left alone.
    QWidget* focus = QApplication::focusWidget();
    if (auto* box = qobject_cast<QPlainTextEdit*>(focus)) {
        action(*box);
        return true;
    }
    if (auto* line = qobject_cast<QLineEdit*>(focus)) {
        action(*line);
        return true;
    }
    return false;
}

CellRect cellRectOf(const QRect& cells)
{
    // The right and bottom of a QRect are its last cells, not one past them: cells at column 2,
    // row 3, four wide and one high, become {2, 3, 5, 3}.
    return {cells.left(), cells.top(), cells.right(), cells.bottom()};
}

bool isRange(const QRect& cells)
{
    // Three squares in a row make a range; a single square or an empty rectangle does not.
    return cells.width() * cells.height() > 1;
}
} // namespace

// The circle and shade actions are only referred to, and must last as long as this object, which
// the grid owns.
GridCommands::GridCommands(Dialogs& dialogs, PuzzleDocument& document, LetterGridWidget& grid, QMenu& editMenu,
    QMenu& gridMenu, QAction& circle, QAction& shade)
    : QObject(&grid)
    , m_circle(circle)
    , m_shade(shade)
    , m_dialogs(dialogs)
    , m_document(document)
    , m_grid(grid)
{
    actCut = named(new QAction(tr("Cu&t"), this), u"actCut"_s);
    actCut->setShortcut(QKeySequence::Cut);
    connect(actCut, &QAction::triggered, this, &GridCommands::cut);
    actCopy = named(new QAction(tr("&Copy"), this), u"actCopy"_s);
    actCopy->setShortcut(QKeySequence::Copy);
    connect(actCopy, &QAction::triggered, this, &GridCommands::copy);
    actPaste = named(new QAction(tr("&Paste"), this), u"actPaste"_s);
    actPaste->setShortcut(QKeySequence::Paste);
    connect(actPaste, &QAction::triggered, this, &GridCommands::paste);
    // after Undo and Redo, a group of their own
    QAction* before = nullptr;
    // Looks for the first separator. Undo, Redo, separator, rest becomes Undo, Redo, separator,
    // Cut, Copy, Paste, separator, rest. Without a separator, before stays null and Qt appends at
    // the end.
    for (QAction* item : editMenu.actions()) {
        if (!before && item->isSeparator())
            before = item;
    }
    editMenu.insertSeparator(before);
    editMenu.insertActions(before, {actCut, actCopy, actPaste});

    // "." is the grid's own key for a block: shown beside the command, never a shortcut that a text box would lose
    actBlock = named(new QAction(tr("&Block") + u"\t."_s, this), u"actBlock"_s);
    actBlock->setToolTip(tr("A block on the current square, and on its partners under the symmetry"));
    // If the menu does not hold the circle action, a null position makes insertAction append the
    // command.
    const QList<QAction*> items = gridMenu.actions();
    // after Size and Symmetry, before Circle and Shade
    gridMenu.insertAction(items.contains(&circle) ? &circle : nullptr, actBlock);
    connect(actBlock, &QAction::triggered, this, &GridCommands::toggleBlock);
    // Availability depends on the kind of grid and on the square under the cursor, so both signals
    // are followed; the direct call sets the first state.
    connect(&m_document, &PuzzleDocument::changed, this, &GridCommands::updateBlockCommand);
    connect(&m_document, &PuzzleDocument::cursorChanged, this, &GridCommands::updateBlockCommand);
    updateBlockCommand();

    m_grid.installEventFilter(this);
}

void GridCommands::updateBlockCommand()
{
    const LetterGrid& grid = m_document.grid();
    const GridCursor& cursor = m_document.cursor();
    actBlock->setEnabled(grid.isBlocked() && grid.kindAt(cursor.col, cursor.row) != CellKind::Void);
}

void GridCommands::copy()
{
    if (inTextBox([](auto& box) { box.copy(); }))
        return;
    const LetterGrid& grid = m_document.grid();
    const QRect cells = m_grid.selectedCells();
    const std::optional<Slot> word = cursorSlot(grid, m_document.cursor());
    // A single square inside a five-letter word copies all five letters; a square in no word
    // copies just itself.
    QApplication::clipboard()->setText(
        isRange(cells) || !word ? cellsText(grid, cellRectOf(cells)) : slotText(grid, *word));
}

void GridCommands::cut()
{
    if (inTextBox([](auto& box) { box.cut(); }))
        return;
    guarded(m_dialogs, &m_grid, [this] {
        // Copying comes first, while the letters are still in the grid. The choice between range
        // and word below repeats the one in copy(), so that exactly what was copied is removed.
        copy();
        const LetterGrid& grid = m_document.grid();
        const QRect cells = m_grid.selectedCells();
        const std::optional<Slot> word = cursorSlot(grid, m_document.cursor());
        m_document.replaceCells(
            isRange(cells) || !word ? withoutLetters(grid, cellRectOf(cells)) : withoutLetters(grid, *word), tr("Cut"));
    });
}

QString GridCommands::clipboardText() const
{
    return QApplication::clipboard()->text();
}

void GridCommands::paste()
{
    if (inTextBox([](auto& box) { box.paste(); }))
        return;
    guarded(m_dialogs, &m_grid, [this] {
        const QString text = clipboardText();
        // A clipboard without text, such as one holding an image, leaves the document untouched.
        if (text.isEmpty())
            return;
        const LetterGrid& grid = m_document.grid();
        const GridCursor& cursor = m_document.cursor();
        const QRect cells = m_grid.selectedCells();
        // Pasting starts at the top left of the selection and runs in the cursor's direction. The
        // word is added only for a single square of a blocked grid; for a range or a free-form
        // grid it stays empty.
        PastePlace place {cells.topLeft(), std::nullopt, cursor.direction};
        if (!isRange(cells) && grid.isBlocked())
            place.word = cursorSlot(grid, cursor);
        m_document.replaceCells(pastedGrid(grid, m_document.puzzle().symmetry, text, place), tr("Paste"));
    });
}

void GridCommands::toggleBlock()
{
    guarded(m_dialogs, &m_grid, [this] {
        const GridCursor& cursor = m_document.cursor();
        m_document.toggleBlock(cursor.col, cursor.row);
    });
}

bool GridCommands::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_grid && event->type() == QEvent::ContextMenu) {
        auto* request = static_cast<QContextMenuEvent*>(event);
        // by the keyboard, the current square's menu at the square; by the mouse, the menu of the square clicked
        const GridCursor& cursor = m_document.cursor();
        const bool byMouse = request->reason() == QContextMenuEvent::Mouse;
        // A click outside the squares is recognised by a negative column, and no menu is opened
        // for it.
        const QPoint cell = byMouse ? m_grid.cellAt(request->pos()) : QPoint(cursor.col, cursor.row);
        if (cell.x() >= 0) {
            const QPoint at
                = byMouse ? request->globalPos() : m_grid.mapToGlobal(m_grid.cellRect(cell.x(), cell.y()).center());
            showCellMenu(cell, at);
        }
        // The request counts as handled even when no menu was shown, so it does not travel on to
        // the grid or its parents.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void GridCommands::showCellMenu(const QPoint& cell, const QPoint& at)
{
    // Circle and Shade act on the selection: on the range when the square is in it, else on the square, which
    // becomes the current one
    if (!m_grid.selectedCells().contains(cell)) {
        m_grid.setFocus(Qt::MouseFocusReason);
        // The row goes first here, unlike in the document's calls, which take the column first.
        m_grid.setCurrentCell(cell.y(), cell.x());
    }
    const LetterGrid& grid = m_document.grid();
    // exec() returns only after the menu has closed, so the menu can live on the stack. Its own
    // actions go with it, while the circle and shade actions are merely listed and survive.
    QMenu menu(&m_grid);
    menu.setObjectName(u"mnuCell"_s);
    QAction* block = named(menu.addAction(tr("&Block")), u"actCellBlock"_s);
    block->setCheckable(true);
    block->setChecked(grid.kindAt(cell.x(), cell.y()) == CellKind::Block);
    block->setEnabled(grid.isBlocked() && grid.kindAt(cell.x(), cell.y()) != CellKind::Void);
    connect(block, &QAction::triggered, this,
        [this, cell] { guarded(m_dialogs, &m_grid, [&] { m_document.toggleBlock(cell.x(), cell.y()); }); });
    if (grid.hasBars()) {
        // the square's own edges: the one on its right and the one below it, with their partners
        const auto addBar = [&](const QString& caption, const QString& name, Side side, bool inside) {
            QAction* bar = named(menu.addAction(caption), name);
            bar->setCheckable(true);
            bar->setChecked(grid.hasBar(cell.x(), cell.y(), side));
            // An edge at the rim of the grid cannot be switched: in a grid 15 wide, column 14
            // gives 15 < 15, so its right bar is disabled.
            bar->setEnabled(inside);
            // Square and side are captured by value, because addBar has long returned when the
            // user picks the entry.
            connect(bar, &QAction::triggered, this, [this, cell, side] {
                guarded(m_dialogs, &m_grid, [&] { m_document.toggleBar(cell.x(), cell.y(), side); });
            });
        };
        addBar(tr("Bar on the &Right"), u"actCellBarRight"_s, Side::Right, cell.x() + 1 < grid.width());
        addBar(tr("Bar Belo&w"), u"actCellBarBelow"_s, Side::Bottom, cell.y() + 1 < grid.height());
    }
    menu.addAction(&m_circle);
    menu.addAction(&m_shade);
    menu.exec(at);
}

} // namespace velmora
