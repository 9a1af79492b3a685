#pragma once

#include "core/puzzle/PuzzleDocument.h"
#include "core/shell/Messages.h"
#include "core/shell/Settings.h"
#include "core/shell/UserOptions.h"
#include "core/webexport/WebExport.h"
#include "gui/print/PrintCommand.h"
#include "gui/puzzlefiles/FormatExportCommand.h"
#include "gui/puzzlefiles/PuzExportCommand.h"
#include "gui/puzzlefiles/PuzzleDialogs.h"
#include "gui/puzzlefiles/PuzzleFiles.h"
#include "gui/webexport/ExportCommand.h"
#include "gui/webexport/SinglePageCommand.h"

#include <QMainWindow>

#include <array>
#include <optional>
#include <vector>

class QAction;
class QActionGroup;
class QDialog;
class QDockWidget;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;

namespace velmora {

class CluePanel;
class DesignedLayout;
class Dialogs;
class GridCommands;
class LetterGridWidget;
class MessageEdit;
class PaneCycle;
class PrintDialogs;
class SolverMessagesDock;
class SuggestionsPanel;
class TfrmAddClues;
class WordTools;

/* The main window: the menus above a client area of the letter grid, the three feedback messages and the four
   command buttons, and the grid's figures in the status bar. It is a view of the puzzle document every window
   shares. Its controls are its own: each carries its name as its object name, by which tests find it. */
class TfrmCrossword : public QMainWindow {
    Q_OBJECT
public:
    /* the client area as the window was designed (Velmora's first window, the free-form 10 x 10 grid) */
    static constexpr QSize DesignedSize {555, 433};

    /* a view of document; frmAddClues (made on document) and frmInfo are the windows its buttons show. options:
       the user's own options file */
    TfrmCrossword(Dialogs& dialogs, PrintDialogs& printDialogs, SettingsFiles settings, PuzzleDocument& document,
        TfrmAddClues& frmAddClues, QDialog& frmInfo, QWidget* parent = nullptr, UserOptions options = UserOptions());

    PuzzleDocument& document() { return m_document; }
    const PuzzleDocument& document() const { return m_document; }
    /* the word lists, the suggestions panel and Autofill */
    WordTools& wordTools() { return *m_words; }

    /* the main window's three messages, which velmora.ini keeps */
    Messages messages() const;
    /* the messages every export of the puzzle uses: its own (File > Properties), the main window's for each it has
       not */
    Messages puzzleMessages() const;
    /* what an export of the puzzle reads: the grid, the clue editor's tables and the messages */
    ExportInput exportInput() const;
    /* the puzzle as its file would hold it now */
    Puzzle puzzle() const { return m_document.filePuzzle(); }

    /* opens the puzzle file at path, as File > Open does after its dialog; returns whether it was opened */
    bool openFile(const QString& path);

public Q_SLOTS:
    /* a key pressed in the grid, of either kind (the grid's key handler); returns whether the grid takes it */
    bool CWGridKeyPress(const GridKeystroke& key);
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
    void exportJpz();
    void exportXd();
    void exportSinglePage();
    void printPuzzle();
    void previewPuzzle();
    void exportPdf();

