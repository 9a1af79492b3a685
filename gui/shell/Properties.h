#pragma once

#include "core/puzzle/Puzzle.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace velmora {

/* File > Properties: the puzzle's title, author, copyright and notes, as plain text. */
class TfrmProperties : public QDialog {
    Q_OBJECT
public:
    explicit TfrmProperties(const PuzzleProperties& properties, QWidget* parent = nullptr);

    /* the four fields as they stand */
    PuzzleProperties properties() const;

    QLineEdit* edtTitle = nullptr;
    QLineEdit* edtAuthor = nullptr;
    QLineEdit* edtCopyright = nullptr;
    QPlainTextEdit* mmoNotes = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace velmora
