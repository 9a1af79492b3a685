/*
 * Runs the main window's open, save, export and print commands against real permission errors, a
 * missing file and a full disk, and compares the whole error text. Each row pairs a command with a
 * fault and its message. Permission faults need a user without root's rights: when the tests run
 * as root, the folder is prepared here and the same row is run again as another user. The full
 * disk comes from a small mounted disk that is filled just before the command. Whatever the fault,
 * the target's bytes must be the same before and after.
 */
#include "core/formats/ipuz/IpuzWriter.h"
#include "gui/shell/Crossword.h"
#include "support/Files.h"
#include "support/MainWindow.h"
#include "support/OtherUser.h"
#include "support/PuzzleTable.h"
#include "support/SmallDisk.h"

#include <QAction>
#include <QDir>
#include <QTest>

#include <map>

#include <sys/stat.h>
#include <unistd.h>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {
// These endings are shared by the rows and follow the part that names the file and folder. Errors
// 13 and 28 are the system's codes for a denied permission and a full disk.
const QString NoWrite = u"you may not write in that folder. Choose a folder of your own, such as your Documents "
                        "folder. (I/O error 13: Permission denied)"_s;
const QString Full = u"the disk is full. Make room on it, or choose another disk. (I/O error 28: No space left on "
                     "device)"_s;
} // namespace

/* The main window's file commands tell the author plainly what failed, why, and what to do, on real failures: a
   folder or file an unprivileged user may not write or read, a full disk. */
