/*
 * Lays a small frame with a line edit and an OK button over a square of its parent, and hands the
 * typed text to the handler it was given. One test, squareEntry, decides throughout whether a text
 * may be entered: it enables OK, guards enter and decides what a loss of focus does. Return, OK
 * and a focus that moves elsewhere in the window all end in enter, which closes the entry through
 * finish before it calls the handler. Since hiding and refocusing move the focus themselves,
 * m_finishing keeps focusMoved out meanwhile.
 */
#include "gui/puzzle/SquareEntry.h"

#include "core/puzzle/LetterGrid.h"
#include "gui/Named.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace velmora {

SquareEntry::SquareEntry(QWidget& parent, EnterHandler enter)
    : QFrame(&parent)
    , m_enter(std::move(enter))
{
    setFrameShape(QFrame::Box);
    // The frame lies over the grid, which would show through an unfilled background.
    setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    edtSquare = named(new QLineEdit(this), u"edtSquare"_s);
    edtSquare->setAccessibleName(tr("Letters of the square"));
    edtSquare->setMaxLength(LetterGrid::MaximumSize * LetterGrid::MaximumSize);
    btnSquareOK = named(new QPushButton(tr("OK"), this), u"btnSquareOK"_s);
    btnSquareOK->setAutoDefault(false);
    layout->addWidget(edtSquare, 1);
    layout->addWidget(btnSquareOK);
    connect(edtSquare, &QLineEdit::textChanged, this,
        [this](const QString& text) { btnSquareOK->setEnabled(squareEntry(text).has_value()); });
    connect(edtSquare, &QLineEdit::returnPressed, this, &SquareEntry::enter);
    connect(btnSquareOK, &QPushButton::clicked, this, &SquareEntry::enter);
    connect(qApp, &QApplication::focusChanged, this, &SquareEntry::focusMoved);
    // A child hidden explicitly stays hidden when its parent is shown; otherwise the entry would
    // appear together with the grid.
    hide();
}

void SquareEntry::open(const QRect& square, const QString& text)
{
    edtSquare->setText(text);
    edtSquare->selectAll();
    // Set here as well because QLineEdit emits no textChanged when the new text equals the old
    // one.
    btnSquareOK->setEnabled(squareEntry(text).has_value());
    // at the square's top left, room for a dozen letters and OK, inside the grid where it fits
    const QMargins margins = layout()->contentsMargins();
    const int wide = margins.left() + edtSquare->fontMetrics().averageCharWidth() * 12 + layout()->spacing()
        + btnSquareOK->sizeHint().width() + margins.right();
    const QSize size(std::max(square.width() * 3, wide), std::max(square.height(), sizeHint().height()));
    const QRect room = parentWidget()->rect();
    QRect placed(square.topLeft(), size);
    // QRect::right() is left + width - 1, hence the + 1: in a parent 264 wide (right 263) an entry
    // 120 wide starts at 144 at most. The outer max keeps the left edge in view when the entry is
    // wider than the parent.
    placed.moveLeft(std::max(0, std::min(placed.left(), room.right() - size.width() + 1)));
    placed.moveTop(std::max(0, std::min(placed.top(), room.bottom() - size.height() + 1)));
    setGeometry(placed);
    show();
    raise();
    edtSquare->setFocus(Qt::OtherFocusReason);
}

void SquareEntry::keyPressEvent(QKeyEvent* event)
{
    // the keys typed here are the entry's: none goes on to the grid below it (Return would leave for the clue)
    event->accept();
    // Closes without calling m_enter, so the typed text is dropped.
    if (event->key() == Qt::Key_Escape)
        finish();
}

void SquareEntry::enter()
{
    // Return reaches this slot even while OK is disabled, so the text is tested again.
    if (!isVisible() || !squareEntry(edtSquare->text()))
        return;
    const QString text = edtSquare->text();
    finish();
    m_enter(text);
}

void SquareEntry::finish()
{
    // Without the flag the focus change caused here could count as leaving the entry, and Escape
    // would enter the letters it should drop.
    m_finishing = true;
    hide();
    parentWidget()->setFocus(Qt::OtherFocusReason);
    m_finishing = false;
}

void SquareEntry::focusMoved(QWidget* old, QWidget* now)
{
    // Only a move from inside the entry to outside it counts; going from the box to OK stays
    // within.
    if (m_finishing || !isVisible() || !old || !isAncestorOf(old) || (now && isAncestorOf(now)))
        return;
    // another window (a box over this one, another program) takes the focus for a while: the entry stays
    if (!now || now->window() != window())
        return;
    if (squareEntry(edtSquare->text())) {
        enter();
    } else {
        // A text that cannot be entered is dropped, and the focus stays where the author put it,
        // so finish, which would pull it back to the grid, is not used.
        m_finishing = true;
        hide();
        m_finishing = false;
    }
}

} // namespace velmora
