/*
 * Edits reach the document in two ways. Text holding breaks, and pasted text, goes through
 * insertMessageText, which inserts it, records its breaks and mends the blocks in one undo step
 * while m_tracking is off. Edits made by Qt's own handlers are picked up by noteChange, which
 * widens the range between m_changedFrom and m_changedTo; mendChangedBlocks uses that range up at
 * the end of the event, or later from the event loop. Reading and copying turn the blocks back
 * into text with textBetween.
 */
#include "gui/controls/MessageEdit.h"

#include "gui/controls/MessageEditBlocks.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QTextBlock>

namespace velmora {

using namespace MessageBlocks;

namespace {

bool deletesBackward(const QKeyEvent* event)
{
    return (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier))
        || event->matches(QKeySequence::Backspace);
}

/* whether the text control takes the key's text as typed text (the rule of Qt's text controls) */
bool isTypedText(const QKeyEvent* event)
{
    const QString text = event->text();
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    if (first.category() == QChar::Other_Format)
        return true;
    // Exactly Ctrl or Ctrl+Shift makes a command of the key; Ctrl+Alt passes, since AltGr can
    // arrive as that pair and types characters.
    if (event->modifiers() == Qt::ControlModifier || event->modifiers() == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    // isPrint is false for half of a surrogate pair, so a character beyond U+FFFF is known by its
    // two halves.
    return first.isPrint() || first.category() == QChar::Other_PrivateUse || first == u'\t'
        || (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

/* the box's own undo and redo keys, whichever the desktop calls its own: they act in the box, never on the window's
   commands of the same keys */
enum class EditKey { None, Undo, Redo };

EditKey editKey(const QKeyEvent* event)
{
    const QKeyCombination combination = event->keyCombination();
    if (event->matches(QKeySequence::Undo) || combination == QKeyCombination(Qt::ControlModifier, Qt::Key_Z))
        return EditKey::Undo;
    if (event->matches(QKeySequence::Redo) || combination == QKeyCombination(Qt::ControlModifier, Qt::Key_Y)
        || combination == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z))
        return EditKey::Redo;
    return EditKey::None;
}

} // namespace

MessageEdit::MessageEdit(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    // The connection is to the document the base class made: changes in one given later by
    // setDocument would not be noted.
    connect(document(), &QTextDocument::contentsChange, this, &MessageEdit::noteChange);
}

QString MessageEdit::message() const
{
    // characterCount includes the last block's end, so the last cursor position is one less; an
    // empty document gives the range 0 to 0.
    return textBetween(document(), 0, document()->characterCount() - 1);
}

void MessageEdit::setMessage(const QString& message)
{
    const QScopedValueRollback noTracking(m_tracking, false);
    setPlainText(QString());
    QTextDocument* document = this->document();
    // Switching undo off drops the history, so undo cannot go back past the message set here.
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    // insertBreak copies the format at the cursor into each new block and changes the break
    // property alone, so anything left in the first block's format would spread.
    cursor.setBlockFormat(QTextBlockFormat());
    insertMessage(cursor, message);
    cursor.endEditBlock();
    document->setUndoRedoEnabled(true);
    // A range noted earlier belongs to the replaced text; a mend still queued finds null cursors
    // and does nothing.
    m_changedFrom = m_changedTo = QTextCursor();
    setTextCursor(QTextCursor(document));
}

void MessageEdit::insertMessageText(const QString& text)
{
    // Declared before the edit block so that it outlives it: endEditBlock emits contentsChange,
    // and noteChange must still find tracking off then.
    const QScopedValueRollback noTracking(m_tracking, false);
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    const int from = cursor.position();
    insertMessage(cursor, text);
    // The cursor stands after the inserted text and also marks the end for mend: it moves along as
    // blocks are joined or cut, so it is still right for setTextCursor below.
    mend(document(), from, cursor, false);
    cursor.endEditBlock();
    setTextCursor(cursor);
}

void MessageEdit::noteChange(int position, int, int charsAdded)
{
    if (!m_tracking)
        return;
    // Capped at the last cursor position, beyond which setPosition would fail. A pure deletion
    // gives an empty range, which still names the block to mend.
    const int end = qMin(position + charsAdded, document()->characterCount() - 1);
    if (m_changedFrom.isNull()) {
        m_changedFrom = m_changedTo = QTextCursor(document());
        m_changedFrom.setPosition(position);
        m_changedTo.setPosition(end);
    } else {
        // The two cursors have already moved with the edit. With marks at 10 and 20, typing 3
        // characters at 5 shifts them to 13 and 23, and the range becomes 5 to 23.
        m_changedFrom.setPosition(qMin(m_changedFrom.position(), position));
        m_changedTo.setPosition(qMax(m_changedTo.position(), end));
    }
    // Most changes are mended right after the event that made them; this catches the others (a menu's Cut, say).
    if (!m_mendQueued) {
        // One queued call is enough for any number of changes, as it takes the whole range
        // collected by the time it runs.
        m_mendQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_mendQueued = false;
                mendChangedBlocks();
            },
            Qt::QueuedConnection);
    }
}

