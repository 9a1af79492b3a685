#include "core/Error.h"
#include "core/shell/Settings.h"
#include "support/OtherUser.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

using namespace velmora;

namespace {

// Set in the child process that repeats the read-only folder check as an unprivileged user.
const char* const ReadOnlyDirVariable = "VELMORA_TEST_READONLY_DIR";

const Messages NewMessages {u"New intro"_s, u"New incorrect"_s, u"New correct"_s};

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QStringList entries(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

void expectWriteError(const QString& path, const Messages& messages)
{
    bool threw = false;
    try {
        saveMessages(path, messages);
    } catch (const Error& error) {
        threw = true;
        QCOMPARE(error.message(), u"Unable to write to "_s + path);
    }
    QVERIFY2(threw, "the save did not fail");
}

/* A save into a folder that denies writing fails and leaves the file there as it was. */
void checkReadOnlyFolder(const QString& dir)
{
    const QString path = settingsPathFor(dir);
    const QByteArray before = readBytes(path);
    expectWriteError(path, NewMessages);
    QCOMPARE(readBytes(path), before);
    QCOMPARE(entries(dir), QStringList {u"velmora.ini"_s});
    QCOMPARE(loadMessages(path).Intro, u"Kept"_s);
}

} // namespace

class TestSettingsFailures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    /* places where no user, root included, can write a file */
    void saveFailsWhereNoFileCanBe()
    {
        QTemporaryDir dir;
        const QString parentFile = dir.filePath(u"plain-file"_s);
        writeBytes(parentFile, "not a folder\n");
        expectWriteError(settingsPathFor(parentFile), NewMessages);
        QCOMPARE(readBytes(parentFile), QByteArray("not a folder\n"));

        const QString folder = dir.filePath(u"velmora.ini"_s);
        QVERIFY(QDir(dir.path()).mkdir(u"velmora.ini"_s));
        expectWriteError(folder, NewMessages);
        QVERIFY(QFileInfo(folder).isDir());
        QVERIFY(QDir(folder).isEmpty());
        QCOMPARE(entries(dir.path()), (QStringList {u"plain-file"_s, u"velmora.ini"_s}));
    }

    /* an existing file that cannot be read is not replaced, though it could be: its other sections would be lost.
       Tried as nobody, whom the file's mode (write only) denies reading; root reads any file. */
    void unreadableFileIsKept()
    {
        if (testing::runningAsNobody()) {
            expectWriteError(testing::nobodySetting(), NewMessages);
            return;
        }
        QTemporaryDir dir;
        const QString folder = dir.filePath(u"settings"_s);
        QVERIFY(QDir(dir.path()).mkdir(u"settings"_s));
        const QString path = settingsPathFor(folder);
        const QByteArray content
            = "[Window]\r\nLeft=40\r\n\r\n[Strings]\r\nIntro=Kept\r\n\r\n[Recent]\r\nFile1=cat.ipuz\r\n";
        writeBytes(path, content);
        // anyone may enter the folders and write into the last; nobody may write the file but not read it
        QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0222), 0);

        if (::geteuid() == 0) {
            QByteArray output;
            QVERIFY2(testing::runAsNobody(u"unreadableFileIsKept"_s, path, output), output.constData());
        } else if (::access(QFile::encodeName(path).constData(), R_OK) != 0) {
            expectWriteError(path, NewMessages);
        } else {
            QSKIP("this user reads a file whose mode denies reading");
        }
        // read again by this user, as the owner may
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0644), 0);
        QCOMPARE(readBytes(path), content);
        QCOMPARE(entries(folder), QStringList {u"velmora.ini"_s});
    }

    void saveFailsInReadOnlyFolder()
    {
        const QString given = qEnvironmentVariable(ReadOnlyDirVariable);
        if (!given.isEmpty()) {
            checkReadOnlyFolder(given);
            return;
        }

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.filePath(u"locked"_s);
        QVERIFY(QDir(dir.path()).mkdir(u"locked"_s));
        // the file itself may be written: only a replacement beside it keeps it whole, and the folder forbids that
        writeBytes(settingsPathFor(folder), "[Strings]\r\nIntro=Kept\r\n");
        QVERIFY(QFile::setPermissions(settingsPathFor(folder),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther
                | QFile::WriteOther));
        const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
            | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(folder, readOnly));
        const auto unlock = qScopeGuard([&] { QFile::setPermissions(folder, readOnly | QFile::WriteOwner); });

        QFile probe(folder + u"/probe"_s);
        if (!probe.open(QIODevice::WriteOnly)) {
            checkReadOnlyFolder(folder);
            return;
        }
        probe.close();
        QVERIFY(probe.remove());

        // Permission bits do not stop this user (root): repeat the check in a child process as "nobody".
        const QString setpriv = QStandardPaths::findExecutable(u"setpriv"_s);
        if (setpriv.isEmpty() || geteuid() != 0)
            QSKIP("permission bits are not enforced for this user; saveFailsWhereNoFileCanBe covers the failure");
        QVERIFY(QFile::setPermissions(dir.path(), readOnly | QFile::WriteOwner));
        const QString child = dir.filePath(u"test_settings_failures"_s);
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), child));
        QVERIFY(QFile::setPermissions(child, readOnly));

        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(ReadOnlyDirVariable), folder);
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(setpriv,
            {u"--reuid=65534"_s, u"--regid=65534"_s, u"--clear-groups"_s, u"--"_s, child,
                u"saveFailsInReadOnlyFolder"_s});
        QVERIFY(process.waitForFinished(60000));
        const QByteArray output = process.readAll();
        QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, output.constData());
        QVERIFY2(output.contains("PASS   : TestSettingsFailures::saveFailsInReadOnlyFolder()"), output.constData());
        QCOMPARE(readBytes(settingsPathFor(folder)), QByteArray("[Strings]\r\nIntro=Kept\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestSettingsFailures)
#include "test_settings_failures.moc"
