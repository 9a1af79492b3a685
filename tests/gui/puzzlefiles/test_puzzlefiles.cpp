/*
 * Drives the real main window through its File menu, keyboard shortcuts, Quit button and close
 * box, and checks the files, the title, the grid and the questions that result. Each test starts
 * from a fixture made by init(), queues names, answers or grid shapes in its scripted dialogs,
 * sets off an action and then reads what those dialogs recorded. The replies have to be queued
 * first, because a dialog is answered while trigger() or close() is still running. Refused files
 * and failed saves are checked as much for what stays unchanged as for their message. Run as root,
 * the read-only folder row of failedSave() hands its work to a second run of itself as another
 * user.
 */
#include "core/formats/PuzzleFormats.h"
#include "core/formats/ipuz/IpuzWriter.h"
#include "core/formats/jpz/JpzWriter.h"
#include "core/formats/puz/PuzWriter.h"
#include "core/formats/xd/XdWriter.h"
#include "gui/puzzle/LetterGridWidget.h"
#include "gui/shell/Crossword.h"
#include "gui/shell/Properties.h"
#include "support/Controls.h"
#include "support/Files.h"
#include "support/MainWindow.h"
#include "support/OtherUser.h"
#include "support/PuzFixtures.h"
#include "support/PuzzleTable.h"
#include "support/SmallDisk.h"

#include "BuildInfo.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace velmora;
using namespace Qt::StringLiterals;
using Answer = Dialogs::Answer;

// Lets Answer be the type of a test data column in saveQuestion_data(). The macro has to stand
// outside every namespace, hence the full name and the place above the anonymous namespace.
Q_DECLARE_METATYPE(velmora::Dialogs::Answer)

namespace {
// Asked about a puzzle that has no file yet; for one opened from a file the question carries the
// file's name, see questionNamesTheFile().
const QString SaveQuestion = u"Save changes to the puzzle?"_s;

/* a puzzle file of DOG with a clue, as another session saved it */
void writeDogFile(const QString& path)
{
    const Puzzle dog = testing::filePuzzle(LetterGrid::fromRows({u"DOG"_s}), {u"Barker"_s});
    writeIpuzFile(path, dog, u"Velmora 1.0.0"_s);
}

/* types text into the widget key by key, as a keyboard with those characters would */
void typeText(QWidget* widget, const QString& text)
{
    for (const QChar ch : text) {
        // Qt's key codes for Latin-1 letters and digits equal the upper-case character, so U+00E9
        // is sent as key 0xC9. Signs such as "&" get Key_unknown; the character itself travels in
        // the event's text.
        QKeyEvent press(QEvent::KeyPress, ch.isLetterOrNumber() ? int(ch.toUpper().unicode()) : int(Qt::Key_unknown),
            Qt::NoModifier, QString(ch));
        // sendEvent() delivers before it returns, so an event on the stack is enough.
        QApplication::sendEvent(widget, &press);
    }
}
} // namespace

