#pragma once

// The main window with a 25 x 25 blocked puzzle, for the benchmarks of the grid editor and the clue panel, on the
// offscreen platform (unless QT_QPA_PLATFORM says otherwise).
#include "core/puzzle/GridShape.h"
#include "core/puzzle/PuzzleDocument.h"
#include "core/shell/UserOptions.h"
#include "core/words/WordChoices.h"
#include "gui/Dialogs.h"
#include "gui/print/PrintDialogs.h"
#include "gui/puzzle/LetterGridWidget.h"
#include "gui/shell/Crossword.h"
#include "gui/shell/Velmora.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <cstdlib>
#include <functional>
#include <memory>

namespace velmora::bench {

using namespace Qt::StringLiterals;

/* a 25 x 25 blocked puzzle with a block pattern of its own (every fifth cell of every other row, with its
   partners; 196 words), its white squares filled with letters and its clue tables filled with clue(direction, i)
   for word i of each direction */
inline Puzzle largePuzzle(const std::function<QString(Direction, std::size_t)>& clue)
{
    PuzzleDocument document;
    document.load(emptyPuzzle({25, 25, GridKind::Blocked, Symmetry::Rotational}));
    for (int row = 1; row < 25; row += 2) {
        for (int col = (row / 2) % 5; col < 25; col += 5)
            document.toggleBlock(col, row);
    }
    std::vector<std::pair<QPoint, QChar>> letters;
    for (int row = 0; row < 25; ++row) {
        for (int col = 0; col < 25; ++col)
            letters.push_back({QPoint(col, row), QChar(u'A' + (col * 7 + row * 3) % 26)});
    }
    document.placeLetters(letters, u"Fill"_s);
    document.addClues();
    for (const Direction direction : {Direction::Across, Direction::Down}) {
        const std::size_t words
            = (direction == Direction::Across ? document.puzzle().across : document.puzzle().down).size();
        for (std::size_t i = 0; i < words; ++i)
            document.setClue(direction, i, clue(direction, i));
    }
    document.commitClues();
    return document.puzzle();
}

/* the same with a clue of a typical length for every word */
inline Puzzle largePuzzle()
{
    return largePuzzle(
        [](Direction, std::size_t i) { return u"A clue of a typical length, number "_s + QString::number(i); });
}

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
        grid = window->CWGrid;
        window->document().load(puzzle);
        window->resize(1200, 900);
        window->show();
        grid->setFocus();
        window->document().setCursor({0, 0, Direction::Across});
        QApplication::processEvents();
    }

    PuzzleDocument& document() { return window->document(); }

    void press(int key, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(grid, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(grid, &release);
    }
};

} // namespace velmora::bench