class TestCommandFailures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void realFailures_data()
    {
        // The row's name matters beyond the test report: realFailures passes it on to select the
        // same row when it runs again as another user.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message"); // %1: the folder
        QTest::newRow("single page, read-only folder") << u"page"_s << u"cat.html"_s << u"read-only folder"_s
                                                       << u"Velmora could not write cat.html in %1: "_s + NoWrite;
        QTest::newRow("single page, full disk")
            << u"page"_s << u"cat.html"_s << u"full disk"_s << u"Velmora could not write cat.html in %1: "_s + Full;
        QTest::newRow(".puz, read-only folder") << u"puz"_s << u"cat.puz"_s << u"read-only folder"_s
                                                << u"Velmora could not write cat.puz in %1: "_s + NoWrite;
        QTest::newRow(".jpz, read-only folder") << u"jpz"_s << u"cat.jpz"_s << u"read-only folder"_s
                                                << u"Velmora could not write cat.jpz in %1: "_s + NoWrite;
        QTest::newRow(".jpz, full disk") << u"jpz"_s << u"cat.jpz"_s << u"full disk"_s
                                         << u"Velmora could not write cat.jpz in %1: "_s + Full;
        QTest::newRow(".xd, read-only folder")
            << u"xd"_s << u"cat.xd"_s << u"read-only folder"_s << u"Velmora could not write cat.xd in %1: "_s + NoWrite;
        QTest::newRow(".xd, full disk") << u"xd"_s << u"cat.xd"_s << u"full disk"_s
                                        << u"Velmora could not write cat.xd in %1: "_s + Full;
        QTest::newRow("PDF, read-only folder") << u"pdf"_s << u"cat.pdf"_s << u"read-only folder"_s
                                               << u"Velmora could not write cat.pdf in %1: "_s + NoWrite;
        QTest::newRow("print to a file, read-only folder") << u"print"_s << u"cat.pdf"_s << u"read-only folder"_s
                                                           << u"Velmora could not write cat.pdf in %1: "_s + NoWrite;
        QTest::newRow("save, read-only file")
            << u"save"_s << u"cat.ipuz"_s << u"read-only file"_s
            << u"Velmora could not save cat.ipuz in %1: you may not change that file. Choose another name, or a "
               "folder of your own. (I/O error 13: Permission denied)"_s;
        QTest::newRow("open, unreadable file")
            << u"open"_s << u"cat.ipuz"_s << u"unreadable file"_s
            << u"Velmora could not open cat.ipuz in %1: you may not read that file. Ask its owner to share it with "
               "you, or open a copy of it. (I/O error 13: Permission denied)"_s;
        QTest::newRow("open, no such file") << u"open"_s << u"cat.ipuz"_s << u"missing file"_s
                                            << u"Velmora could not open cat.ipuz in %1: there is no such file. Check "
                                               "its name and its folder. (I/O error 2: No such file or directory)"_s;
    }

    // Works in up to two processes. One run as root prepares the folder, starts the row again as
    // an unprivileged user and takes over its verdict; that second run finds the folder ready and
    // carries out the command.
    void realFailures()
    {
        QFETCH(QString, command);
        QFETCH(QString, name);
        QFETCH(QString, fault);
        QFETCH(QString, message);
        testing::SmallDisk disk(256);
        if (fault == u"full disk" && !disk.isMounted())
            QSKIP(qPrintable(disk.whyNot()));
        // The remaining faults are about permissions, which root would simply pass.
        const bool otherUser = fault != u"full disk" && fault != u"missing file";
        QTemporaryDir place;
        QString folder = fault == u"full disk" ? disk.path() : place.filePath(u"place"_s);
        // In the second process the folder comes from the first one. It must not be prepared
        // again, because this user doesn't own it.
        if (testing::runningAsNobody()) {
            folder = testing::nobodySetting();
        } else if (otherUser) {
            prepare(place, folder, name, fault);
            // An ordinary user goes on in this process: the modes set by prepare bind the owner
            // too, for instance 0555 forbids creating a file in the folder.
            if (::geteuid() == 0) {
                // root may write anywhere: the failure is an unprivileged user's
                QByteArray output;
                QVERIFY2(testing::runAsNobody(
                             u"realFailures:"_s + QString::fromLatin1(QTest::currentDataTag()), folder, output),
                    output.constData());
                // The second process has already made all the checks, so nothing is left to do as
                // root.
                return;
            }
        } else {
            QVERIFY(QDir().mkpath(folder));
        }
        const QString path = folder + u'/' + name;
        // A file that doesn't exist counts as empty, which lets one comparison at the end serve
        // both new and existing targets.
        const QByteArray before = QFile::exists(path) ? testing::readBytes(path) : QByteArray();

        testing::MainWindowFixture fixture;
        TfrmCrossword& window = fixture.window();
        const testing::MainWindowControls& ui = fixture.ui();
        // The puzzle gets its words and clues before the disk is filled, so that the command
        // itself is what meets the fault.
        fixture.typeWords();
        fixture.document().storeClue(Direction::Across, 0, u"Pet"_s);
        fixture.document().storeClue(Direction::Down, 0, u"Milk giver"_s);
        if (fault == u"full disk")
            QVERIFY(disk.fillLeaving(0));
        // Answers are laid out for each kind of dialog that a command may show, all leading to the
        // same path.
        fixture.dialogs.printChoices = {PrintChoice {}};
        fixture.dialogs.saveNames = {path};
        fixture.dialogs.printFiles = {path};
        // Opening takes the path directly and reports failure by its result, so it is not in the
        // table of actions below.
        if (command == u"open") {
            QVERIFY(!window.openFile(path));
        } else {
            const std::map<QString, QAction*> actions {{u"page"_s, ui.actExportPage}, {u"puz"_s, ui.actExportPuz},
                {u"pdf"_s, ui.actExportPdf}, {u"print"_s, ui.actPrint}, {u"save"_s, ui.actSaveAs},
                {u"jpz"_s, ui.actExportJpz}, {u"xd"_s, ui.actExportXd}};
            // The at() call throws for a command that has no entry, whereas operator[] would
            // insert a null action.
            actions.at(command)->trigger();
        }
        // The message's %1 is filled in here, because the folder is known only at run time.
        // Exactly one error is allowed.
        QCOMPARE(fixture.dialogs.errors, QStringList {message.arg(folder)});
        // nothing was written, and what was there stays
        QCOMPARE(QFile::exists(path) ? testing::readBytes(path) : QByteArray(), before);
    }

private:
    /* the folder, and the file of name in it, as the fault needs them, owned by this user, for another one */
    static void prepare(const QTemporaryDir& place, const QString& folder, const QString& name, const QString& fault)
    {
        // QTemporaryDir creates its folder for the owner alone, so the outer folder is opened with
        // 0755; otherwise the other user couldn't reach anything inside it.
        QVERIFY(QDir().mkpath(folder));
        ::chmod(QFile::encodeName(place.path()).constData(), 0755);
        const QString path = folder + u'/' + name;
        // The file is written before the folder gets its final mode. A read-only folder gets no
        // file, since there the creation of a new one has to fail.
        if (fault != u"read-only folder") {
            // DOG differs from the puzzle in the window, so an overwritten file would show in the
            // comparison. Mode 0000 prevents reading, and 0444 prevents only writing.
            writeIpuzFile(path, testing::filePuzzle(LetterGrid::fromRows({u"DOG"_s}), {u"Barker"_s}), u"Velmora"_s);
            ::chmod(QFile::encodeName(path).constData(), fault == u"unreadable file" ? 0000 : 0444);
        }
        ::chmod(QFile::encodeName(folder).constData(), fault == u"read-only folder" ? 0555 : 0755);
    }
};

QTEST_MAIN(TestCommandFailures)
#include "test_commandfailures.moc"
