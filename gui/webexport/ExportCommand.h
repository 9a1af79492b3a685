#pragma once

#include "core/puzzle/PuzzleHistory.h"
#include "core/shell/Messages.h"
#include "core/webexport/WebExport.h"
#include "gui/webexport/PreviewService.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

class QWidget;

namespace velmora {

class Dialogs;

/* The "Export to Web" command: warnings (and the question before circles, shading and other clue lists are left
   out), the save dialog, the three pages, the summary and the browser. The browser
   is shown the pages through the command's preview server, which starts at the first "view now", runs as long as
   the command lives and serves the last export. The preview module that makes the server is loaded when the
   command first runs; when it cannot be, the error box says so at the first "view now" and the browser opens the
   files from the disk. */
class ExportCommand {
    Q_DECLARE_TR_FUNCTIONS(velmora::ExportCommand)

public:
    explicit ExportCommand(Dialogs& dialogs)
        : m_dialogs(dialogs)
    {
    }

    /* runs the command for the puzzle as it stands, the clue editor's tables with the flags it warns from, and the
       messages; throws Error for a failure to show */
    void run(QWidget* parent, const PuzzleState& puzzle, const Messages& messages);
    /* opens the document at path with its associated application, as its preview server's address when that
       serves it; throws Error when that is not possible */
    void LaunchFile(const QString& path);

    /* the information box's text when the preview server cannot start: reason is the system's */
    static QString noPreviewText(const QString& reason);

    /* the summary box's text for an export's three files */
    static QString summaryText(const ExportFiles& files);

private:
    /* shows the export's root page in the browser, served by the preview server if it can start */
    void viewNow(QWidget* parent, const ExportFiles& files);

    /* the preview, made by the preview module at the first run (tried again at each run until it loads); nothing
       when the module could not be loaded (m_moduleError is the box's text) */
    PreviewService* preview();

    Dialogs& m_dialogs;
    // the root page chosen in the last export of this run; the save dialog opens with it
    QString m_previousFile;
    std::unique_ptr<PreviewService> m_preview;
    QString m_moduleError;
    // whether the author has been told that the preview module could not be loaded
    bool m_toldNoModule = false;
    // whether the author has been told that the preview server could not start
    bool m_toldNoPreview = false;
};

} // namespace velmora
