// Loading and saving the settings file, in a temporary folder of the benchmark's own (never a real velmora.ini).
#include "core/shell/Messages.h"
#include "core/shell/Settings.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {
/* a settings file holding the built-in messages, as the first close of the program leaves it */
QString settingsFileIn(const QTemporaryDir& dir)
{
    if (!dir.isValid())
        std::abort();
    const QString path = velmora::settingsPathFor(dir.path());
    velmora::saveMessages(path, velmora::Messages::defaults());
    return path;
}

void BM_LoadMessages(benchmark::State& state)
{
    const QTemporaryDir dir;
    const QString path = settingsFileIn(dir);
    for (auto _ : state)
        benchmark::DoNotOptimize(velmora::loadMessages(path));
}

void BM_SaveMessages(benchmark::State& state)
{
    const QTemporaryDir dir;
    const QString path = settingsFileIn(dir);
    const velmora::Messages messages = velmora::Messages::defaults();
    for (auto _ : state)
        velmora::saveMessages(path, messages);
}
} // namespace

BENCHMARK(BM_LoadMessages)->UseRealTime();
BENCHMARK(BM_SaveMessages)->UseRealTime();
