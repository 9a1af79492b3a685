/*
 * Wraps another Dialogs object and passes each question on to it, adding a starting path and a
 * memory of the folder to the file dialogs. An empty suggestion is replaced by suggestedPath, and
 * the path that comes back goes through chosen before the caller gets it.
 */
#include "gui/puzzlefiles/PuzzleDialogs.h"

#include "core/puzzle/PuzzleDocument.h"
#include "core/shell/SuggestedFile.h"
#include "core/shell/UserOptions.h"

#include <QFileInfo>

namespace velmora {

PuzzleDialogs::PuzzleDialogs(Dialogs& dialogs, const PuzzleDocument& document, UserOptions& options)
    : m_dialogs(dialogs)
    , m_document(document)
    , m_options(options)
{
}

// Worked out anew at each call, so it follows the document's present path and title and the folder
// last used.
QString PuzzleDialogs::suggestedPath(const QString& suffix) const
{
    return suggestedFile(m_document.openedPath(), m_document.puzzle().properties.title, suffix, m_options.lastFolder(),
        documentsFolder())
        .path();
}

// A cancelled dialog leaves the remembered folder as it was. For /puzzles/may/one.ipuz the folder
// kept is /puzzles/may.
void PuzzleDialogs::chosen(const QString& path)
{
    if (!path.isEmpty())
        m_options.setLastFolder(QFileInfo(path).absolutePath());
}

QString PuzzleDialogs::saveFile(QWidget* parent, const FileType& type, const QString& title, const QString& suggested)
{
    QString path
        = m_dialogs.saveFile(parent, type, title, suggested.isEmpty() ? suggestedPath(type.suffix) : suggested);
    // The folder is remembered as soon as the file is chosen, whether or not the caller then
    // manages to write it.
    chosen(path);
    return path;
}

QString PuzzleDialogs::openFile(QWidget* parent, const QString& filter, const QString& title, const QString& suggested)
{
    // An open dialog has no one file type to name, so the suggestion is made with an empty suffix.
    QString path = m_dialogs.openFile(parent, filter, title, suggested.isEmpty() ? suggestedPath({}) : suggested);
    chosen(path);
    return path;
}

// This and the calls below, apart from the file dialogs above, need nothing of the puzzle and go
// on unchanged.
Dialogs::Answer PuzzleDialogs::ask(QWidget* parent, Kind kind, const QString& text, Buttons buttons)
{
    return m_dialogs.ask(parent, kind, text, buttons);
}

void PuzzleDialogs::showError(QWidget* parent, const QString& message)
{
    m_dialogs.showError(parent, message);
}

QString PuzzleDialogs::openDocument(const QUrl& document)
{
    return m_dialogs.openDocument(document);
}

std::optional<GridShape> PuzzleDialogs::askNewPuzzle(QWidget* parent, const GridShape& defaults)
{
    return m_dialogs.askNewPuzzle(parent, defaults);
}

std::optional<QSize> PuzzleDialogs::askGridSize(QWidget* parent, const QSize& current)
{
    return m_dialogs.askGridSize(parent, current);
}

} // namespace velmora
