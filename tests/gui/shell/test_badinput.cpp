/*
 * Feeds difficult texts, file names, settings files and disk conditions to the main window and
 * checks the files and error messages that result. A typical test types words, adds clues, scripts
 * the dialog answers, and then exports with BitBtn1 or closes the window. Answers have to be set
 * before the action that asks for them. Checks read the written files back, and some open a new
 * window on the same settings. Tests that depend on file permissions branch on the effective user,
 * because root is not held back by them.
 */
#include "core/shell/Settings.h"
#include "core/webexport/PuzzlePage.h"
#include "gui/controls/MessageEdit.h"
#include "gui/puzzle/AddClues.h"
#include "gui/puzzle/LetterGridWidget.h"
#include "gui/shell/Crossword.h"
#include "support/Files.h"
#include "support/HttpClient.h"
#include "support/MainWindow.h"
#include "support/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <unistd.h>

#include <map>
#include <memory>

using namespace Qt::StringLiterals;

using namespace velmora;
using Answer = Dialogs::Answer;

namespace {
using testing::readBytes;
using testing::writeBytes;

// The cast matters where char is signed: a byte such as 0xE9 would be negative there and pass a
// plain "less than 128" test.
bool isAscii(const QByteArray& bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 128; });
}
} // namespace

/* Awkward texts, names and files through the real windows: each gives a clear message or a sound result. */
class TestBadInput : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<testing::MainWindowFixture>();
        m_window = &m_fixture->window();
        m_dialogs = &m_fixture->dialogs;
    }

    void cleanup() { m_fixture.reset(); }

    void awkwardTexts_data()
    {
        QTest::addColumn<QString>("text");
        // 20,000 times the five characters of "word " plus "end" makes 100,003 characters, with no
        // space at the end.
        QTest::newRow("100 000 characters") << u"word "_s.repeated(20000) + u"end"_s;
        QTest::newRow("only spaces") << u"     "_s;
        QTest::newRow("quotes") << u"\"Well\" done, 'class'; \"\""_s;
        QTest::newRow("backslashes") << u"C:\\new\\table \\ \\\\ \\"_s;
        QTest::newRow("script end") << u"</script><script>alert(1)</script>"_s;
        QTest::newRow("emoji") << u"Great \U0001F389\U0001F600 work"_s;
        QTest::newRow("right to left") << u"\u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627"_s;
        QTest::newRow("line breaks") << u"one\r\ntwo\r\n\r\nthree"_s;
    }

    /* the text as every message and every clue: exported pages stay ASCII and whole, the messages come back */
    void awkwardTexts()
    {
        QFETCH(QString, text);
        typeWords();
        ui().mmoIntro->setMessage(text);
        ui().mmoIncorrect->setMessage(text);
        ui().mmoCorrect->setMessage(text);
        addClues(text);
        QVERIFY(m_window->document().state().CluesComplete);

        const QString root = m_fixture->filePath(u"cross.htm"_s);
        m_dialogs->saveNames = {root};
        // The export ends with a question about the finished pages. No leaves them unopened,
        // whereas awkwardFileNames answers Yes and gets an address to open.
        m_dialogs->answers = {Answer::No};
        QTest::mouseClick(ui().BitBtn1, Qt::LeftButton);
        QVERIFY2(m_dialogs->errors.isEmpty(), qPrintable(m_dialogs->errors.value(0).left(200)));
        for (const char* name : {"cross.htm", "crossq.htm", "crossw.htm"}) {
            const QByteArray page = readBytes(m_fixture->filePath(QLatin1String(name)));
            // The closing tag at the very end shows that the page was not cut short, even with the
            // longest text.
            QVERIFY2(page.endsWith("</HTML>\r\n"), name);
            QVERIFY2(isAscii(page), name);
        }
        const QByteArray puzzle = readBytes(m_fixture->filePath(u"crossq.htm"_s));
        QCOMPARE(puzzle.count("</SCRIPT>"), 1);

        // Discard drops the puzzle only. The messages go to the settings file on closing, which
        // the next checks read back directly and through a new window.
        m_dialogs->answers = {Answer::Discard}; // the puzzle itself is not kept
        QVERIFY(m_window->close());
        QVERIFY(m_dialogs->errors.isEmpty());
        QCOMPARE(loadMessages(settingsPath()), (Messages {text, text, text}));
        openWindow(settingsPath());
        QCOMPARE(ui().mmoIntro->message(), text);
    }

    // Each row gives the file name on disk, the percent-encoded name of the puzzle page as the
    // root page refers to it, and the encoded request path. For "no#1 100%.htm" the "#" becomes
    // %23, the space %20 and "%" %25; the puzzle page has a "q" before ".htm", which gives
    // "no%231%20100%25q.htm".
    void awkwardFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QByteArray>("address"); // the root page's, after the server's
        QTest::newRow("spaces") << "my cross word.htm" << QByteArray("my%20cross%20wordq.htm")
                                << QByteArray("/my%20cross%20word.htm");
        QTest::newRow("hash and percent")
            << "no#1 100%.htm" << QByteArray("no%231%20100%25q.htm") << QByteArray("/no%231%20100%25.htm");
        QTest::newRow("quotes") << "say \"hi\" it's.htm" << QByteArray("say%20%22hi%22%20it%27sq.htm")
                                << QByteArray("/say%20%22hi%22%20it%27s.htm");
    }

    // Exports under the name, answers Yes to opening the page and fetches it over HTTP from the
    // address handed to the browser. The body must equal the root file byte for byte, so encoding
    // and decoding of the name have to agree.
    void awkwardFileNames()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, source);
        QFETCH(QByteArray, address);
        typeWords();
        addClues(u"clue"_s);
        const QString root = m_fixture->filePath(name);
        m_dialogs->saveNames = {root};
        m_dialogs->answers = {Answer::Yes};
        QTest::mouseClick(ui().BitBtn1, Qt::LeftButton);

        QVERIFY(m_dialogs->errors.isEmpty());
        QCOMPARE(m_dialogs->opened.size(), 1);
        // The port is known only from the opened address, so it is read from there and used both
        // for the expected address and for the client.
        const QUrl url(m_dialogs->opened[0]);
        QCOMPARE(m_dialogs->opened[0], u"http://127.0.0.1:%1"_s.arg(url.port()) + QString::fromLatin1(address));
        testing::HttpClient browser(quint16(url.port()));
        browser.request("GET", address);
        QVERIFY(browser.waitForResponses(1));
        QCOMPARE(browser.responses[0].body, readBytes(root));
        QVERIFY(m_dialogs->asked.last().text.contains(u"     "_s + name + u"\r\n"_s));
        QVERIFY(readBytes(root).contains("SRC=\"" + source + "\""));
        // Dropping the four characters of ".htm" gives the common stem: "my cross word.htm" leads
        // to "my cross wordq.htm" and "my cross wordw.htm".
        QVERIFY(QFile::exists(root.chopped(4) + u"q.htm"_s));
        QVERIFY(QFile::exists(root.chopped(4) + u"w.htm"_s));
    }

    // Only the puzzle page exists beforehand, and it is read-only. For an ordinary user the export
    // must stop there with one error and leave the old page untouched.
    void exportOverReadOnlyPage()
    {
        typeWords();
        addClues(u"clue"_s);
        const QString puzzle = m_fixture->filePath(u"crossq.htm"_s);
        writeBytes(puzzle, "older page");
        QVERIFY(QFile::setPermissions(puzzle, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        m_dialogs->saveNames = {m_fixture->filePath(u"cross.htm"_s)};
        m_dialogs->answers = {Answer::No};
        QTest::mouseClick(ui().BitBtn1, Qt::LeftButton);

        if (::geteuid() == 0) {
            // root may replace the file: it is replaced whole
            QVERIFY(m_dialogs->errors.isEmpty());
            QVERIFY(readBytes(puzzle).endsWith("</BODY></HTML>\r\n"));
        } else {
            QCOMPARE(m_dialogs->errors.size(), 1);
            QVERIFY(m_dialogs->errors[0].startsWith(u"I/O error 13"_s));
            QCOMPARE(readBytes(puzzle), QByteArray("older page"));
            // The welcome page comes after the puzzle page, so a failure at the puzzle page means
            // that it is never created.
            QVERIFY(!QFile::exists(m_fixture->filePath(u"crossw.htm"_s)));
        }
    }

    // A directory in place of the settings file can be neither read nor written as one. The window
    // starts with the default messages, and closing still succeeds after a single error.
    void settingsFileIsADirectory()
    {
        const QString path = m_fixture->filePath(u"folder.ini"_s);
        QVERIFY(QDir().mkdir(path));
        openWindow(path);
        QCOMPARE(m_window->messages(), Messages::defaults());
        QVERIFY(m_window->close());
        QVERIFY(!m_window->isVisible());
        QCOMPARE(m_dialogs->errors, QStringList {u"Unable to write to "_s + path});
        QVERIFY(QFileInfo(path).isDir());
    }

    void settingsFileOfJunk()
    {
        QByteArray junk(10 * 1024 * 1024, '\0');
        // The i / 13 term keeps the bytes from simply repeating every 256: index 0 gives 0, index
        // 1 gives 239 and index 13 gives 36. The products reach about 83 billion, beyond 32 bits,
        // which a 64-bit qsizetype can hold.
        for (qsizetype i = 0; i < junk.size(); ++i)
            junk[i] = char((i * 7919 + i / 13) % 256);
        writeBytes(settingsPath(), junk);
        openWindow(settingsPath());
        QCOMPARE(m_window->messages(), Messages::defaults());
        ui().mmoCorrect->setMessage(u"Bravo"_s);
        QVERIFY(m_window->close());
        QVERIFY(m_dialogs->errors.isEmpty());
        // Junk must not stop later saves: the changed message has to be readable from the same
        // file after closing.
        QCOMPARE(loadMessages(settingsPath()).Correct, u"Bravo"_s);
    }

    // A read-only settings file is still read at the start. On closing, an ordinary user gets one
    // error and the file keeps its old bytes, while root's change is stored; the window closes
    // either way.
    void readOnlySettingsFile()
    {
        writeBytes(settingsPath(), "[Strings]\r\nCorrect=Kept\r\n");
        QVERIFY(QFile::setPermissions(settingsPath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        openWindow(settingsPath());
        QCOMPARE(ui().mmoCorrect->message(), u"Kept"_s);
        ui().mmoCorrect->setMessage(u"Changed"_s);
        QVERIFY(m_window->close());
        QVERIFY(!m_window->isVisible());
        if (::geteuid() == 0) {
            QVERIFY(m_dialogs->errors.isEmpty());
            QCOMPARE(loadMessages(settingsPath()).Correct, u"Changed"_s);
        } else {
            QCOMPARE(m_dialogs->errors, QStringList {u"Unable to write to "_s + settingsPath()});
            QCOMPARE(readBytes(settingsPath()), QByteArray("[Strings]\r\nCorrect=Kept\r\n"));
        }
    }

    /* a full disk or a file size limit while closing and exporting: the files there stay as they were, the error
       box names the failure */
    void writeFaults_data()
    {
        // A row names the fault, the action under it, the start of the error and the file that the
        // error must name. The "between" action is an export too, but with just enough room for
        // the puzzle page, so the welcome page is the one that fails.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("file");
        const QString unable = u"Unable to write to "_s;
        const QString full = u"I/O error 28: No space left on device: "_s;
        const QString large = u"I/O error 27: File too large: "_s;
        QTest::newRow("close, full disk") << "disk"
                                          << "close" << unable << "velmora.ini";
        QTest::newRow("close, file size limit") << "limit"
                                                << "close" << unable << "velmora.ini";
        QTest::newRow("export, full disk") << "disk"
                                           << "export" << full << "crossq.htm";
        QTest::newRow("export, file size limit") << "limit"
                                                 << "export" << large << "crossq.htm";
        QTest::newRow("disk full after the puzzle page") << "disk"
                                                         << "between" << full << "crossw.htm";
    }

    void writeFaults()
    {
        QFETCH(QString, fault);
        QFETCH(QString, action);
        QFETCH(QString, error);
        QFETCH(QString, file);
        testing::SmallDisk disk(256);
        // Without a mounted small disk a full disk can't be produced, so those rows are skipped
        // with the reason. The size limit rows run in the fixture's own folder and don't need it.
        if (fault == u"disk" && !disk.isMounted())
            QSKIP(qPrintable(disk.whyNot()));
        const QString folder = fault == u"disk" ? disk.path() : m_fixture->dir.path();
        const auto in = [&folder](const char* name) { return folder + u'/' + QLatin1StringView(name); };

        // older files: a settings file of 350 bytes, pages of an earlier export (the puzzle page of 5 002 bytes)
        QByteArray settings = "[Window]\r\nTop = 20\r\n[Strings]\r\nIntro=Older welcome\r\nCorrect=Bravo\r\n";
        // The comment line pads the file to exactly 350 bytes: the text before it has 67, "; " and
        // the line end take 4, and 279 equals signs fill the rest. That lies above the 300-byte
        // limit used below.
        settings += "; " + QByteArray(350 - settings.size() - 4, '=') + "\r\n";
        const std::map<QString, QByteArray> older = {{in("velmora.ini"), settings},
            {in("crossq.htm"), QByteArray("<HTML>older puzzle page</HTML>\r\n").repeated(160).left(5002)},
            {in("crossw.htm"), "<HTML>older welcome page</HTML>\r\n"},
            {in("cross.htm"), "<HTML>older root</HTML>\r\n"}};
        // For "between" there is no older puzzle page, because the export itself is to write that
        // one.
        for (const auto& [path, bytes] : older) {
            if (action != u"between" || !path.endsWith(u"crossq.htm"))
                writeBytes(path, bytes);
        }

        openWindow(in("velmora.ini"));
        QCOMPARE(ui().mmoIntro->message(), u"Older welcome"_s);
        typeWords();
        addClues(u"clue"_s);
        ui().mmoIntro->setMessage(u"New welcome"_s);
        const QString root = in("cross.htm");
        // The expected page is built from the window's own export input, so this has to follow the
        // words, clues and messages. Its size also decides how much room is left on the disk.
        const QByteArray puzzlePage = buildPuzzlePage(m_window->exportInput()) + "\r\n";
        if (fault == u"disk")
            QVERIFY(disk.fillLeaving(action == u"between" ? puzzlePage.size() : 0));
        {
            // The limit lasts for this block only, so it covers the close or the export but not
            // the checks after it. RLIM_INFINITY means no limit for the disk rows.
            testing::FileSizeLimit limit(fault == u"limit" ? 300 : RLIM_INFINITY);
            if (action == u"close") {
                m_dialogs->answers = {Answer::Discard};
                QVERIFY(m_window->close());
            } else {
                m_dialogs->saveNames = {root};
                m_dialogs->answers = {Answer::No};
                QTest::mouseClick(ui().BitBtn1, Qt::LeftButton);
            }
        }

        // Comparing the whole list also proves that the failure is reported once, with the full
        // path of the file.
        QCOMPARE(m_dialogs->errors, QStringList {error + folder + u'/' + file});
        // Older files must keep their bytes. The exception is the puzzle page of "between", which
        // was completed before the disk ran out and must be the new one.
        for (const auto& [path, bytes] : older)
            QCOMPARE(readBytes(path), action == u"between" && path.endsWith(u"crossq.htm") ? puzzlePage : bytes);
        QStringList expected {u"cross.htm"_s, u"crossq.htm"_s, u"crossw.htm"_s, u"velmora.ini"_s};
        if (fault == u"disk")
            expected.prepend(u".filler"_s);
        // Hidden files are listed as well, so a partial or temporary file left behind by a failed
        // write would show up here.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    }

private:
    QString settingsPath() const { return m_fixture->settingsPath(); }

    // A restart replaces the window, so m_window must be fetched again or it would point to the
    // old one. m_dialogs stays valid, since the dialogs are a member of the fixture.
    void openWindow(const QString& path)
    {
        m_fixture->restart(path);
        m_window = &m_fixture->window();
    }

    void typeWords() { m_fixture->typeWords(); }
    void addClues(const QString& clue) { m_fixture->addClues(clue); }

    /* the main window's controls */
    const testing::MainWindowControls& ui() const { return m_fixture->ui(); }

    std::unique_ptr<testing::MainWindowFixture> m_fixture;
    TfrmCrossword* m_window = nullptr;
    testing::ScriptedDialogs* m_dialogs = nullptr;
};

QTEST_MAIN(TestBadInput)
#include "test_badinput.moc"
