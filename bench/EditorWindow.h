#pragma once

// The main window with a 25 x 25 blocked puzzle, for the benchmarks of the grid editor and the clue panel, on the
// offscreen platform (unless QT_QPA_PLATFORM says otherwise).
#include "LargePuzzle.h"

#include "core/shell/UserOptions.h"
#include "core/words/WordChoices.h"
#include "gui/Dialogs.h"
#include "gui/print/PrintDialogs.h"
#include "gui/puzzle/LetterGridWidget.h"
#include "gui/shell/Crossword.h"
#include "gui/shell/Velmora.h"
#include "gui/words/WordTools.h"
#include "support/Controls.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace velmora::bench {

using namespace Qt::StringLiterals;

/* counts the paint events of the widget it watches */
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

/* The main window with a puzzle, 1200 x 900, the cursor at the top left going across. With words false, the
   options name no word list, so that no suggestion or dead end is looked for. */
struct EditorWindow {
    QTemporaryDir dir;
    QtDialogs dialogs;
    QtPrintDialogs printDialogs;
    std::unique_ptr<Velmora> program;
    TfrmCrossword* window = nullptr;
    LetterGridWidget* grid = nullptr;

    explicit EditorWindow(const Puzzle& puzzle, bool words = true)
    {
        if (!dir.isValid())
            std::abort();
        UserOptions options(dir.filePath(u"options.json"_s));
        if (!words) {
            WordChoices none;
            none.lists.clear();
            none.save(options);
        }
        program = std::make_unique<Velmora>(dialogs, printDialogs, dir.filePath(u"velmora.ini"_s), options);
        window = &program->frmCrossword;
        grid = testing::control<LetterGridWidget>(*window, u"CWGrid"_s);
        window->document().load(puzzle);
        window->resize(1200, 900);
        window->show();
        grid->setFocus();
        window->document().setCursor({0, 0, Direction::Across});
        QApplication::processEvents();
    }

    PuzzleDocument& document() { return window->document(); }

    /* handles the window's events until its word lists have been read and what follows from them (the grid's dead
       ends, the suggestions) is painted; false if that takes more than a minute */
    bool waitForWords()
    {
        QElapsedTimer waited;
        waited.start();
        while (!window->wordTools().isReady() && waited.elapsed() < 60000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
        return window->wordTools().isReady();
    }

    /* the letter X or Y, by turns as typed counts the letters, typed into the grid with the events that follow
       handled (every one changes the cell it goes into); returns the letters typed */
    int typeLetter(int typed)
    {
        press(Qt::Key_X + typed % 2, QString(QChar(u'x' + typed % 2)));
        QApplication::processEvents();
        return typed + 1;
    }

    void press(int key, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(grid, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(grid, &release);
    }
};

} // namespace velmora::bench
