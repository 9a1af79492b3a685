#pragma once

#include <QDialog>
#include <QStringList>

#include <vector>

class QPushButton;
class QTableView;

namespace velmora {

class ClueTableModel;
class ClueDelegate;
class DesignedLayout;
class PuzzleDocument;

/* The modal "Add Clues" window: the document's across and down clue tables, with a clue typed per word in the
   Definitions column, which goes into the document's table, and below them a table for each of the puzzle's other
   clue lists (a file's "Jelly Rolls"), the window as much taller. Enter in a clue being typed stores it and goes on
   to the next word's clue (editNextClue); Enter elsewhere presses OK. However the window closes (OK, Enter, the close
   box, Escape), the clue being typed is stored first. */
class TfrmAddClues : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAddClues(PuzzleDocument& document, QWidget* parent = nullptr);

    /* shows the document's tables anew after they were refilled; each table's current cell stays where the
       author left it. The tables of other lists are made anew when the puzzle's lists are other ones. */
    void showTables();

    /* the closing step, run however the window closes: stores the clue still being typed */
    void FormClose();
    void done(int result) override;

public Q_SLOTS:
    void btnOKClick();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormCreate();
    /* opens the in-place editor on the Definitions cell of the word after view's current one: the across words, then
       the down words, then each other list's, then round again (a table without words is passed over) */
    void editNextClue(QTableView* view);
    QTableView* createTable(ClueTableModel* model);
    /* the tables and the OK button in the window's layout: where it was designed to have them at its first size */
    void placeControls();
    static void formatTable(QTableView* view);
    static void showTable(QTableView* view, ClueTableModel* model);
    /* makes the tables of the puzzle's other lists when they are not those shown, and sizes the window to them */
    void makeExtraTables();

    QTableView* AcrossGrid = nullptr;
    QTableView* DownGrid = nullptr;
    QPushButton* btnOK = nullptr;
    DesignedLayout* m_layout = nullptr;
    ClueTableModel* m_acrossModel = nullptr;
    ClueTableModel* m_downModel = nullptr;
    ClueDelegate* m_acrossDelegate = nullptr;
    ClueDelegate* m_downDelegate = nullptr;
    PuzzleDocument& m_document;
    std::vector<QTableView*> m_extraGrids; // ExtraGrid1, ExtraGrid2, ...: the other lists, in the puzzle's order
    std::vector<ClueTableModel*> m_extraModels;
    std::vector<ClueDelegate*> m_extraDelegates;
    QStringList m_extraKeys; // the lists the extra tables show
};

} // namespace velmora
