/*
 * Moves puzzles between the document and files, asking the author wherever something could be
 * lost. It relies on two paths of the document: openedPath names the file the puzzle came from,
 * while filePath is the one Save may write to and can be empty although a file was opened.
 * maybeSave leads to save, save to saveAs when there is no filePath, and both end in write, which
 * alone marks the document as saved. Reading goes the other way and only returns the puzzle,
 * leaving it to the caller to put it in the document.
 */
#include "gui/puzzlefiles/PuzzleFiles.h"

#include "core/Error.h"
#include "core/FileMessages.h"
#include "core/formats/PuzzleFormats.h"
#include "core/formats/ipuz/IpuzWriter.h"
#include "core/puzzle/PuzzleDocument.h"
#include "gui/Dialogs.h"
#include "gui/Guard.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
FileType ipuzType()
{
    return {PuzzleFiles::tr("Crossword puzzles (*.ipuz)"), u"ipuz"_s};
}
} // namespace

PuzzleFiles::PuzzleFiles(Dialogs& dialogs, PuzzleDocument& document, QString origin)
    : m_dialogs(dialogs)
    , m_document(document)
    , m_origin(std::move(origin))
{
}

QString PuzzleFiles::fileName() const
{
    return QFileInfo(m_document.openedPath()).fileName();
}

// Only the last suffix is exchanged: /puzzles/may.1.puz with "ipuz" gives /puzzles/may.1.ipuz.
// Before any file the result is empty, so the dialogs get no suggestion.
QString PuzzleFiles::suggestedPath(const QString& suffix) const
{
    if (m_document.openedPath().isEmpty())
        return {};
    const QFileInfo opened(m_document.openedPath());
    return opened.dir().filePath(opened.completeBaseName() + u'.' + suffix);
}

bool PuzzleFiles::maybeSave(QWidget* parent)
{
    if (!m_document.isModified())
        return true;
    QString question = tr("Save changes to the puzzle?");
    if (!fileName().isEmpty()) {
        // an opened .puz file is not written back: Save makes an .ipuz file of it
        question = (m_document.filePath().isEmpty() ? tr("Save changes to %1 as a new .ipuz file?")
                                                    : tr("Save changes to %1?"))
                       .arg(fileName());
    }
    switch (m_dialogs.ask(parent, Dialogs::Kind::Confirmation, question, Dialogs::Buttons::SaveDiscardCancel)) {
    case Dialogs::Answer::Save:
        // A failed save, or a cancelled Save As, returns false and so also stops the caller from
        // leaving the puzzle.
        return save(parent);
    case Dialogs::Answer::Discard:
        return true;
    default:
        return false;
    }
}

bool PuzzleFiles::save(QWidget* parent)
{
    if (m_document.filePath().isEmpty())
        return saveAs(parent);
    return write(parent, m_document.filePath());
}

bool PuzzleFiles::saveAs(QWidget* parent)
{
    const FileType type = ipuzType();
    const QString path = m_dialogs.saveFile(parent, type, tr("Save Puzzle As"),
        m_document.filePath().isEmpty() ? suggestedPath(type.suffix) : m_document.filePath());
    // A cancelled dialog gives an empty path, and the && then returns false without writing.
    return !path.isEmpty() && write(parent, path);
}

bool PuzzleFiles::write(QWidget* parent, const QString& path)
{
    // Stays false when an error ends the lambda early, which is how the callers learn that nothing
    // was saved.
    bool written = false;
    guarded(m_dialogs, parent, [&] {
        const Puzzle puzzle = m_document.filePuzzle();
        // Read before saved(path) is called, so that the message below can name the file the
        // puzzle was opened from.
        const QString opened = fileName();
        QList<ReplacedValue> replaced;
        withPlainFileMessage(FileAction::Save, path, [&] { replaced = writeIpuzFile(path, puzzle, m_origin); });
        // Reached only when the writing threw nothing; a failed save leaves the document modified.
        m_document.saved(path);
        written = true;
        // every later Save of the same file replaces the same values
        if (!replaced.isEmpty() && m_toldOf != puzzle.original) {
            // Remembers which opened file the author was told of: further saves of it stay quiet,
            // while a puzzle with a different original is told of again.
            m_toldOf = puzzle.original;
            m_dialogs.ask(
                parent, Dialogs::Kind::Information, replacedValuesMessage(opened, replaced), Dialogs::Buttons::Ok);
        }
    });
    return written;
}

QString PuzzleFiles::choose(QWidget* parent)
{
    return m_dialogs.openFile(
        parent, tr("Crossword puzzles (*.ipuz *.puz *.jpz *.xd)"), tr("Open Puzzle"), m_document.openedPath());
}

// Builds the text only; read asks it. With seven folded letters the list names the first five and
// ends in an ellipsis.
QString PuzzleFiles::foldedLettersQuestion(const QString& path, const std::vector<FoldedLetter>& folded)
{
    // the first few, each where it stands
    constexpr std::size_t Shown = 5;
    QStringList letters;
    for (std::size_t i = 0; i < folded.size() && i < Shown; ++i) {
        const FoldedLetter& letter = folded[i];
        // Both letters go into one arg call, which fills %1 and %2 in a single pass. Rows and
        // columns count from 0 in the data and from 1 in the text.
        letters.append(tr("%1 as %2 (row %3, column %4)")
                           .arg(letter.letter, letter.folded)
                           .arg(letter.row + 1)
                           .arg(letter.col + 1));
    }
    if (folded.size() > Shown)
        letters.append(u"\u2026"_s);
    return tr("%1 holds letters with accents, which Velmora's grids of A to Z cannot hold: %2. Open it with these "
              "letters without their accents? Saving it then keeps them so.")
        .arg(QFileInfo(path).fileName(), letters.join(u", "_s));
}

// The questions come in order of weight: an error ends the reading, then damage and folded letters
// each need an OK, and only a puzzle that is really going to open gets the information box.
std::optional<PuzzleFiles::Opened> PuzzleFiles::read(QWidget* parent, const QString& path)
{
    OpenedPuzzle opened;
    try {
        // Only Error is caught here; an exception of another type would pass on to the caller.
        withPlainFileMessage(FileAction::Open, path, [&] { opened = openPuzzleFile(path); });
    } catch (const Error& error) {
        m_dialogs.showError(parent, error.message());
        return std::nullopt;
    }
    if (!opened.damaged.isEmpty()
        && m_dialogs.ask(parent, Dialogs::Kind::Warning, opened.damaged, Dialogs::Buttons::OkCancel)
            != Dialogs::Answer::Ok)
        return std::nullopt;
    if (!opened.folded.empty()
        && m_dialogs.ask(parent, Dialogs::Kind::Confirmation, foldedLettersQuestion(path, opened.folded),
               Dialogs::Buttons::OkCancel)
            != Dialogs::Answer::Ok)
        return std::nullopt;
    // what Velmora did to open the file, and the clues that went to no word, in one box
    QStringList told;
    for (const QString* text : {&opened.unscrambled, &opened.unmatched}) {
        if (!text->isEmpty())
            told.append(*text);
    }
    if (!told.isEmpty())
        m_dialogs.ask(parent, Dialogs::Kind::Information, told.join(u"\n\n"_s), Dialogs::Buttons::Ok);
    // The ipuz flag becomes saveable, which tells the caller whether Save may write back to this
    // path.
    return Opened {opened.puzzle, opened.ipuz};
}

} // namespace velmora
