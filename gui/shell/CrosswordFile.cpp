// The main window's File menu and its puzzle file commands.
#include "gui/shell/Crossword.h"

#include "gui/Dialogs.h"
#include "gui/Guard.h"
#include "gui/puzzle/LetterGridWidget.h"
#include "gui/shell/Properties.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace velmora {

// The items appear in the order of these calls. Add Clues, Export to Web, Information and Quit use
// the same slots as the window's buttons, so a change to one of those slots affects both. Each
// caption marks a different letter with &, and a new item needs one that is still free.
void TfrmCrossword::createMenu()
{
    mnuFile = menuBar()->addMenu(u"&File"_s);
    // An empty {} for shortcut leaves the item without a key. The slots take no argument, so Qt
    // drops the checked flag that triggered sends.
    const auto item = [this](const QString& caption, const QKeySequence& shortcut, auto slot) {
        QAction* action = mnuFile->addAction(caption);
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    actNew = item(u"&New\u2026"_s, QKeySequence::New, &TfrmCrossword::newPuzzle);
    actOpen = item(u"&Open\u2026"_s, QKeySequence::Open, &TfrmCrossword::openPuzzle);
    actSave = item(u"&Save"_s, QKeySequence::Save, &TfrmCrossword::savePuzzle);
    // Some desktops (a plain X11 session) have no standard key for Save As.
    const QKeySequence saveAs(QKeySequence::SaveAs);
    actSaveAs = item(
        u"Save &As\u2026"_s, saveAs.isEmpty() ? QKeySequence(u"Ctrl+Shift+S"_s) : saveAs, &TfrmCrossword::savePuzzleAs);
    actProperties = item(u"Propert&ies\u2026"_s, {}, &TfrmCrossword::editProperties);
    mnuFile->addSeparator();
    actAddClues = item(u"Add C&lues"_s, {}, &TfrmCrossword::btnAddCluesClick);
    actExport = item(u"Export to &Web\u2026"_s, {}, &TfrmCrossword::btnExportClick);
    actExportPuz = item(u"Export as .p&uz\u2026"_s, {}, &TfrmCrossword::exportPuz);
    actExportJpz = item(tr("Export as .&jpz\u2026"), {}, &TfrmCrossword::exportJpz);
    actExportXd = item(tr("Export as .&xd\u2026"), {}, &TfrmCrossword::exportXd);
    actExportPage = item(u"Export Single Web Pa&ge\u2026"_s, {}, &TfrmCrossword::exportSinglePage);
    mnuFile->addSeparator();
    actPrint = item(u"&Print\u2026"_s, QKeySequence::Print, &TfrmCrossword::printPuzzle);
    actPrintPreview = item(u"Print Pre&view\u2026"_s, {}, &TfrmCrossword::previewPuzzle);
    actExportPdf = item(u"Export P&DF\u2026"_s, {}, &TfrmCrossword::exportPdf);
    mnuFile->addSeparator();
    actInfo = item(u"Informa&tion"_s, {}, &TfrmCrossword::btnInfoClick);
    actQuit = item(u"&Quit"_s, QKeySequence::Quit, &TfrmCrossword::btnQuitClick);
}

// The dialog starts from the current grid's size and kind. A grid without blocks has no symmetry
// to carry over, so Rotational is offered instead. Cancelling either question leaves the present
// puzzle as it is.
void TfrmCrossword::newPuzzle()
{
    guarded(m_dialogs, this, [this] {
        if (!m_files.maybeSave(this))
            return;
        const LetterGrid& grid = m_document.grid();
        const Symmetry symmetry = grid.isBlocked() ? m_document.puzzle().symmetry : Symmetry::Rotational;
        if (const std::optional<GridShape> shape
            = m_dialogs.askNewPuzzle(this, {grid.width(), grid.height(), grid.kind(), symmetry}))
            load(emptyPuzzle(*shape), QString(), false);
    });
}

// The save question comes before the file dialog, and an empty path means no file was chosen.
// openFile does not call maybeSave itself, so any other caller has to settle unsaved changes
// first.
void TfrmCrossword::openPuzzle()
{
    guarded(m_dialogs, this, [this] {
        if (!m_files.maybeSave(this))
            return;
        if (const QString path = m_files.choose(this); !path.isEmpty())
            openFile(path);
    });
}

// Returns true only after load has finished. If the file yields no puzzle or reading it throws,
// the result is false and the current puzzle stays. The path is made absolute so that it still
// names the same file if the working directory changes.
bool TfrmCrossword::openFile(const QString& path)
{
    bool opened = false;
    guarded(m_dialogs, this, [&] {
        if (const std::optional<PuzzleFiles::Opened> file = m_files.read(this, path)) {
            load(file->puzzle, QFileInfo(path).absoluteFilePath(), file->saveable);
            opened = true;
        }
    });
    return opened;
}

void TfrmCrossword::savePuzzle()
{
    guarded(m_dialogs, this, [this] { m_files.save(this); });
    updateTitle();
}

// The title is refreshed outside guarded(), so it is also brought up to date after a failed or
// cancelled save. Relying on modifiedChanged would not be enough: saving an unchanged puzzle under
// a new name alters the title but not the modified state.
void TfrmCrossword::savePuzzleAs()
{
    guarded(m_dialogs, this, [this] { m_files.saveAs(this); });
    updateTitle();
}

void TfrmCrossword::editProperties()
{
    guarded(m_dialogs, this, [this] {
        // The document is changed only when the dialog is accepted. The window's messages go in
        // beside the puzzle's properties because they stand in for those the puzzle lacks.
        TfrmProperties properties(m_document.puzzle().properties, messages(), this);
        if (properties.exec() == QDialog::Accepted)
            m_document.setProperties(properties.properties());
    });
}

void TfrmCrossword::exportPuz()
{
    guarded(m_dialogs, this, [this] { m_puzExport.run(this, puzzle(), m_files.suggestedPath(u"puz"_s)); });
}

void TfrmCrossword::exportJpz()
{
    // The suffix comes from the command, so the ExportFormat it was constructed with settles the
    // suggested file name too; exportXd works the same way.
    guarded(m_dialogs, this, [this] { m_jpzExport.run(this, puzzle(), m_files.suggestedPath(m_jpzExport.suffix())); });
}

void TfrmCrossword::exportXd()
{
    guarded(m_dialogs, this, [this] { m_xdExport.run(this, puzzle(), m_files.suggestedPath(m_xdExport.suffix())); });
}

void TfrmCrossword::exportSinglePage()
{
    m_singlePage.run(this, puzzle(), puzzleMessages());
}

void TfrmCrossword::printPuzzle()
{
    guarded(m_dialogs, this, [this] { m_print.print(this, puzzle()); });
}

void TfrmCrossword::previewPuzzle()
{
    guarded(m_dialogs, this, [this] { m_print.preview(this, puzzle()); });
}

void TfrmCrossword::exportPdf()
{
    guarded(m_dialogs, this, [this] { m_print.exportPdf(this, puzzle(), m_files.suggestedPath(u"pdf"_s)); });
}

void TfrmCrossword::load(const Puzzle& puzzle, const QString& path, bool saveable)
{
    // The document goes first, because updateTitle reads the path and the modified state back from
    // it.
    m_document.load(puzzle, path, saveable);
    updateTitle();
}

// An empty path means the puzzle has no file, as after New, and gives the bare name. The title is
// set before the modified flag because Qt expects the [*] to be there when a window is marked as
// modified.
void TfrmCrossword::updateTitle()
{
    setWindowTitle(m_document.openedPath().isEmpty() ? u"Velmora[*]"_s : m_files.fileName() + u"[*] - Velmora"_s);
    setWindowModified(m_document.isModified());
}

} // namespace velmora
