#pragma once

#include "support/FaultNames.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QProcess>
#include <QString>

#include <utility>

// Faults the system makes only rarely or only under a race, made at will: a test function runs again in a child
// process with the fault library (FaultLibrary.cpp) preloaded. A test that uses it is built with
// VELMORA_FAULT_LIBRARY, the library's path (velmora_test(... FAULTS)).
namespace velmora::testing {

using namespace Qt::StringLiterals;

/* Set in the environment of a run that runWithFaults started. */
inline const char* const WithFaultsVariable = "VELMORA_TEST_WITH_FAULTS";

/* returns whether this run is one runWithFaults started */
inline bool runningWithFaults()
{
    return qEnvironmentVariableIsSet(WithFaultsVariable);
}

/* Runs test function function (or "function:tag") of this test program again with the fault library preloaded and
   each (name, value) of faults in its environment (names from FaultNames.h). Returns whether that test function
   passed; output gets what the run printed. */
inline bool runWithFaults(
    const QString& function, const QList<std::pair<const char*, QString>>& faults, QByteArray& output)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString before = environment.value(u"LD_PRELOAD"_s);
    // after a sanitizer's runtime that is preloaded already, which must come first
    environment.insert(
        u"LD_PRELOAD"_s, (before.isEmpty() ? QString() : before + u':') + QString::fromUtf8(VELMORA_FAULT_LIBRARY));
    const QString sanitizer = environment.value(u"ASAN_OPTIONS"_s);
    environment.insert(
        u"ASAN_OPTIONS"_s, (sanitizer.isEmpty() ? QString() : sanitizer + u':') + u"verify_asan_link_order=0"_s);
    environment.insert(QString::fromLatin1(WithFaultsVariable), u"1"_s);
    for (const auto& [name, value] : faults)
        environment.insert(QString::fromLatin1(name), value);

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QCoreApplication::applicationFilePath(), {function});
    const bool finished = process.waitForFinished(60000);
    output = process.readAll();
    // the run must have passed the function, not skipped it
    const QByteArray name = "::" + function.section(u':', 0, 0).toUtf8() + '(';
    bool passed = false;
    for (const QByteArray& line : output.split('\n'))
        passed = passed || (line.startsWith("PASS   : ") && line.contains(name));
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 && passed
        && !output.contains("SKIP   :") && !output.contains("FAIL!");
}

} // namespace velmora::testing
