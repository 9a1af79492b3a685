#include "core/Error.h"
#include "core/FileWriter.h"
#include "support/FaultInjection.h"
#include "support/OtherUser.h"
#include "support/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>

#include <unistd.h>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {
// Gives a marker text when the file cannot be opened, so a missing file shows up as a readable
// difference in the caller's comparison.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Has to return void, because the Qt Test checks leave the function with a plain return when they
// fail.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Hidden and system entries are included so that dot files, leftover temporary files and dangling
// links are seen too. Sorting by name lets callers compare with a fixed list.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

/* the FileError that write throws; nothing when it throws none */
std::optional<FileError> failureOf(const std::function<void()>& write)
{
    try {
        write();
    } catch (const FileError& error) {
        return error;
    }
    return std::nullopt;
}

/* the error number of the FileError that write throws; 0 when it throws none */
int errorOf(const std::function<void()>& write)
{
    const std::optional<FileError> failure = failureOf(write);
    return failure ? failure->error() : 0;
}

/* 5 002 bytes, more than QSaveFile's buffer holds at once and more than a page */
QByteArray olderFile()
{
    // The line is 27 bytes long; 186 copies make 5022, cut to 5002.
    return QByteArray("older page, written before\n").repeated(186).left(5002);
}
} // namespace

// Needed so that test table columns can hold the enum.
Q_DECLARE_METATYPE(velmora::LinkAtName)

