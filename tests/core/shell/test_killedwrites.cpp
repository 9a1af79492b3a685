#include "WriteLoop.h"

#include "core/shell/Settings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <map>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {
// QSaveFile's temporary file, named on its way into place, is the file's name and ".XXXXXX". It stays when the
// kill comes between its naming and its rename, and it is always whole.
constexpr int TemporarySuffix = 7;

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

/* starts write_loop, lets it run for a random time of up to 40 ms after it is ready, then kills it */
void runAndKill(const QString& mode, const QString& path, QRandomGenerator& random)
{
    QProcess process;
    process.start(QString::fromUtf8(VELMORA_WRITE_LOOP), {mode, path});
    QVERIFY(process.waitForStarted(10000));
    QVERIFY(process.waitForReadyRead(10000));
    QThread::usleep(random.bounded(40000));
    QVERIFY2(process.state() == QProcess::Running, process.readAllStandardError().constData());
    process.kill(); // SIGKILL
    QVERIFY(process.waitForFinished(10000));
}
} // namespace

/* A save killed at any moment leaves every file as one whole version: never empty, cut or mixed. */
class TestKilledWrites : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void settingsFile()
    {
        QTemporaryDir dir;
        const QString path = settingsPathFor(dir.path());
        QFile start(path);
        QVERIFY(start.open(QIODevice::WriteOnly));
        start.write("[Window]\r\nTop = 20\r\n");
        start.close();
        saveMessages(path, writeLoopMessages(1));
        const QByteArray second = readBytes(path);
        saveMessages(path, writeLoopMessages(0));
        const QByteArray first = readBytes(path);
        QVERIFY(first != second);

        QRandomGenerator random(20261222);
        int seenSecond = 0;
        int leftovers = 0;
        for (int run = 0; run < 150; ++run) {
            runAndKill(u"settings"_s, path, random);
            for (const QString& name : entries(dir.path())) {
                const QByteArray now = readBytes(dir.filePath(name));
                QVERIFY2(now == first || now == second, qPrintable(u"run %1: %2 bytes"_s.arg(run).arg(now.size())));
                if (name == u"velmora.ini") {
                    seenSecond += now == second;
                } else {
                    QCOMPARE(name.chopped(TemporarySuffix), u"velmora.ini"_s);
                    ++leftovers;
                    QVERIFY(QFile::remove(dir.filePath(name)));
                }
            }
        }
        QVERIFY2(seenSecond > 0, "no kill came after a save: the loop never saved");
        qInfo("%d of 150 kills left a whole file under a temporary name", leftovers);
    }

    void exportedPages()
    {
        QTemporaryDir dir;
        const QString root = dir.filePath(u"cross.htm"_s);
        std::map<QString, QList<QByteArray>> versions;
        for (int version : {1, 0}) {
            exportToWeb(writeLoopPuzzle(version), root);
            for (const QString& name : entries(dir.path()))
                versions[name].append(readBytes(dir.filePath(name)));
        }
        QCOMPARE(versions.size(), std::size_t(3));

        QRandomGenerator random(1222);
        int leftovers = 0;
        for (int run = 0; run < 150; ++run) {
            runAndKill(u"export"_s, root, random);
            for (const QString& name : entries(dir.path())) {
                const QString page = versions.count(name) ? name : name.chopped(TemporarySuffix);
                QVERIFY2(versions.count(page), qPrintable(name));
                QVERIFY2(versions[page].contains(readBytes(dir.filePath(name))),
                    qPrintable(u"run %1: %2"_s.arg(run).arg(name)));
                if (page != name) {
                    ++leftovers;
                    QVERIFY(QFile::remove(dir.filePath(name)));
                }
            }
        }
        qInfo("%d of 150 kills left a whole page under a temporary name", leftovers);
    }
};

QTEST_GUILESS_MAIN(TestKilledWrites)
#include "test_killedwrites.moc"
