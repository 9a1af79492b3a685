/*
 * Drives the three-page web export through the main window, with scripted dialogs in place of the
 * real boxes. A test first queues the answers and the save names, then clicks BitBtn1, and last
 * compares the questions, prompts and errors that the dialogs recorded with the files in the
 * temporary folder. The queues must be filled before the click, because the export takes from them
 * while the click is being handled. Puzzles come in two ways: typed into the grid, which leaves
 * warnings to answer, or loaded as a whole, which leaves none. Only the launch failures are tested
 * on a command of their own, without the window.
 */
#include "core/Error.h"
#include "core/shell/SuggestedFile.h"
#include "gui/puzzle/LetterGridWidget.h"
#include "gui/shell/Crossword.h"
#include "gui/webexport/ExportCommand.h"
#include "support/HttpClient.h"
#include "support/KindsPuzzles.h"
#include "support/MainWindow.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

using namespace velmora;
using velmora::testing::ScriptedDialogs;

namespace {
// The recorded question is compared with this whole text, so a change of wording in the program
// has to be made here too.
const QString GridChanged = u"You have modified the grid since you entered the clues. Do you still want to continue?"_s;
const QString CluesMissing = u"You haven't entered all of the clues. Do you still want to continue?"_s;
using Answer = Dialogs::Answer;

/* where the first save dialog of a run opens for a puzzle without a file or a title: the Documents folder */
QString newPuzzlePrompt()
{
    // Built from the same folder function and class as the program's, so the expected path follows
    // the Documents folder of the machine that runs the test.
    return SuggestedFile {documentsFolder(), {}}.path();
}

// A file that cannot be opened gives an empty array, just as an empty file does. Callers therefore
// check for some content and do not take an empty result as proof of anything.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// Lets the data tables below keep an Answer in a column. The macro specialises a Qt template, so
// it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(velmora::Dialogs::Answer)

/* "Export to Web" as the author meets it: clicks on the main window's button, answers in the boxes. */
class TestExportCommand : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before every test function and again for every data row, so no row sees
    // the files, the recorded questions or the remembered save name of another.
    void init()
    {
        m_fixture = std::make_unique<testing::MainWindowFixture>();
        m_window = &m_fixture->window();
        m_dialogs = &m_fixture->dialogs;
        m_dir = &m_fixture->dir;
    }

    // Runs after every row, also after a failed one. When the cursor check fails, the reset below
    // it is skipped, and the assignment in init() frees the old fixture instead.
    void cleanup()
    {
        QVERIFY(!QGuiApplication::overrideCursor()); // the busy cursor is gone on every path
        m_fixture.reset();
    }

    // The last column is the number of save dialogs expected: 0 where a warning is cancelled, 1
    // where both are accepted. The third row queues no save name, and the test still expects no
    // file from it.
    void warningsComeInOrderAndCancelStops_data()
    {
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<int>("dialogs");
        QTest::newRow("cancel the grid warning") << QList<Answer> {Answer::Cancel} << QStringList {GridChanged} << 0;
        QTest::newRow("cancel the clue warning")
            << QList<Answer> {Answer::Ok, Answer::Cancel} << QStringList {GridChanged, CluesMissing} << 0;
        QTest::newRow("go on to the save dialog")
            << QList<Answer> {Answer::Ok, Answer::Ok} << QStringList {GridChanged, CluesMissing} << 1;
    }

    void warningsComeInOrderAndCancelStops()
    {
        QFETCH(QList<Answer>, answers);
        QFETCH(QStringList, asked);
        QFETCH(int, dialogs);
        // Typing, unlike load(), leaves the grid modified and the word without a clue, which is
        // what brings up both warnings.
        typeWord(u"cat"_s);
        m_dialogs->answers = answers;
        QTest::mouseClick(ui().BitBtn1, Qt::LeftButton);
        QCOMPARE(m_dialogs->askedTexts(), asked);
        for (const auto& question : m_dialogs->asked) {
            QCOMPARE(question.kind, Dialogs::Kind::Warning);
            QCOMPARE(question.buttons, Dialogs::Buttons::OkCancel);
        }
        // Each save dialog shown leaves one entry here, whatever came of it.
        QCOMPARE(m_dialogs->savePrompts.size(), dialogs);
        QVERIFY(QDir(m_dir->path()).entryList(QDir::Files).isEmpty());
    }

