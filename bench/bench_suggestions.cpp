// The suggestions panel after a key: the main window with the American 15 x 15 of bench/grids and SCOWL's
// American lists (minimum score 30), the panel shown; one key typed into 1 Across (a letter, then Backspace in the
// next round), with the panel's words, their order by what they leave their crossings, the grid's dead ends, the
// fill's scores and the repaint. Goal: 5 ms. The floor (argument 0): the same key with the panel hidden.
#include "GuiMain.h"

#include "core/shell/UserOptions.h"
#include "gui/Dialogs.h"
#include "gui/print/PrintDialogs.h"
#include "gui/puzzle/LetterGridWidget.h"
#include "gui/shell/Velmora.h"
#include "gui/words/SuggestionModel.h"
#include "gui/words/SuggestionsPanel.h"
#include "gui/words/WordTools.h"
#include "support/Controls.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace Qt::StringLiterals;
using namespace velmora;

namespace {
LetterGrid american15()
{
    QFile file(QStringLiteral(VELMORA_BENCH_GRIDS "/american-15x15.txt"));
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return LetterGrid::fromPicture(QString::fromLatin1(file.readAll()).split(u'\n', Qt::SkipEmptyParts));
}

void key(QWidget* widget, Qt::Key code, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

void BM_SuggestionsAfterKey(benchmark::State& state)
{
    const QTemporaryDir dir;
    QtDialogs dialogs;
    QtPrintDialogs printDialogs;
    Velmora program(
        dialogs, printDialogs, dir.filePath(u"velmora.ini"_s), UserOptions(dir.filePath(u"options.json"_s)));
    TfrmCrossword& window = program.frmCrossword;
    window.show();
    WordTools& tools = window.wordTools();
    QElapsedTimer waited;
    waited.start();
    while (!tools.isReady() && waited.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!tools.isReady() || tools.words().index().size() == 0) {
        state.SkipWithError("SCOWL's lists were not read");
        return;
    }
    Puzzle puzzle;
    puzzle.grid = american15();
    window.document().load(puzzle);
    QApplication::processEvents();
    LetterGridWidget* grid = testing::control<LetterGridWidget>(window, u"CWGrid"_s);
    grid->setFocus();
    grid->setCurrentCell(0, 0);
    const bool panel = state.range(0) != 0;
    auto* suggestions = testing::control<SuggestionsPanel>(window, u"pnlSuggestions"_s);
    suggestions->setVisible(panel);
    QApplication::processEvents();
    bool typed = false;
    for (auto _ : state) {
        if (typed)
            key(grid, Qt::Key_Backspace, u"\b"_s);
        else
            key(grid, Qt::Key_S, u"s"_s);
        typed = !typed;
        QApplication::processEvents();
        grid->repaint();
        if (panel)
            testing::control<QTreeView>(*suggestions, u"lstWords"_s)->viewport()->repaint();
    }
    state.counters["words"] = suggestions->model()->totalCount();
}
} // namespace

BENCHMARK(BM_SuggestionsAfterKey)->ArgName("panel")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return runGuiBenchmarks(argc, argv);
}
