/*
 * Ties three Grid menu commands and one question box to the puzzle document. Changes go to the
 * document within guarded(), and its changed signal comes back to updateCommands(), which reads
 * the enabled and checked states from the grid. Rebus entry takes two steps: openSquareEntry()
 * notes the cursor and opens the entry, and the entry's callback later writes the letters at the
 * noted place.
 */
#include "gui/puzzle/GridKindTools.h"

#include "core/puzzle/PuzzleDocument.h"
#include "gui/Dialogs.h"
#include "gui/Guard.h"
#include "gui/Named.h"
#include "gui/puzzle/LetterGridWidget.h"
#include "gui/puzzle/SquareEntry.h"

#include <QAction>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace velmora {

GridKindTools::GridKindTools(
    Dialogs& dialogs, PuzzleDocument& document, QWidget& window, LetterGridWidget& grid, QMenu& gridMenu)
    : QObject(&window)
    , m_dialogs(dialogs)
    , m_document(document)
    , m_window(window)
    , m_grid(grid)
{
    m_entry = named(new SquareEntry(grid,
                        [this](const QString& letters) {
                            guarded(m_dialogs, &m_window, [&] {
                                // the letters go on the square they were typed for, wherever a click has
                                // just moved the cursor
                                if (m_document.cursor() != m_entryCursor)
                                    m_document.setCursor(m_entryCursor);
                                m_document.enterSquare(letters);
                            });
                        }),
        u"entSquare"_s);

    gridMenu.addSeparator();
    actRebus = named(gridMenu.addAction(tr("&Rebus Entry\u2026")), u"actRebus"_s);
    // Insert is the grid's: in a message box or the clue box it stays theirs
    actRebus->setShortcut(Qt::Key_Insert);
    actRebus->setShortcutContext(Qt::WidgetShortcut);
    // A WidgetShortcut fires only while a widget that holds the action has the focus, so the
    // action must be on the grid as well as in the menu.
    grid.addAction(actRebus);
    connect(actRebus, &QAction::triggered, this, &GridKindTools::openSquareEntry);
    actDiagramless = named(gridMenu.addAction(tr("&Diagramless")), u"actDiagramless"_s);
    actDiagramless->setCheckable(true);
    connect(actDiagramless, &QAction::triggered, this, [this](bool diagramless) {
        guarded(m_dialogs, &m_window, [&] { m_document.setDiagramless(diagramless); });
        // Qt has already flipped the check mark when triggered arrives; reading it back from the
        // document puts it right if the change did not go through.
        actDiagramless->setChecked(m_document.grid().isDiagramless());
    });
    actNumberStandard = named(gridMenu.addAction(tr("&Number the Standard Way")), u"actNumberStandard"_s);
    connect(actNumberStandard, &QAction::triggered, this,
        [this] { guarded(m_dialogs, &m_window, [this] { m_document.numberStandardWay(); }); });

    m_document.setNumbersQuestion([this] {
        const Dialogs::Answer answer = m_dialogs.ask(&m_window, Dialogs::Kind::Confirmation,
            tr("This puzzle has its own numbers."), Dialogs::Buttons::NumbersKeepStandardCancel);
        if (answer == Dialogs::Answer::KeepNumbers)
            return NumbersChoice::KeepOnUnchangedSquares;
        if (answer == Dialogs::Answer::NumberStandardWay)
            return NumbersChoice::NumberStandardWay;
        // Whatever else the box returns counts as Cancel.
        return NumbersChoice::Cancel;
    });
    connect(&m_document, &PuzzleDocument::changed, this, &GridKindTools::updateCommands);
    // Sets the states for the puzzle the document holds already, for which no changed signal
    // comes.
    updateCommands();
}

void GridKindTools::openSquareEntry()
{
    const LetterGrid& grid = m_document.grid();
    const GridCursor& cursor = m_document.cursor();
    // The action is disabled for a grid that is not blocked, but not for a Void square under the
    // cursor, so both are tested here.
    if (!grid.isBlocked() || grid.kindAt(cursor.col, cursor.row) == CellKind::Void)
        return;
    // A copy, since the reference follows the document's cursor while the entry is open.
    m_entryCursor = cursor;
    m_entry->open(m_grid.cellRect(cursor.col, cursor.row), grid.cell(cursor.col, cursor.row));
}

void GridKindTools::updateCommands()
{
    const LetterGrid& grid = m_document.grid();
    actRebus->setEnabled(grid.isBlocked());
    actDiagramless->setEnabled(grid.isBlocked());
    actDiagramless->setChecked(grid.isDiagramless());
    actNumberStandard->setEnabled(hasOwnNumbers(m_document.puzzle()));
}

} // namespace velmora