    // Nothing is typed, so the grid warning does not come. The one queued Ok answers the clue
    // warning; the second box is the refusal itself, which has only an Ok button.
    void emptyGridIsRefusedBeforeTheSaveDialog()
    {
        m_dialogs->answers = {Answer::Ok};
        QTest::mouseClick(ui().BitBtn1, Qt::LeftButton);
        QCOMPARE(m_dialogs->asked.size(), 2);
        QCOMPARE(m_dialogs->asked[0].text, CluesMissing);
        QCOMPARE(m_dialogs->asked[1].kind, Dialogs::Kind::Warning);
        QCOMPARE(m_dialogs->asked[1].buttons, Dialogs::Buttons::Ok);
        QVERIFY(m_dialogs->asked[1].text.contains(u"no letters"_s));
        QVERIFY(m_dialogs->savePrompts.isEmpty());
    }

    /* a diagramless puzzle is refused with a warning that names the single web page, before any other question */
    void diagramlessIsRefusedNamingTheSinglePage()
    {
        m_window->document().load(testing::diagramlessPuzzle());
        // A name is ready although no save dialog should come: if the refusal failed, the export
        // could go on to write, and the last two checks would catch it.
        m_dialogs->saveNames = {m_dir->filePath(u"cross.htm"_s)};
        QTest::mouseClick(ui().BitBtn1, Qt::LeftButton);
        QCOMPARE(m_dialogs->asked.size(), 1);
        QCOMPARE(m_dialogs->asked[0].kind, Dialogs::Kind::Warning);
        QCOMPARE(m_dialogs->asked[0].buttons, Dialogs::Buttons::Ok);
        QCOMPARE(m_dialogs->asked[0].text,
            u"This puzzle is diagramless: the three web pages would show the solver its blocks. Export it with "
            "File > Export Single Web Page\u2026 instead, where every square is a box and the solver finds the "
            "blocks."_s);
        QVERIFY(m_dialogs->savePrompts.isEmpty());
        QVERIFY(QDir(m_dir->path()).entryList(QDir::Files).isEmpty());
    }

    /* the pages show a puzzle's own numbers and its clues' labels: no question says they will be left out, and the
       word that its linked clue goes on in has that clue ("See E Across"), so the clue question is not asked */
    void ownNumbersExportWithoutAQuestion()
    {
        m_window->document().load(testing::ownNumbersPuzzle());
        m_dialogs->saveNames = {m_dir->filePath(u"cross.htm"_s)};
        // Answers the closing question whether to view the pages, so no browser is opened.
        m_dialogs->answers = {Answer::No};
        QTest::mouseClick(ui().BitBtn1, Qt::LeftButton);
        QStringList asked;
        // The first 40 characters are exactly "Velmora has created the following files:", so the
        // list of names after it does not matter here, while any extra question would still show
        // up as another entry.
        for (const auto& question : m_dialogs->asked)
            asked.append(question.text.left(40));
        QCOMPARE(asked, (QStringList {u"Velmora has created the following files:"_s}));
        const QByteArray page = contentsOf(m_dir->filePath(u"crossq.htm"_s));
        // The puzzle's own label "E/F" stands where a plain number would, and the second text is
        // the clue given to the word that the linked clue goes on in.
        QVERIFY(page.contains("<TR><TD>E/F. </TD>") && page.contains("<TD>See E Across</TD>"));
    }

