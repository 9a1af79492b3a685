#pragma once

#include <QPlainTextEdit>
#include <QTextCursor>

namespace velmora {

/* A multi-line text box for one feedback message: it wraps words (a word too long for a line is broken anywhere),
   always shows a vertical scroll bar and does not take Enter as a line break.
   Its message is its whole text exactly as it was set, typed, composed or pasted, with the box's own line breaks
   as CR LF; copying gives the same text. The document's blocks record the breaks (MessageEditBlocks.h); a long
   paragraph held in several blocks edits as one: Backspace, Delete and the arrow keys step over a join. While it has
   the focus, Ctrl+Z undoes and Ctrl+Shift+Z and Ctrl+Y redo in it, not in the window around it. */
class MessageEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MessageEdit(QWidget* parent = nullptr);

    QString message() const;
    void setMessage(const QString& message);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    /* inserts text as a message at the text cursor, in place of the selection */
    void insertMessageText(const QString& text);
    void noteChange(int position, int charsRemoved, int charsAdded);
    /* mends the blocks the changes since the last call touched, as part of the last undo step */
    void mendChangedBlocks();

    bool m_tracking = true;
    bool m_mendQueued = false;
    QTextCursor m_changedFrom; // null when nothing changed
    QTextCursor m_changedTo;
};

} // namespace velmora
