#pragma once

#include "core/puzzle/GridEditing.h"

#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace velmora {

class Dialogs;
class LetterGridWidget;
class PuzzleDocument;
class SquareEntry;

/* The commands of the grid kinds beyond letters and blocks, in the main window: the Grid menu's "Rebus Entry…"
   (Insert in the grid: the small entry on the current square, SquareEntry), "Diagramless" and "Number the Standard
   Way"; and the question "This puzzle has its own numbers." that the document asks at the first change that would
   renumber such a puzzle, in a box of dialogs. Bars are placed in the grid itself ("|", a click on an edge). */
class GridKindTools : public QObject {
    Q_OBJECT
public:
    /* window: the main window, parent of the boxes; grid: its letter grid, which the entry opens over; gridMenu
       gets the commands */
    GridKindTools(Dialogs& dialogs, PuzzleDocument& document, QWidget& window, LetterGridWidget& grid, QMenu& gridMenu);

    /* opens the entry on the current square (a blocked grid's square or block) */
    void openSquareEntry();

private:
    /* the commands after the puzzle changed: enabled where they apply, Diagramless checked for a diagramless grid */
    void updateCommands();

    Dialogs& m_dialogs;
    PuzzleDocument& m_document;
    QWidget& m_window;
    LetterGridWidget& m_grid;
    SquareEntry* m_entry = nullptr;
    GridCursor m_entryCursor; // where the entry was opened
    QAction* actRebus = nullptr;
    QAction* actDiagramless = nullptr;
    QAction* actNumberStandard = nullptr;
};

} // namespace velmora
