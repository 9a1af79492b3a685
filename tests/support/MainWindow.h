#pragma once

#include "core/words/WordChoices.h"
#include "gui/controls/MessageEdit.h"
#include "gui/puzzle/AddClues.h"
#include "gui/puzzle/ClueListView.h"
#include "gui/puzzle/CluePanel.h"
#include "gui/puzzle/LetterGridWidget.h"
#include "gui/puzzle/SquareEntry.h"
#include "gui/shell/Crossword.h"
#include "gui/shell/Velmora.h"
#include "gui/words/FillScoreButton.h"
#include "gui/words/SuggestionsPanel.h"
#include "support/Controls.h"
#include "support/Modal.h"
#include "support/ScriptedDialogs.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <memory>
#include <optional>

namespace velmora::testing {

using namespace Qt::StringLiterals;

/* The main window's controls, panels and commands, found by their names: what a test clicks, types into and
   reads, as the author does. Found when it is made; a control made later (a menu made at a click) is found with
   control(). */
struct MainWindowControls {
    explicit MainWindowControls(const QMainWindow& window);

    // The client area and the status bar.
    QWidget* clientArea = nullptr;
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
    QLabel* lblStatistics = nullptr;
    FillScoreButton* btnFillScore = nullptr;
    // Insert's entry over the grid's current square, hidden until then
    SquareEntry* entSquare = nullptr;
    QLineEdit* edtSquare = nullptr;
    QPushButton* btnSquareOK = nullptr;

    // The menus and their commands.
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
    QMenu* mnuEdit = nullptr;
    QAction* actUndo = nullptr;
    QAction* actRedo = nullptr;
    QAction* actMoveOn = nullptr;
    QMenu* mnuGrid = nullptr;
    QAction* actSize = nullptr;
    QMenu* mnuSymmetry = nullptr;
    QActionGroup* grpSymmetry = nullptr;
    QAction* actCircle = nullptr;
    QAction* actShade = nullptr;
    QAction* actRebus = nullptr;
    QAction* actDiagramless = nullptr;
    QAction* actNumberStandard = nullptr;
    QAction* actAutofill = nullptr;
    QAction* actFillAgain = nullptr;
    QAction* actAddWord = nullptr;
    QAction* actWordLists = nullptr;
    QMenu* mnuView = nullptr;
    QAction* actStatistics = nullptr;
    QAction* actSuggestions = nullptr;
    QAction* actClues = nullptr;

    // The clue panel.
    CluePanel* pnlClues = nullptr;
    QDockWidget* dckCurrentClue = nullptr;
    QLabel* lblCurrentWord = nullptr;
    QLineEdit* edtClue = nullptr;
    QDockWidget* dckClues = nullptr;
    QLabel* lblAcross = nullptr;
    ClueListView* lstAcross = nullptr;
    QLabel* lblDown = nullptr;
    ClueListView* lstDown = nullptr;

    // The Solver Messages panel of a grid with blocks, which holds the three messages then.
    QDockWidget* dckMessages = nullptr;
    QToolButton* btnSolverMessages = nullptr;

