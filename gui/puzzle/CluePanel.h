#pragma once

#include "core/puzzle/GridAnalysis.h"

#include <QObject>

#include <optional>
#include <utility>

class QAction;
class QDockWidget;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;

namespace velmora {

class ClueListModel;
class ClueListView;
class PuzzleDocument;

/* The clues beside the grid, as two dock widgets of the main window. Above the client area: the current word's
   number and direction and its clue, typed in place (as mark-up, like the clue editor's); Enter stores it and goes on
   to the next word (across words, then down words, then the first again); leaving the box, a shortcut of the window
   (Save, Quit) and closing the window store it too; Escape puts back the stored clue and returns to the grid. On the
   right: the Across and Down lists of the grid's words as they are now, each clue's mark-up shown as the pages show it
   (a word without a clue shows its letters in grey), the current word's clue highlighted; a click on a clue goes to its
   word. In a blocked grid, Enter moves from the grid to the clue box. Each store is one undo step
   (PuzzleDocument::storeClue). View > "&Clues" (actClues) shows and hides both: hidden at first for a free-form
   puzzle, shown for a blocked one; what the author chooses for each kind holds for the rest of the run. */
class CluePanel : public QObject {
    Q_OBJECT
public:
    /* docks itself into window and adds its command to viewMenu; grid is the letter grid, which takes the focus
       after a click on a clue */
    CluePanel(PuzzleDocument& document, QMainWindow& window, QWidget* grid, QMenu& viewMenu);

    bool isShown() const;
    /* returns whether widget is part of the panel */
    bool holds(const QWidget* widget) const;
    /* shows the panel if it is hidden and gives the clue box the focus, its text selected */
    void editClue();
    /* how many of the grid's words have no clue, and how many words it has (the lists' tables; a word that a
       linked clue goes on in has its clue) */
    std::pair<int, int> uncluedWords() const;

Q_SIGNALS:
    /* the lists hold the document's tables anew (after every change) */
    void tablesChanged();

public Q_SLOTS:
    /* stores the text of the clue box as the clue of the word it shows */
    void storeClue();
    /* puts the cursor on the first cell of the word after the current one */
    void goToNextWord();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* createCurrentClue(QMainWindow& window);
    QWidget* createLists(QMainWindow& window);
    ClueListView* createList(ClueListModel* model, QWidget* parent);
    /* the box and the lists after the document or its cursor changed */
    void showCurrentWord();
    /* the stored clue of the word shown (m_clue) in the clue box */
    void showClueInBox();
    void setShown(bool shown);
    /* a click on a row of a list */
    void goToWord(const ClueListModel* model, int row);

    QDockWidget* dckCurrentClue = nullptr;
    QLabel* lblCurrentWord = nullptr; // "12 Across"
    QLineEdit* edtClue = nullptr;
    QDockWidget* dckClues = nullptr;
    QLabel* lblAcross = nullptr;
    ClueListView* lstAcross = nullptr;
    QLabel* lblDown = nullptr;
    ClueListView* lstDown = nullptr;
    QAction* actClues = nullptr;

    PuzzleDocument& m_document;
    QWidget* m_grid;
    ClueListModel* m_acrossModel = nullptr;
    ClueListModel* m_downModel = nullptr;
    // the word the clue box shows, and its row in its direction's table
    std::optional<Slot> m_word;
    std::size_t m_row = 0;
    QString m_clue; // its stored clue
    // whether the panel is shown for a free-form puzzle and for a blocked one
    bool m_shownForFreeForm = false;
    bool m_shownForBlocked = true;
};

} // namespace velmora
