// The grid editor on the offscreen platform (unless QT_QPA_PLATFORM says otherwise): a key typed into a 25 x 25
// blocked grid of the main window until the grid has been painted again, against the floor of a repaint alone; and
// what the title's "*" costs per key (the document's key with its history), against the clue tables a key would
// have to rebuild if the "*" came from comparing the puzzle. Goals: a key to a repainted 25 x 25 grid within 2 ms;
// no table rebuilt per key.
#include "GuiMain.h"

#include "core/puzzle/GridShape.h"
#include "core/puzzle/PuzzleDocument.h"
#include "gui/Dialogs.h"
#include "gui/print/PrintDialogs.h"
#include "gui/puzzle/LetterGridWidget.h"
#include "gui/shell/Crossword.h"
#include "gui/shell/Velmora.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {
/* a 25 x 25 blocked puzzle with a block pattern of its own (every fifth cell of every other row, with its
   partners), its white squares filled with letters and its clue tables filled with a clue per word */
velmora::Puzzle largePuzzle()
{
    using namespace velmora;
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
            document.setClue(direction, i, u"A clue of a typical length, number "_s + QString::number(i));
    }
    document.commitClues();
    return document.puzzle();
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

/* The main window with the large puzzle, as big as a 25 x 25 grid of the 10 x 10 grid's cells needs. */
struct EditorWindow {
    QTemporaryDir dir;
    velmora::QtDialogs dialogs;
    velmora::QtPrintDialogs printDialogs;
    velmora::Velmora program {dialogs, printDialogs, dir.filePath(u"velmora.ini"_s)};
    velmora::TfrmCrossword& window = program.frmCrossword;
    velmora::LetterGridWidget* grid = window.CWGrid;

    EditorWindow()
    {
        if (!dir.isValid())
            std::abort();
        window.document().load(largePuzzle());
        window.resize(1200, 900);
        window.show();
        grid->setFocus();
        window.document().setCursor({0, 0, velmora::Direction::Across});
        QApplication::processEvents();
    }

    void press(int key, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(grid, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(grid, &release);
    }
};

/* a letter typed into the 25 x 25 grid (the cursor moves on along its first word and stays at its last cell), with
   the repaint that follows */
void BM_KeyToRepaintedGrid_25x25(benchmark::State& state)
{
    EditorWindow editor;
    PaintCounter counter(editor.grid);
    int typed = 0;
    for (auto _ : state) {
        // X and Y by turns: every key changes a cell
        editor.press(Qt::Key_X + typed % 2, QString(QChar(u'x' + typed % 2)));
        ++typed;
        QApplication::processEvents();
    }
    if (counter.paints < typed)
        state.SkipWithError("a key was not painted");
    state.counters["cells"] = 625;
}

/* the floor: the same grid painted again with nothing changed */
void BM_RepaintGrid_25x25(benchmark::State& state)
{
    EditorWindow editor;
    for (auto _ : state) {
        editor.grid->update();
        QApplication::processEvents();
    }
}

/* a key that changes nothing (Delete on an emptied cell): no repaint at all */
void BM_KeyThatChangesNothing_25x25(benchmark::State& state)
{
    EditorWindow editor;
    editor.press(Qt::Key_Delete, QString());
    QApplication::processEvents();
    PaintCounter counter(editor.grid);
    for (auto _ : state) {
        editor.press(Qt::Key_Delete, QString());
        QApplication::processEvents();
    }
    if (counter.paints != 0)
        state.SkipWithError("an unchanged grid was painted");
}

/* the document's part of a key: the key rule, a snapshot into the history, and whether the title shows "*" */
void BM_ModifiedPerKey_25x25(benchmark::State& state)
{
    velmora::PuzzleDocument document;
    document.load(largePuzzle());
    int typed = 0;
    bool modified = false;
    for (auto _ : state) {
        // another letter than the cell's, so that every key is a step
        const int col = typed % 25;
        const QChar now = document.grid().letterAt(col, 0);
        document.setCursor({col, 0, velmora::Direction::Across});
        document.pressKey(velmora::GridKey::Letter, now == u'Z' ? QChar(u'A') : QChar(now.unicode() + 1));
        modified = document.isModified();
        benchmark::DoNotOptimize(modified);
        ++typed;
    }
    if (!modified)
        state.SkipWithError("the puzzle was not modified");
}

/* what one comparison of the puzzle with its tables would cost: the tables rebuilt from the grid */
void BM_RebuildTables_25x25(benchmark::State& state)
{
    const velmora::Puzzle puzzle = largePuzzle();
    for (auto _ : state)
        benchmark::DoNotOptimize(velmora::withTablesFromGrid(puzzle));
    state.counters["words"] = double(puzzle.across.size() + puzzle.down.size());
}
} // namespace

BENCHMARK(BM_KeyToRepaintedGrid_25x25)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_RepaintGrid_25x25)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_KeyThatChangesNothing_25x25)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_ModifiedPerKey_25x25)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RebuildTables_25x25)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return runGuiBenchmarks(argc, argv);
}
