#pragma once

#include "core/puzzle/Puzzle.h"
#include "gui/webexport/ExportChecks.h"

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace velmora {

class Dialogs;

/* File > Export as .puz: the missing-clue warning (with the count), the question before shading and other clue lists
   are left out, the save dialog, the warning about characters a .puz file cannot hold, then the file. */
class PuzExportCommand {
    Q_DECLARE_TR_FUNCTIONS(velmora::PuzExportCommand)

public:
    explicit PuzExportCommand(Dialogs& dialogs)
        : m_dialogs(dialogs)
    {
    }

    /* exports the puzzle (tables as its file holds them); suggestedPath names the file the save dialog offers
       before the first export of this run. Throws Error for a failure to show. */
    void run(QWidget* parent, const Puzzle& puzzle, const QString& suggestedPath);

    /* where Go to First of the missing-clue warning takes the author */
    void setGoToWord(GoToWord goToWord) { m_goToWord = std::move(goToWord); }

private:
    Dialogs& m_dialogs;
    GoToWord m_goToWord;
    // the file of the last export of this run; the save dialog opens with it
    QString m_previousFile;
};

} // namespace velmora
