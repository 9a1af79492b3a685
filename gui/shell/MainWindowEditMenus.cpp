// The main window's Edit, Grid and View menus.
#include "gui/shell/Crossword.h"

#include "gui/Dialogs.h"
#include "gui/Guard.h"
#include "gui/puzzle/LetterGridWidget.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

using namespace Qt::StringLiterals;

namespace velmora {

void TfrmCrossword::createEditMenus()
{
    mnuEdit = menuBar()->addMenu(u"&Edit"_s);
    actUndo = mnuEdit->addAction(u"&Undo"_s);
    actUndo->setShortcut(QKeySequence::Undo);
    connect(actUndo, &QAction::triggered, this, &TfrmCrossword::undo);
    actRedo = mnuEdit->addAction(u"&Redo"_s);
    // Ctrl+Shift+Z and Ctrl+Y on every desktop, whichever the desktop calls its own
    actRedo->setShortcuts({QKeySequence(u"Ctrl+Shift+Z"_s), QKeySequence(u"Ctrl+Y"_s)});
    connect(actRedo, &QAction::triggered, this, &TfrmCrossword::redo);
    mnuEdit->addSeparator();
    actMoveOn = mnuEdit->addAction(u"&Move On After a Letter"_s);
    actMoveOn->setCheckable(true);
    actMoveOn->setChecked(m_document.moveOnAfterLetter());
    connect(actMoveOn, &QAction::toggled, this, [this](bool moveOn) {
        m_document.setMoveOnAfterLetter(moveOn);
        m_options.setMoveOnAfterLetter(moveOn);
    });

    mnuGrid = menuBar()->addMenu(u"&Grid"_s);
    actSize = mnuGrid->addAction(u"Si&ze\u2026"_s);
    connect(actSize, &QAction::triggered, this, &TfrmCrossword::changeSize);
    mnuSymmetry = mnuGrid->addMenu(u"S&ymmetry"_s);
    grpSymmetry = new QActionGroup(this);
    for (const Symmetry symmetry : AllSymmetries) {
        QAction* action = mnuSymmetry->addAction(symmetryCaption(symmetry));
        action->setCheckable(true);
        action->setData(static_cast<int>(symmetry));
        grpSymmetry->addAction(action);
        connect(action, &QAction::triggered, this,
            [this, symmetry] { guarded(m_dialogs, this, [&] { m_document.setSymmetry(symmetry); }); });
    }

    mnuGrid->addSeparator();
    actCircle = mnuGrid->addAction(u"&Circle"_s);
    connect(actCircle, &QAction::triggered, this, &TfrmCrossword::toggleCircle);
    actShade = mnuGrid->addAction(u"S&hade"_s);
    connect(actShade, &QAction::triggered, this, &TfrmCrossword::toggleShade);

    mnuView = menuBar()->addMenu(u"&View"_s);
    actStatistics = mnuView->addAction(u"S&tatistics"_s);
    actStatistics->setCheckable(true);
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
        if (const std::optional<QSize> size = m_dialogs.askGridSize(this, {grid.width(), grid.height()}))
            m_document.resize(size->width(), size->height());
    });
}

void TfrmCrossword::toggleCircle()
{
    guarded(m_dialogs, this, [this] { m_document.toggleMark(CellMark::Circle, CWGrid->selectedCells()); });
}

void TfrmCrossword::toggleShade()
{
    guarded(m_dialogs, this, [this] { m_document.toggleMark(CellMark::Shade, CWGrid->selectedCells()); });
}

} // namespace velmora
