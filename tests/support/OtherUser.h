#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <unistd.h>

namespace velmora::testing {

using namespace Qt::StringLiterals;

/* The unprivileged user the tests act as when they run as root: nobody. */
constexpr uid_t NobodyId = 65534;

/* Set in the environment of a test program run again as nobody; its value is the test's own setting. */
inline const char* const AsNobodyVariable = "VELMORA_TEST_AS_NOBODY";

/* returns whether this run is the one runAsNobody started */
inline bool runningAsNobody()
{
    return qEnvironmentVariableIsSet(AsNobodyVariable);
}

/* the value the parent passed to runAsNobody */
inline QString nobodySetting()
{
    return qEnvironmentVariable(AsNobodyVariable);
}

/* Runs test function function (or "function:tag") of this test program again, as nobody (setpriv, which needs root),
   with setting in its environment. Returns whether that test function passed; output gets what the run printed. */
inline bool runAsNobody(const QString& function, const QString& setting, QByteArray& output)
{
    const QString setpriv = QStandardPaths::findExecutable(u"setpriv"_s);
    if (setpriv.isEmpty() || ::geteuid() != 0) {
        output = "setpriv and root are needed to act as another user";
        return false;
    }
    // A copy that nobody can run, wherever the build tree is (in a private folder, nobody cannot even reach it),
    // laid out as an installation (bin/, lib/velmora/), with copies of the modules that such a program loads.
    QTemporaryDir copyDir;
    const QString copy = copyDir.filePath(u"bin/test-as-nobody"_s);
    const QDir modules(copyDir.filePath(QString::fromUtf8(VELMORA_INSTALLED_MODULE_DIR)));
    const auto readAndRun
        = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    bool copied = QDir().mkpath(copyDir.filePath(u"bin"_s)) && QDir().mkpath(modules.path())
        && QFile::copy(QCoreApplication::applicationFilePath(), copy) && QFile::setPermissions(copy, readAndRun)
        && QFile::setPermissions(copyDir.path(), readAndRun | QFile::WriteOwner);
    const QDir built(QString::fromUtf8(VELMORA_TEST_MODULE_DIR));
    for (const QString& module : built.entryList({u"libvelmora_*.so"_s}, QDir::Files))
        copied = copied && QFile::copy(built.filePath(module), modules.filePath(module));
    if (!copied) {
        output = "the test program could not be copied for nobody";
        return false;
    }
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(AsNobodyVariable), setting);
    environment.insert(u"HOME"_s, u"/nonexistent"_s);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(setpriv,
        {u"--reuid=%1"_s.arg(NobodyId), u"--regid=%1"_s.arg(NobodyId), u"--clear-groups"_s, u"--"_s, copy, function});
    const bool finished = process.waitForFinished(60000);
    output = process.readAll();
    // "function" or "function:data tag"; the run must have passed it, not skipped it
    const QByteArray name = function.section(u':', 0, 0).toUtf8();
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0
        && output.contains("::" + name + "(") && !output.contains("SKIP   :") && !output.contains("FAIL!");
}

} // namespace velmora::testing
