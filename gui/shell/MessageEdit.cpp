/*
 * A plain text box that holds its line breaks as LF but takes and gives its message with CR LF,
 * setMessage() and message() converting in opposite directions.
 */
#include "gui/shell/MessageEdit.h"

#include <QKeyEvent>

using namespace Qt::StringLiterals;

namespace velmora {

MessageEdit::MessageEdit(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
}

QString MessageEdit::message() const
{
    QString text = toPlainText();
    text.replace(u'\n', u"\r\n"_s);
    return text;
}

void MessageEdit::setMessage(const QString& message)
{
    QString text = message;
    text.replace(u"\r\n"_s, u"\n"_s);
    setPlainText(text);
}

void MessageEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // An ignored key event goes on to the parent, so in a dialog Enter can still press the
        // default button. Line breaks can still come in by pasting or through setMessage().
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

} // namespace velmora
