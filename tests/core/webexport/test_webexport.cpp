/*
 * Checks an export that turns a puzzle and one root path into three HTML pages: a frame page at
 * that path, with a puzzle page and a welcome page beside it. The first tests cover the helpers
 * that derive names and page text; the later ones run exportToWeb in a temporary folder and
 * compare the files with golden pages or the error with an expected text. Pages are written in the
 * order puzzle, welcome, root, so the frame page appears only after the pages it points to, and
 * the failure tests rely on that order. Folder listings are compared as well as contents, so a
 * stray temporary file fails a test.
 */
#include "PageFixtures.h"

#include "core/Error.h"
#include "core/webexport/FramePages.h"
#include "core/webexport/WebExport.h"
#include "support/Errors.h"
#include "support/OtherUser.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace velmora;
using namespace Qt::StringLiterals;

using velmora::testing::errorOf;
using velmora::testing::ioError;

namespace {
// Hidden entries are listed too, so a leftover temporary file whose name starts with a dot is also
// seen. Sorting by name gives a fixed order that can be compared with a literal list; an empty
// folder gives an empty list.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs a slot once for each row that
// the slot of the same name plus _data supplies. The names and types given to addColumn must match
// the QFETCH lines of the paired slot, or the test fails at run time.
class TestWebExport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bareFileName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("folder") << u"/x/cross.htm"_s << u"cross.htm"_s;
        QTest::newRow("no folder") << u"cross.htm"_s << u"cross.htm"_s;
        // Only the last slash separates folder from name. The colon and backslash are ordinary
        // characters here, so "/a:b/c\d:e.htm" gives "c\d:e.htm".
        QTest::newRow("colon and backslash are name characters") << u"/a:b/c\\d:e.htm"_s << u"c\\d:e.htm"_s;
        QTest::newRow("backslashes only") << u"C:\\web\\cross.htm"_s << u"C:\\web\\cross.htm"_s;
        // A path that ends in a slash has nothing after it, so the name is empty rather than "x".
        QTest::newRow("trailing slash") << u"/x/"_s << QString();
    }
    void bareFileName()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(velmora::bareFileName(path), expected);
    }

    // The sibling names come from dropping the last four characters of the root name, whatever
    // they are, and appending "q.htm" or "w.htm". The root path itself is returned unchanged.
    void exportFilesFor_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("puzzle");
        QTest::addColumn<QString>("welcome");
        QTest::newRow(".htm") << u"/x/cross.htm"_s << u"/x/crossq.htm"_s << u"/x/crossw.htm"_s;
        // Four characters off "puzzle.html" leave "puzzle.", dot included, hence "puzzle.q.htm".
        QTest::newRow(".html") << u"puzzle.html"_s << u"puzzle.q.htm"_s << u"puzzle.w.htm"_s;
        // Five characters is the shortest name accepted: one character, "a", remains as the stem.
        QTest::newRow("five characters") << u"/x/a.htm"_s << u"/x/aq.htm"_s << u"/x/aw.htm"_s;
        QTest::newRow("colon and backslash")
            << u"/a:b\\c/d:e\\f.htm"_s << u"/a:b\\c/d:e\\fq.htm"_s << u"/a:b\\c/d:e\\fw.htm"_s;
        // The emoji takes two UTF-16 units, so this name has five characters but six units.
        // Dropping four units would leave "a" and half a surrogate pair; dropping four characters
        // leaves "a".
        QTest::newRow("emoji is one character") << u"/x/a\U0001F600bcd"_s << u"/x/aq.htm"_s << u"/x/aw.htm"_s;
    }
    void exportFilesFor()
    {
        QFETCH(QString, root);
        QFETCH(QString, puzzle);
        QFETCH(QString, welcome);
        QCOMPARE(velmora::exportFilesFor(root), (ExportFiles {root, puzzle, welcome}));
    }

    // A name needs more than four characters, since four are cut off to form the sibling names and
    // something must remain.
    void shortNamesRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("four characters") << u".htm"_s;
        QTest::newRow("three characters") << u"abc"_s;
        // Four characters but five UTF-16 units: a check on QString::size() would let this name
        // through.
        QTest::newRow("four with an emoji") << u"ab\U0001F600c"_s;
        QTest::newRow("empty") << QString();
    }
    void shortNamesRefused()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The path is joined by hand so that the empty name gives a path ending in a slash. The
        // message must quote the bare name, which for that row means a pair of quotes with nothing
        // between them.
        const QString message = errorOf([&] { exportToWeb(fixtures::catInput(), dir.path() + u'/' + name); });
        QVERIFY2(message.contains(u"too short"_s) && message.contains(u'"' + name + u'"'), qPrintable(message));
        QCOMPARE(entries(dir.path()), QStringList());
    }

    // The SRC value is the bare file name, percent-encoded, with the folder left out because the
    // pages lie side by side. Letters, digits and "-", "_", ".", "~" stay as they are; other bytes
    // of the UTF-8 form become %XX.
    void frameSource_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("plain") << u"/x/crossw.htm"_s << QByteArray("crossw.htm");
        QTest::newRow("unreserved kept") << u"/x/A-z_0.9~w.htm"_s << QByteArray("A-z_0.9~w.htm");
        QTest::newRow("space and hash") << u"/x/my cross #1w.htm"_s << QByteArray("my%20cross%20%231w.htm");
        QTest::newRow("percent and quote") << u"/x/100%\"w.htm"_s << QByteArray("100%25%22w.htm");
        // The colon must be encoded: in a relative reference, "c:" at the start would be read as a
        // URL scheme.
        QTest::newRow("colon and backslash") << u"/a:b/c:d\\ew.htm"_s << QByteArray("c%3Ad%5Cew.htm");
        // Encoding works on UTF-8 bytes: U+00E9 gives the two bytes C3 A9, and the emoji, a
        // surrogate pair in the QString, gives the four bytes F0 9F 98 80.
        QTest::newRow("non-ASCII as UTF-8")
            << u"/x/caf\u00e9\U0001F600w.htm"_s << QByteArray("caf%C3%A9%F0%9F%98%80w.htm");
    }
    void frameSource()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, expected);
        QCOMPARE(velmora::frameSource(path), expected);
    }

    // The welcome path is the first argument and fills the upper "feedback" frame; the puzzle path
    // comes second and fills "main". Both are QStrings, so swapping them would compile and only
    // this comparison would show it.
    void framePage()
    {
        QCOMPARE(MakeFramePage(u"/web/my cross#w.htm"_s, u"/web/my cross#q.htm"_s),
            QByteArray("<HTML><HEAD><TITLE>Crossword</TITLE></HEAD><FRAMESET ROWS=\"20%,80%\">"
                       "<FRAME NAME=\"feedback\" SRC=\"my%20cross%23w.htm\">"
                       "<FRAME NAME=\"main\" SRC=\"my%20cross%23q.htm\"></FRAMESET></HTML>"));
    }

    // The welcome message keeps its line breaks and mark-up; non-ASCII becomes references.
    void welcomePage()
    {
        // References are decimal code points: U+00E0 is 224, and the surrogate pair of U+1F600
        // becomes the single reference 128512, not two.
        QCOMPARE(MakeWelcomePage(u"Bienvenue \u00e0 <i>tous</i>!\r\nPress \"Cheat\" \U0001F600"_s),
            QByteArray("<HTML><HEAD><TITLE>Crossword</TITLE></HEAD><BODY><body bgcolor=#FFFFFF text=#BA050A>"
                       "<font size = +1><center><b>"
                       "Bienvenue &#224; <i>tous</i>!\r\nPress \"Cheat\" &#128512;"
                       "</b></center></font></body></HTML>"));
    }

    void exportWritesThePages()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString root = dir.filePath(u"cross.htm"_s);
        const ExportFiles files = exportToWeb(fixtures::catInput(), root);
        QCOMPARE(files, (ExportFiles {root, dir.filePath(u"crossq.htm"_s), dir.filePath(u"crossw.htm"_s)}));
        QCOMPARE(entries(dir.path()), (QStringList {u"cross.htm"_s, u"crossq.htm"_s, u"crossw.htm"_s}));
        QCOMPARE(fixtures::readFile(files.PuzzleFile), fixtures::golden(u"cat_puzzle.htm"_s));
        QCOMPARE(fixtures::readFile(files.WelcomeFile), fixtures::golden(u"cat_welcome.htm"_s));
        QCOMPARE(fixtures::readFile(files.RootFile), fixtures::golden(u"cat_root.htm"_s));
    }

    void exportReplacesEarlierPages()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString root = dir.filePath(u"cross.htm"_s);
        // The other puzzle goes first, so text surviving from the earlier export would make the
        // golden comparisons below fail.
        exportToWeb(fixtures::fullInput(), root);
        exportToWeb(fixtures::catInput(), root);
        QCOMPARE(entries(dir.path()), (QStringList {u"cross.htm"_s, u"crossq.htm"_s, u"crossw.htm"_s}));
        QCOMPARE(fixtures::readFile(dir.filePath(u"crossq.htm"_s)), fixtures::golden(u"cat_puzzle.htm"_s));
        QCOMPARE(fixtures::readFile(dir.filePath(u"crossw.htm"_s)), fixtures::golden(u"cat_welcome.htm"_s));
    }

    // A folder and a name with characters a URL or the attribute cannot hold: files keep them, SRC encodes them.
    void exportToAwkwardNames()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.filePath(u"we:b\\x"_s);
        QVERIFY(QDir().mkdir(folder));
        const ExportFiles files = exportToWeb(fixtures::catInput(), folder + u"/my \"cross\":#1.htm"_s);
        QCOMPARE(entries(folder),
            (QStringList {u"my \"cross\":#1.htm"_s, u"my \"cross\":#1q.htm"_s, u"my \"cross\":#1w.htm"_s}));
        // MakeFramePage returns the page without a final line break; the "\r\n" is added when the
        // page is written to disk.
        QCOMPARE(fixtures::readFile(files.RootFile), MakeFramePage(files.WelcomeFile, files.PuzzleFile) + "\r\n");
        // Here the quotes become %22, so the name cannot end the SRC attribute early, and the #
        // becomes %23, so the browser does not take the rest as a fragment.
        QVERIFY(fixtures::readFile(files.RootFile).contains("SRC=\"my%20%22cross%22%3A%231w.htm\""));
    }

    // Grids the three pages cannot hold are refused before anything is written: one without letters, and a
    // diagramless one, whose pages would show its blocks.
    void gridsRefused_data()
    {
        QTest::addColumn<ExportInput>("input");
        QTest::addColumn<QString>("reason");
        ExportInput empty = fixtures::catInput();
        empty.grid = LetterGrid();
        QTest::newRow("no letters") << empty << u"no letters"_s;
        QTest::newRow("diagramless") << velmora::testing::exportInputOf(velmora::testing::diagramlessPuzzle())
                                     << u"diagramless puzzle cannot be exported as the three web pages"_s;
    }
    void gridsRefused()
    {
        QFETCH(ExportInput, input);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString message = errorOf([&] { exportToWeb(input, dir.filePath(u"cross.htm"_s)); });
        QVERIFY2(message.contains(reason), qPrintable(message));
        // The folder must still be empty, which shows that the grid is checked before the first
        // page is written.
        QCOMPARE(entries(dir.path()), QStringList());
    }

    // A failing page stops the export with the system's error number and text; the pages before it stay whole,
    // no file of the failing page or any later one is left, not even a temporary one.
    void failureStopsTheExport_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<bool>("obstacleIsFolder");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("written");
        // The obstacle is a plain file used as if it were the folder, so the export path is
        // "plain/cross.htm" and the first page, the puzzle page, already fails.
        QTest::newRow("folder is a file") << u"plain"_s << false << ENOTDIR << QStringList();
        QTest::newRow("puzzle page is a folder") << u"crossq.htm"_s << true << EISDIR << QStringList();
        QTest::newRow("welcome page is a folder") << u"crossw.htm"_s << true << EISDIR << QStringList {u"crossq.htm"_s};
        // Being last in the writing order, the root page fails with both other pages complete, so
        // "written" holds two names.
        QTest::newRow("root page is a folder")
            << u"cross.htm"_s << true << EISDIR << QStringList {u"crossq.htm"_s, u"crossw.htm"_s};
    }
    void failureStopsTheExport()
    {
        QFETCH(QString, obstacle);
        QFETCH(bool, obstacleIsFolder);
        QFETCH(int, code);
        QFETCH(QStringList, written);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        if (obstacleIsFolder) {
            QVERIFY(QDir(dir.path()).mkdir(obstacle));
        } else {
            QFile file(dir.filePath(obstacle));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString folder = obstacleIsFolder ? dir.path() : dir.filePath(obstacle);
        const ExportFiles files = velmora::exportFilesFor(folder + u"/cross.htm"_s);
        // The error must name the page that failed: the obstacle itself when it is a folder,
        // otherwise the puzzle page as the first one tried.
        const QString failing = obstacleIsFolder ? dir.filePath(obstacle) : files.PuzzleFile;

        QCOMPARE(errorOf([&] { exportToWeb(fixtures::catInput(), files.RootFile); }), ioError(code, failing));
        // The obstacle is appended last, yet "cross.htm" sorts before "crossq.htm", so the list is
        // sorted to match the order that entries() returns.
        QStringList expectedEntries = written + QStringList {obstacle};
        expectedEntries.sort();
        QCOMPARE(entries(dir.path()), expectedEntries);
        if (written.contains(u"crossq.htm"_s))
            QCOMPARE(fixtures::readFile(files.PuzzleFile), fixtures::golden(u"cat_puzzle.htm"_s));
        if (written.contains(u"crossw.htm"_s))
            QCOMPARE(fixtures::readFile(files.WelcomeFile), fixtures::golden(u"cat_welcome.htm"_s));
        // The folder standing in the page's place must stay empty too: nothing may be written into
        // it.
        if (obstacleIsFolder)
            QCOMPARE(entries(failing), QStringList());
    }

    // A folder others can write, such as a shared web folder, where another user put links or files at the names
    // of the pages. Run as nobody (the author), after root (the other user) has set the folder up.
    void sharedFolder_data()
    {
        QTest::addColumn<bool>("authorOwnsFolder");
        QTest::addColumn<bool>("links");
        QTest::addColumn<int>("code");
        // The author may replace what others put into a folder of the author's: the links become pages.
        QTest::newRow("links, the author's folder") << true << true << 0;
        // In a sticky folder of someone else's (like /tmp) nobody but its owner may replace a file or link.
        QTest::newRow("links, another user's folder") << false << true << EPERM;
        QTest::newRow("writable page, another user's folder") << false << false << EPERM;
    }
    // This slot runs in two processes. The parent, as root, builds the folders and starts the same
    // row again as nobody; that child only does the export and checks its error, and the parent
    // then inspects what is left on disk.
    void sharedFolder()
    {
        QFETCH(bool, authorOwnsFolder);
        QFETCH(bool, links);
        QFETCH(int, code);
        // This branch must come before the root check below, since the child is not root and would
        // otherwise skip the test. An expected code of 0 means no error, so the error text must be
        // empty.
        if (testing::runningAsNobody()) {
            const QString root = testing::nobodySetting();
            const QString expected = code ? ioError(code, velmora::exportFilesFor(root).PuzzleFile) : QString();
            QCOMPARE(errorOf([&] { exportToWeb(fixtures::catInput(), root); }), expected);
            return;
        }
        if (::geteuid() != 0)
            QSKIP("setting up another user's links needs root");

        QTemporaryDir base;
        // QTemporaryDir creates its folder for the owner alone. Without read and search rights for
        // others, nobody could not reach the folders inside it.
        QVERIFY(QFile::setPermissions(base.path(),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                | QFile::ReadOther | QFile::ExeOther));
        const QString home = base.filePath(u"home"_s);
        const QString shared = base.filePath(u"shared"_s);
        QVERIFY(QDir().mkdir(home) && QDir().mkdir(shared));
        QCOMPARE(::chown(QFile::encodeName(home).constData(), testing::NobodyId, testing::NobodyId), 0);
        if (authorOwnsFolder)
            QCOMPARE(::chown(QFile::encodeName(shared).constData(), testing::NobodyId, testing::NobodyId), 0);
        // The leading 1 is the sticky bit: anyone may add entries, but only the owner of an entry,
        // the owner of the folder or root may rename or remove them. chmod sets the mode exactly,
        // whereas the mode mkdir gives is cut down by the umask.
        QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 01777), 0);

        const ExportFiles files = velmora::exportFilesFor(shared + u"/cross.htm"_s);
        const QStringList pages {files.PuzzleFile, files.WelcomeFile, files.RootFile};
        QStringList targets;
        for (const QString& page : pages) {
            const QString target = home + u"/."_s + velmora::bareFileName(page);
            targets.append(target);
            // With links, the text goes into a file in nobody's home, such as ".crossq.htm", and
            // the page name becomes a link to it. Without links, it goes straight into the page,
            // which stays root's but is writable by all.
            QFile file(links ? target : page);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("the other user's file\n");
            file.close();
            QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup
                | QFile::ReadOther | QFile::WriteOther));
            // With links, nobody owns the target, so writing through the link would succeed and
            // change the text checked later. Without links no target was created, so chown has
            // nothing to act on and returns -1.
            QCOMPARE(
                ::chown(QFile::encodeName(target).constData(), testing::NobodyId, testing::NobodyId), links ? 0 : -1);
            if (links)
                QVERIFY(QFile::link(target, page));
        }

        QByteArray output;
        // The argument has Qt Test's "function:tag" form, so the child runs just the current row.
        // Its output is shown if it fails.
        QVERIFY2(testing::runAsNobody(
                     u"sharedFolder:"_s + QString::fromUtf8(QTest::currentDataTag()), files.RootFile, output),
            output.constData());

        // The other user's text must survive in every row, even where the export succeeds: the
        // link is replaced, not followed.
        for (const QString& target : std::as_const(links ? targets : pages))
            QCOMPARE(fixtures::readFile(target), QByteArray("the other user's file\n"));
        if (code == 0) {
            // isFile() follows links and would also be true for a link to a file, so isSymLink()
            // has to be checked separately.
            for (const QString& page : pages)
                QVERIFY2(QFileInfo(page).isFile() && !QFileInfo(page).isSymLink(), qPrintable(page));
            QCOMPARE(fixtures::readFile(files.PuzzleFile), fixtures::golden(u"cat_puzzle.htm"_s));
        } else {
            // After a refusal the entries are still what root put there: links in the link row,
            // plain files in the other.
            for (const QString& page : pages)
                QCOMPARE(QFileInfo(page).isSymLink(), links);
        }
        QCOMPARE(entries(shared).size(), 3); // no temporary file is left
    }

    void writePageFailures()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString missing = dir.filePath(u"missing/page.htm"_s);
        // The missing folder is not created, and the error names the page path that was asked for.
        QCOMPARE(errorOf([&] { writePage(missing, "x"); }), ioError(ENOENT, missing));
        const QString page = dir.filePath(u"page.htm"_s);
        // The first text is longer on purpose: overwriting in place without truncating would leave
        // its tail after "new". The expected bytes also show that writePage itself adds the
        // closing "\r\n".
        writePage(page, "old text, longer than the new");
        writePage(page, "new");
        QCOMPARE(fixtures::readFile(page), QByteArray("new\r\n"));
        QCOMPARE(entries(dir.path()), QStringList {u"page.htm"_s});
    }
};

// The guiless main creates a QCoreApplication, so no display is needed. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestWebExport)
#include "test_webexport.moc"
