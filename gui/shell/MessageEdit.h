#pragma once

#include <QPlainTextEdit>

namespace velmora {

/* A multi-line text box for one feedback message: it wraps words, always shows a vertical scroll bar and does not
   take Enter as a line break. Its message is its whole text with every line break as CR LF. */
class MessageEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MessageEdit(QWidget* parent = nullptr);

    QString message() const;
    void setMessage(const QString& message);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace velmora
