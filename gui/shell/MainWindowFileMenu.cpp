// The main window's File menu and its puzzle file commands.
#include "gui/shell/Crossword.h"

#include "gui/Dialogs.h"
#include "gui/Guard.h"
#include "gui/Named.h"
#include "gui/puzzle/LetterGridWidget.h"
#include "gui/shell/Properties.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace velmora {

// Fills the File menu from top to bottom, so the order of the statements is the order on screen.
// Each action is kept in a member besides being connected.
void TfrmCrossword::createMenu()
{
    mnuFile = named(menuBar()->addMenu(tr("&File")), u"mnuFile"_s);
    // Adds one entry at the end of the menu and connects it. The slot's type is left open with
    // auto, and the slots passed here take no arguments, so the checked flag of triggered is
    // dropped. An empty shortcut, written {} below, gives an entry without a key.
    const auto item = [this](const QString& caption, const QKeySequence& shortcut, auto slot) {
        QAction* action = mnuFile->addAction(caption);
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    actNew = named(item(tr("&New\u2026"), QKeySequence::New, &TfrmCrossword::newPuzzle), u"actNew"_s);
    actOpen = named(item(tr("&Open\u2026"), QKeySequence::Open, &TfrmCrossword::openPuzzle), u"actOpen"_s);
    actSave = named(item(tr("&Save"), QKeySequence::Save, &TfrmCrossword::savePuzzle), u"actSave"_s);
    // Some desktops (a plain X11 session) have no standard key for Save As.
    const QKeySequence saveAs(QKeySequence::SaveAs);
    actSaveAs = named(item(tr("Save &As\u2026"), saveAs.isEmpty() ? QKeySequence(u"Ctrl+Shift+S"_s) : saveAs,
                          &TfrmCrossword::savePuzzleAs),
        u"actSaveAs"_s);
    actProperties = named(item(tr("Propert&ies\u2026"), {}, &TfrmCrossword::editProperties), u"actProperties"_s);
    mnuFile->addSeparator();
    actAddClues = named(item(tr("Add C&lues"), {}, &TfrmCrossword::btnAddCluesClick), u"actAddClues"_s);
    actExport = named(item(tr("Export to &Web\u2026"), {}, &TfrmCrossword::btnExportClick), u"actExport"_s);
    actExportPuz = named(item(tr("Export as .p&uz\u2026"), {}, &TfrmCrossword::exportPuz), u"actExportPuz"_s);
    actExportJpz = named(item(tr("Export as .&jpz\u2026"), {}, &TfrmCrossword::exportJpz), u"actExportJpz"_s);
    actExportXd = named(item(tr("Export as .&xd\u2026"), {}, &TfrmCrossword::exportXd), u"actExportXd"_s);
    actExportPage
        = named(item(tr("Export Single Web Pa&ge\u2026"), {}, &TfrmCrossword::exportSinglePage), u"actExportPage"_s);
    mnuFile->addSeparator();
    actPrint = named(item(tr("&Print\u2026"), QKeySequence::Print, &TfrmCrossword::printPuzzle), u"actPrint"_s);
    actPrintPreview = named(item(tr("Print Pre&view\u2026"), {}, &TfrmCrossword::previewPuzzle), u"actPrintPreview"_s);
    actExportPdf = named(item(tr("Export P&DF\u2026"), {}, &TfrmCrossword::exportPdf), u"actExportPdf"_s);
    mnuFile->addSeparator();
    actInfo = named(item(tr("Informa&tion"), {}, &TfrmCrossword::btnInfoClick), u"actInfo"_s);
    actQuit = named(item(tr("&Quit"), QKeySequence::Quit, &TfrmCrossword::btnQuitClick), u"actQuit"_s);
}

void TfrmCrossword::newPuzzle()
{
    guarded(m_dialogs, this, [this] {
        // Asked before the new puzzle's dialog appears: a false answer ends the command with the
        // present puzzle still loaded.
        if (!m_files.maybeSave(this))
            return;
        const LetterGrid& grid = m_document.grid();
        // Only a grid with blocks passes on its own symmetry. Any other grid offers Rotational,
        // whatever symmetry its puzzle holds.
        const Symmetry symmetry = grid.isBlocked() ? m_document.puzzle().symmetry : Symmetry::Rotational;
        // a barred grid offers bars again, and the puzzle's language
        const GridShape defaults {grid.width(), grid.height(), grid.kind(), symmetry, {}, grid.hasBars(),
            m_document.puzzle().properties.language};
        // The present grid is replaced only after the dialog returned a shape. The empty path
        // marks a puzzle that comes from no file, and false says that it is not saveable in place.
        if (const std::optional<GridShape> shape = m_dialogs.askNewPuzzle(this, defaults))
            load(emptyPuzzle(*shape), QString(), false);
    });
}

void TfrmCrossword::openPuzzle()
{
    guarded(m_dialogs, this, [this] {
        if (!m_files.maybeSave(this))
            return;
        // An empty path means that no file was chosen, and the present puzzle stays.
        if (const QString path = m_files.choose(this); !path.isEmpty())
            openFile(path);
    });
}

// Loads the file without asking about unsaved changes, so a caller that may have some must call
// maybeSave() first, as openPuzzle() does. Returns true only when the file was read and its puzzle
// loaded.
bool TfrmCrossword::openFile(const QString& path)
{
    bool opened = false;
    guarded(m_dialogs, this, [&] {
        if (const std::optional<PuzzleFiles::Opened> file = m_files.read(this, path)) {
            // The path is made absolute, so that it still names the same file if the working
            // directory changes later.
            load(file->puzzle, QFileInfo(path).absoluteFilePath(), file->saveable);
            // Set after load(), so the result stays false when read() gives nothing or the work
            // ends before this point.
            opened = true;
        }
    });
    return opened;
}

void TfrmCrossword::savePuzzle()
{
    guarded(m_dialogs, this, [this] { m_files.save(this); });
    // Refreshed after the guarded work and not inside it, so once guarded() returns the title and
    // the modified mark follow the document, whether or not a file was written.
    updateTitle();
}

void TfrmCrossword::savePuzzleAs()
{
    guarded(m_dialogs, this, [this] { m_files.saveAs(this); });
    updateTitle();
}

void TfrmCrossword::editProperties()
{
    guarded(m_dialogs, this, [this] {
        // The dialog gets the puzzle's own properties and, as fallback, the main window's
        // messages. Edits stay in its controls until it is accepted, so Cancel leaves the document
        // as it was. exec() returns when the dialog closes, and properties() is read while the
        // dialog still exists.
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
    // The suffix of the suggested name is taken from the exporter, where exportPuz() and
    // exportPdf() spell theirs out.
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

// New and opened puzzles both enter the window here. The document has to be loaded first, because
// updateTitle() reads the path and the modified state from it.
void TfrmCrossword::load(const Puzzle& puzzle, const QString& path, bool saveable)
{
    m_document.load(puzzle, path, saveable);
    updateTitle();
}

void TfrmCrossword::updateTitle()
{
    // Qt replaces [*] with an asterisk while the window is marked as modified and hides it
    // otherwise, so both titles must contain it for setWindowModified() to show anything. With the
    // file name a.xd, a changed puzzle reads "a.xd* - Velmora" on desktops that use the asterisk.
    setWindowTitle(
        m_document.openedPath().isEmpty() ? tr("Velmora[*]") : tr("%1[*] - Velmora").arg(m_files.fileName()));
    setWindowModified(m_document.isModified());
}

} // namespace velmora
