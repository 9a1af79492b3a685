// The main window with a long welcome message, on the offscreen platform unless QT_QPA_PLATFORM says otherwise:
// from construction (which reads the settings file) until it has been shown and painted, and a keystroke into the
// message. The settings file is in a temporary folder of the benchmark's own. Goal: under a second to show with a
// 2 000 000-character message without a space.
#include "GuiMain.h"

#include "core/shell/Settings.h"
#include "gui/Dialogs.h"
#include "gui/controls/MessageEdit.h"
#include "gui/print/PrintDialogs.h"
#include "gui/shell/Crossword.h"
#include "gui/shell/Velmora.h"
#include "support/Controls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
enum class Kind { NoSpace, Words };

/* length characters: one run of letters and digits, without a place to break a line, or words of four letters */
QString messageOf(qsizetype length, Kind kind)
{
    const QString unit = kind == Kind::NoSpace ? u"abcdefghijklmnopqrstuvwxyz0123456789"_s : u"word "_s;
    return unit.repeated(length / unit.size() + 1).left(length);
}

/* a settings file whose welcome message is the given text */
QString settingsFileIn(const QTemporaryDir& dir, const QString& intro)
{
    if (!dir.isValid())
        std::abort();
    const QString path = velmora::settingsPathFor(dir.path());
    velmora::Messages messages = velmora::Messages::defaults();
    messages.Intro = intro;
    velmora::saveMessages(path, messages);
    return path;
}

/* shows the window and lets it paint; false when its welcome box was not laid out */
bool showAndPaint(velmora::TfrmCrossword& window)
{
    window.show();
    QApplication::processEvents();
    window.repaint();
    return velmora::testing::control<velmora::MessageEdit>(window, u"mmoIntro"_s)
               ->document()
               ->firstBlock()
               .layout()
               ->lineCount()
        > 0;
}

void BM_ShowWindow(benchmark::State& state)
{
    const QString intro = messageOf(state.range(0), Kind(state.range(1)));
    const QTemporaryDir dir;
    const QString path = settingsFileIn(dir, intro);
    velmora::QtDialogs dialogs;
    velmora::QtPrintDialogs printDialogs;
    for (auto _ : state) {
        auto program = std::make_unique<velmora::Velmora>(dialogs, printDialogs, path);
        if (!showAndPaint(program->frmCrossword))
            state.SkipWithError("the welcome message was not laid out");
        state.PauseTiming();
        program.reset();
        state.ResumeTiming();
    }
}

/* one character typed in the middle of the message, with the repaint that follows */
void BM_TypeIntoLongMessage(benchmark::State& state)
{
    const QString intro = messageOf(state.range(0), Kind(state.range(1)));
    const QTemporaryDir dir;
    velmora::QtDialogs dialogs;
    velmora::QtPrintDialogs printDialogs;
    velmora::Velmora program(dialogs, printDialogs, settingsFileIn(dir, intro));
    velmora::TfrmCrossword& window = program.frmCrossword;
    showAndPaint(window);
    velmora::MessageEdit* box = velmora::testing::control<velmora::MessageEdit>(window, u"mmoIntro"_s);
    box->setFocus();
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(box->document()->characterCount() / 2);
    box->setTextCursor(cursor);
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, u"x"_s);
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, u"x"_s);
        QApplication::sendEvent(box, &release);
        QApplication::processEvents();
        box->viewport()->repaint();
    }
    if (box->message().size() <= intro.size())
        state.SkipWithError("nothing was typed");
}

void messageSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"length", "words"});
    benchmark->Args({100'000, int(Kind::NoSpace)});
    benchmark->Args({2'000'000, int(Kind::NoSpace)});
    benchmark->Args({2'000'000, int(Kind::Words)});
}
} // namespace

BENCHMARK(BM_ShowWindow)->Apply(messageSizes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TypeIntoLongMessage)->Apply(messageSizes)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return runGuiBenchmarks(argc, argv);
}
