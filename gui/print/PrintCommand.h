#pragma once

#include "core/print/PrintChoice.h"
#include "core/puzzle/Puzzle.h"
#include "gui/webexport/ExportChecks.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QString>

#include <optional>

class QWidget;

namespace velmora {

class Dialogs;
class PrintDialogs;

/* File > Print and File > Export PDF: the warning when words have no clue, the choice of paper and parts, then the
   system's print dialog or a save dialog, then the pages. Each choice made is offered again the next time in this run.
   The warnings, the errors and the save dialog go to dialogs, the print questions to printDialogs. */
class PrintCommand {
    Q_DECLARE_TR_FUNCTIONS(velmora::PrintCommand)

public:
    /* the first choice offered: both parts on the system locale's paper */
    PrintCommand(Dialogs& dialogs, PrintDialogs& printDialogs)
        : m_dialogs(dialogs)
        , m_printDialogs(printDialogs)
        , m_choice(defaultPrintChoice())
    {
    }

    /* prints puzzle: the choice, then the print dialog with the chosen paper preset, then the pages to the printer
       chosen. When the dialog prints to a PDF file, that file is written whole as by exportPdf. Throws Error for a
       failure to show. */
    void print(QWidget* parent, const Puzzle& puzzle);

    /* File > Print Preview: the choice, then Qt's preview of the same pages as print and exportPdf with the chosen
       paper; printing from the preview prints as print does after its dialog. Throws Error for a failure to show. */
    void preview(QWidget* parent, const Puzzle& puzzle);

    /* writes puzzle as a PDF: the choice, then the save dialog ("PDF files (*.pdf)"), opening at the file chosen
       last in this run or else at suggestedPath. Throws Error(plainFileMessage(...)) when the file cannot be written;
       the file that was there stays as it was. */
    void exportPdf(QWidget* parent, const Puzzle& puzzle, const QString& suggestedPath = {});

    /* where Go to First of the missing-clue warning takes the author */
    void setGoToWord(GoToWord goToWord) { m_goToWord = std::move(goToWord); }

    /* what the choice offers next */
    const PrintChoice& choice() const { return m_choice; }

private:
    bool hasLetters(QWidget* parent, const Puzzle& puzzle);
    /* hasLetters, and the author goes on past any words without a clue (print and the PDF; a preview only looks) */
    bool mayPrint(QWidget* parent, const Puzzle& puzzle);
    std::optional<PrintChoice> ask(QWidget* parent);

    Dialogs& m_dialogs;
    PrintDialogs& m_printDialogs;
    PrintChoice m_choice;
    QString m_previousPdf;
    GoToWord m_goToWord;
};

/* creates or replaces the file at path with the PDF of puzzle, whole or not at all (a symbolic link there is
   replaced); throws Error(plainFileMessage(FileAction::Write, error, path)) */
void writePuzzlePdf(
    const QString& path, const Puzzle& puzzle, PrintParts parts, const QPageLayout& layout, bool nameLine = false);

} // namespace velmora
