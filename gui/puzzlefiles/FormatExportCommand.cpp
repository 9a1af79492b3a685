/*
 * Runs one export of a puzzle as .jpz or .xd, the format being fixed for the object's life. The
 * checks run from the one that rules the export out to those the author may wave through, and each
 * can end the run before a path is asked for. Only a chosen path leads to writing.
 */
#include "gui/puzzlefiles/FormatExportCommand.h"

#include "core/FileMessages.h"
#include "core/formats/jpz/JpzWriter.h"
#include "core/formats/xd/XdWriter.h"
#include "gui/Dialogs.h"
#include "gui/webexport/ExportChecks.h"

using namespace Qt::StringLiterals;

namespace velmora {

QString FormatExportCommand::suffix() const
{
    return m_format == ExportFormat::Jpz ? u"jpz"_s : u"xd"_s;
}

void FormatExportCommand::run(QWidget* parent, const Puzzle& puzzle, const QString& suggestedPath)
{
    const bool jpz = m_format == ExportFormat::Jpz;
    // bars have no place in an .xd file: nothing is written, and no file is asked for
    if (const QString refusal = jpz ? QString() : xdRefusal(puzzle); !refusal.isEmpty()) {
        m_dialogs.ask(parent, Dialogs::Kind::Warning, refusal, Dialogs::Buttons::Ok);
        return;
    }
    if (!gridIsFinished(m_dialogs, parent, puzzle.grid))
        return;
    // The question is put only when some word lacks a clue; otherwise the && skips it.
    if (!everyWordHasClue(puzzle) && !goOnWithMissingClues(m_dialogs, parent))
        return;
    const QString format = jpz ? tr("A .jpz file") : tr("An .xd file");
    // What .jpz holds is fixed, while for .xd it depends on the puzzle.
    if (!goOnLeavingOut(m_dialogs, parent, puzzle, format, jpz ? jpzHolds() : xdHolds(puzzle)))
        return;
    const FileType type {jpz ? tr("Crossword Compiler puzzles (*.jpz)") : tr("xd crosswords (*.xd)"), suffix()};
    const QString path = m_dialogs.saveFile(parent, type, jpz ? tr("Export as .jpz") : tr("Export as .xd"),
        m_previousFile.isEmpty() ? suggestedPath : m_previousFile);
    if (path.isEmpty())
        return;
    // Kept before the writing, so a failed export still offers the same file next time.
    m_previousFile = path;
    // A failure is not caught here; it leaves run for the caller to show.
    withPlainFileMessage(FileAction::Write, path, [&] {
        if (jpz)
            writeJpzFile(path, puzzle);
        else
            writeXdFile(path, puzzle);
    });
}

} // namespace velmora
