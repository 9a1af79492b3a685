#pragma once

#include "core/puzzle/Puzzle.h"
#include "core/shell/Messages.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace velmora {

class MessageEdit;

/* File > Properties: the puzzle's title, author, copyright and notes, as plain text, its own three messages and
   what the solvers of its single web page may do. A message box left empty shows, greyed, the main window's message
   (fallback) that the puzzle then uses. */
class TfrmProperties : public QDialog {
    Q_OBJECT
public:
    explicit TfrmProperties(
        const PuzzleProperties& properties, const Messages& fallback = {}, QWidget* parent = nullptr);

    /* the fields as they stand */
    PuzzleProperties properties() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* edtTitle = nullptr;
    QLineEdit* edtAuthor = nullptr;
    QLineEdit* edtCopyright = nullptr;
    QPlainTextEdit* mmoNotes = nullptr;
    QComboBox* cboPuzzleLanguage = nullptr;
    MessageEdit* mmoIntro = nullptr;
    MessageEdit* mmoIncorrect = nullptr;
    MessageEdit* mmoCorrect = nullptr;
    // "Solvers may:"
    QCheckBox* chkCheck = nullptr;
    QCheckBox* chkReveal = nullptr;
    QCheckBox* chkAutocheck = nullptr;
    QCheckBox* chkCheat = nullptr;
    QCheckBox* chkTimer = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
};

} // namespace velmora
