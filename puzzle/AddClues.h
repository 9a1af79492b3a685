#pragma once

#include "puzzle/ClueTables.h"

#include <QDialog>

class QPushButton;
class QTableView;

namespace velmora {

class ClueTableModel;
class ClueDelegate;

/* The modal "Add Clues" window: the across and down clue tables, with a clue typed per word in the
   Definitions column. However it closes (OK, Enter, the close box, Escape), the clue being typed is stored
   first; the owner then reads both tables. */
class TfrmAddClues : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAddClues(QWidget* parent = nullptr);

    /* shows these word rows; each table's current cell stays where the author left it */
    void setTables(const ClueTable& across, const ClueTable& down);
    const ClueTable& acrossTable() const;
    const ClueTable& downTable() const;

    /* the closing step, run however the window closes: stores the clue still being typed */
    void FormClose();
    void done(int result) override;

    QTableView* AcrossGrid = nullptr;
    QTableView* DownGrid = nullptr;
    QPushButton* btnOK = nullptr;

public Q_SLOTS:
    void btnOKClick();

private:
    void FormCreate();
    QTableView* createTable(ClueTableModel* model, const QRect& place);
    static void showTable(QTableView* view, ClueTableModel* model, const ClueTable& table);

    ClueTableModel* m_acrossModel = nullptr;
    ClueTableModel* m_downModel = nullptr;
    ClueDelegate* m_acrossDelegate = nullptr;
    ClueDelegate* m_downDelegate = nullptr;
};

} // namespace velmora
