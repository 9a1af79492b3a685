/*
 * Runs real programs through os::runProgram and checks what it reports: whether the program ended,
 * could not be started or was still running when the wait was over, and with which exit status,
 * signal or error number. The cases need sh, true and sleep to be found by their bare names. What
 * the returned run cannot show is checked through files that the program leaves in a temporary
 * folder.
 */
#include "core/Linux.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>

using namespace velmora;
using namespace Qt::StringLiterals;
using Outcome = os::ProgramRun::Outcome;

Q_DECLARE_METATYPE(velmora::os::ProgramRun::Outcome)

/* os::runProgram, as the browser's opener is run: real programs, their exit status, and no shell between. */
class TestRunProgram : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void outcomes_data()
    {
        QTest::addColumn<QByteArray>("program");
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("error");
        QTest::newRow("success") << QByteArray("true") << QList<QByteArray>() << Outcome::Ended << 0 << 0 << 0;
        QTest::newRow("failure") << QByteArray("sh") << QList<QByteArray> {"-c", "exit 4"} << Outcome::Ended << 4 << 0
                                 << 0;
        // $$ is the shell's own process id, so sh is ended by SIGTERM. That still counts as Ended,
        // with status 0 and the signal's number.
        QTest::newRow("killed") << QByteArray("sh") << QList<QByteArray> {"-c", "kill -TERM $$"} << Outcome::Ended << 0
                                << int(SIGTERM) << 0;
        // A program that cannot be found is reported by its errno value, not as an exit status.
        QTest::newRow("no such program") << QByteArray("velmora-no-such-opener") << QList<QByteArray>()
                                         << Outcome::NotStarted << 0 << 0 << ENOENT;
    }
    void outcomes()
    {
        QFETCH(QByteArray, program);
        QFETCH(QList<QByteArray>, arguments);
        QFETCH(Outcome, outcome);
        QFETCH(int, status);
        QFETCH(int, signal);
        QFETCH(int, error);
        const os::ProgramRun run = os::runProgram(program, arguments, 5000);
        QCOMPARE(run.outcome, outcome);
        QCOMPARE(run.status, status);
        QCOMPARE(run.signal, signal);
        QCOMPARE(run.error, error);
    }

    /* each argument reaches the program as it is: nothing in it is run */
    void argumentsAsGiven()
    {
        QTemporaryDir dir;
        const QByteArray out = QFile::encodeName(dir.filePath(u"argument"_s));
        const QByteArray planted = QFile::encodeName(dir.filePath(u"planted"_s));
        const QByteArray argument = "http://127.0.0.1:1/a b.htm;touch " + planted + " $(touch " + planted + ") '\"";
        // After the script, the word sh becomes $0, so argument is $1 and out is $2. printf %s
        // adds no newline, so the file must equal the argument byte for byte.
        const os::ProgramRun run = os::runProgram("sh", {"-c", "printf %s \"$1\" > \"$2\"", "sh", argument, out}, 5000);
        QCOMPARE(run.outcome, Outcome::Ended);
        QCOMPARE(run.status, 0);
        QFile written(QFile::decodeName(out));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), argument);
        // This file would exist if a shell had run either touch in the argument.
        QVERIFY(!QFile::exists(QFile::decodeName(planted)));
    }

    /* a program still running when the wait is over is left to run: it finishes its work */
    void leftRunning()
    {
        QTemporaryDir dir;
        const QString done = dir.filePath(u"done"_s);
        const os::ProgramRun run
            = os::runProgram("sh", {"-c", "sleep 0.5; : > \"$1\"", "sh", QFile::encodeName(done)}, 50);
        QCOMPARE(run.outcome, Outcome::Running);
        QVERIFY(!QFile::exists(done));
        // Waiting here also keeps dir alive: its destructor removes the folder the program has yet
        // to write into.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(done), 10000);
    }
};

QTEST_GUILESS_MAIN(TestRunProgram)
#include "test_runprogram.moc"
