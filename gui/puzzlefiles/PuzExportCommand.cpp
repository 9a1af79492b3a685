/*
 * Runs the .puz export as a chain of questions, each of which can end it with nothing written. The
 * refusal, the grid, the clues and what is left out come before the save dialog; the characters
 * the format cannot store are asked about after it, directly before the writing.
 */
#include "gui/puzzlefiles/PuzExportCommand.h"

#include "core/FileMessages.h"
#include "core/formats/puz/PuzWriter.h"
#include "gui/Dialogs.h"
#include "gui/webexport/ExportChecks.h"

using namespace Qt::StringLiterals;

namespace velmora {

void PuzExportCommand::run(QWidget* parent, const Puzzle& puzzle, const QString& suggestedPath)
{
    // bars have no place in the format: nothing is written, and no file is asked for
    if (const QString refusal = puzRefusal(puzzle); !refusal.isEmpty()) {
        m_dialogs.ask(parent, Dialogs::Kind::Warning, refusal, Dialogs::Buttons::Ok);
        return;
    }
    if (!gridIsFinished(m_dialogs, parent, puzzle.grid))
        return;
    // m_goToWord is passed along so that this question can lead the author to a word instead of
    // going on.
    if (!goOnWithUncluedWords(m_dialogs, parent, puzzle, m_goToWord))
        return;
    if (!goOnLeavingOut(m_dialogs, parent, puzzle, u"A .puz file"_s, {true, false, false, false, true}))
        return;
    const QString path = m_dialogs.saveFile(parent, {tr("Across Lite puzzles (*.puz)"), u"puz"_s}, tr("Export as .puz"),
        m_previousFile.isEmpty() ? suggestedPath : m_previousFile);
    if (path.isEmpty())
        return;
    // Remembered already here: if the author cancels at the character warning below, the next
    // export still offers this path.
    m_previousFile = path;
    if (const QStringList unstorable = puzUnstorableCharacters(puzzle); !unstorable.isEmpty()) {
        if (m_dialogs.ask(parent, Dialogs::Kind::Warning, puzUnstorableWarning(unstorable), Dialogs::Buttons::OkCancel)
            != Dialogs::Answer::Ok)
            return;
    }
    // An error from the writing is not caught here and reaches the caller.
    withPlainFileMessage(FileAction::Write, path, [&] { writePuzFile(path, puzzle); });
}

} // namespace velmora