    // The suggestions panel, made when the window first shows: null before.
    SuggestionsPanel* pnlSuggestions = nullptr;
    QLabel* lblSlot = nullptr;
    QLineEdit* edtFilter = nullptr;
    QCheckBox* chkHideDeadEnds = nullptr;
    QTreeView* lstWords = nullptr;
};

inline MainWindowControls::MainWindowControls(const QMainWindow& window)
{
    const NamedObjects objects(window);
    objects.fill(clientArea, "clientArea");
    objects.fill(lblCrossword, "lblCrossword");
    objects.fill(CWGrid, "CWGrid");
    objects.fill(lblWelcome, "lblWelcome");
    objects.fill(mmoIntro, "mmoIntro");
    objects.fill(lblWrong, "lblWrong");
    objects.fill(mmoIncorrect, "mmoIncorrect");
    objects.fill(Label1, "Label1");
    objects.fill(mmoCorrect, "mmoCorrect");
    objects.fill(btnAddClues, "btnAddClues");
    objects.fill(BitBtn1, "BitBtn1");
    objects.fill(btnInfo, "btnInfo");
    objects.fill(btnQuit, "btnQuit");
    objects.fill(lblCopyright, "lblCopyright");
    objects.fill(lblStatistics, "lblStatistics");
    objects.fill(btnFillScore, "btnFillScore");
    objects.fill(mnuFile, "mnuFile");
    objects.fill(actNew, "actNew");
    objects.fill(actOpen, "actOpen");
    objects.fill(actSave, "actSave");
    objects.fill(actSaveAs, "actSaveAs");
    objects.fill(actProperties, "actProperties");
    objects.fill(actAddClues, "actAddClues");
    objects.fill(actExport, "actExport");
    objects.fill(actExportPuz, "actExportPuz");
    objects.fill(actExportJpz, "actExportJpz");
    objects.fill(actExportXd, "actExportXd");
    objects.fill(actExportPage, "actExportPage");
    objects.fill(actPrint, "actPrint");
    objects.fill(actPrintPreview, "actPrintPreview");
    objects.fill(actExportPdf, "actExportPdf");
    objects.fill(actInfo, "actInfo");
    objects.fill(actQuit, "actQuit");
    objects.fill(mnuEdit, "mnuEdit");
    objects.fill(actUndo, "actUndo");
    objects.fill(actRedo, "actRedo");
    objects.fill(actMoveOn, "actMoveOn");
    objects.fill(mnuGrid, "mnuGrid");
    objects.fill(actSize, "actSize");
    objects.fill(mnuSymmetry, "mnuSymmetry");
    objects.fill(grpSymmetry, "grpSymmetry");
    objects.fill(actCircle, "actCircle");
    objects.fill(actShade, "actShade");
    objects.fill(actRebus, "actRebus");
    objects.fill(actDiagramless, "actDiagramless");
    objects.fill(actNumberStandard, "actNumberStandard");
    objects.fill(entSquare, "entSquare");
    objects.fill(edtSquare, "edtSquare");
    objects.fill(btnSquareOK, "btnSquareOK");
    objects.fill(actAutofill, "actAutofill");
    objects.fill(actFillAgain, "actFillAgain");
    objects.fill(actAddWord, "actAddWord");
    objects.fill(actWordLists, "actWordLists");
    objects.fill(mnuView, "mnuView");
    objects.fill(actStatistics, "actStatistics");
    objects.fill(actSuggestions, "actSuggestions");
    objects.fill(actClues, "actClues");
    objects.fill(pnlClues, "pnlClues");
    objects.fill(dckCurrentClue, "dckCurrentClue");
    objects.fill(lblCurrentWord, "lblCurrentWord");
    objects.fill(edtClue, "edtClue");
    objects.fill(dckClues, "dckClues");
    objects.fill(lblAcross, "lblAcross");
    objects.fill(lstAcross, "lstAcross");
    objects.fill(lblDown, "lblDown");
    objects.fill(lstDown, "lstDown");
    objects.fill(dckMessages, "dckMessages");
    objects.fill(btnSolverMessages, "btnSolverMessages");
    objects.fill(pnlSuggestions, "pnlSuggestions", true);
    objects.fill(lblSlot, "lblSlot", true);
    objects.fill(edtFilter, "edtFilter", true);
    objects.fill(chkHideDeadEnds, "chkHideDeadEnds", true);
    objects.fill(lstWords, "lstWords", true);
}

/* chooses item of window's menu bar as the author does with the keyboard: Alt and the menu's letter (the one after
   "&" in its title), then the item's letter; the window must be the active one. A dialog it opens is answered by
   whenModal. */
inline void chooseByKeys(QMainWindow& window, QAction* item)
{
    const auto letterKey = [](const QString& caption) {
        const qsizetype amp = caption.indexOf(u'&');
        const QChar letter = amp >= 0 && amp + 1 < caption.size() ? caption[amp + 1].toUpper() : QChar();
        return Qt::Key(Qt::Key_A + (letter.unicode() - u'A'));
    };
    QMenu* menu = nullptr;
    for (QAction* entry : window.menuBar()->actions()) {
        if (entry->menu() && entry->menu()->actions().contains(item))
            menu = entry->menu();
    }
    QVERIFY2(menu, qPrintable(item->text()));
    QTest::keyClick(&window, letterKey(menu->title()), Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget() == menu);
    QTest::keyClick(menu, letterKey(item->text()));
}

/* Velmora's windows as the program makes them, with every question answered from dialogs' script and the settings
   file in a temporary folder of the fixture's own; the main window is shown and active. */
class MainWindowFixture {
public:
    /* no word lists at first (the machine's are no part of a test), so that no dead end is marked; a test of the
       words keeps its own choices in the options file and restarts */
    MainWindowFixture()
    {
        UserOptions options(optionsPath());
        WordChoices none;
        none.lists.clear();
        none.save(options);
        restart(settingsPath());
    }

