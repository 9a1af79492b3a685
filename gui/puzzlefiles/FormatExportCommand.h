#pragma once

#include "core/puzzle/Puzzle.h"

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace velmora {

class Dialogs;

/* The formats File > Export as .jpz and Export as .xd write. */
enum class ExportFormat { Jpz, Xd };

/* File > Export as .jpz and Export as .xd: a puzzle the format cannot hold at all is refused (an .xd file's bars),
   then, as before every export, a grid that is not finished and a word without a clue are pointed out, what the
   format leaves out is named (leftOutQuestion), and only then the save dialog asks for the file. */
class FormatExportCommand {
    Q_DECLARE_TR_FUNCTIONS(velmora::FormatExportCommand)

public:
    FormatExportCommand(Dialogs& dialogs, ExportFormat format)
        : m_dialogs(dialogs)
        , m_format(format)
    {
    }

    /* exports the puzzle (tables as its file holds them); suggestedPath names the file the save dialog offers
       before the first export of this run. Throws Error for a failure to show. */
    void run(QWidget* parent, const Puzzle& puzzle, const QString& suggestedPath);

    /* the suffix of the format's files: "jpz", "xd" */
    QString suffix() const;

private:
    Dialogs& m_dialogs;
    const ExportFormat m_format;
    // the file of the last export of this run; the save dialog opens with it
    QString m_previousFile;
};

} // namespace velmora
