/*
 * Takes a puzzle between the session and its file, asking for paths and reporting trouble through
 * the dialogs. Both ways of saving end in write(), the one place here that changes the session.
 * Opening takes two steps, choose() for the path and then read(), and neither changes the session:
 * taking up the puzzle is left to the caller.
 */
#include "gui/shell/PuzzleFiles.h"

#include "core/Error.h"
#include "gui/Dialogs.h"
#include "gui/Guard.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
const FileType IpuzType {u"Crossword puzzles (*.ipuz)"_s, u"ipuz"_s};
} // namespace

PuzzleFiles::PuzzleFiles(Dialogs& dialogs, Session& session, QString origin)
    : m_dialogs(dialogs)
    , m_session(session)
    , m_origin(std::move(origin))
{
}

QString PuzzleFiles::fileName() const
{
    return QFileInfo(m_session.filePath).fileName();
}

// True means the caller may drop the current puzzle. After Save that needs a finished write, so a
// file dialog left without a path also gives false and the unsaved work stays.
bool PuzzleFiles::maybeSave(QWidget* parent, const LetterGrid& grid)
{
    if (!m_session.hasUnsavedChanges(grid))
        return true;
    const QString name = fileName().isEmpty() ? u"the puzzle"_s : fileName();
    switch (m_dialogs.ask(parent, Dialogs::Kind::Confirmation, u"Save changes to %1?"_s.arg(name),
        Dialogs::Buttons::SaveDiscardCancel)) {
    case Dialogs::Answer::Save:
        return save(parent, grid);
    case Dialogs::Answer::Discard:
        return true;
    default:
        return false;
    }
}

bool PuzzleFiles::save(QWidget* parent, const LetterGrid& grid)
{
    if (m_session.filePath.isEmpty())
        return saveAs(parent, grid);
    return write(parent, grid, m_session.filePath);
}

bool PuzzleFiles::saveAs(QWidget* parent, const LetterGrid& grid)
{
    const QString path = m_dialogs.saveFile(parent, IpuzType, m_session.filePath);
    return !path.isEmpty() && write(parent, grid, path);
}

bool PuzzleFiles::write(QWidget* parent, const LetterGrid& grid, const QString& path)
{
    bool written = false;
    // The session is told last, with the very puzzle that was written, so a throw on the way
    // leaves its path and saved state alone and written false.
    guarded(m_dialogs, parent, [&] {
        const Puzzle puzzle = m_session.puzzleFor(grid);
        writeIpuzFile(path, puzzle, m_origin);
        m_session.saved(puzzle, path);
        written = true;
    });
    return written;
}

QString PuzzleFiles::choose(QWidget* parent)
{
    return m_dialogs.openFile(parent, IpuzType.filter, m_session.filePath);
}

std::optional<Puzzle> PuzzleFiles::read(QWidget* parent, const QString& path)
{
    const PuzzleRead read = readIpuzFile(path);
    if (!read) {
        m_dialogs.showError(parent, u"Velmora cannot open \"%1\": %2"_s.arg(QFileInfo(path).fileName(), read.error));
        return std::nullopt;
    }
    // Unmatched clues do not stop the opening: the author is told, then gets the puzzle without
    // them.
    if (!read.unmatched.isEmpty())
        m_dialogs.ask(parent, Dialogs::Kind::Information, unmatchedCluesText(read.unmatched), Dialogs::Buttons::Ok);
    return read.puzzle;
}

QString unmatchedCluesText(const QList<UnmatchedClue>& clues)
{
    QStringList listed;
    for (const UnmatchedClue& clue : clues) {
        // All three texts go into one arg() call, so a clue that itself contains "%1" is not
        // filled in again. A clue without a number is listed like ? Down "Dog".
        listed.append(u"%1 %2 \"%3\""_s.arg(clue.number.isEmpty() ? u"?"_s : clue.number,
            clue.direction == Direction::Across ? u"Across"_s : u"Down"_s, clue.text));
    }
    const QString count = clues.size() == 1 ? u"1 clue did not match a word and was not loaded: "_s
                                             : u"%1 clues did not match a word and were not loaded: "_s.arg(clues.size());
    return count + listed.join(u", "_s) + u'.';
}

} // namespace velmora