    void undo();
    void redo();
    void changeSize();
    void toggleCircle();
    void toggleShade();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void createMenu();
    void createEditMenus();
    /* the grid's Cut, Copy, Paste and Block, the square's menu, and F6 between the panes */
    void createToolCommands();
    /* puts the cursor on word and its clue in the clue box: Go to First of the missing-clue warnings */
    void goToWord(const Slot& word);
    /* the status bar's count of the words without a clue, after the clue lists' tables changed */
    void updateClueCount();
    void FormCreate();
    void FormClose();
    /* puts the controls of the client area into its layout: at its first size exactly where the window was designed
       to have them, larger, with the grid taking the room first; makes the Solver Messages panel */
    void createClientLayout();
    /* the Solver Messages panel, below the other panels at the right */
    void createMessagesPanel();
    /* the messages in the client area for a free-form grid, in the Solver Messages panel for a grid with blocks */
    void arrangeForKind();
    /* the panels' width as the author last left it, from the options; and into them */
    void restorePanels();
    void savePanels();
    /* the panels shown at the right, top to bottom */
    std::vector<QDockWidget*> rightPanels() const;
    /* keeps the width of dock (a panel at the right) when the author changes it */
    void watchPanel(QDockWidget* dock);
    /* fitGrid, then the panels at their kept width */
    void fitGridAndPanels();
    std::array<QPushButton*, 4> commandButtons() const;
    /* the three messages with their labels, in their order */
    std::vector<QWidget*> messageControls() const;
    /* shows puzzle, as opened from path (an .ipuz file when saveable); path "" for a new puzzle */
    void load(const Puzzle& puzzle, const QString& path, bool saveable);
    /* "NAME.ipuz[*] - Velmora" once a file is involved, "Velmora[*]" before; the [*] shown while the history is
       away from the state last saved */
    void updateTitle();
    /* Undo and Redo after the history changed: their names */
    void updateHistoryCommands();
    /* the Symmetry menu and the status bar's figures after the puzzle changed */
    void updateGridCommands();
    /* after New and Open: the messages where the grid's kind has them, and a window too small for the grid's cells
       to be as large as the 10 x 10 grid's at the designed size grows, as far as the screen allows */
    void fitGrid();
    /* after the options changed (this copy's choice, or another running copy's that came with it): the commands
       that show them, and the notice about the options file if there is one */
    void optionsChanged();
    /* the notice about the options file, in a box, if there is one */
    void tellOptionsNotice();

    // The client area below the menu bar, 555 x 433 at first, and its controls.
    QWidget* clientArea = nullptr;
    DesignedLayout* m_clientLayout = nullptr;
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
    QLabel* lblStatistics = nullptr;
    QLabel* lblClueCount = nullptr; // "56 of 72 words have no clue", while any has none
    // The clues beside the grid; View > Clues shows and hides them.
    CluePanel* pnlClues = nullptr;
    // View > Suggestions, made when the window first shows
    SuggestionsPanel* pnlSuggestions = nullptr;
    // the three messages and their labels of a grid with blocks
    SolverMessagesDock* dckMessages = nullptr;
    // whether the messages are in their panel (none before the first arrangement)
    std::optional<bool> m_messagesInPanel;
    QTimer* m_panelsSave = nullptr;
    QObject* m_panelsWatcher = nullptr;
    bool m_panelsRestored = false;
    GridCommands* m_gridCommands = nullptr;
    PaneCycle* m_panes = nullptr;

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
    QAction* actExportJpz = nullptr;
    QAction* actExportXd = nullptr;
    QAction* actExportPage = nullptr;
    QAction* actPrint = nullptr;
    QAction* actPrintPreview = nullptr;
    QAction* actExportPdf = nullptr;
    QAction* actInfo = nullptr;
    QAction* actQuit = nullptr;
    // The Edit menu.
    QMenu* mnuEdit = nullptr;
    QAction* actUndo = nullptr;
    QAction* actRedo = nullptr;
    QAction* actMoveOn = nullptr;
    // The Grid menu.
    QMenu* mnuGrid = nullptr;
    QAction* actSize = nullptr;
    QMenu* mnuSymmetry = nullptr;
    QActionGroup* grpSymmetry = nullptr;
    QAction* actCircle = nullptr; // circles the selected cells, or takes their circles away
    QAction* actShade = nullptr; // shades the selected cells, or takes their shading away
    // The View menu.
    QMenu* mnuView = nullptr;
    QAction* actStatistics = nullptr;

    Dialogs& m_dialogs;
    const SettingsFiles m_settings;
    UserOptions m_options;
    PuzzleDocument& m_document;
    // the questions of the commands that choose files: their dialogs know the puzzle
    PuzzleDialogs m_fileDialogs;
    ExportCommand m_export;
    PuzExportCommand m_puzExport;
    FormatExportCommand m_jpzExport;
    FormatExportCommand m_xdExport;
    SinglePageCommand m_singlePage;
    PrintCommand m_print;
    PuzzleFiles m_files;
    TfrmAddClues& frmAddClues;
    QDialog& frmInfo;
    WordTools* m_words = nullptr;
    // the author has already answered the save question of this close
    bool m_closeAnswered = false;
    bool m_shown = false;
};

} // namespace velmora
