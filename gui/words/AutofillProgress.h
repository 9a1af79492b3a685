#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace velmora {

struct FillScore;

/* The box shown while Autofill runs (after a short delay): each better fill as the search finds it (its lowest score
   and mean), "Use This Fill" to stop with the best one so far, and Cancel (Escape, the close box) to stop and leave
   the grid as it was. Window-modal: the main window takes no input while it shows. */
class AutofillProgress : public QDialog {
    Q_OBJECT
public:
    /* again: for Fill Again */
    AutofillProgress(bool again, QWidget* parent = nullptr);

    /* a better fill was found */
    void showBetter(const FillScore& score);

Q_SIGNALS:
    void useFillClicked();
    /* Cancel, Escape or the close box */
    void cancelled();

private:
    QLabel* lblStatus = nullptr;
    QLabel* lblBest = nullptr;
    QPushButton* btnUseFill = nullptr;
    QPushButton* btnCancel = nullptr;
};

} // namespace velmora