    QTemporaryDir dir;
    QTemporaryDir configDir; // the user's own options, apart from the files a test writes
    ScriptedDialogs dialogs;

    Velmora& program() { return *m_program; }
    TfrmCrossword& window() { return m_program->frmCrossword; }
    /* the main window's controls, found when it was last made (a reference to them stays good across restart()) */
    const MainWindowControls& ui() const { return *m_ui; }
    TfrmAddClues& editor() { return m_program->frmAddClues; }
    /* the clue editor's controls as they are now */
    ClueEditorControls editorControls() { return ClueEditorControls(editor()); }
    QString filePath(const QString& name) const { return dir.filePath(name); }
    QString settingsPath() const { return dir.filePath(u"velmora.ini"_s); }
    QString optionsPath() const { return configDir.filePath(u"options.json"_s); }
    PuzzleDocument& document() { return window().document(); }

    /* the windows made anew on settings, as at the next start of the program */
    void restart(const SettingsFiles& settings)
    {
        m_ui.reset();
        m_program.reset();
        m_program = std::make_unique<Velmora>(dialogs, dialogs, settings, UserOptions(optionsPath()));
        window().show();
        m_ui.emplace(window());
        // a desktop's window manager activates a new window; without one (a bare X server) the window asks itself
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
    }

    /* types text into the grid with keystrokes from (col, row), pressing move after each character */
    void typeAt(int col, int row, const QString& text, Qt::Key move = Qt::Key_Right)
    {
        LetterGridWidget* grid = ui().CWGrid;
        grid->setFocus();
        grid->setCurrentCell(row, col);
        for (const QChar ch : text) {
            QTest::keyClicks(grid, QString(ch));
            QTest::keyClick(grid, move);
        }
    }

    /* CAT across from (0, 0), COW down */
    void typeWords()
    {
        typeAt(0, 0, u"cat"_s);
        typeAt(0, 1, u"ow"_s, Qt::Key_Down);
    }

    /* opens the clue editor with "Add Clues", gives every word clue and closes it with OK */
    void addClues(const QString& clue)
    {
        whenModal([this, clue](QWidget*) {
            const ClueEditorControls controls = editorControls();
            for (QTableView* table : {controls.AcrossGrid, controls.DownGrid}) {
                QAbstractItemModel* model = table->model();
                for (int row = 1; row < model->rowCount() && !model->index(row, 1).data().toString().isEmpty(); ++row)
                    QVERIFY(model->setData(model->index(row, 2), clue));
            }
            QTest::mouseClick(controls.btnOK, Qt::LeftButton);
        });
        QTest::mouseClick(ui().btnAddClues, Qt::LeftButton);
        QVERIFY(!editor().isVisible());
    }

    /* chooses item of the main window's menu bar with the keyboard (chooseByKeys) */
    void chooseByKeys(QAction* item) { testing::chooseByKeys(window(), item); }

    /* "Export to Web" into name in the fixture's folder, answering the summary with answer */
    void exportTo(const QString& name, Dialogs::Answer answer = Dialogs::Answer::No)
    {
        dialogs.saveNames.append(filePath(name));
        dialogs.answers.append(answer);
        QTest::mouseClick(ui().BitBtn1, Qt::LeftButton);
    }

private:
    std::unique_ptr<Velmora> m_program;
    // in one place for the fixture's life, so that a reference to it holds the controls of the window made last
    std::optional<MainWindowControls> m_ui;
};

} // namespace velmora::testing
