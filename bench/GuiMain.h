#pragma once

#include <QApplication>

#include <benchmark/benchmark.h>

/* runs the benchmarks of a program that needs windows or painting: under a QApplication, on the offscreen platform
   unless QT_QPA_PLATFORM names another; main() returns its result */
inline int runGuiBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
