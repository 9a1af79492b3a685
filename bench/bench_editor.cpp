// The grid editor on the offscreen platform (unless QT_QPA_PLATFORM says otherwise): a key typed into a 25 x 25
// blocked grid of the main window until the grid has been painted again, against the floor of a repaint alone; and
// what the title's "*" costs per key (the document's key with its history), against the clue tables a key would
// have to rebuild if the "*" came from comparing the puzzle. Goals: a key to a repainted 25 x 25 grid within 2 ms;
// no table rebuilt per key.
#include "GuiMain.h"

#include "EditorWindow.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {
using namespace velmora::bench;

/* a letter typed into the 25 x 25 grid (the cursor moves on along its first word and stays at its last cell), with
   the repaint that follows */
void BM_KeyToRepaintedGrid_25x25(benchmark::State& state)
{
    EditorWindow editor(largePuzzle());
    PaintCounter counter(editor.grid);
    int typed = 0;
    for (auto _ : state)
        typed = editor.typeLetter(typed);
    if (counter.paints < typed)
        state.SkipWithError("a key was not painted");
    state.counters["cells"] = 625;
}

/* the floor: the same grid painted again with nothing changed */
void BM_RepaintGrid_25x25(benchmark::State& state)
{
    EditorWindow editor(largePuzzle());
    for (auto _ : state) {
        editor.grid->update();
        QApplication::processEvents();
    }
}

/* a key that changes nothing (Delete on an emptied cell): no repaint at all. Counted once the word lists are read,
   whose dead ends and suggestions are shown when they come, whatever the key */
void BM_KeyThatChangesNothing_25x25(benchmark::State& state)
{
    EditorWindow editor(largePuzzle());
    if (!editor.waitForWords())
        state.SkipWithError("the word lists were not read within a minute");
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