    // Only Yes may open the browser; Cancel counts as No, since the files are already written when
    // the question comes.
    void exportWritesThreePagesAndOffersTheBrowser_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("launched");
        QTest::newRow("Yes") << Answer::Yes << true;
        QTest::newRow("No") << Answer::No << false;
        QTest::newRow("Cancel") << Answer::Cancel << false;
    }

    void exportWritesThreePagesAndOffersTheBrowser()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, launched);
        loadCluedWord();
        const QString root = m_dir->filePath(u"cross.htm"_s);
        m_dialogs->saveNames = {root};
        // One answer is enough: the loaded puzzle has its clue and no changes, so the closing
        // question is the first one asked.
        m_dialogs->answers = {answer};

        QTest::mouseClick(ui().BitBtn1, Qt::LeftButton);

        // Nothing was exported before in this window, so the dialog starts from the Documents
        // folder and not from an earlier file.
        QCOMPARE(m_dialogs->savePrompts, QStringList {newPuzzlePrompt()});
        QCOMPARE(m_dialogs->asked.size(), 1);
        QCOMPARE(m_dialogs->asked[0].kind, Dialogs::Kind::Information);
        QCOMPARE(m_dialogs->asked[0].buttons, Dialogs::Buttons::YesNoCancel);
        // The summary gives bare file names without their folder and separates its lines with CR
        // LF; the comparison is exact, down to the five spaces before each name.
        QCOMPARE(m_dialogs->asked[0].text,
            u"Velmora has created the following files:\r\n\r\n     cross.htm\r\n     crossq.htm\r\n"
            "     crossw.htm\r\n\r\nThese files should be placed in the same directory/folder. The "
            "first file is the root file. If this is loaded into a browser, the crossword should "
            "appear. Would you like to view the crossword now?"_s);
        // The two other names come from the chosen one, with q or w added before the suffix. The
        // check for the line end also fails for a missing or empty file, since contentsOf() then
        // gives nothing.
        for (const char* name : {"cross.htm", "crossq.htm", "crossw.htm"})
            QVERIFY2(contentsOf(m_dir->filePath(QLatin1String(name))).endsWith("\r\n"), name);
        QVERIFY(m_dialogs->errors.isEmpty());
        if (launched) {
            // The browser is given the page over HTTP from this computer, with the file's bytes.
            QCOMPARE(m_dialogs->opened.size(), 1);
            // The port may differ from run to run, so any digits are accepted; the anchors keep
            // everything else fixed, and the dots are escaped so that they match only dots.
            QVERIFY2(QRegularExpression(u"^http://127\\.0\\.0\\.1:[0-9]+/cross\\.htm$"_s)
                         .match(m_dialogs->opened[0])
                         .hasMatch(),
                qPrintable(m_dialogs->opened[0]));
            // Fetched while the fixture still lives, since cleanup() destroys the window.
            const testing::HttpClient::Response page = testing::fetch(QUrl(m_dialogs->opened[0]));
            QCOMPARE(page.status, 200);
            QCOMPARE(page.body, contentsOf(root));
        } else {
            QVERIFY(m_dialogs->opened.isEmpty());
        }
        // Exporting must leave the document as it was loaded: unmodified, its clues complete and
        // its letters unchanged.
        QVERIFY(!m_window->document().state().GridModified);
        QVERIFY(m_window->document().state().CluesComplete);
        QCOMPARE(ui().CWGrid->grid(), LetterGrid::fromRows({u"CAT"_s}));
    }

    void cancelledSaveDialogWritesNothing()
    {
        typeWord(u"cat"_s);
        m_dialogs->answers = {Answer::Ok, Answer::Ok};
        // An empty name is what the scripted dialog gives for a cancelled one. The two questions
        // counted below are the warnings, so no summary followed.
        m_dialogs->saveNames = {QString()};
        QTest::mouseClick(ui().BitBtn1, Qt::LeftButton);
        QCOMPARE(m_dialogs->asked.size(), 2);
        QCOMPARE(m_dialogs->savePrompts.size(), 1);
        QVERIFY(QDir(m_dir->path()).entryList(QDir::Files).isEmpty());
    }

    void repeatedExportReplacesTheFiles()
    {
        loadCluedWord();
        const QString root = m_dir->filePath(u"cross.htm"_s);
        // One name is used up by each export, so the same path is queued twice.
        m_dialogs->saveNames = {root, root};
        m_dialogs->answers = {Answer::No, Answer::No};
        QTest::mouseClick(ui().BitBtn1, Qt::LeftButton);
        // Read now, because the second export overwrites this file.
        const QByteArray first = contentsOf(m_dir->filePath(u"crossq.htm"_s));

        // BAT, its clues as committed: no warning before the next export
        Puzzle bat {LetterGrid::fromRows({u"BAT"_s})};
        bat.across = {{u"1"_s, u"BAT"_s, u"Flies at night"_s}};
        m_window->document().load(bat);
        QTest::mouseClick(ui().BitBtn1, Qt::LeftButton);

        // Loading another puzzle does not make the window forget the file of the last export: the
        // second dialog opens with it.
        QCOMPARE(m_dialogs->savePrompts, (QStringList {newPuzzlePrompt(), root}));
        const QByteArray second = contentsOf(m_dir->filePath(u"crossq.htm"_s));
        // CAT and BAT differ only in their first letter, index 0, so this line tells the two
        // exports apart.
        QVERIFY(first.contains("Letters[0] = 'C';"));
        QVERIFY(second.contains("Letters[0] = 'B';"));
        // Still the three files of one export: the second left no backup or temporary file beside
        // them.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), 3);
    }

    void unwritableFolderShowsTheSystemError()
    {
        loadCluedWord();
        // A plain file used as if it were a folder makes the write fail for every user, root too,
        // which a folder without write permission would not.
        QFile blocker(m_dir->filePath(u"notafolder"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        m_dialogs->saveNames = {blocker.fileName() + u"/cross.htm"_s};

        QTest::mouseClick(ui().BitBtn1, Qt::LeftButton);

        QCOMPARE(m_dialogs->errors.size(), 1);
        // 20 is ENOTDIR on Linux, the system's error for a path that goes through something that
        // is not a folder.
        QVERIFY2(m_dialogs->errors[0].startsWith(u"I/O error 20"_s), qPrintable(m_dialogs->errors[0]));
        QVERIFY(m_dialogs->errors[0].contains(blocker.fileName()));
        QVERIFY(m_dialogs->asked.isEmpty()); // no summary
    }

    void tooShortNameIsRefused()
    {
        loadCluedWord();
        // Only a suffix, with no name before it from which the names of the pages could be made.
        m_dialogs->saveNames = {m_dir->filePath(u".htm"_s)};
        QTest::mouseClick(ui().BitBtn1, Qt::LeftButton);
        QCOMPARE(m_dialogs->errors.size(), 1);
        QVERIFY(m_dialogs->asked.isEmpty());
        // Hidden is needed because a file called ".htm" starts with a dot and would otherwise be
        // left out of the list.
        QVERIFY(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    // Calls LaunchFile() directly, so its errors arrive here as exceptions. QFAIL records the
    // failure and returns, so a launch that throws nothing cannot pass.
    void launchFailures()
    {
        ScriptedDialogs dialogs;
        ExportCommand command(dialogs);
        const QString missing = m_dir->filePath(u"gone.htm"_s);
        try {
            command.LaunchFile(missing);
            QFAIL("a missing file was launched");
        } catch (const Error& error) {
            QCOMPARE(error.message(),
                u"Can't open the browser and display the file. Please start your browser program "
                "manually and open the file  \""_s
                    + missing + u"\"."_s);
        }
        // The missing file is noticed before the system is asked to open anything.
        QVERIFY(dialogs.opened.isEmpty());

        const QString root = m_dir->filePath(u"here.htm"_s);
        QFile file(root);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The reason that the next attempt to open reports; it appears in the middle of the
        // message below, before the path.
        dialogs.openFailures = {u"No application is set up for web pages"_s};
        try {
            command.LaunchFile(root);
            QFAIL("a failed launch went unreported");
        } catch (const Error& error) {
            QCOMPARE(error.message(),
                u"Can't open the browser and display the file. Please start your browser program "
                "manually and open the file No application is set up for web pages "_s
                    + root + u'.');
        }
        // A failed attempt is recorded too. Called this way, the command hands over the path on
        // disk, not a web address.
        QCOMPARE(dialogs.opened, QStringList {root});
    }

private:
    /* CAT with its clue, as opened from a file: the clue editor's tables committed, nothing to warn about */
    void loadCluedWord()
    {
        Puzzle cat {LetterGrid::fromRows({u"CAT"_s})};
        // The number, the answer and the clue of 1 Across. The down table stays empty, as a single
        // row holds no down word.
        cat.across = {{u"1"_s, u"CAT"_s, u"Pet that purrs"_s}};
        m_window->document().load(cat);
    }

    // Types into the top row, one cell for each letter: "cat" goes to columns 0, 1 and 2.
    void typeWord(const QString& letters)
    {
        ui().CWGrid->setFocus();
        for (int col = 0; col < letters.size(); ++col) {
            // The cell is set before every key, so the result does not depend on how the grid
            // moves its cursor after a letter.
            ui().CWGrid->setCurrentCell(0, col);
            QTest::keyClicks(ui().CWGrid, letters.mid(col, 1));
        }
    }

    /* the main window's controls */
    const testing::MainWindowControls& ui() const { return m_fixture->ui(); }

    // Owns the window, the dialogs and the folder. The three pointers below only borrow from it
    // and are valid from init() to cleanup().
    std::unique_ptr<testing::MainWindowFixture> m_fixture;
    TfrmCrossword* m_window = nullptr;
    ScriptedDialogs* m_dialogs = nullptr;
    QTemporaryDir* m_dir = nullptr;
};

// Makes the QApplication that widgets need and runs the slots. The .moc include has to follow,
// since the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestExportCommand)
#include "test_exportcommand.moc"
