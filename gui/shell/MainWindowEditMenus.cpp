// The main window's Edit, Grid and View menus.
#include "gui/shell/Crossword.h"

#include "gui/Dialogs.h"
#include "gui/Guard.h"
#include "gui/Named.h"
#include "gui/puzzle/LetterGridWidget.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

using namespace Qt::StringLiterals;

namespace velmora {

// Reads the document for the Move On check mark, so m_document has to be set up before this runs.
// The order of the calls is the order in which the menus and their entries appear.
void TfrmCrossword::createEditMenus()
{
    mnuEdit = named(menuBar()->addMenu(tr("&Edit")), u"mnuEdit"_s);
    actUndo = named(mnuEdit->addAction(tr("&Undo")), u"actUndo"_s);
    actUndo->setShortcut(QKeySequence::Undo);
    connect(actUndo, &QAction::triggered, this, &TfrmCrossword::undo);
    actRedo = named(mnuEdit->addAction(tr("&Redo")), u"actRedo"_s);
    // Ctrl+Shift+Z and Ctrl+Y on every desktop, whichever the desktop calls its own
    actRedo->setShortcuts({QKeySequence(u"Ctrl+Shift+Z"_s), QKeySequence(u"Ctrl+Y"_s)});
    connect(actRedo, &QAction::triggered, this, &TfrmCrossword::redo);
    mnuEdit->addSeparator();
    actMoveOn = named(mnuEdit->addAction(tr("&Move On After a Letter")), u"actMoveOn"_s);
    actMoveOn->setCheckable(true);
    // Set before the connection below, so that showing the document's present state does not count
    // as a change and is not written to the options.
    actMoveOn->setChecked(m_document.moveOnAfterLetter());
    // Both have to be told: the document holds the state this window works with, the options hold
    // the author's choice.
    connect(actMoveOn, &QAction::toggled, this, [this](bool moveOn) {
        m_document.setMoveOnAfterLetter(moveOn);
        m_options.setMoveOnAfterLetter(moveOn);
    });

    mnuGrid = named(menuBar()->addMenu(tr("&Grid")), u"mnuGrid"_s);
    actSize = named(mnuGrid->addAction(tr("Si&ze\u2026")), u"actSize"_s);
    connect(actSize, &QAction::triggered, this, &TfrmCrossword::changeSize);
    mnuSymmetry = named(mnuGrid->addMenu(tr("S&ymmetry")), u"mnuSymmetry"_s);
    // A QActionGroup is exclusive unless told otherwise, so checking one symmetry unchecks the one
    // before it.
    grpSymmetry = named(new QActionGroup(this), u"grpSymmetry"_s);
    for (const Symmetry symmetry : AllSymmetries) {
        QAction* action = mnuSymmetry->addAction(symmetryCaption(symmetry));
        action->setCheckable(true);
        // The enum's number stays with the action, so that an action can be matched to its
        // symmetry without comparing translated captions.
        action->setData(static_cast<int>(symmetry));
        grpSymmetry->addAction(action);
        // Connected to triggered and not to toggled: triggered comes from the user's choice, while
        // a setChecked() from code leaves the document alone. The outer lambda copies symmetry,
        // because the loop variable is gone when the action is chosen.
        connect(action, &QAction::triggered, this,
            [this, symmetry] { guarded(m_dialogs, this, [&] { m_document.setSymmetry(symmetry); }); });
    }

    mnuGrid->addSeparator();
    actCircle = named(mnuGrid->addAction(tr("&Circle")), u"actCircle"_s);
    connect(actCircle, &QAction::triggered, this, &TfrmCrossword::toggleCircle);
    actShade = named(mnuGrid->addAction(tr("S&hade")), u"actShade"_s);
    connect(actShade, &QAction::triggered, this, &TfrmCrossword::toggleShade);

    mnuView = named(menuBar()->addMenu(tr("&View")), u"mnuView"_s);
    actStatistics = named(mnuView->addAction(tr("S&tatistics")), u"actStatistics"_s);
    actStatistics->setCheckable(true);
    // Checked before the connection exists, so the status bar is not touched here. Later changes,
    // by the user or by setChecked(), go through toggled.
    actStatistics->setChecked(true);
    connect(actStatistics, &QAction::toggled, this, [this](bool shown) { statusBar()->setVisible(shown); });
}

void TfrmCrossword::undo()
{
    guarded(m_dialogs, this, [this] { m_document.undo(); });
}

void TfrmCrossword::redo()
{
    guarded(m_dialogs, this, [this] { m_document.redo(); });
}

void TfrmCrossword::changeSize()
{
    guarded(m_dialogs, this, [this] {
        const LetterGrid& grid = m_document.grid();
        // The dialog starts from the present size. An empty answer skips resize(), so the document
        // is not changed.
        if (const std::optional<QSize> size = m_dialogs.askGridSize(this, {grid.width(), grid.height()}))
            m_document.resize(size->width(), size->height());
    });
}

void TfrmCrossword::toggleCircle()
{
    // The selection is read when the command runs, so the mark goes to the squares selected at
    // that moment.
    guarded(m_dialogs, this, [this] { m_document.toggleMark(CellMark::Circle, CWGrid->selectedCells()); });
}

void TfrmCrossword::toggleShade()
{
    guarded(m_dialogs, this, [this] { m_document.toggleMark(CellMark::Shade, CWGrid->selectedCells()); });
}

} // namespace velmora
