// The main window with long clues beside a 25 x 25 blocked grid (196 words, 110 of them with clues of 4,000
// characters of mark-up, the others with clues of a typical length), on the offscreen platform: a letter typed, a
// block placed and taken away with its partner, the undo of an Autofill and a resize of the window, each until the
// window is painted again, against floors measured in the same run: the grid painted again alone, and the whole
// window painted again at the sizes the resize goes between. No word list is read, so that no suggestion is looked
// for. Goals: a key, a block and the undo of an Autofill within 4 x the grid's repaint; a resize within 3 x the
// window's repaint at its new size.
#include "EditorWindow.h"
#include "GuiMain.h"

#include "gui/puzzle/ClueListView.h"
#include "gui/puzzle/CluePanel.h"
#include "support/Controls.h"

#include <QDockWidget>
#include <QListView>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {
using namespace velmora::bench;

constexpr int LongClues = 110;
constexpr int LongClueLength = 4000;

/* the first LongClues words (across, then down) with long clues, the rest with clues of a typical length */
velmora::Puzzle longCluePuzzle()
{
    return largePuzzle([](velmora::Direction direction, std::size_t i) {
        const std::size_t at = direction == velmora::Direction::Across ? i : i + 98;
        if (at < LongClues)
            return longClue(at, LongClueLength);
        return u"A clue of a typical length, number "_s + QString::number(i);
    });
}

struct LongClueWindow : EditorWindow {
    LongClueWindow()
        : EditorWindow(longCluePuzzle(), false)
    {
        if (!velmora::testing::control<velmora::CluePanel>(*window, u"pnlClues"_s)->isShown())
            std::abort();
    }
};

/* the floor: the grid painted again with nothing changed */
void BM_LongClues_RepaintGrid(benchmark::State& state)
{
    LongClueWindow editor;
    for (auto _ : state) {
        editor.grid->update();
        QApplication::processEvents();
    }
}

/* a letter typed into the first word, X and Y by turns, until the window is painted again */
void BM_LongClues_Key(benchmark::State& state)
{
    LongClueWindow editor;
    PaintCounter counter(editor.grid);
    int typed = 0;
    for (auto _ : state)
        typed = editor.typeLetter(typed);
    if (counter.paints < typed)
        state.SkipWithError("a key was not painted");
}

/* "." in the middle of the first row, placed and taken away by turns: with its partner under the half turn, it
   numbers every word after it anew */
void BM_LongClues_Block(benchmark::State& state)
{
    LongClueWindow editor;
    editor.document().setCursor({12, 0, velmora::Direction::Across});
    const std::size_t words = editor.document().filePuzzle().across.size();
    PaintCounter counter(editor.grid);
    int placed = 0;
    for (auto _ : state) {
        editor.press(Qt::Key_Period, u"."_s);
        ++placed;
        QApplication::processEvents();
    }
    if (counter.paints < placed || (placed % 2 == 1) != (editor.document().filePuzzle().across.size() != words))
        state.SkipWithError("the block was not placed");
}

/* the grid's letters taken away and put back as one step, as Autofill puts them; then Undo and Redo by turns */
void BM_LongClues_UndoAutofill(benchmark::State& state)
{
    LongClueWindow editor;
    velmora::PuzzleDocument& document = editor.document();
    std::vector<std::pair<QPoint, QChar>> letters;
    velmora::Puzzle empty = document.puzzle();
    for (int row = 0; row < 25; ++row) {
        for (int col = 0; col < 25; ++col) {
            if (empty.grid.isLetter(col, row)) {
                letters.push_back({QPoint(col, row), empty.grid.letterAt(col, row)});
                empty.grid.setCell(col, row, QString());
            }
        }
    }
    document.load(empty);
    document.placeLetters(letters, u"Autofill"_s);
    QApplication::processEvents();
    PaintCounter counter(editor.grid);
    int steps = 0;
    for (auto _ : state) {
        if (steps++ % 2 == 0)
            document.undo();
        else
            document.redo();
        QApplication::processEvents();
    }
    if (counter.paints < steps)
        state.SkipWithError("an undo was not painted");
}

const QSize Sizes[] = {{1200, 900}, {1000, 760}};
// the widths of the clue lists' panel (as the author drags its edge)
const int ClueWidths[] = {260, 420};

/* puts the window at size and the clue lists' panel at width */
void shape(EditorWindow& editor, QSize size, int width)
{
    editor.window->resize(size);
    editor.window->resizeDocks(
        {velmora::testing::control<QDockWidget>(*editor.window, u"dckClues"_s)}, {width}, Qt::Horizontal);
    QApplication::processEvents();
}

/* the floor: the whole window painted again at the two sizes (state.range(0) 0) or with the two widths of the
   clue lists (1), by turns */
void BM_LongClues_RepaintWindow(benchmark::State& state)
{
    const bool widths = state.range(0) == 1;
    LongClueWindow first;
    LongClueWindow second;
    shape(first, Sizes[0], ClueWidths[0]);
    shape(second, widths ? Sizes[0] : Sizes[1], widths ? ClueWidths[1] : ClueWidths[0]);
    int painted = 0;
    for (auto _ : state) {
        (painted++ % 2 == 0 ? first : second).window->repaint();
        QApplication::processEvents();
    }
}

/* the clue lists' panel made wider and narrower by turns, until the window is painted again: the rows in view
   laid out at the new width */
void BM_LongClues_ResizeClues(benchmark::State& state)
{
    LongClueWindow editor;
    shape(editor, Sizes[0], ClueWidths[0]);
    QListView* list = velmora::testing::control<velmora::ClueListView>(*editor.window, u"lstAcross"_s);
    int resized = 0;
    int widths[2] = {};
    for (auto _ : state) {
        editor.window->resizeDocks({velmora::testing::control<QDockWidget>(*editor.window, u"dckClues"_s)},
            {ClueWidths[++resized % 2]}, Qt::Horizontal);
        QApplication::processEvents();
        widths[resized % 2] = list->viewport()->width();
    }
    if (resized > 1 && widths[0] == widths[1])
        state.SkipWithError("the clue lists kept their width");
    if (list->visualRect(list->model()->index(0, 0)).width() > list->viewport()->width())
        state.SkipWithError("the clue list was not laid out again");
}

/* the window resized between the two sizes, until it is painted again */
void BM_LongClues_Resize(benchmark::State& state)
{
    LongClueWindow editor;
    QListView* list = velmora::testing::control<velmora::ClueListView>(*editor.window, u"lstAcross"_s);
    PaintCounter counter(editor.grid);
    int resized = 0;
    for (auto _ : state) {
        editor.window->resize(Sizes[++resized % 2]);
        QApplication::processEvents();
    }
    if (counter.paints < resized || editor.window->size() != Sizes[resized % 2])
        state.SkipWithError("the window was not painted at its new size");
    if (list->visualRect(list->model()->index(0, 0)).width() > list->viewport()->width())
        state.SkipWithError("the clue list was not laid out again");
}
} // namespace

BENCHMARK(BM_LongClues_RepaintGrid)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_LongClues_Key)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_LongClues_Block)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_LongClues_UndoAutofill)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_LongClues_RepaintWindow)
    ->ArgName("clueWidths")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(BM_LongClues_Resize)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_LongClues_ResizeClues)->Unit(benchmark::kMicrosecond)->UseRealTime();

int main(int argc, char** argv)
{
    return runGuiBenchmarks(argc, argv);
}