/* File > New, Open, Save, Save As and Properties on the real main window, its title and the save question. */
class TestPuzzleFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before every test function and every data row, so no row sees the window,
    // files or scripted replies of another.
    void init() { m_fixture = std::make_unique<testing::MainWindowFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void menu()
    {
        TfrmCrossword& window = m_fixture->window();
        const testing::MainWindowControls& ui = m_fixture->ui();
        QStringList menus;
        // The actions of a menu bar are those of its menus, so their texts are the menu titles,
        // with "&" before the access key.
        for (const QAction* action : window.menuBar()->actions())
            menus.append(action->text());
        QCOMPARE(menus, (QStringList {u"&File"_s, u"&Edit"_s, u"&Grid"_s, u"&View"_s}));
        QStringList captions;
        // The "-" stands in for a separator, so the list below fixes the grouping and the order as
        // well as the captions.
        for (const QAction* action : ui.mnuFile->actions())
            captions.append(action->isSeparator() ? u"-"_s : action->text());
        QCOMPARE(captions,
            (QStringList {u"&New\u2026"_s, u"&Open\u2026"_s, u"&Save"_s, u"Save &As\u2026"_s, u"Propert&ies\u2026"_s,
                u"-"_s, u"Add C&lues"_s, u"Export to &Web\u2026"_s, u"Export as .p&uz\u2026"_s,
                u"Export as .&jpz\u2026"_s, u"Export as .&xd\u2026"_s, u"Export Single Web Pa&ge\u2026"_s, u"-"_s,
                u"&Print\u2026"_s, u"Print Pre&view\u2026"_s, u"Export P&DF\u2026"_s, u"-"_s, u"Informa&tion"_s,
                u"&Quit"_s}));
        // Standard keys depend on the platform, so the expected shortcuts are built from the same
        // standard keys and not spelled out.
        QCOMPARE(ui.actPrint->shortcut(), QKeySequence(QKeySequence::Print));
        QCOMPARE(ui.actNew->shortcut(), QKeySequence(QKeySequence::New));
        QCOMPARE(ui.actQuit->shortcut(), QKeySequence(QKeySequence::Quit));
        // the client area keeps its size and place below the menu bar
        QCOMPARE(ui.clientArea->size(), QSize(555, 433));
        // QRect::bottom() is the last row inside the rectangle (top + height - 1), so the row
        // below the menu bar is one more.
        QCOMPARE(ui.clientArea->geometry().top(), window.menuBar()->geometry().bottom() + 1);
        QCOMPARE(window.size(), QSize(555, 433 + window.menuBar()->height() + window.statusBar()->height()));
    }

    /* the shortcuts work from the grid, and type nothing into it */
    void shortcutsFromTheGrid()
    {
        const testing::MainWindowControls& ui = m_fixture->ui();
        m_fixture->typeAt(0, 0, u"c"_s, Qt::Key_Left);
        testing::ScriptedDialogs& dialogs = m_fixture->dialogs;
        // No file name is queued, so the save dialog gives none and the puzzle stays unsaved. That
        // is why Ctrl+O below brings the save question.
        QTest::keyClick(ui.CWGrid, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(dialogs.saveFilters, QStringList {u"Crossword puzzles (*.ipuz)"_s});
        QTest::keyClick(ui.CWGrid, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(dialogs.askedTexts(), QStringList {SaveQuestion}); // answered Cancel: no open dialog
        // Still "C": neither S nor O reached the cell as a letter.
        QCOMPARE(ui.CWGrid->cellText(0, 0), u"C"_s);
        // With Discard queued the question no longer stops the command, so Ctrl+N goes on to the
        // new puzzle and the cell ends up empty.
        dialogs.answers = {Answer::Discard};
        dialogs.newPuzzles = {GridShape()};
        QTest::keyClick(ui.CWGrid, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(ui.CWGrid->cellText(0, 0), QString());
    }

    /* the other exports of the File menu write their files */
    void exportsFromTheMenu()
    {
        const testing::MainWindowControls& ui = m_fixture->ui();
        m_fixture->typeWords();
        m_fixture->addClues(u"A clue"_s);
        testing::ScriptedDialogs& dialogs = m_fixture->dialogs;
        const std::pair<QAction*, QString> exports[]
            = {{ui.actExportPage, u"cat.html"_s}, {ui.actExportPdf, u"cat.pdf"_s}, {ui.actExportPuz, u"cat.puz"_s}};
        for (const auto& [action, name] : exports) {
            dialogs.saveNames = {m_fixture->filePath(name)};
            // Queued afresh for each export, so one that asks for print choices finds a reply
            // waiting.
            dialogs.printChoices = {PrintChoice {}};
            action->trigger();
            // QFileInfo gives size 0 for a file that does not exist, so this catches a missing
            // file as well as an empty one.
            QVERIFY2(QFileInfo(m_fixture->filePath(name)).size() > 0, qPrintable(name));
        }
        QCOMPARE(dialogs.saveFilters,
            (QStringList {u"Web page (*.html)"_s, u"PDF files (*.pdf)"_s, u"Across Lite puzzles (*.puz)"_s}));
        // Every PDF file begins with these bytes, so the check looks at the format and not just at
        // the name.
        QVERIFY(testing::readBytes(m_fixture->filePath(u"cat.pdf"_s)).startsWith("%PDF-"));
        dialogs.printChoices = {PrintChoice {}};
        ui.actPrintPreview->trigger(); // the puzzle and its answer key
        // One entry for one preview, and the entry is its number of pages.
        QCOMPARE(dialogs.previewPages, QList<int> {2});
        QCOMPARE(dialogs.errors, QStringList());
    }

    // The title takes the file's name after Save As, and the modified mark follows the difference
    // from the saved puzzle, also through undo.
    void titleFollowsTheFile()
    {
        TfrmCrossword& window = m_fixture->window();
        const testing::MainWindowControls& ui = m_fixture->ui();
        m_fixture->typeWords();
        // "[*]" is Qt's place for the modified mark. windowTitle() returns it as it stands, so the
        // titles expected here contain it and the mark is checked apart, through
        // isWindowModified().
        QCOMPARE(window.windowTitle(), u"Velmora[*]"_s);
        const QString path = m_fixture->filePath(u"cat.ipuz"_s);
        m_fixture->dialogs.saveNames = {path};
        ui.actSaveAs->trigger();
        QCOMPARE(window.windowTitle(), u"cat.ipuz[*] - Velmora"_s);
        QVERIFY(!window.isWindowModified());
        // The file has to match byte for byte what the writer makes of the puzzle on screen, with
        // the running program's version in it.
        QCOMPARE(
            testing::readBytes(path), ipuzBytes(window.puzzle(), u"Velmora "_s + QLatin1StringView(build::version)));

        m_fixture->typeAt(5, 5, u"x"_s);
        QVERIFY(window.isWindowModified());
        QTest::keyClick(ui.CWGrid, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!window.isWindowModified()); // back as saved
        m_fixture->typeAt(5, 5, u"y"_s);
        ui.actSave->trigger();
        // The single prompt is the one of Save As above; a dialog opened by Save would make it
        // two.
        QCOMPARE(m_fixture->dialogs.savePrompts.size(), 1); // Save needs no dialog once there is a file
        QVERIFY(!window.isWindowModified());
        QCOMPARE(openPuzzleFile(path).puzzle.grid.cell(5, 5), u"Y"_s);
    }

    // Four ways to leave a puzzle times three answers make twelve rows, named such as "New, Save".
    // The path text also selects the branch in saveQuestion(), so the two lists of words must
    // agree.
    void saveQuestion_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Answer>("answer");
        for (const char* path : {"New", "Open", "close box", "Quit"}) {
            for (const auto& [name, answer] : {std::pair {"Save", Answer::Save}, std::pair {"Discard", Answer::Discard},
                     std::pair {"Cancel", Answer::Cancel}})
                QTest::addRow("%s, %s", path, name) << QString::fromLatin1(path) << answer;
        }
    }

    /* unsaved work is never left without the question; only Cancel keeps it where it is */
    void saveQuestion()
    {
        QFETCH(QString, path);
        QFETCH(Answer, answer);
        TfrmCrossword& window = m_fixture->window();
        const testing::MainWindowControls& ui = m_fixture->ui();
        testing::ScriptedDialogs& dialogs = m_fixture->dialogs;
        // Leaves CAT across with O and W below the C, unsaved and without a file, so Save has to
        // ask for a name.
        m_fixture->typeWords();
        const QString saved = m_fixture->filePath(u"saved.ipuz"_s);
        const QString other = m_fixture->filePath(u"other.ipuz"_s);
        writeDogFile(other);
        // Replies for all the paths are queued together; each row uses those its path and answer
        // call for. A saved.ipuz can come only from the answer Save.
        dialogs.answers = {answer};
        dialogs.saveNames = {saved};
        dialogs.openNames = {other};

        dialogs.newPuzzles = {GridShape()};
        if (path == u"New")
            ui.actNew->trigger();
        else if (path == u"Open")
            ui.actOpen->trigger();
        else if (path == u"close box")
            window.close();
        else
            QTest::mouseClick(ui.btnQuit, Qt::LeftButton);

        // Exactly one question, whichever way the puzzle is left.
        QCOMPARE(dialogs.askedTexts(), QStringList {SaveQuestion});
        QCOMPARE(dialogs.asked[0].buttons, Dialogs::Buttons::SaveDiscardCancel);
        QCOMPARE(dialogs.asked[0].kind, Dialogs::Kind::Confirmation);
        QCOMPARE(QFile::exists(saved), answer == Answer::Save);
        if (answer == Answer::Save)
            QCOMPARE(openPuzzleFile(saved).puzzle.grid, LetterGrid::fromRows({u"CAT"_s, u"O"_s, u"W"_s}));
        const bool goesOn = answer != Answer::Cancel;
        const bool closes = path == u"close box" || path == u"Quit";
        // The window goes only if the answer lets the command go on and the command is one that
        // closes. After New or Open it stays visible whatever the answer.
        QCOMPARE(window.isVisible(), !(goesOn && closes));
        QCOMPARE(QFile::exists(m_fixture->settingsPath()), goesOn && closes); // the messages are saved at close
        // The first cell tells which puzzle is there: after Cancel still the C of CAT, after New
        // nothing, after Open the D of DOG. A closed window keeps its grid, hence C again.
        const QString expected = !goesOn ? u"C"_s : path == u"New" ? QString() : path == u"Open" ? u"D"_s : u"C"_s;
        QCOMPARE(ui.CWGrid->cellText(0, 0), expected);
    }

    // The name's ending decides which writer makes the file in questionNamesTheFile(), so a row
    // for another format needs a branch there too.
    void questionNamesTheFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("question");
        QTest::newRow(".ipuz") << u"dog.ipuz"_s << u"Save changes to dog.ipuz?"_s;
        // Save makes an .ipuz file beside a .puz file, which it never writes over
        QTest::newRow(".puz") << u"cat.puz"_s << u"Save changes to cat.puz as a new .ipuz file?"_s;
        QTest::newRow(".jpz") << u"cat.jpz"_s << u"Save changes to cat.jpz as a new .ipuz file?"_s;
        QTest::newRow(".xd") << u"cat.xd"_s << u"Save changes to cat.xd as a new .ipuz file?"_s;
    }

    void questionNamesTheFile()
    {
        QFETCH(QString, name);
        QFETCH(QString, question);
        const QString path = m_fixture->filePath(name);
        if (name.endsWith(u".puz"))
            writePuzFile(path, testing::catPuzzle());
        else if (name.endsWith(u".jpz"))
            writeJpzFile(path, testing::catPuzzle());
        else if (name.endsWith(u".xd"))
            writeXdFile(path, testing::catPuzzle());
        else
            writeDogFile(path);
        QVERIFY(m_fixture->window().openFile(path));
        // close() returns true when the window really closed.
        QVERIFY(m_fixture->window().close()); // nothing changed: no question
        QVERIFY(m_fixture->dialogs.asked.isEmpty());

        // The window is closed by now, so the second half needs a new one, started with the same
        // settings file.
        m_fixture->restart(m_fixture->settingsPath());
        QVERIFY(m_fixture->window().openFile(path));
        // The fourth cell of the first row, just after the word: CAT becomes CATS and DOG becomes
        // DOGS.
        m_fixture->typeAt(3, 0, u"s"_s);
        // No answer is queued, which counts as Cancel, so close() is refused and the question can
        // be read.
        QVERIFY(!m_fixture->window().close());
        QCOMPARE(m_fixture->dialogs.askedTexts(), QStringList {question});
    }

    // The row name "read-only folder" is repeated in failedSave(), where it selects the row for
    // the second run; change both together.
    void failedSave_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("full disk") << u"disk"_s;
        QTest::newRow("read-only folder") << u"folder"_s;
    }

    /* a save that fails keeps the window open and the file as it was */
    void failedSave()
    {
        QFETCH(QString, fault);
        testing::SmallDisk disk(128);
        // Only the full-disk row needs the small disk; the other row runs where none can be
        // mounted.
        if (fault == u"disk" && !disk.isMounted())
            QSKIP(qPrintable(disk.whyNot()));
        const bool child = testing::runningAsNobody();
        // The second run gets its folder from the first one, which has already made and locked it.
        // Calling lockedFolder() there would make another.
        const QString folder = child ? testing::nobodySetting() : fault == u"disk" ? disk.path() : lockedFolder();
        const QString path = folder + u"/cat.ipuz"_s;
        // The other row has its file from lockedFolder() already.
        if (fault == u"disk")
            writeDogFile(path);
        // Permission bits do not stop root, so as root the save would succeed. The row is
        // therefore run again as nobody, and this run only passes on the result, with the other's
        // output if it failed.
        if (!child && fault == u"folder" && ::geteuid() == 0) {
            QByteArray output;
            QVERIFY2(testing::runAsNobody(u"failedSave:read-only folder"_s, folder, output), output.constData());
            return;
        }
        // access() returns 0 when writing is allowed. The save could not fail then, and the row
        // would prove nothing.
        if (!child && fault == u"folder" && ::access(QFile::encodeName(folder).constData(), W_OK) == 0)
            QSKIP("this user can write into a read-only folder");

        TfrmCrossword& window = m_fixture->window();
        QVERIFY(window.openFile(path));
        const QByteArray before = testing::readBytes(path);
        // The disk is filled only now, after the file has been written, opened and read, so that
        // the save is the first step to lack room.
        if (fault == u"disk")
            QVERIFY(disk.fillLeaving(0));
        m_fixture->typeAt(4, 4, u"x"_s);
        m_fixture->dialogs.answers = {Answer::Save};
        // Save was the answer, but as the save failed the window must not close, or the work would
        // be lost.
        QVERIFY(!window.close());
        QVERIFY(window.isVisible());
        QCOMPARE(m_fixture->dialogs.errors.size(), 1);
        const QString why = fault == u"disk"
            ? u"the disk is full. Make room on it, or choose another disk. (I/O error 28: No space left on device)"_s
            : u"you may not write in that folder. Choose a folder of your own, such as your Documents folder. (I/O "
              "error 13: Permission denied)"_s;
        // The reason is added after arg() has run, so only the folder is put into the pattern.
        QCOMPARE(m_fixture->dialogs.errors[0], u"Velmora could not save cat.ipuz in %1: "_s.arg(folder) + why);
        // Neither emptied nor half written: a failed save must leave the old bytes.
        QCOMPARE(testing::readBytes(path), before);
        QVERIFY(window.isWindowModified());
    }

    // Each row is a file that must be refused, with the message it brings; the message starts
    // after the file's name, which the test puts in front.
    void openRefusedKeepsThePuzzle_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // The edits below look for this text exactly as the writer sets it, with one space after
        // the colon. If the writer's layout changed, replace() would find nothing and the row
        // would hold a sound file.
        const QByteArray size = QByteArray::number(LetterGrid::Size);
        const QByteArray full = ipuzBytes(testing::filePuzzles().at(3).puzzle, u"Velmora 1.0.0"_s);
        // replace() changes the array it is called on, so it works on a copy and each row starts
        // from the same full file.
        const auto fullWith = [&full](QByteArray from, QByteArray to) { return QByteArray(full).replace(from, to); };
        // The solution is empty, yet the message is about the size: the dimensions are judged
        // before the rows.
        QTest::newRow("30 x 30") << u"big.ipuz"_s
                                 << QByteArray("{\"kind\": [\"http://ipuz.org/crossword#1\"], \"dimensions\": "
                                               "{\"width\": 30, \"height\": 30}, \"solution\": []}")
                                 << u"is a 30 \u00d7 30 puzzle; Velmora's grids are at most 25 \u00d7 25."_s;
        // A width of 0 counts as damage in an .ipuz file, while the .puz rows below with a 0 are
        // said to hold no grid.
        QTest::newRow("width 0") << u"zero.ipuz"_s << fullWith("\"width\": " + size, "\"width\": 0")
                                 << u"is damaged: its dimensions give the width as 0, not as a whole number above 0. "
                                    "Open a copy saved before it was damaged, or ask its maker for the file again."_s;
        // 1e10 does not fit into a 32-bit integer. The message must show all eleven digits, not a
        // number cut to fit.
        QTest::newRow("width 1e10")
            << u"huge.ipuz"_s << fullWith("\"width\": " + size, "\"width\": 1e10")
            << u"is a 10000000000 \u00d7 %1 puzzle; Velmora's grids are at most 25 \u00d7 25."_s.arg(LetterGrid::Size);
        // 2 by 2 is a permitted size, so only comparing it with the number of rows can find this
        // fault.
        QTest::newRow("2 x 2 of a full file")
            << u"corner.ipuz"_s
            << fullWith("\"width\": " + size, "\"width\": 2").replace("\"height\": " + size, "\"height\": 2")
            << u"is damaged: its dimensions say 2 \u00d7 2, but its puzzle has %1 rows. Open a copy saved before it "
               u"was "
               "damaged, or ask its maker for the file again."_s.arg(LetterGrid::Size);
        // For replacing the whole value of a key: the file is parsed, changed and written anew, so
        // the writer's layout does not matter here.
        const auto fullEdited = [&full](const QString& key, const QJsonValue& value) {
            QJsonObject file = QJsonDocument::fromJson(full).object();
            file.insert(key, value);
            return QJsonDocument(file).toJson();
        };
        QTest::newRow("puzzle null") << u"null.ipuz"_s << fullEdited(u"puzzle"_s, QJsonValue::Null)
                                     << u"holds no grid: its \"puzzle\" is null."_s;
        QJsonArray solution = QJsonDocument::fromJson(full).object().value(u"solution"_s).toArray();
        QJsonArray firstRow = solution.at(0).toArray();
        // The upper case of the dotless i, U+0131, is the plain letter I, so a reader that changed
        // case before checking the letter would let it in.
        firstRow.replace(0, u"\u0131"_s);
        // QJsonArray hands out copies, so the changed row has to be put back into the solution.
        solution.replace(0, firstRow);
        QTest::newRow("dotless i") << u"dotless.ipuz"_s << fullEdited(u"solution"_s, solution)
                                   << u"holds \"\u0131\" in row 1, column 1; Velmora's grids hold the letters A to Z "
                                      "only."_s;
        QTest::newRow(".puz of 0 x 0") << u"empty.puz"_s << testing::puzOfSize(0, 0)
                                       << u"holds no grid: it is 0 \u00d7 0."_s;
        QTest::newRow(".puz of 0 x 5") << u"thin.puz"_s << testing::puzOfSize(0, 5)
                                       << u"holds no grid: it is 0 \u00d7 5."_s;
        // Width comes first and height second: 3 columns and 25 + 1 = 26 rows, one more than the
        // limit.
        QTest::newRow(".puz a row too high") << u"tall.puz"_s << testing::puzOfSize(3, LetterGrid::MaximumSize + 1)
                                             << u"is a 3 \u00d7 26 puzzle; Velmora's grids are at most 25 \u00d7 25."_s;
    }

    /* a refused file leaves the puzzle on screen, its file and its title as they were; Save writes that file */
    void openRefusedKeepsThePuzzle()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        TfrmCrossword& window = m_fixture->window();
        const testing::MainWindowControls& ui = m_fixture->ui();
        const QString dog = m_fixture->filePath(u"dog.ipuz"_s);
        writeDogFile(dog);
        QVERIFY(window.openFile(dog));
        // Column 0, row 1, going down: O and W land below the D. The puzzle now differs from its
        // file, so Open asks before it goes on.
        m_fixture->typeAt(0, 1, u"ow"_s, Qt::Key_Down);
        const QString path = m_fixture->filePath(name);
        testing::writeBytes(path, bytes);
        // Discard lets Open go on, but the changes may be given up only once the new file has
        // proved readable.
        m_fixture->dialogs.answers = {Answer::Discard};
        m_fixture->dialogs.openNames = {path};
        ui.actOpen->trigger();
        QCOMPARE(m_fixture->dialogs.errors, QStringList {name + u' ' + reason});
        const LetterGrid before = LetterGrid::fromRows({u"DOG"_s, u"O"_s, u"W"_s});
        QCOMPARE(ui.CWGrid->grid(), before);
        QCOMPARE(window.windowTitle(), u"dog.ipuz[*] - Velmora"_s);
        QVERIFY(window.isWindowModified());

        // No save name is queued: Save must go to dog.ipuz by itself, which shows that the refused
        // file did not become the puzzle's file.
        ui.actSave->trigger();
        QCOMPARE(testing::readBytes(path), bytes);
        QCOMPARE(openPuzzleFile(dog).puzzle.grid, before);
    }

    /* an opened file fills the tables as "Add Clues" does; what matched no word is listed */
    void openedPuzzleIsReady()
    {
        TfrmCrossword& window = m_fixture->window();
        const testing::MainWindowControls& ui = m_fixture->ui();
        const QString path = m_fixture->filePath(u"cat.ipuz"_s);
        // The JSON is wrapped in "ipuz(...)", which the reader has to accept. A grid of one row
        // has no Down words, so the clues 2 and 3 Down match nothing.
        testing::writeBytes(path,
            "ipuz({\"kind\": [\"http://ipuz.org/crossword#1\"], \"puzzle\": [[1, 0, 0]], \"solution\": [[\"C\", \"A\", "
            "\"T\"]], \"clues\": {\"Across\": [[1, \"Pet\"]], \"Down\": [[2, \"Nowhere\"], [3, \"Gone\"]]}})");
        m_fixture->dialogs.openNames = {path};
        ui.actOpen->trigger();
        QCOMPARE(m_fixture->dialogs.askedTexts(),
            QStringList {
                u"2 clues match no word of the grid: 2 Down \"Nowhere\", 3 Down \"Gone\". Save keeps them in the "
                "file as they are; the clue editor and the exports leave them out."_s});
        QCOMPARE(window.windowTitle(), u"cat.ipuz[*] - Velmora"_s);
        // Clues left without a word do not count as a change, so closing now would not ask to
        // save.
        QVERIFY(!window.isWindowModified());
        const PuzzleState& session = window.document().state();
        // A row of the table is the number, the word and its clue.
        QCOMPARE(session.puzzle.across, (ClueTable {{u"1"_s, u"CAT"_s, u"Pet"_s}}));
        QVERIFY(session.CluesComplete);
        QVERIFY(!session.GridModified);
        QCOMPARE(session.Clues.ClueTexts, QStringList {u"Pet"_s});

        // Clears the message about the unmatched clues, so that the count below covers the export
        // alone.
        m_fixture->dialogs.asked.clear();
        m_fixture->exportTo(u"cat.htm"_s);
        QCOMPARE(m_fixture->dialogs.asked.size(), 1); // the summary: no warning before it
        // Exporting as cat.htm puts the clues into a page of its own, catq.htm.
        QVERIFY(testing::readBytes(m_fixture->filePath(u"catq.htm"_s)).contains("<TD>Pet</TD>"));
    }

    /* the four fields, typed with keystrokes, are saved with the puzzle and come back */
    void properties()
    {
        TfrmCrossword& window = m_fixture->window();
        const testing::MainWindowControls& ui = m_fixture->ui();
        m_fixture->typeWords();
        // Set up before the trigger, because the dialog holds up trigger() until it closes; this
        // function runs while it is open.
        testing::whenModal([](QWidget* modal) {
            auto* properties = qobject_cast<TfrmProperties*>(modal);
            QVERIFY(properties);
            QLineEdit* edtTitle = testing::control<QLineEdit>(*properties, u"edtTitle"_s);
            QPlainTextEdit* mmoNotes = testing::control<QPlainTextEdit>(*properties, u"mmoNotes"_s);
            QPushButton* btnOK = testing::control<QPushButton>(*properties, u"btnOK"_s);
            // Focus arrives only after the dialog has become active, so this waits for it; keys
            // sent earlier could go elsewhere.
            QTRY_COMPARE(QApplication::focusWidget(), edtTitle);
            typeText(edtTitle, u"Farm & home"_s);
            // From here the fields are reached by Tab and not by name, so the order of the fields
            // is tested too, ending at the notes.
            QTest::keyClick(edtTitle, Qt::Key_Tab);
            typeText(QApplication::focusWidget(), u"Ms Ren\u00e9e"_s);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            typeText(QApplication::focusWidget(), u"\u00a9 2026"_s);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), mmoNotes);
            typeText(mmoNotes, u"Class 4B"_s);
            // Return must start a new line in the notes and not press OK; the expected text has
            // "\n" there.
            QTest::keyClick(mmoNotes, Qt::Key_Return);
            // A no-break space, which QPlainTextEdit::toPlainText() gives back as a plain one.
            // Notes read that way would differ from the text expected below.
            typeText(mmoNotes, u"Week\u00a02"_s);
            QTest::mouseClick(btnOK, Qt::LeftButton);
        });
        ui.actProperties->trigger();
        const PuzzleProperties typed {
            u"Farm & home"_s, u"Ms Ren\u00e9e"_s, u"\u00a9 2026"_s, u"Class 4B\nWeek\u00a02"_s};
        QCOMPARE(window.document().puzzle().properties, typed);

        testing::whenModal([](QWidget* modal) {
            auto* properties = qobject_cast<TfrmProperties*>(modal);
            QVERIFY(properties);
            QLineEdit* edtTitle = testing::control<QLineEdit>(*properties, u"edtTitle"_s);
            QTest::keyClicks(edtTitle, u"changed"_s);
            // Escape leaves the dialog without storing, so the properties must still be those
            // typed the first time.
            QTest::keyClick(properties, Qt::Key_Escape);
        });
        ui.actProperties->trigger();
        QCOMPARE(window.document().puzzle().properties, typed);

        const QString path = m_fixture->filePath(u"farm.ipuz"_s);
        m_fixture->dialogs.saveNames = {path};
        ui.actSave->trigger();
        m_fixture->dialogs.answers = {Answer::Discard};
        m_fixture->dialogs.newPuzzles = {GridShape()};
        ui.actNew->trigger();
        // A new puzzle starts with empty properties, so the ones compared after opening farm.ipuz
        // can come only from the file.
        QCOMPARE(window.document().puzzle().properties, PuzzleProperties());
        QVERIFY(window.openFile(path));
        QCOMPARE(window.document().puzzle().properties, typed);
    }

private:
    /* a folder of nobody's with a puzzle file in it, which nobody may read and write but not replace */
    QString lockedFolder()
    {
        // The file is open to all (0666) and the folder to no writer (0555), so a refusal can come
        // only from the folder. The folder is locked last, as an ordinary user could not create
        // the file in it afterwards. The folder above gets 0755 so that another user can pass
        // through it.
        const QString folder = m_fixture->filePath(u"locked"_s);
        QDir().mkdir(folder);
        writeDogFile(folder + u"/cat.ipuz"_s);
        ::chmod(QFile::encodeName(m_fixture->dir.path()).constData(), 0755);
        ::chmod(QFile::encodeName(folder + u"/cat.ipuz"_s).constData(), 0666);
        ::chmod(QFile::encodeName(folder).constData(), 0555);
        return folder;
    }

    // Made by init() and destroyed by cleanup(), so it is null between tests; helpers such as
    // lockedFolder() may be called only inside one.
    std::unique_ptr<testing::MainWindowFixture> m_fixture;
};

// Creates the QApplication that widgets need and runs the slots of the class. As the class is
// declared in a .cpp file, its moc output has to be included after it.
QTEST_MAIN(TestPuzzleFiles)
#include "test_puzzlefiles.moc"
