#pragma once

#include "core/puzzle/Puzzle.h"
#include "core/shell/Messages.h"
#include "gui/Dialogs.h"
#include "gui/webexport/ExportChecks.h"

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace velmora {

/* File > "Export Single Web Page…": the warning when a word has no clue, the save dialog for a web page, the page
   written through writeSinglePage, then the question whether to view it: Yes opens the file from the disk, where
   every button of the page works. Every failure is shown in the application's error box. */
class SinglePageCommand {
    Q_DECLARE_TR_FUNCTIONS(velmora::SinglePageCommand)

public:
    explicit SinglePageCommand(Dialogs& dialogs)
        : m_dialogs(dialogs)
    {
    }

    /* runs the command for puzzle and messages; returns the path of the page written, or "" when the author
       stopped or the page could not be written (the error box said why). Never throws. */
    QString run(QWidget* parent, const Puzzle& puzzle, const Messages& messages) noexcept;

    /* where Go to First of the missing-clue warning takes the author */
    void setGoToWord(GoToWord goToWord) { m_goToWord = std::move(goToWord); }

    /* what the save dialog offers: "Web page (*.html)", suffix "html" */
    static FileType fileType();

    /* the question after the page at path was written */
    static QString viewQuestion(const QString& path);

private:
    Dialogs& m_dialogs;
    GoToWord m_goToWord;
    // the page written last in this run; the save dialog opens with it
    QString m_previousFile;
};

} // namespace velmora
