#pragma once

#include <QDialog>

class QPushButton;
class QTableView;

namespace velmora {

class ClueTableModel;
class ClueDelegate;
class PuzzleDocument;

/* The modal "Add Clues" window: the document's across and down clue tables, with a clue typed per word in the
   Definitions column, which goes into the document's table. However it closes (OK, Enter, the close box, Escape),
   the clue being typed is stored first. */
class TfrmAddClues : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAddClues(PuzzleDocument& document, QWidget* parent = nullptr);

    /* shows the document's tables anew after they were refilled; each table's current cell stays where the
       author left it */
    void showTables();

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
    static void showTable(QTableView* view, ClueTableModel* model);

    ClueTableModel* m_acrossModel = nullptr;
    ClueTableModel* m_downModel = nullptr;
    ClueDelegate* m_acrossDelegate = nullptr;
    ClueDelegate* m_downDelegate = nullptr;
};

} // namespace velmora
