#pragma once

#include "core/words/WordChoices.h"
#include "gui/puzzle/AddClues.h"
#include "gui/puzzle/LetterGridWidget.h"
#include "gui/shell/Crossword.h"
#include "gui/shell/Velmora.h"
#include "support/Modal.h"
#include "support/ScriptedDialogs.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace velmora::testing {

using namespace Qt::StringLiterals;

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
    TfrmAddClues& editor() { return m_program->frmAddClues; }
    QString filePath(const QString& name) const { return dir.filePath(name); }
    QString settingsPath() const { return dir.filePath(u"velmora.ini"_s); }
    QString optionsPath() const { return configDir.filePath(u"options.json"_s); }
    PuzzleDocument& document() { return window().document(); }

    /* the windows made anew on settings, as at the next start of the program */
    void restart(const SettingsFiles& settings)
    {
        m_program.reset();
        m_program = std::make_unique<Velmora>(dialogs, dialogs, settings, UserOptions(optionsPath()));
        window().show();
        // a desktop's window manager activates a new window; without one (a bare X server) the window asks itself
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
    }

    /* types text into the grid with keystrokes from (col, row), pressing move after each character */
    void typeAt(int col, int row, const QString& text, Qt::Key move = Qt::Key_Right)
    {
        LetterGridWidget* grid = window().CWGrid;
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
            for (QTableView* table : {editor().AcrossGrid, editor().DownGrid}) {
                QAbstractItemModel* model = table->model();
                for (int row = 1; row < model->rowCount() && !model->index(row, 1).data().toString().isEmpty(); ++row)
                    QVERIFY(model->setData(model->index(row, 2), clue));
            }
            QTest::mouseClick(editor().btnOK, Qt::LeftButton);
        });
        QTest::mouseClick(window().btnAddClues, Qt::LeftButton);
        QVERIFY(!editor().isVisible());
    }

    /* chooses item of the main window's menu bar with the keyboard (chooseByKeys) */
    void chooseByKeys(QAction* item) { testing::chooseByKeys(window(), item); }

    /* "Export to Web" into name in the fixture's folder, answering the summary with answer */
    void exportTo(const QString& name, Dialogs::Answer answer = Dialogs::Answer::No)
    {
        dialogs.saveNames.append(filePath(name));
        dialogs.answers.append(answer);
        QTest::mouseClick(window().BitBtn1, Qt::LeftButton);
    }

private:
    std::unique_ptr<Velmora> m_program;
};

} // namespace velmora::testing
