#include "gui/print/PrintCommand.h"

#include "core/Error.h"
#include "core/FileMessages.h"
#include "core/FileWriter.h"
#include "core/puzzle/GridAnalysis.h"
#include "gui/Dialogs.h"
#include "gui/Guard.h"
#include "gui/print/PrintDialogs.h"
#include "gui/print/PuzzlePrint.h"

#include <QPaintEngine>
#include <QPrinter>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
/* a printer for choice: its paper preset, the document named after the puzzle */
void setUp(QPrinter& printer, const PrintChoice& choice, const Puzzle& puzzle)
{
    printer.setPageLayout(pageLayoutFor(choice.paper));
    printer.setDocName(printedTitle(puzzle));
    printer.setCreator(u"Velmora"_s);
}
} // namespace

void writePuzzlePdf(
    const QString& path, const Puzzle& puzzle, PrintParts parts, const QPageLayout& layout, bool nameLine)
{
    const QByteArray pdf = puzzlePdf(puzzle, parts, layout, nameLine);
    withPlainFileMessage(FileAction::Write, path, [&] { writeFileOrThrow(path, {pdf}); });
}

void PrintCommand::print(QWidget* parent, const Puzzle& puzzle)
{
    if (!hasLetters(parent, puzzle))
        return;
    const std::optional<PrintChoice> choice = ask(parent);
    if (!choice)
        return;

    QPrinter printer(QPrinter::HighResolution);
    setUp(printer, *choice, puzzle);
    if (!m_printDialogs.choosePrinter(parent, printer))
        return;
    printOn(printer, puzzle, *choice);
}

void PrintCommand::preview(QWidget* parent, const Puzzle& puzzle)
{
    if (!hasLetters(parent, puzzle))
        return;
    const std::optional<PrintChoice> choice = ask(parent);
    if (!choice)
        return;

    QPrinter printer(QPrinter::HighResolution);
    setUp(printer, *choice, puzzle);
    m_printDialogs.showPrintPreview(parent, printer, [&](QPrinter& target) {
        guarded(m_dialogs, parent, [&] {
            // While the preview makes its pages, a paint engine of Qt's that records pictures stands in for the
            // printer's; otherwise the author pressed Print and chose a printer.
            if (target.paintEngine() && target.paintEngine()->type() == QPaintEngine::Picture)
                PuzzlePrint(puzzle, choice->parts, choice->nameLine).paint(target);
            else
                printOn(target, puzzle, *choice);
        });
    });
}

void PrintCommand::printOn(QPrinter& printer, const Puzzle& puzzle, const PrintChoice& choice)
{
    // Printing to a file makes a file like any other that Velmora writes.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        writePuzzlePdf(printer.outputFileName(), puzzle, choice.parts, printer.pageLayout(), choice.nameLine);
        return;
    }
    const QString cannotPrint = u"Velmora could not print the puzzle on the printer \"%1\". Check that it is switched "
                                "on, connected and has paper, then print again."_s.arg(printer.printerName());
    try {
        PuzzlePrint(puzzle, choice.parts, choice.nameLine).paint(printer);
    } catch (const Error& error) {
        throw Error(cannotPrint + u" ("_s + error.message() + u')');
    }
    if (printer.printerState() == QPrinter::Error)
        throw Error(cannotPrint);
}

void PrintCommand::exportPdf(QWidget* parent, const Puzzle& puzzle, const QString& suggestedPath)
{
    if (!hasLetters(parent, puzzle))
        return;
    const std::optional<PrintChoice> choice = ask(parent);
    if (!choice)
        return;
    const QString path = m_dialogs.saveFile(parent, {u"PDF files (*.pdf)"_s, u"pdf"_s}, u"Export PDF"_s,
        m_previousPdf.isEmpty() ? suggestedPath : m_previousPdf);
    if (path.isEmpty())
        return;
    m_previousPdf = path;
    writePuzzlePdf(path, puzzle, choice->parts, pageLayoutFor(choice->paper), choice->nameLine);
}

bool PrintCommand::hasLetters(QWidget* parent, const Puzzle& puzzle)
{
    const QString reason = unfinishedGridReason(puzzle.grid);
    if (reason.isEmpty())
        return true;
    m_dialogs.ask(parent, Dialogs::Kind::Warning,
        puzzle.grid.whiteSquareCount() > 0 ? reason
                                           : noLettersReason(u"print"_s) + u". Type the answers into the grid first."_s,
        Dialogs::Buttons::Ok);
    return false;
}

std::optional<PrintChoice> PrintCommand::ask(QWidget* parent)
{
    const std::optional<PrintChoice> choice = m_printDialogs.askPrintChoice(parent, m_choice);
    if (choice)
        m_choice = *choice;
    return choice;
}

} // namespace velmora
