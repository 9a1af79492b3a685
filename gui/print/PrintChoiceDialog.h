#pragma once

#include "core/print/PrintChoice.h"

#include <QDialog>

class QCheckBox;
class QRadioButton;

namespace velmora {

/* The question before printing or exporting a PDF: the paper (A4 or Letter), what to print (the puzzle and its
   answer key, the puzzle only, the answer key only) and whether the puzzle page has a name and date line (not for
   the answer key alone), with OK and Cancel. */
class PrintChoiceDialog : public QDialog {
    Q_OBJECT
public:
    /* opens with defaults selected */
    explicit PrintChoiceDialog(const PrintChoice& defaults, QWidget* parent = nullptr);

    /* what is selected */
    PrintChoice choice() const;

private:
    QRadioButton* m_a4;
    QRadioButton* m_letter;
    QRadioButton* m_both;
    QRadioButton* m_puzzle;
    QRadioButton* m_answerKey;
    QCheckBox* m_nameLine;
};

} // namespace velmora
