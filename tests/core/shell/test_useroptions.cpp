/*
 * Checks that options are stored as JSON in a file of their own and that trouble with that file
 * leads to default values, not to a failure. Whether a value was stored is tested by building a
 * second UserOptions on the same path, since the object that set it could answer from memory. The
 * files live in temporary folders, and the last test redirects the configuration folder through
 * the environment.
 */
#include "core/shell/UserOptions.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace velmora;
using namespace Qt::StringLiterals;

class TestUserOptions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keptInTheirOwnFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"velmora/options.json"_s);
        UserOptions options(path);
        QVERIFY(!options.moveOnAfterLetter());
        // Reading a default must not create the file.
        QVERIFY(!QFile::exists(path));
        // The "velmora" folder does not exist yet, so the first change has to create it along with
        // the file.
        options.setMoveOnAfterLetter(true);
        QVERIFY(UserOptions(path).moveOnAfterLetter());
        // Each change is on disk when its setter returns: the file is read below while this object
        // is still alive.
        options.setValue(u"paper", u"A4"_s);

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject kept = QJsonDocument::fromJson(file.readAll()).object();
        QCOMPARE(kept.value(u"moveOnAfterLetter").toBool(), true);
        QCOMPARE(kept.value(u"paper").toString(), u"A4"_s);

        // Changing one option must keep the others in the file, so "paper" is read back
        // afterwards.
        options.setMoveOnAfterLetter(false);
        QVERIFY(!UserOptions(path).moveOnAfterLetter());
        QCOMPARE(UserOptions(path).value(u"paper").toString(), u"A4"_s);
    }

    void anUnreadableFileGivesTheDefaults_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not JSON") << QByteArray("moveOnAfterLetter=true");
        // Valid JSON, but with no object at the top there are no names to look up.
        QTest::newRow("a JSON array") << QByteArray("[true]");
        // The text "yes" is not converted to true; a value of the wrong type counts as absent.
        QTest::newRow("a value of another type") << QByteArray(R"({"moveOnAfterLetter": "yes"})");
    }

    void anUnreadableFileGivesTheDefaults()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"options.json"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closing flushes QFile's buffer; without it the object below, which opens the file
        // itself, could find it empty.
        file.close();
        QVERIFY(!UserOptions(path).moveOnAfterLetter());
    }

    void anUnwritableFileKeepsTheChoiceForTheRun()
    {
        QTemporaryDir dir;
        // a folder cannot be created below a regular file, not even by root
        QFile blocker(dir.filePath(u"blocker"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        UserOptions options(blocker.fileName() + u"/options.json"_s);
        options.setMoveOnAfterLetter(true);
        // The object that took the choice still holds it, while a new one on the same path falls
        // back to false because nothing reached the disk.
        QVERIFY(options.moveOnAfterLetter());
        QVERIFY(!UserOptions(options.path()).moveOnAfterLetter());
    }

    void theUsersConfigurationFolder()
    {
        QTemporaryDir dir;
        // Must come before userFile(), which takes the folder from this variable.
        qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
        QCOMPARE(UserOptions::userFile(), dir.filePath(u"velmora/options.json"_s));
    }
};

QTEST_GUILESS_MAIN(TestUserOptions)
#include "test_useroptions.moc"
