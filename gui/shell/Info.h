#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace velmora {

/* The information dialog: what the program is made with, where to write, and which build this is.
   Shown modally from the main window's Info button, any number of times. */
class TfrmInfo : public QDialog {
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget* parent = nullptr);

    /* the heading, the paragraph, the contact address and the version line, with empty lines between them */
    static QString infoText();

public Q_SLOTS:
    void btnOKClick();

protected:
    /* centres the dialog and gives btnOK the focus, at every showing */
    void showEvent(QShowEvent* event) override;

private:
    QPlainTextEdit* mmoInfo = nullptr;
    QPushButton* btnOK = nullptr;
};

} // namespace velmora
