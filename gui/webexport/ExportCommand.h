#pragma once

#include "core/puzzle/Session.h"
#include "core/webexport/WebExport.h"

#include <QString>

class QWidget;

namespace velmora {

class Dialogs;

/* The "Export to Web" command: warnings, the save dialog, the three pages, the summary and the browser. */
class ExportCommand {
public:
    /* warns from the flags of session */
    ExportCommand(Dialogs& dialogs, const Session& session)
        : m_dialogs(dialogs)
        , m_session(session)
    {
    }

    /* runs the command for the puzzle in input; throws Error for a failure to show */
    void run(QWidget* parent, const ExportInput& input);
    /* opens the document at path with its associated application; throws Error when that is not possible */
    void LaunchFile(const QString& path);

    /* the summary box's text for an export's three files */
    static QString summaryText(const ExportFiles& files);

private:
    bool warn(QWidget* parent, const QString& text);

    Dialogs& m_dialogs;
    const Session& m_session;
    // the root page chosen in the last export of this run; the save dialog opens with it
    QString m_previousFile;
};

} // namespace velmora
