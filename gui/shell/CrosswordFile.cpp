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

void TfrmCrossword::createMenu()
{
    mnuFile = menuBar()->addMenu(u"&File"_s);
    const auto item = [this](const QString& caption, QKeySequence::StandardKey shortcut, auto slot) {
        QAction* action = mnuFile->addAction(caption);
        if (shortcut != QKeySequence::UnknownKey)
            action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    actNew = item(u"&New"_s, QKeySequence::New, &TfrmCrossword::newPuzzle);
    actOpen = item(u"&Open\u2026"_s, QKeySequence::Open, &TfrmCrossword::openPuzzle);
    actSave = item(u"&Save"_s, QKeySequence::Save, &TfrmCrossword::savePuzzle);
    actSaveAs = item(u"Save &As\u2026"_s, QKeySequence::SaveAs, &TfrmCrossword::savePuzzleAs);
    actProperties = item(u"Propert&ies\u2026"_s, QKeySequence::UnknownKey, &TfrmCrossword::editProperties);
    mnuFile->addSeparator();
    actAddClues = item(u"&Add Clues"_s, QKeySequence::UnknownKey, &TfrmCrossword::btnAddCluesClick);
    actExport = item(u"Export to &Web\u2026"_s, QKeySequence::UnknownKey, &TfrmCrossword::btnExportClick);
    actExportPuz = item(u"Export as .p&uz\u2026"_s, QKeySequence::UnknownKey, &TfrmCrossword::exportPuz);
    actExportPage
        = item(u"Export Single Web &Page\u2026"_s, QKeySequence::UnknownKey, &TfrmCrossword::exportSinglePage);
    mnuFile->addSeparator();
    actPrint = item(u"&Print\u2026"_s, QKeySequence::Print, &TfrmCrossword::printPuzzle);
    actExportPdf = item(u"Export P&DF\u2026"_s, QKeySequence::UnknownKey, &TfrmCrossword::exportPdf);
    mnuFile->addSeparator();
    actInfo = item(u"I&nformation"_s, QKeySequence::UnknownKey, &TfrmCrossword::btnInfoClick);
    actQuit = item(u"&Quit"_s, QKeySequence::Quit, &TfrmCrossword::btnQuitClick);
}

void TfrmCrossword::newPuzzle()
{
    guarded(m_dialogs, this, [this] {
        if (m_files.maybeSave(this, CWGrid->grid()))
            load(Puzzle(), QString(), false);
    });
}

void TfrmCrossword::openPuzzle()
{
    guarded(m_dialogs, this, [this] {
        if (!m_files.maybeSave(this, CWGrid->grid()))
            return;
        if (const QString path = m_files.choose(this); !path.isEmpty())
            openFile(path);
    });
}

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
    guarded(m_dialogs, this, [this] { m_files.save(this, CWGrid->grid()); });
    updateTitle();
}

void TfrmCrossword::savePuzzleAs()
{
    guarded(m_dialogs, this, [this] { m_files.saveAs(this, CWGrid->grid()); });
    updateTitle();
}

void TfrmCrossword::editProperties()
{
    guarded(m_dialogs, this, [this] {
        TfrmProperties properties(m_session.properties, this);
        if (properties.exec() == QDialog::Accepted)
            m_session.properties = properties.properties();
        updateTitle();
    });
}

void TfrmCrossword::exportPuz()
{
    guarded(m_dialogs, this, [this] { m_puzExport.run(this, puzzle(), m_files.suggestedPath(u"puz"_s)); });
}

void TfrmCrossword::exportSinglePage()
{
    m_singlePage.run(this, puzzle(), messages());
}

void TfrmCrossword::printPuzzle()
{
    guarded(m_dialogs, this, [this] { m_print.print(this, puzzle()); });
}

void TfrmCrossword::exportPdf()
{
    guarded(m_dialogs, this, [this] { m_print.exportPdf(this, puzzle(), m_files.suggestedPath(u"pdf"_s)); });
}

void TfrmCrossword::load(const Puzzle& puzzle, const QString& path, bool saveable)
{
    if (path.isEmpty())
        m_session.clear();
    else
        m_session.load(puzzle, path, saveable);
    CWGrid->setGrid(puzzle.grid);
    updateTitle();
}

void TfrmCrossword::updateTitle()
{
    if (m_session.openedPath.isEmpty()) {
        setWindowTitle(u"Velmora"_s);
        setWindowModified(false);
        return;
    }
    setWindowTitle(m_files.fileName() + u"[*] - Velmora"_s);
    setWindowModified(m_session.hasUnsavedChanges(CWGrid->grid()));
}

} // namespace velmora