void MessageEdit::mendChangedBlocks()
{
    // An input method's composition is shown in its block's layout: its block is left whole until it ends.
    if (m_changedFrom.isNull() || !textCursor().block().layout()->preeditAreaText().isEmpty())
        return;
    const QScopedValueRollback noTracking(m_tracking, false);
    const QTextCursor to = m_changedTo;
    const int from = m_changedFrom.position();
    // The range is cleared before mending, and mend's own edits are not noted, so mending does not
    // call for another mend.
    m_changedFrom = m_changedTo = QTextCursor();
    mend(document(), from, to, true);
}

bool MessageEdit::event(QEvent* event)
{
    // A shortcut override taken here keeps the key from the window's Edit menu: it comes to keyPressEvent instead.
    if (event->type() == QEvent::ShortcutOverride && editKey(static_cast<QKeyEvent*>(event)) != EditKey::None) {
        event->accept();
        return true;
    }
    return QPlainTextEdit::event(event);
}

void MessageEdit::keyPressEvent(QKeyEvent* event)
{
    switch (editKey(event)) {
    case EditKey::Undo:
        undo();
        event->accept();
        mendChangedBlocks();
        return;
    case EditKey::Redo:
        redo();
        event->accept();
        mendChangedBlocks();
        return;
    case EditKey::None:
        break;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Left unaccepted, Enter goes on to the parent widget, where a dialog can press its
        // default button. Modifiers are not looked at, so Shift+Enter adds no line either.
        event->ignore();
        return;
    }
    // U+2029, for one, counts as printable; typed by the text control it would become a block
    // break with no record of which character it was.
    if (isTypedText(event) && holdsBreak(event->text())) {
        insertMessageText(event->text());
        event->accept();
        return;
    }
    // Backspace and Delete next to a join take the character beyond it.
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection()) {
        const QTextBlock block = cursor.block();
        if (deletesBackward(event) && cursor.atBlockStart() && beginsWithJoin(block)) {
            // With "abc" and "def" split by a join, the cursor before d is at 4; it steps to 3,
            // after c, and the key press passed on below then deletes c rather than the join.
            cursor.movePosition(QTextCursor::PreviousCharacter);
            setTextCursor(cursor);
        } else if (event->matches(QKeySequence::Delete) && cursor.atBlockEnd() && block.next().isValid()
            && beginsWithJoin(block.next())) {
            cursor.movePosition(QTextCursor::NextCharacter);
            setTextCursor(cursor);
        }
    }
    // Taken after the step over a join above, so that the distance measured below is the key's
    // own.
    const int before = textCursor().position();
    QPlainTextEdit::keyPressEvent(event);
    // An arrow key that only crossed a join goes on by one character.
    const bool select
        = event->matches(QKeySequence::SelectNextChar) || event->matches(QKeySequence::SelectPreviousChar);
    if (select || event->matches(QKeySequence::MoveToNextChar) || event->matches(QKeySequence::MoveToPreviousChar)) {
        cursor = textCursor();
        const int after = cursor.position();
        // A move by one that crosses a block break has its larger position at the start of the
        // later block, whichever way it went. In the example above, Right goes from 3 to 4 and is
        // carried on to 5; Left goes from 4 to 3 and on to 2.
        const QTextBlock block = document()->findBlock(qMax(before, after));
        if (std::abs(after - before) == 1 && block.position() == qMax(before, after) && beginsWithJoin(block)) {
            cursor.movePosition(after > before ? QTextCursor::NextCharacter : QTextCursor::PreviousCharacter,
                select ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
            setTextCursor(cursor);
        }
    }
    mendChangedBlocks();
}

void MessageEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (!holdsBreak(event->commitString())) {
        QPlainTextEdit::inputMethodEvent(event);
        mendChangedBlocks();
        return;
    }
    // The text control would make plain block breaks of the breaks: it only ends the composition here.
    QInputMethodEvent ending;
    // The replacement range is relative to the cursor, so it is removed here, before the inserted
    // text moves the cursor.
    ending.setCommitString(QString(), event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&ending);
    insertMessageText(event->commitString());
    // The same event may commit text and start the next composition; that part is sent on without
    // a commit string, so it begins after the text just inserted.
    if (!event->preeditString().isEmpty() || !event->attributes().isEmpty()) {
        QInputMethodEvent composing(event->preeditString(), event->attributes());
        QPlainTextEdit::inputMethodEvent(&composing);
    }
    event->accept();
}

bool MessageEdit::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasText();
}

void MessageEdit::insertFromMimeData(const QMimeData* source)
{
    if (!source->hasText())
        return;
    // Just the plain text is taken, so the formatting of rich text is dropped.
    insertMessageText(source->text());
    ensureCursorVisible();
}

QMimeData* MessageEdit::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    auto* data = new QMimeData;
    // To Qt a join is a block break like the others and would be copied as a line end; textBetween
    // leaves it out. The caller owns the returned data.
    data->setText(textBetween(document(), cursor.selectionStart(), cursor.selectionEnd()));
    return data;
}

} // namespace velmora
