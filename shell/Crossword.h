#pragma once

#include "puzzle/ClueTables.h"
#include "shell/Messages.h"
#include "shell/Settings.h"
#include "webexport/ExportCommand.h"

#include <QWidget>

class QDialog;
class QLabel;
class QPushButton;

namespace velmora {

class Dialogs;
class LetterGridWidget;
class MessageEdit;
class TfrmAddClues;

/* The main window: the letter grid, the three feedback messages and the four command buttons.
   It owns the state the clue editor and the export share. */
class TfrmCrossword : public QWidget {
    Q_OBJECT
public:
    TfrmCrossword(Dialogs& dialogs, SettingsFiles settings, QWidget* parent = nullptr);

    /* the clue editor and the information dialog, created after this window at start-up */
    void setClueEditor(TfrmAddClues* editor) { frmAddClues = editor; }
    void setInfoDialog(QDialog* info) { frmInfo = info; }

    Messages messages() const;
    /* what an export of the puzzle reads: the grid, the clue editor's tables and the messages */
    ExportInput exportInput() const;

    // Clues carried from one visit of the clue editor to the next.
    StoredClues Clues;
    // A character was typed into the grid since the clue editor last committed.
    bool GridModified = false;
    // At the last commit every word had a clue.
    bool CluesComplete = false;

    QLabel* lblCrossword = nullptr;
    LetterGridWidget* CWGrid = nullptr;
    QLabel* lblWelcome = nullptr;
    MessageEdit* mmoIntro = nullptr;
    QLabel* lblWrong = nullptr;
    MessageEdit* mmoIncorrect = nullptr;
    QLabel* Label1 = nullptr;
    MessageEdit* mmoCorrect = nullptr;
    QPushButton* btnAddClues = nullptr;
    QPushButton* BitBtn1 = nullptr;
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
    ExportCommand m_export;
    TfrmAddClues* frmAddClues = nullptr;
    QDialog* frmInfo = nullptr;
};

} // namespace velmora
