/*
 * Runs the three commands as a chain of questions, each of which can end the command without an
 * error: the checks of the puzzle, the choice of paper and parts, then a system dialog. Print and
 * preview hand the print module a PrintPages whose functions draw the puzzle on demand, while the
 * PDF export writes its file directly. The last choice and the last PDF path are kept between
 * calls.
 */
#include "gui/print/PrintCommand.h"

#include "core/Error.h"
#include "core/FileMessages.h"
#include "core/FileWriter.h"
#include "core/puzzle/GridAnalysis.h"
#include "gui/Dialogs.h"
#include "gui/Guard.h"
#include "gui/print/PrintDialogs.h"
#include "gui/print/PrintService.h"
#include "gui/print/PuzzlePrint.h"

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
/* the pages of puzzle for choice, as the print module asks for them */
PrintPages pagesOf(const Puzzle& puzzle, const PrintChoice& choice)
{
    // The functions hold puzzle by reference and choice by value: the puzzle must outlive the
    // pages, while the caller's choice need not.
    return {pageLayoutFor(choice.paper), printedTitle(puzzle),
        [&puzzle, choice](
            QPagedPaintDevice& device) { PuzzlePrint(puzzle, choice.parts, choice.nameLine).paint(device); },
        [&puzzle, choice](const QString& path, const QPageLayout& layout) {
            // The layout is the one passed in, not that of choice.paper, as the author may have
            // changed the paper in the print dialog.
            writePuzzlePdf(path, puzzle, choice.parts, layout, choice.nameLine);
        }};
}
} // namespace

void writePuzzlePdf(
    const QString& path, const Puzzle& puzzle, PrintParts parts, const QPageLayout& layout, bool nameLine)
{
    // The whole PDF is made in memory first, so a failure here leaves the file at path untouched.
    const QByteArray pdf = puzzlePdf(puzzle, parts, layout, nameLine);
    withPlainFileMessage(FileAction::Write, path, [&] { writeFileWhole(path, {pdf}); });
}

void PrintCommand::print(QWidget* parent, const Puzzle& puzzle)
{
    if (!mayPrint(parent, puzzle))
        return;
    const std::optional<PrintChoice> choice = ask(parent);
    if (!choice)
        return;

    printModule().print(m_printDialogs, parent, pagesOf(puzzle, *choice));
}

void PrintCommand::preview(QWidget* parent, const Puzzle& puzzle)
{
    if (!hasLetters(parent, puzzle))
        return;
    const std::optional<PrintChoice> choice = ask(parent);
    if (!choice)
        return;

    printModule().preview(m_printDialogs, parent, pagesOf(puzzle, *choice),
        [&](const std::function<void()>& paint) { guarded(m_dialogs, parent, paint); });
}

void PrintCommand::exportPdf(QWidget* parent, const Puzzle& puzzle, const QString& suggestedPath)
{
    if (!mayPrint(parent, puzzle))
        return;
    const std::optional<PrintChoice> choice = ask(parent);
    if (!choice)
        return;
    const QString path = m_dialogs.saveFile(parent, {tr("PDF files (*.pdf)"), u"pdf"_s}, tr("Export PDF"),
        m_previousPdf.isEmpty() ? suggestedPath : m_previousPdf);
    if (path.isEmpty())
        return;
    // Kept before the writing, so that after a failed write the next export still opens at this
    // path.
    m_previousPdf = path;
    writePuzzlePdf(path, puzzle, choice->parts, pageLayoutFor(choice->paper), choice->nameLine);
}

bool PrintCommand::hasLetters(QWidget* parent, const Puzzle& puzzle)
{
    const QString reason = unfinishedGridReason(puzzle.grid, u"print");
    if (reason.isEmpty())
        return true;
    m_dialogs.ask(parent, Dialogs::Kind::Warning, reason, Dialogs::Buttons::Ok);
    return false;
}

bool PrintCommand::mayPrint(QWidget* parent, const Puzzle& puzzle)
{
    // The question about words without a clue comes only once the grid has passed.
    return hasLetters(parent, puzzle) && goOnWithUncluedWords(m_dialogs, parent, puzzle, m_goToWord);
}

std::optional<PrintChoice> PrintCommand::ask(QWidget* parent)
{
    const std::optional<PrintChoice> choice = m_printDialogs.askPrintChoice(parent, m_choice);
    // Cancelling keeps the earlier choice; an accepted one is kept even if a later dialog is
    // cancelled.
    if (choice)
        m_choice = *choice;
    return choice;
}

} // namespace velmora