class TestFileWriter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writesAndReplacesWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"page.htm"_s);
        QCOMPARE(errorOf([&] { writeFileWhole(path, {"new ", "text"}, LinkAtName::Replace); }), 0);
        QCOMPARE(readBytes(path), QByteArray("new text"));
        writeBytes(path, olderFile());
        QCOMPARE(errorOf([&] { writeFileWhole(path, {"short"}); }), 0);
        QCOMPARE(readBytes(path), QByteArray("short"));
        const QByteArray big(100000, 'x');
        QCOMPARE(errorOf([&] { writeFileWhole(path, {big, "end"}, LinkAtName::Follow); }), 0);
        QCOMPARE(readBytes(path), big + "end");
        QCOMPARE(entries(dir.path()), QStringList {u"page.htm"_s});
    }

    void linkAtTheName_data()
    {
        QTest::addColumn<LinkAtName>("links");
        QTest::addColumn<bool>("dangling");
        QTest::newRow("replaced") << LinkAtName::Replace << false;
        QTest::newRow("replaced, dangling") << LinkAtName::Replace << true;
    }
    void linkAtTheName()
    {
        QFETCH(LinkAtName, links);
        QFETCH(bool, dangling);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(u"elsewhere"_s));
        const QString target = dir.filePath(u"elsewhere/.bashrc"_s);
        if (!dangling)
            writeBytes(target, "alias ls='ls -F'\n");
        const QString path = dir.filePath(u"crossq.htm"_s);
        QVERIFY(QFile::link(target, path));

        QCOMPARE(errorOf([&] { writeFileWhole(path, {"page"}, links); }), 0);

        if (links == LinkAtName::Replace) {
            QVERIFY(!QFileInfo(path).isSymLink());
            QVERIFY(QFileInfo(path).isFile());
            QCOMPARE(readBytes(path), QByteArray("page"));
            QCOMPARE(QFileInfo::exists(target), !dangling);
            if (!dangling)
                QCOMPARE(readBytes(target), QByteArray("alias ls='ls -F'\n"));
        } else {
            QVERIFY(QFileInfo(path).isSymLink());
            QCOMPARE(readBytes(target), QByteArray("page"));
        }
        QCOMPARE(entries(dir.filePath(u"elsewhere"_s)), dangling ? QStringList() : QStringList {u".bashrc"_s});
    }

    /* LinkAtName::Follow: a link of the user's (and every link on the way) to a file of theirs is followed, the
       link kept; a link of another user, one to their file or one to nothing is refused and nothing is written. The
       other user is nobody: root gives them the file or the link. */
    void followsTheUsersOwnLinks_data()
    {
        QTest::addColumn<QString>("linkText"); // what the link at the name holds; %1 the folder
        QTest::addColumn<bool>("hop"); // the link leads through a second one, "hop", to the file
        QTest::addColumn<QString>("foreign"); // what belongs to nobody: "file", "link", "hop" or ""
        QTest::addColumn<bool>("missing"); // no file at the links' end
        QTest::addColumn<QString>("refusal"); // LinkRefused's reason, %1 the folder; "" when the file is written

        QTest::newRow("the user's link to their file") << u"%1/elsewhere/.bashrc"_s << false << u""_s << false << u""_s;
        QTest::newRow("relative") << u"elsewhere/.bashrc"_s << false << u""_s << false << u""_s;
        QTest::newRow("through two links of the user's") << u"hop"_s << true << u""_s << false << u""_s;
        QTest::newRow("a link to nothing") << u"elsewhere/.bashrc"_s << false << u""_s << true
                                           << u"it is a link to %1/elsewhere/.bashrc, which does not exist"_s;
        QTest::newRow("a link to another user's file")
            << u"elsewhere/.bashrc"_s << false << u"file"_s << false
            << u"it is a link to %1/elsewhere/.bashrc, which belongs to another user"_s;
        QTest::newRow("another user's link")
            << u"elsewhere/.bashrc"_s << false << u"link"_s << false << u"it is a link that belongs to another user"_s;
        QTest::newRow("through another user's link")
            << u"%1/hop"_s << true << u"hop"_s << false
            << u"it leads through %1/hop, a link that belongs to another user"_s;
    }
    void followsTheUsersOwnLinks()
    {
        QFETCH(QString, linkText);
        QFETCH(bool, hop);
        QFETCH(QString, foreign);
        QFETCH(bool, missing);
        QFETCH(QString, refusal);
        if (!foreign.isEmpty() && ::geteuid() != 0)
            QSKIP("needs root to give a file to another user");
        QTemporaryDir dir;
        const QString folder = dir.path();
        QVERIFY(QDir(folder).mkdir(u"elsewhere"_s));
        const QString target = folder + u"/elsewhere/.bashrc"_s;
        if (!missing)
            writeBytes(target, "alias ls='ls -F'\n");
        const QString path = folder + u"/velmora.ini"_s;
        QVERIFY(QFile::link(QString(linkText).replace(u"%1"_s, folder), path));
        if (hop)
            QVERIFY(QFile::link(u"elsewhere/.bashrc"_s, folder + u"/hop"_s));
        const QString given = foreign == u"file" ? target : foreign == u"link" ? path : folder + u'/' + foreign;
        if (!foreign.isEmpty())
            QCOMPARE(::lchown(QFile::encodeName(given).constData(), testing::NobodyId, testing::NobodyId), 0);

        std::optional<LinkRefused> refused;
        try {
            writeFileWhole(path, {"page"}, LinkAtName::Follow);
        } catch (const LinkRefused& error) {
            refused = error;
        }

        QVERIFY(QFileInfo(path).isSymLink());
        QCOMPARE(refused ? refused->reason() : QString(), refusal.replace(u"%1"_s, folder));
        if (refusal.isEmpty()) {
            QCOMPARE(readBytes(target), QByteArray("page"));
        } else {
            QCOMPARE(refused->error(), EPERM);
            QCOMPARE(refused->path(), path);
            QCOMPARE(QFileInfo::exists(target), !missing);
            if (!missing)
                QCOMPARE(readBytes(target), QByteArray("alias ls='ls -F'\n"));
        }
        QCOMPARE(entries(folder + u"/elsewhere"_s), missing ? QStringList() : QStringList {u".bashrc"_s});
    }

    /* a failure at any step leaves the older file as it was, and no temporary file */
    void failuresKeepTheOlderFile_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("error");
        // Small writes stay in QSaveFile's buffer until the flush, large ones go straight to the disk.
        QTest::newRow("full disk, small file") << u"disk"_s << qint64(100) << ENOSPC;
        QTest::newRow("full disk, large file") << u"disk"_s << qint64(300000) << ENOSPC;
        QTest::newRow("file size limit, small file") << u"limit"_s << qint64(5000) << EFBIG;
        QTest::newRow("file size limit, large file") << u"limit"_s << qint64(300000) << EFBIG;
    }
    void failuresKeepTheOlderFile()
    {
        QFETCH(QString, fault);
        QFETCH(qint64, size);
        QFETCH(int, error);
        testing::SmallDisk disk(64);
        QTemporaryDir temporary;
        const QString folder = fault == u"disk" ? disk.path() : temporary.path();
        if (fault == u"disk" && !disk.isMounted())
            QSKIP(qPrintable(disk.whyNot()));
        const QString path = folder + u"/page.htm"_s;
        writeBytes(path, olderFile());
        if (fault == u"disk")
            QVERIFY(disk.fillLeaving(0));
        const QStringList before = entries(folder);

        std::optional<FileError> failure;
        {
            testing::FileSizeLimit limit(fault == u"limit" ? 4096 : RLIM_INFINITY);
            QVERIFY(limit.isSet());
            failure = failureOf([&] { writeFileWhole(path, {QByteArray(size, 'n')}, LinkAtName::Replace); });
        }
        QVERIFY(failure);
        QCOMPARE(failure->error(), error);
        QCOMPARE(readBytes(path), olderFile());
        QCOMPARE(entries(folder), before);
        QCOMPARE(failure->path(), path);
        QCOMPARE(failure->message(),
            u"I/O error %1: %2: %3"_s.arg(error).arg(QString::fromLocal8Bit(std::strerror(error)), path));
    }

    /* the system's refusal is a FileError with its number and the name written, through the links followed or not */
    void refusalsNameTheFileAsGiven()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath(u"no/such/folder/page.htm"_s);
        QVERIFY(QDir(dir.path()).mkdir(u"folder"_s));
        const QString link = dir.filePath(u"page.htm"_s); // the user's link to a folder of theirs
        QVERIFY(QFile::link(dir.filePath(u"folder"_s), link));
        const std::pair<QString, LinkAtName> refused[] = {{missing, LinkAtName::Replace},
            {dir.filePath(u"folder"_s), LinkAtName::Replace}, {link, LinkAtName::Follow}};
        for (const auto& [path, links] : refused) {
            const std::optional<FileError> failure = failureOf([&] { writeFileWhole(path, {"x"}, links); });
            QVERIFY2(failure, qPrintable(path + u" was written"_s));
            const int expected = path == missing ? ENOENT : EISDIR;
            QCOMPARE(failure->error(), expected);
            QCOMPARE(failure->path(), path);
            QCOMPARE(failure->message(),
                u"I/O error %1: %2: %3"_s.arg(expected).arg(QString::fromLocal8Bit(std::strerror(expected)), path));
        }
    }

    void failedSyncKeepsTheOlderFile_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::newRow("small file") << qint64(100);
        QTest::newRow("large file") << qint64(300000);
    }

    /* a sync to disk that fails keeps the older file: fdatasync fails with EIO, as a disk that cannot write makes
       it, in a run of this function with the fault library (no file system at hand fails a sync at will) */
    void failedSyncKeepsTheOlderFile()
    {
        QFETCH(qint64, size);
        if (testing::runningWithFaults()) {
            const QString path = qEnvironmentVariable(testing::FailSyncIn) + u"/page.htm"_s;
            QCOMPARE(errorOf([&] { writeFileWhole(path, {QByteArray(size, 'n')}, LinkAtName::Replace); }), EIO);
            QCOMPARE(readBytes(path), olderFile());
            return;
        }
        QTemporaryDir dir;
        const QString folder = QFileInfo(dir.path()).canonicalFilePath();
        const QString path = folder + u"/page.htm"_s;
        writeBytes(path, olderFile());
        QByteArray output;
        QVERIFY2(testing::runWithFaults(u"failedSyncKeepsTheOlderFile:"_s + QString::fromUtf8(QTest::currentDataTag()),
                     {{testing::FailSyncIn, folder}}, output),
            output.constData());
        QCOMPARE(readBytes(path), olderFile());
        QCOMPARE(entries(folder), QStringList {u"page.htm"_s});
    }

    void linkPlantedWhileOpening_data()
    {
        QTest::addColumn<bool>("gone");
        QTest::addColumn<QString>("targetName");
        QTest::newRow("the link stays") << false << u"elsewhere/.bashrc"_s;
        // With the target in the page's own folder, the folder in which the new file ends up
        // cannot tell whether the link was followed.
        QTest::newRow("the link stays, its target beside it") << false << u".bashrc"_s;
        QTest::newRow("the link is gone before the check") << true << u"elsewhere/.bashrc"_s;
    }

    /* a link another program puts at the name while QSaveFile opens it (QSaveFile would follow it) is not followed:
       the fault library plants it at QSaveFile's first look at the name, and may take it away again once the new
       file is open, in a run of this function */
    void linkPlantedWhileOpening()
    {
        QFETCH(bool, gone);
        QFETCH(QString, targetName);
        if (testing::runningWithFaults()) {
            QCOMPARE(errorOf([] { writeFileWhole(qEnvironmentVariable(testing::LinkAt), {"page"}); }), 0);
            QVERIFY2(qEnvironmentVariableIsSet(testing::LinkPlanted), "no link was planted");
            QCOMPARE(qEnvironmentVariableIsSet(testing::LinkRemoved), gone);
            return;
        }
        QTemporaryDir dir;
        const QString folder = QFileInfo(dir.path()).canonicalFilePath();
        QVERIFY(QDir(folder).mkdir(u"elsewhere"_s));
        const QString target = folder + u'/' + targetName;
        writeBytes(target, "alias ls='ls -F'\n");
        const QString path = folder + u"/crossq.htm"_s;
        QList<std::pair<const char*, QString>> faults {{testing::LinkAt, path}, {testing::LinkTo, target}};
        if (gone)
            faults.append({testing::LinkGone, u"1"_s});
        QByteArray output;
        QVERIFY2(testing::runWithFaults(
                     u"linkPlantedWhileOpening:"_s + QString::fromUtf8(QTest::currentDataTag()), faults, output),
            output.constData());
        QVERIFY(!QFileInfo(path).isSymLink());
        QCOMPARE(readBytes(path), QByteArray("page"));
        QCOMPARE(readBytes(target), QByteArray("alias ls='ls -F'\n"));
        const QStringList names {u".bashrc"_s, u"crossq.htm"_s, u"elsewhere"_s};
        QCOMPARE(entries(folder + u"/elsewhere"_s), targetName.contains(u'/') ? names.mid(0, 1) : QStringList());
        QCOMPARE(entries(folder), targetName.contains(u'/') ? names.mid(1) : names);
    }

    void openFailures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("error");
        QTest::newRow("folder missing") << u"missing/page.htm"_s << ENOENT;
        QTest::newRow("below a file") << u"plain/page.htm"_s << ENOTDIR;
        QTest::newRow("a folder") << u"folder"_s << EISDIR;
    }
    void openFailures()
    {
        QFETCH(QString, name);
        QFETCH(int, error);
        QTemporaryDir dir;
        writeBytes(dir.filePath(u"plain"_s), "plain");
        QVERIFY(QDir(dir.path()).mkdir(u"folder"_s));
        QCOMPARE(errorOf([&] { writeFileWhole(dir.filePath(name), {"x"}, LinkAtName::Replace); }), error);
        QCOMPARE(entries(dir.path()), (QStringList {u"folder"_s, u"plain"_s}));
    }
};

QTEST_GUILESS_MAIN(TestFileWriter)
#include "test_filewriter.moc"
