/*
 * Feeds odd texts, file names, settings files and write failures through the main window, the clue
 * editor and the export button, then checks the files on disk and the errors recorded by the
 * scripted dialogs. A typical test types two words, adds clues through the editor, queues the
 * answers for the dialogs and only then clicks export or closes the window. The settings are read
 * when a window is built and written when it closes, so a test that prepares a settings file must
 * open a new window afterwards.
 */
#include "puzzle/AddClues.h"
#include "puzzle/LetterGridWidget.h"
#include "shell/Crossword.h"
#include "shell/MessageEdit.h"
#include "shell/Settings.h"
#include "support/ScriptedDialogs.h"
#include "support/SmallDisk.h"
#include "webexport/PuzzlePage.h"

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

using namespace velmora;
using Answer = Dialogs::Answer;

namespace {
// A file that is missing or can't be opened gives an empty array, so a check on the content of an
// expected page fails for it as well.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening with WriteOnly empties an existing file first. A failed check here returns from this
// helper only; the calling test goes on but is marked as failed.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

bool isAscii(const QByteArray& bytes)
{
    // The cast matters where char is signed: byte 0xE9 would be -23 there and would pass as less
    // than 128.
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 128; });
}
} // namespace

/* Awkward texts, names and files through the real windows: each gives a clear message or a sound result. */
class TestBadInput : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_dialogs = std::make_unique<testing::ScriptedDialogs>();
        m_editor = std::make_unique<TfrmAddClues>();
        // Comes last because the window takes the folder's path, the dialogs and the editor made
        // above.
        openWindow(settingsPath());
    }

    void cleanup()
    {
        m_window.reset();
        m_editor.reset();
        m_dialogs.reset();
        m_dir.reset();
    }

    void awkwardTexts_data()
    {
        QTest::addColumn<QString>("text");
        // 20 000 times five characters plus "end" makes 100 003 characters.
        QTest::newRow("100 000 characters") << QStringLiteral("word ").repeated(20000) + QStringLiteral("end");
        QTest::newRow("only spaces") << QStringLiteral("     ");
        QTest::newRow("quotes") << QStringLiteral("\"Well\" done, 'class'; \"\"");
        // Holds \n and \t as plain letters after a backslash and ends in a single backslash, which
        // would escape a closing quote if it were written out unescaped.
        QTest::newRow("backslashes") << QStringLiteral("C:\\new\\table \\ \\\\ \\");
        QTest::newRow("script end") << QStringLiteral("</script><script>alert(1)</script>");
        // Both emoji lie beyond U+FFFF, so each takes two UTF-16 units in the QString.
        QTest::newRow("emoji") << QStringLiteral("Great \U0001F389\U0001F600 work");
        QTest::newRow("right to left") << QStringLiteral("\u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627");
        QTest::newRow("line breaks") << QStringLiteral("one\r\ntwo\r\n\r\nthree");
    }

    /* the text as every message and every clue: exported pages stay ASCII and whole, the messages come back */
    void awkwardTexts()
    {
        QFETCH(QString, text);
        typeWords();
        m_window->mmoIntro->setMessage(text);
        m_window->mmoIncorrect->setMessage(text);
        m_window->mmoCorrect->setMessage(text);
        addClues(text);
        // Holds for the row of spaces too: a clue made only of spaces counts as present.
        QVERIFY(m_window->CluesComplete);

        const QString root = m_dir->filePath(QStringLiteral("cross.htm"));
        m_dialogs->saveNames = {root};
        m_dialogs->answers = {Answer::No};
        QTest::mouseClick(m_window->BitBtn1, Qt::LeftButton);
        // Cuts the message to 200 characters, as an error could carry the whole long text.
        QVERIFY2(m_dialogs->errors.isEmpty(), qPrintable(m_dialogs->errors.value(0).left(200)));
        for (const char* name : {"cross.htm", "crossq.htm", "crossw.htm"}) {
            const QByteArray page = contentsOf(m_dir->filePath(QLatin1String(name)));
            QVERIFY2(page.endsWith("</HTML>\r\n"), name);
            QVERIFY2(isAscii(page), name);
        }
        const QByteArray puzzle = contentsOf(m_dir->filePath(QStringLiteral("crossq.htm")));
        QCOMPARE(puzzle.count("</SCRIPT>"), 1);

        // Closing writes the messages to the settings file. They are read back twice, by
        // loadMessages() and by a new window on the same path.
        QVERIFY(m_window->close());
        QVERIFY(m_dialogs->errors.isEmpty());
        QCOMPARE(loadMessages(settingsPath()), (Messages{text, text, text}));
        openWindow(settingsPath());
        QCOMPARE(m_window->mmoIntro->message(), text);
    }

    void awkwardFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("source");
        // The page name in SRC is a URL, so a space becomes %20, # becomes %23 and % becomes %25;
        // a bare # would start a fragment. The q goes in before the extension.
        QTest::newRow("spaces") << "my cross word.htm" << QByteArray("my%20cross%20wordq.htm");
        QTest::newRow("hash and percent") << "no#1 100%.htm" << QByteArray("no%231%20100%25q.htm");
        QTest::newRow("quotes") << "say \"hi\" it's.htm" << QByteArray("say%20%22hi%22%20it%27sq.htm");
    }

    void awkwardFileNames()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, source);
        typeWords();
        addClues(QStringLiteral("clue"));
        const QString root = m_dir->filePath(name);
        m_dialogs->saveNames = {root};
        // Yes to the question after the export makes the program open the root page, which the
        // dialogs record in opened.
        m_dialogs->answers = {Answer::Yes};
        QTest::mouseClick(m_window->BitBtn1, Qt::LeftButton);

        QVERIFY(m_dialogs->errors.isEmpty());
        QCOMPARE(m_dialogs->opened, QStringList{root});
        // The question shows the name as the user chose it, not percent-encoded, on a line
        // indented by five spaces.
        QVERIFY(m_dialogs->asked.last().text.contains(QStringLiteral("     ") + name + QStringLiteral("\r\n")));
        QVERIFY(contentsOf(root).contains("SRC=\"" + source + "\""));
        // chopped(4) takes off ".htm", so "my cross word.htm" leads to "my cross wordq.htm" and
        // "my cross wordw.htm".
        QVERIFY(QFile::exists(root.chopped(4) + QStringLiteral("q.htm")));
        QVERIFY(QFile::exists(root.chopped(4) + QStringLiteral("w.htm")));
    }

    void exportOverReadOnlyPage()
    {
        typeWords();
        addClues(QStringLiteral("clue"));
        const QString puzzle = m_dir->filePath(QStringLiteral("crossq.htm"));
        writeFile(puzzle, "older page");
        // Must follow writeFile(), which could not open a read-only file as an ordinary user.
        QVERIFY(QFile::setPermissions(puzzle, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        m_dialogs->saveNames = {m_dir->filePath(QStringLiteral("cross.htm"))};
        m_dialogs->answers = {Answer::No};
        QTest::mouseClick(m_window->BitBtn1, Qt::LeftButton);

        // Permission bits don't stop root, so the expected result depends on who runs the test.
        if (::geteuid() == 0) {
            // root may replace the file: it is replaced whole
            QVERIFY(m_dialogs->errors.isEmpty());
            QVERIFY(contentsOf(puzzle).endsWith("</BODY></HTML>\r\n"));
        } else {
            QCOMPARE(m_dialogs->errors.size(), 1);
            // 13 is EACCES, permission denied. The puzzle page comes before the welcome page and
            // the export stops at the first failure, so crossw.htm is never made.
            QVERIFY(m_dialogs->errors[0].startsWith(QStringLiteral("I/O error 13")));
            QCOMPARE(contentsOf(puzzle), QByteArray("older page"));
            QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("crossw.htm"))));
        }
    }

    void settingsFileIsADirectory()
    {
        const QString path = m_dir->filePath(QStringLiteral("folder.ini"));
        QVERIFY(QDir().mkdir(path));
        openWindow(path);
        QCOMPARE(m_window->messages(), Messages::defaults());
        // A failed save is reported once but does not keep the window open.
        QVERIFY(m_window->close());
        QVERIFY(!m_window->isVisible());
        QCOMPARE(m_dialogs->errors, QStringList{QStringLiteral("Unable to write to ") + path});
        QVERIFY(QFileInfo(path).isDir());
    }

    void settingsFileOfJunk()
    {
        QByteArray junk(10 * 1024 * 1024, '\0');
        // The bytes depend on the index alone, so each run gets the same junk: index 1 gives 7919
        // % 256 = 239. Adding i / 13 keeps the pattern from repeating every 256 bytes.
        for (qsizetype i = 0; i < junk.size(); ++i)
            junk[i] = char((i * 7919 + i / 13) % 256);
        writeFile(settingsPath(), junk);
        openWindow(settingsPath());
        QCOMPARE(m_window->messages(), Messages::defaults());
        m_window->mmoCorrect->setMessage(QStringLiteral("Bravo"));
        QVERIFY(m_window->close());
        QVERIFY(m_dialogs->errors.isEmpty());
        // Saving over the junk must leave a file that can be read again, not just one without an
        // error.
        QCOMPARE(loadMessages(settingsPath()).Correct, QStringLiteral("Bravo"));
    }

    void readOnlySettingsFile()
    {
        writeFile(settingsPath(), "[Strings]\r\nCorrect=Kept\r\n");
        QVERIFY(QFile::setPermissions(settingsPath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        // The window from init() was built before this file existed, so a new one is needed to
        // read it.
        openWindow(settingsPath());
        QCOMPARE(m_window->mmoCorrect->message(), QStringLiteral("Kept"));
        m_window->mmoCorrect->setMessage(QStringLiteral("Changed"));
        QVERIFY(m_window->close());
        QVERIFY(!m_window->isVisible());
        if (::geteuid() == 0) {
            QVERIFY(m_dialogs->errors.isEmpty());
            QCOMPARE(loadMessages(settingsPath()).Correct, QStringLiteral("Changed"));
        } else {
            QCOMPARE(m_dialogs->errors, QStringList{QStringLiteral("Unable to write to ") + settingsPath()});
            QCOMPARE(contentsOf(settingsPath()), QByteArray("[Strings]\r\nCorrect=Kept\r\n"));
        }
    }

    /* a full disk or a file size limit while closing and exporting: the files there stay as they were, the error
       box names the failure */
    void writeFaults_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("file");
        // Each error is only a prefix; the test adds the folder and the file name. 28 is ENOSPC
        // and 27 is EFBIG.
        const QString unable = QStringLiteral("Unable to write to ");
        const QString full = QStringLiteral("I/O error 28: No space left on device: ");
        const QString large = QStringLiteral("I/O error 27: File too large: ");
        QTest::newRow("close, full disk") << "disk" << "close" << unable << "velmora.ini";
        QTest::newRow("close, file size limit") << "limit" << "close" << unable << "velmora.ini";
        QTest::newRow("export, full disk") << "disk" << "export" << full << "crossq.htm";
        QTest::newRow("export, file size limit") << "limit" << "export" << large << "crossq.htm";
        // Leaves room for exactly the puzzle page, so the failure moves on to the next page
        // written, crossw.htm.
        QTest::newRow("disk full after the puzzle page") << "disk" << "between" << full << "crossw.htm";
    }

    void writeFaults()
    {
        QFETCH(QString, fault);
        QFETCH(QString, action);
        QFETCH(QString, error);
        QFETCH(QString, file);
        testing::SmallDisk disk(256);
        // Only the disk rows need the mounted disk; the limit rows run in the temporary folder.
        if (fault == u"disk" && !disk.isMounted())
            QSKIP(qPrintable(disk.whyNot()));
        const QString folder = fault == u"disk" ? disk.path() : m_dir->path();
        const auto in = [&folder](const char* name) { return folder + u'/' + QLatin1StringView(name); };

        // older files: a settings file of 350 bytes, pages of an earlier export (the puzzle page of 5 002 bytes)
        QByteArray settings = "[Window]\r\nTop = 20\r\n[Strings]\r\nIntro=Older welcome\r\nCorrect=Bravo\r\n";
        // Pads with a comment line: the text so far has 67 bytes and "; " and the line end take 4,
        // so 279 equals signs bring it to 350. That is above the limit of 300 set below.
        settings += "; " + QByteArray(350 - settings.size() - 4, '=') + "\r\n";
        // The puzzle page line has 32 bytes; 160 of them give 5 120, cut to 5 002.
        const std::map<QString, QByteArray> older = {{in("velmora.ini"), settings},
            {in("crossq.htm"), QByteArray("<HTML>older puzzle page</HTML>\r\n").repeated(160).left(5002)},
            {in("crossw.htm"), "<HTML>older welcome page</HTML>\r\n"}, {in("cross.htm"), "<HTML>older root</HTML>\r\n"}};
        for (const auto& [path, bytes] : older) {
            // In the "between" case no older puzzle page is written, so the new one has to fit
            // into the free space alone.
            if (action != u"between" || !path.endsWith(u"crossq.htm"))
                writeFile(path, bytes);
        }

        openWindow(in("velmora.ini"));
        // Proves that the older settings were really read before the save is made to fail.
        QCOMPARE(m_window->mmoIntro->message(), QStringLiteral("Older welcome"));
        typeWords();
        addClues(QStringLiteral("clue"));
        m_window->mmoIntro->setMessage(QStringLiteral("New welcome"));
        const QString root = in("cross.htm");
        // Built after the words, clues and messages are set, so it equals the page the export will
        // write; its size also decides how much space is left free.
        const QByteArray puzzlePage = buildPuzzlePage(m_window->exportInput()) + "\r\n";
        if (fault == u"disk")
            QVERIFY(disk.fillLeaving(action == u"between" ? puzzlePage.size() : 0));
        {
            // The inner block ends the limit before the results are checked. RLIM_INFINITY means
            // no limit for the disk rows.
            testing::FileSizeLimit limit(fault == u"limit" ? 300 : RLIM_INFINITY);
            if (action == u"close") {
                QVERIFY(m_window->close());
            } else {
                m_dialogs->saveNames = {root};
                m_dialogs->answers = {Answer::No};
                QTest::mouseClick(m_window->BitBtn1, Qt::LeftButton);
            }
        }

        QCOMPARE(m_dialogs->errors, QStringList{error + folder + u'/' + file});
        // Older files must be byte for byte the same; only in the "between" case is crossq.htm the
        // complete new page.
        for (const auto& [path, bytes] : older)
            QCOMPARE(contentsOf(path), action == u"between" && path.endsWith(u"crossq.htm") ? puzzlePage : bytes);
        QStringList expected{QStringLiteral("cross.htm"), QStringLiteral("crossq.htm"), QStringLiteral("crossw.htm"),
            QStringLiteral("velmora.ini")};
        if (fault == u"disk")
            expected.prepend(QStringLiteral(".filler"));
        // Hidden files are listed too, so a temporary file left by a failed write would show up.
        // The disk's own filler is hidden and sorts first.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    }

private:
    QString settingsPath() const { return m_dir->filePath(QStringLiteral("velmora.ini")); }

    void openWindow(const QString& path)
    {
        // The new window is built before the old one is destroyed, so both exist for a moment.
        m_window = std::make_unique<TfrmCrossword>(*m_dialogs, path);
        m_window->setClueEditor(m_editor.get());
        m_window->show();
    }

    /* CAT across, COW down */
    void typeWords()
    {
        LetterGridWidget* grid = m_window->CWGrid;
        grid->setFocus();
        // The points are (column, row), hence y before x in setCurrentCell(). C at (0, 0) is
        // shared by both words.
        const std::pair<QPoint, QChar> letters[]
            = {{{0, 0}, u'c'}, {{1, 0}, u'a'}, {{2, 0}, u't'}, {{0, 1}, u'o'}, {{0, 2}, u'w'}};
        for (const auto& [cell, letter] : letters) {
            grid->setCurrentCell(cell.y(), cell.x());
            QTest::keyClicks(grid, QString(letter));
        }
    }

    /* opens the editor from the main window's button and pastes clue into every Definitions cell */
    void addClues(const QString& clue)
    {
        // Queued before the click below, which returns only when the editor has closed.
        QTimer::singleShot(0, m_editor.get(), [this, clue] {
            QTRY_VERIFY(m_editor->isVisible());
            for (QTableView* table : {m_editor->AcrossGrid, m_editor->DownGrid}) {
                QAbstractItemModel* model = table->model();
                // Row 0 holds no word, and the first empty word ends the list. setData() passes
                // the clue to the model in one piece, with its line breaks, instead of typing it.
                for (int row = 1; row < model->rowCount() && !model->index(row, 1).data().toString().isEmpty(); ++row)
                    QVERIFY(model->setData(model->index(row, 2), clue));
            }
            QTest::mouseClick(m_editor->btnOK, Qt::LeftButton);
        });
        QTest::mouseClick(m_window->btnAddClues, Qt::LeftButton);
        QVERIFY(!m_editor->isVisible());
    }

    // Members are destroyed in reverse order, so the window would go before the editor and dialogs
    // it uses even without cleanup().
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<testing::ScriptedDialogs> m_dialogs;
    std::unique_ptr<TfrmAddClues> m_editor;
    std::unique_ptr<TfrmCrossword> m_window;
};

QTEST_MAIN(TestBadInput)
#include "test_badinput.moc"
