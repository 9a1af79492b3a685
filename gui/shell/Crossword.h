#pragma once

#include "core/puzzle/Session.h"
#include "core/shell/Messages.h"
#include "core/shell/Settings.h"
#include "core/webexport/WebExport.h"
#include "gui/print/PrintCommand.h"
#include "gui/shell/PuzzleFiles.h"
#include "gui/webexport/ExportCommand.h"
#include "gui/webexport/PuzExportCommand.h"
#include "gui/webexport/SinglePageCommand.h"

#include <QMainWindow>

class QAction;
class QDialog;
class QLabel;
class QMenu;
class QPushButton;

namespace velmora {

class Dialogs;
class LetterGridWidget;
class MessageEdit;
class TfrmAddClues;

/* The main window: the File menu above a client area of the letter grid, the three feedback messages and the four
   command buttons. It owns the session the clue editor, the export and the puzzle files share. */
class TfrmCrossword : public QMainWindow {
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
    /* the puzzle as its file would hold it now */
    Puzzle puzzle() const;

    /* opens the puzzle file at path, as File > Open does after its dialog; returns whether it was opened */
    bool openFile(const QString& path);

    // The client area below the menu bar, 555 x 433, and its controls.
    QWidget* clientArea = nullptr;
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

    // The File menu.
    QMenu* mnuFile = nullptr;
    QAction* actNew = nullptr;
    QAction* actOpen = nullptr;
    QAction* actSave = nullptr;
    QAction* actSaveAs = nullptr;
    QAction* actProperties = nullptr;
    QAction* actAddClues = nullptr;
    QAction* actExport = nullptr;
    QAction* actExportPuz = nullptr;
    QAction* actExportPage = nullptr;
    QAction* actPrint = nullptr;
    QAction* actExportPdf = nullptr;
    QAction* actInfo = nullptr;
    QAction* actQuit = nullptr;

public Q_SLOTS:
    void CWGridKeyPress(QChar key);
    void btnAddCluesClick();
    void btnExportClick();
    void btnInfoClick();
    void btnQuitClick();

    void newPuzzle();
    void openPuzzle();
    void savePuzzle();
    void savePuzzleAs();
    void editProperties();
    void exportPuz();
    void exportSinglePage();
    void printPuzzle();
    void exportPdf();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void createMenu();
    void FormCreate();
    void FormClose();
    /* shows puzzle in the grid and the session, as opened from path (an .ipuz file when saveable); path "" for a
       new puzzle */
    void load(const Puzzle& puzzle, const QString& path, bool saveable);
    /* "NAME.ipuz[*] - Velmora" once a file is involved, "Velmora" before; the [*] shown while there are unsaved
       changes */
    void updateTitle();

    Dialogs& m_dialogs;
    const SettingsFiles m_settings;
    Session m_session;
    ExportCommand m_export;
    PuzExportCommand m_puzExport;
    SinglePageCommand m_singlePage;
    PrintCommand m_print;
    PuzzleFiles m_files;
    TfrmAddClues& frmAddClues;
    QDialog& frmInfo;
    // the author has already answered the save question of this close
    bool m_closeAnswered = false;
};

} // namespace velmora
