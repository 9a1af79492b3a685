/*
 * Puts an export's doubts to the author and turns each answer into a bool. Some checks let the
 * author go on regardless; the finished-grid and diagramless ones only explain and refuse. The
 * first two questions are asked unconditionally, so their caller tests the condition first; the
 * others look at the puzzle themselves and stay silent when there is nothing to say.
 */
#include "gui/webexport/ExportChecks.h"

#include "core/puzzle/ClueCount.h"
#include "gui/Dialogs.h"

#include <QCoreApplication>

namespace velmora {

namespace {
bool askOkCancel(Dialogs& dialogs, QWidget* parent, const QString& text)
{
    // Any answer but Ok counts as a refusal.
    return dialogs.ask(parent, Dialogs::Kind::Warning, text, Dialogs::Buttons::OkCancel) == Dialogs::Answer::Ok;
}
} // namespace

bool goOnAfterGridChange(Dialogs& dialogs, QWidget* parent)
{
    return askOkCancel(dialogs, parent,
        QCoreApplication::translate(
            "ExportChecks", "You have modified the grid since you entered the clues. Do you still want to continue?"));
}

bool goOnWithMissingClues(Dialogs& dialogs, QWidget* parent)
{
    return askOkCancel(dialogs, parent,
        QCoreApplication::translate(
            "ExportChecks", "You haven't entered all of the clues. Do you still want to continue?"));
}

QString uncluedWordsText(int missing, int words)
{
    // The number of clueless words picks the wording, not the total: 1 and 72 give "1 of 72 words
    // has no clue", 56 and 72 the plural.
    return missing == 1
        ? QCoreApplication::translate("ExportChecks", "1 of %1 words has no clue").arg(words)
        : QCoreApplication::translate("ExportChecks", "%1 of %2 words have no clue").arg(missing).arg(words);
}

bool goOnWithUncluedWords(Dialogs& dialogs, QWidget* parent, const Puzzle& puzzle, const GoToWord& goToFirst)
{
    const ClueCount count = clueCount(puzzle);
    if (count.missing == 0)
        return true;
    const Dialogs::Answer answer = dialogs.ask(parent, Dialogs::Kind::Warning,
        uncluedWordsText(count.missing, count.words) + u'.', Dialogs::Buttons::GoToFirstContinueCancel);
    // Going to the word still returns false below, so the author starts the export again after
    // writing the clue. An unset goToFirst must not be called, as an empty std::function throws.
    if (answer == Dialogs::Answer::GoToFirst && goToFirst && count.firstMissing)
        goToFirst(*count.firstMissing);
    return answer == Dialogs::Answer::Continue;
}

bool gridIsFinished(Dialogs& dialogs, QWidget* parent, const LetterGrid& grid)
{
    // An empty reason is the sign of a finished grid; otherwise the same text is what the box
    // shows.
    const QString reason = unfinishedGridReason(grid);
    if (reason.isEmpty())
        return true;
    dialogs.ask(parent, Dialogs::Kind::Warning, reason, Dialogs::Buttons::Ok);
    return false;
}

bool threePagesCanShow(Dialogs& dialogs, QWidget* parent, const LetterGrid& grid)
{
    if (!grid.isDiagramless())
        return true;
    dialogs.ask(parent, Dialogs::Kind::Warning,
        QCoreApplication::translate("ExportChecks",
            "This puzzle is diagramless: the three web pages would show the solver its blocks. Export it with "
            "File > Export Single Web Page\u2026 instead, where every square is a box and the solver finds the "
            "blocks."),
        Dialogs::Buttons::Ok);
    return false;
}

bool goOnLeavingOut(Dialogs& dialogs, QWidget* parent, const Puzzle& puzzle, const QString& format, FormatHolds holds)
{
    const QString question = leftOutQuestion(puzzle, format, holds);
    // An empty question means nothing is lost, and the short circuit then skips the box.
    return question.isEmpty() || askOkCancel(dialogs, parent, question);
}

} // namespace velmora
