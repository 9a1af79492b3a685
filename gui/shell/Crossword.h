#pragma once

#include "core/puzzle/Session.h"
#include "core/shell/Messages.h"
#include "core/shell/Settings.h"
#include "core/webexport/WebExport.h"
#include "gui/webexport/ExportCommand.h"

#include <QWidget>

class QDialog;
class QLabel;
class QPushButton;

namespace velmora {

class Dialogs;
class LetterGridWidget;
class MessageEdit;
class TfrmAddClues;

/* The main window: the letter grid, the three feedback messages and the four command buttons. It owns the
   session the clue editor and the export share. */
class TfrmCrossword : public QWidget {
    Q_OBJECT
public:
    /* frmAddClues (made on session()) and frmInfo are the windows its buttons show; they may be constructed after
       this window, as at start-up, but must be before it is shown */
    TfrmCrossword(Dialogs& dialogs, SettingsFiles settings, TfrmAddClues& frmAddClues, QDialog& frmInfo,
        QWidget* parent = nullptr);

    Session& session() { return m_session; }
    const Session& session() const { return m_session; }

    Messages messages() const;
    /* what an export of the puzzle reads: the grid, the session's tables and the messages */
    ExportInput exportInput() const;

    QLabel* lblCrossword = nullptr;
    LetterGridWidget* CWGrid = nullptr;
    QLabel* lblWelcome = nullptr;
    MessageEdit* mmoIntro = nullptr;
    QLabel* lblWrong = nullptr;
    MessageEdit* mmoIncorrect = nullptr;
    QLabel* Label1 = nullptr; // "Correct" message:
    MessageEdit* mmoCorrect = nullptr;
    QPushButton* btnAddClues = nullptr;
    QPushButton* BitBtn1 = nullptr; // Export to Web
    QPushButton* btnInfo = nullptr;
    QPushButton* btnQuit = nullptr;
    QLabel* lblCopyright = nullptr;

public Q_SLOTS:
    void CWGridKeyPress(QChar key);
    void btnAddCluesClick();
    void btnExportClick();
    void btnInfoClick();
    void btnQuitClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void FormCreate();
    void FormClose();

    Dialogs& m_dialogs;
    const SettingsFiles m_settings;
    Session m_session;
    ExportCommand m_export;
    TfrmAddClues& frmAddClues;
    QDialog& frmInfo;
};

} // namespace velmora
