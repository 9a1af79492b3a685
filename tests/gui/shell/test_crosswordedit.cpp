/*
 * Drives the real main window by key events, menu actions and direct calls, then checks what
 * reached the document, the captions, the title and the files on disk. A fresh fixture is built
 * before each test function or data row and destroyed after it, so no puzzle or undo history
 * passes between tests. Dialogs are scripted: a test first queues the answers, names, shapes or
 * sizes it wants given back, then runs the command, then reads what the script recorded of the
 * questions. Most checks compare whole grids or whole puzzle states, so a side effect elsewhere in
 * the puzzle fails the test too.
 */
#include "core/formats/ipuz/IpuzWriter.h"
#include "core/puzzle/GridShape.h"
#include "gui/controls/MessageEdit.h"
#include "gui/puzzle/LetterGridWidget.h"
#include "gui/shell/Crossword.h"
#include "gui/words/WordTools.h"
#include "support/GridKeys.h"
#include "support/MainWindow.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QActionGroup>
#include <QDate>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

using namespace velmora;

// Specialises a Qt template for PuzzleState, so it has to stand outside any namespace and give the
// type's full name.
Q_DECLARE_METATYPE(velmora::PuzzleState)

namespace {
/* the letter after "&" in a caption, upper case; a null QChar for none */
QChar mnemonic(const QString& caption)
{
    // Stopping one short of the end means a trailing "&" has no letter and is never read past. In
    // "A&&B &C" the pair is a literal ampersand: the extra step jumps over its second half, and
    // the result is C, not "&" or B.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (caption[i + 1] != u'&')
                return caption[i + 1].toUpper();
            ++i;
        }
    }
    return {};
}

/* the visible items of a menu or a menu bar, separators left out */
QList<QAction*> itemsOf(const QWidget* menu)
{
    QList<QAction*> items;
    for (QAction* action : menu->actions()) {
        // isVisible() is the action's own flag, not whether the menu is open, so the items of a
        // closed menu are listed as well.
        if (!action->isSeparator() && action->isVisible())
            items.append(action);
    }
    return items;
}

QStringList captionsOf(const QWidget* menu)
{
    QStringList captions;
    for (const QAction* action : itemsOf(menu))
        captions.append(action->text());
    return captions;
}
} // namespace

// Qt Test runs the private slots as tests, except init and cleanup, which it calls around each
// one, and the slots ending in _data, which supply rows to the test of the same name.
class TestCrosswordEdit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Both raw pointers are taken here and nowhere else. The tests that call restart() go on
    // through m_fixture and ui() afterwards rather than through m_window; keep to that in new
    // ones.
    void init()
    {
        m_fixture = std::make_unique<testing::MainWindowFixture>();
        m_window = &m_fixture->window();
        m_dialogs = &m_fixture->dialogs;
    }

    // Leaves m_window and m_dialogs pointing at destroyed objects until the next init() sets them
    // again.
    void cleanup() { m_fixture.reset(); }

    // The captions are compared with their "&", so moving a mnemonic to another letter fails here
    // just as a renamed or reordered item does.
    void menusInOrderWithTheirItems()
    {
        QCOMPARE(captionsOf(m_window->menuBar()), (QStringList {u"&File"_s, u"&Edit"_s, u"&Grid"_s, u"&View"_s}));
        QCOMPARE(captionsOf(ui().mnuFile),
            (QStringList {u"&New\u2026"_s, u"&Open\u2026"_s, u"&Save"_s, u"Save &As\u2026"_s, u"Propert&ies\u2026"_s,
                u"Add C&lues"_s, u"Export to &Web\u2026"_s, u"Export as .p&uz\u2026"_s, u"Export as .&jpz\u2026"_s,
                u"Export as .&xd\u2026"_s, u"Export Single Web Pa&ge\u2026"_s, u"&Print\u2026"_s,
                u"Print Pre&view\u2026"_s, u"Export P&DF\u2026"_s, u"Informa&tion"_s, u"&Quit"_s}));
        QCOMPARE(captionsOf(ui().mnuEdit),
            (QStringList {u"&Undo"_s, u"&Redo"_s, u"Cu&t"_s, u"&Copy"_s, u"&Paste"_s, u"&Move On After a Letter"_s}));
        // The text after the tab in the Block caption is drawn in the menu's shortcut column; it
        // binds no key. The grid itself handles the full stop.
        QCOMPARE(captionsOf(ui().mnuGrid),
            (QStringList {u"Si&ze\u2026"_s, u"S&ymmetry"_s, u"&Block\t."_s, u"&Circle"_s, u"S&hade"_s,
                u"&Rebus Entry\u2026"_s, u"&Diagramless"_s, u"&Number the Standard Way"_s, u"&Autofill"_s,
                u"Fill A&gain"_s, u"Add &Word to My List"_s, u"Word &Lists\u2026"_s}));
        QCOMPARE(captionsOf(ui().mnuView),
            (QStringList {u"S&tatistics"_s, u"&Suggestions"_s, u"&Clues"_s, u"Ne&xt Pane"_s, u"Pre&vious Pane"_s,
                u"&Language\u2026"_s}));
    }

    /* a blocked grid takes no key pressed with Ctrl or Alt: those are shortcuts, not letters or blocks */
    void commandKeysTypeNothing()
    {
        m_window->document().load(emptyPuzzle({5, 5, GridKind::Blocked, Symmetry::Rotational}));
        const LetterGrid before = m_window->document().grid();
        QTest::keyClick(ui().CWGrid, Qt::Key_Period, Qt::ControlModifier);
        QTest::keyClick(ui().CWGrid, Qt::Key_Q, Qt::AltModifier);
        QCOMPARE(m_window->document().grid(), before);
        // The grid comparison alone would miss a recorded step that happened to change no cell.
        QVERIFY(!m_window->document().canUndo());

        // nor does a free-form grid with Alt: a letter with Alt is a menu's key, even one no menu has
        m_window->document().load(Puzzle());
        QTest::keyClick(ui().CWGrid, Qt::Key_J, Qt::AltModifier);
        QCOMPARE(m_window->document().grid(), LetterGrid());
        // GridModified can be set by a key that changes no cell, so this catches an Alt key that
        // counted as typing although the grid still looks untouched.
        QVERIFY(!m_window->document().state().GridModified);
    }

    /* Alt and one letter reach exactly one item of each menu, whatever the undo step's name */
    void everyItemHasItsOwnMnemonic()
    {
        // Placing a block gives Undo its longer caption, so the search below runs over a step's
        // name and not just the plain "&Undo".
        m_window->document().load(emptyPuzzle({5, 5, GridKind::Blocked, Symmetry::Rotational}));
        QTest::keyClicks(ui().CWGrid, u"a."_s);
        QCOMPARE(ui().actUndo->text(), u"&Undo Block"_s);
        QList<const QWidget*> menus {m_window->menuBar()};
        // The list grows while it is walked: a submenu found in one menu is appended and visited
        // later. That is why the loop uses an index and reads size() afresh each time, as append()
        // may move the elements. The inner loop runs over its own list of actions and isn't
        // disturbed.
        for (qsizetype i = 0; i < menus.size(); ++i) {
            QSet<QChar> seen;
            for (const QAction* action : itemsOf(menus[i])) {
                const QChar letter = mnemonic(action->text());
                QVERIFY2(!letter.isNull(), qPrintable(action->text() + u" has no mnemonic"_s));
                QVERIFY2(!seen.contains(letter), qPrintable(action->text() + u" shares its mnemonic"_s));
                seen.insert(letter);
                if (action->menu())
                    menus.append(action->menu());
            }
        }
        // The menu bar, its four menus and one submenu. Without this count the test would still
        // pass if a menu were never reached; adding a submenu means raising it.
        QCOMPARE(menus.size(), 6);
    }

    void shortcuts()
    {
        QCOMPARE(ui().actUndo->shortcut(), QKeySequence(u"Ctrl+Z"_s));
        // The order counts: Qt shows the first key of the list beside the menu item.
        QCOMPARE(ui().actRedo->shortcuts(),
            (QList<QKeySequence> {QKeySequence(u"Ctrl+Shift+Z"_s), QKeySequence(u"Ctrl+Y"_s)}));
        QCOMPARE(ui().actNew->shortcut(), QKeySequence(QKeySequence::New));
        QCOMPARE(ui().actOpen->shortcut(), QKeySequence(QKeySequence::Open));
        QCOMPARE(ui().actSave->shortcut(), QKeySequence(QKeySequence::Save));
        QCOMPARE(ui().actPrint->shortcut(), QKeySequence(QKeySequence::Print));
        QCOMPARE(ui().actAutofill->shortcut(), QKeySequence(u"Ctrl+Shift+F"_s));
        QCOMPARE(ui().actFillAgain->shortcut(), QKeySequence(u"Ctrl+Shift+G"_s));
        // Save As has the desktop's standard key, or Ctrl+Shift+S where it has none (a plain X11 session)
        const QKeySequence standard(QKeySequence::SaveAs);
        QCOMPARE(ui().actSaveAs->shortcut(), standard.isEmpty() ? QKeySequence(u"Ctrl+Shift+S"_s) : standard);
        QVERIFY(!ui().actSaveAs->shortcut().isEmpty());
    }

    void saveAsByItsKey()
    {
        // The name must be queued before the key is pressed, because the save dialog takes its
        // answer from this list.
        m_dialogs->saveNames = {m_fixture->filePath(u"keyed.ipuz"_s)};
        QTest::keyClicks(ui().CWGrid, u"k"_s);
        QTest::keySequence(ui().CWGrid, ui().actSaveAs->shortcut());
        // One recorded filter means the save dialog was opened exactly once by the key.
        QCOMPARE(m_dialogs->saveFilters.size(), 1);
        QVERIFY(QFile::exists(m_fixture->filePath(u"keyed.ipuz"_s)));
        // windowTitle() returns the raw text with Qt's "[*]" placeholder, whether or not the star
        // is showing; the star itself is checked through isWindowModified().
        QCOMPARE(m_window->windowTitle(), u"keyed.ipuz[*] - Velmora"_s);
        QVERIFY(!m_window->isWindowModified());
    }

    /* Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y on the grid take back and do again whole steps, each giving back the exact
       puzzle it had; the Edit menu names the steps */
    void undoAndRedoByKeys()
    {
        m_dialogs->newPuzzles = {GridShape {5, 5, GridKind::Blocked, Symmetry::Rotational}};
        ui().actNew->trigger();
        LetterGridWidget* grid = ui().CWGrid;
        grid->setFocus();
        QVERIFY(!ui().actUndo->isEnabled());
        QCOMPARE(ui().actUndo->text(), u"&Undo"_s);
        // states[0] is the puzzle before any step and states[i] the puzzle after step i, while
        // undoCaptions[i - 1] holds the caption seen after step i. The loop that undoes the steps
        // relies on this offset.
        std::vector<PuzzleState> states {m_window->document().state()};
        QStringList undoCaptions;
        // Plays one script and records the result once at its end, so each call must amount to
        // exactly one undo step. The arrows in the script move the cursor, "<" is Backspace and
        // other characters are typed as they are.
        const auto keys = [&](const QString& script) {
            for (const QChar key : script) {
                if (key == u'\u2192')
                    QTest::keyClick(grid, Qt::Key_Right);
                else if (key == u'\u2193')
                    QTest::keyClick(grid, Qt::Key_Down);
                else if (key == u'<')
                    QTest::keyClick(grid, Qt::Key_Backspace);
                else
                    QTest::keyClicks(grid, QString(key));
            }
            states.push_back(m_window->document().state());
            undoCaptions.append(ui().actUndo->text());
        };
        keys(u"\u2192."_s);
        keys(u"\u2193cats"_s);
        keys(u"<<"_s);
        keys(u"\u2193\u2193."_s);
        QCOMPARE(
            undoCaptions, (QStringList {u"&Undo Block"_s, u"&Undo Typing"_s, u"&Undo Delete"_s, u"&Undo Block"_s}));
        // Rows and columns count from 0. The first block, at column 1 of row 0, brings its
        // half-turn partner at column 3 of row 4. CATS runs down column 1 from row 1, and the two
        // Backspaces take the S and the T. The last block, at column 1 of row 4, brings its
        // partner at column 3 of row 0.
        QCOMPARE(grid->grid().picture(), (QStringList {u".#.#."_s, u".C..."_s, u".A..."_s, u"....."_s, u".#.#."_s}));

        // Goes back from the last step to the first. The index is unsigned, so the loop ends at 1
        // and states[i - 1] reaches the starting state without wrapping. One Ctrl+Z per script
        // shows that the four letters are one step, and the two Backspaces another.
        for (std::size_t i = states.size() - 1; i > 0; --i) {
            QCOMPARE(ui().actUndo->text(), undoCaptions[qsizetype(i - 1)]);
            QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
            QVERIFY(m_window->document().state() == states[i - 1]);
        }
        QVERIFY(!ui().actUndo->isEnabled());
        QVERIFY(!m_window->isWindowModified());
        QCOMPARE(ui().actRedo->text(), u"&Redo Block"_s);
        // The two redo keys are used in turn, so each has to work by itself. After two redos the
        // next one waiting is the third step, the delete.
        QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(m_window->document().state() == states[1]);
        QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(m_window->document().state() == states[2]);
        QCOMPARE(ui().actRedo->text(), u"&Redo Delete"_s);
        ui().actUndo->trigger();
        QVERIFY(m_window->document().state() == states[1]);
        QVERIFY(m_window->isWindowModified());
    }

    /* in a text box the undo keys are the box's own: the puzzle stays as it is */
    void textBoxesKeepTheirOwnUndoKeys()
    {
        QTest::keyClicks(ui().CWGrid, u"a"_s);
        QTest::keyClick(ui().CWGrid, Qt::Key_Right);
        QTest::keyClicks(ui().CWGrid, u"b"_s);
        // Takes back the b so that a redo is waiting. If Ctrl+Y or Ctrl+Shift+Z in the text box
        // reached the puzzle, the b would return and the comparison with this state would fail.
        ui().actUndo->trigger();
        const PuzzleState puzzle = m_window->document().state();
        QVERIFY(ui().actRedo->isEnabled());

        MessageEdit* box = ui().mmoCorrect;
        box->setFocus();
        // The caret goes to the end so that the typed words follow the message already in the box.
        box->moveCursor(QTextCursor::End);
        QTest::keyClicks(box, u" Bravo"_s);
        QCOMPARE(box->message(), u"Well done! Bravo"_s);
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->message(), u"Well done!"_s);
        QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(box->message(), u"Well done! Bravo"_s);
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(box->message(), u"Well done! Bravo"_s);
        // The puzzle must be the same and its redo still waiting: an undo followed by a redo that
        // both leaked would cancel out in the state, but the checks on the box's own text would
        // then fail.
        QVERIFY(m_window->document().state() == puzzle);
        QVERIFY(ui().actRedo->isEnabled());
        QCOMPARE(QApplication::focusWidget(), box);
    }

    /* the title's "*" follows the history, from the first change of an untitled puzzle on */
    void titleFollowsTheHistory()
    {
        QCOMPARE(m_window->windowTitle(), u"Velmora[*]"_s);
        QVERIFY(!m_window->isWindowModified());
        QTest::keyClicks(ui().CWGrid, u"q"_s);
        QVERIFY(m_window->isWindowModified());
        QTest::keyClick(ui().CWGrid, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!m_window->isWindowModified());
        QTest::keyClick(ui().CWGrid, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(m_window->isWindowModified());

        m_dialogs->saveNames = {m_fixture->filePath(u"q.ipuz"_s)};
        m_window->savePuzzleAs();
        QCOMPARE(m_window->windowTitle(), u"q.ipuz[*] - Velmora"_s);
        QVERIFY(!m_window->isWindowModified());
        // Moving to the next cell puts the r beside the q. The checks below need the two letters
        // to be separate steps, with the save lying between them.
        QTest::keyClick(ui().CWGrid, Qt::Key_Right);
        QTest::keyClicks(ui().CWGrid, u"r"_s);
        QVERIFY(m_window->isWindowModified());
        QTest::keyClick(ui().CWGrid, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!m_window->isWindowModified());
        // The first undo came back to the saved puzzle, so the star went. This one goes past it
        // and removes the saved q, so the puzzle differs from its file again although it is now
        // empty.
        QTest::keyClick(ui().CWGrid, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(m_window->isWindowModified());
        QCOMPARE(ui().CWGrid->cellText(0, 0), QString());
    }

    /* A key that changes no cell (Return, a space, Backspace or a digit on an empty cell of a free-form grid, a letter
       over itself) is no step and no change to save, yet it was typed into the grid: the export still warns. Delete
       types no character in a free-form grid, and a blocked grid's keys that change nothing leave the flag alone. */
    void aKeyThatChangesNothingIsNoStep_data()
    {
        QTest::addColumn<bool>("blocked");
        // CAT fills columns 0 to 2, so column 5 of the free-form grid and column 4, the last of
        // the blocked one, are empty. The rows that type a letter over itself use column 0 for the
        // C and column 2 for the T.
        QTest::addColumn<int>("col"); // in row 0, which holds CAT
        // Held as an int and cast back to Qt::Key where the event is sent.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text"); // as X11 sends it
        QTest::addColumn<bool>("typedInto"); // GridModified after it
        QTest::newRow("free-form: Return on an empty cell") << false << 5 << int(Qt::Key_Return) << u"\r"_s << true;
        QTest::newRow("free-form: Space on an empty cell") << false << 5 << int(Qt::Key_Space) << u" "_s << true;
        QTest::newRow("free-form: Backspace on an empty cell")
            << false << 5 << int(Qt::Key_Backspace) << u"\b"_s << true;
        QTest::newRow("free-form: a digit on an empty cell") << false << 5 << int(Qt::Key_7) << u"7"_s << true;
        QTest::newRow("free-form: a letter over itself") << false << 0 << int(Qt::Key_C) << u"c"_s << true;
        QTest::newRow("free-form: Delete") << false << 5 << int(Qt::Key_Delete) << u"\x7f"_s << false;
        QTest::newRow("blocked: Delete on an empty square") << true << 4 << int(Qt::Key_Delete) << u"\x7f"_s << false;
        QTest::newRow("blocked: a letter over itself") << true << 2 << int(Qt::Key_T) << u"t"_s << false;
    }

    void aKeyThatChangesNothingIsNoStep()
    {
        QFETCH(bool, blocked);
        QFETCH(int, col);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, typedInto);
        LetterGridWidget* grid = ui().CWGrid;
        if (blocked) {
            m_dialogs->newPuzzles = {GridShape {5, 5, GridKind::Blocked, Symmetry::None}};
            ui().actNew->trigger();
            grid->setFocus();
            grid->setCurrentCell(0, 0);
            QTest::keyClicks(grid, u"cat"_s);
        } else {
            m_fixture->typeAt(0, 0, u"cat"_s);
        }
        // The puzzle with its letters but without clues, which is what one undo at the end must
        // give back.
        const PuzzleState typed = m_window->document().state();
        // Adds a step after the typing, so that the last step is not itself a letter. Were the
        // tested key recorded as a step, the final undo would take that back and leave the clues
        // in place.
        m_fixture->addClues(u"Pet"_s);
        m_dialogs->saveNames = {m_fixture->filePath(u"cat.ipuz"_s)};
        // Saving clears GridModified and the window's star, so whatever is set afterwards comes
        // from the tested key.
        m_window->savePuzzleAs();
        const PuzzleState saved = m_window->document().state();
        QVERIFY(!saved.GridModified);
        QVERIFY(!m_window->isWindowModified());
        const QString undo = ui().actUndo->text();

        grid->setFocus();
        grid->setCurrentCell(0, col);
        // Sends the row's own text with the key; keyClick() would work the text out from the key
        // code instead.
        QTest::sendKeyEvent(QTest::Click, grid, Qt::Key(key), text, Qt::NoModifier);
        PuzzleState after = m_window->document().state();
        QCOMPARE(after.GridModified, typedInto);
        // The flag has been checked by itself, so it is cleared in this copy to compare all the
        // rest of the state with the saved one.
        after.GridModified = false;
        QVERIFY(after == saved);
        QVERIFY(!m_window->isWindowModified());
        QCOMPARE(ui().actUndo->text(), undo);
        if (!blocked) {
            m_fixture->exportTo(u"cat.htm"_s);
            // Looks for the warning by its opening words among all recorded questions, so other
            // questions asked on the way don't matter.
            const bool warned = std::any_of(m_dialogs->asked.begin(), m_dialogs->asked.end(),
                [](const auto& question) { return question.text.startsWith(u"You have modified the grid"_s); });
            QCOMPARE(warned, typedInto);
        }
        // undo takes back the step before it, the clues
        ui().actUndo->trigger();
        QVERIFY(m_window->document().state() == typed);
    }

    void newAsksTheShapeAndStartsAFreshHistory()
    {
        QTest::keyClicks(ui().CWGrid, u"x"_s);
        // One answer for each New below, as each is chosen with unsaved changes: the x for the
        // first two and the block for the third.
        m_dialogs->answers = {Dialogs::Answer::Discard, Dialogs::Answer::Discard, Dialogs::Answer::Discard};
        // An empty optional stands for cancelling the shape dialog, so the first New must leave
        // the puzzle alone and the second makes the 15 by 15 grid.
        m_dialogs->newPuzzles = {std::nullopt, GridShape {15, 15, GridKind::Blocked, Symmetry::Rotational}};
        // cancelled: nothing changes
        QTest::keyClick(ui().CWGrid, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(m_dialogs->newPuzzleDefaults.size(), 1);
        QCOMPARE(m_dialogs->newPuzzleDefaults[0], (GridShape {10, 10, GridKind::FreeForm, Symmetry::Rotational}));
        QCOMPARE(ui().CWGrid->cellText(0, 0), u"X"_s);

        QTest::keyClick(ui().CWGrid, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(m_window->document().grid(), LetterGrid(15, 15, GridKind::Blocked));
        QCOMPARE(m_window->document().puzzle().symmetry, Symmetry::Rotational);
        QVERIFY(!ui().actUndo->isEnabled());
        QVERIFY(!m_window->isWindowModified());
        QCOMPARE(m_window->windowTitle(), u"Velmora[*]"_s);
        QCOMPARE(testing::cursorText(m_window->document().cursor()), u"0,0,A"_s);
        QCOMPARE(QApplication::focusWidget(), ui().CWGrid);

        // the next New offers the puzzle's own shape
        QTest::keyClicks(ui().CWGrid, u"."_s);
        // The block typed at the first cell has its half-turn partner at the last one, so the
        // bottom row is fourteen empty cells and a block. It also shows that the new puzzle's
        // symmetry is in force.
        QCOMPARE(m_window->document().grid().picture().constLast(), u"..............#"_s);
        ui().actNew->trigger();
        QCOMPARE(m_dialogs->newPuzzleDefaults[2], (GridShape {15, 15, GridKind::Blocked, Symmetry::Rotational}));
    }

    void openStartsAFreshHistory()
    {
        const QString path = m_fixture->filePath(u"cat.ipuz"_s);
        Puzzle cat;
        // The two empty cells before the word must survive the trip through the file, as the whole
        // grid is compared after opening.
        cat.grid = LetterGrid::fromRows({u"..CAT"_s});
        writeIpuzFile(path, cat, u"Velmora"_s);
        QTest::keyClicks(ui().CWGrid, u"x"_s);
        // Answers the question about the unsaved x, without which the file could not replace the
        // puzzle.
        m_dialogs->answers = {Dialogs::Answer::Discard};
        QVERIFY(m_window->openFile(path));
        QCOMPARE(ui().CWGrid->grid(), cat.grid);
        QVERIFY(!ui().actUndo->isEnabled());
        QVERIFY(!m_window->isWindowModified());
        QCOMPARE(testing::cursorText(m_window->document().cursor()), u"0,0,A"_s);
    }

    void sizeIsOneStepAndKeepsTheCells()
    {
        // Going from 5 by 3 to 4 by 6 cuts the last column, and the Z with it, and adds three
        // empty rows. The two blocks are not half-turn partners, so the result also shows that
        // resizing adds no blocks to make the grid symmetrical.
        m_window->document().load({LetterGrid::fromPicture({u"CAT#."_s, u"....."_s, u"..#.Z"_s}, GridKind::Blocked), {},
            {}, {}, Symmetry::Rotational});
        m_dialogs->gridSizes = {std::nullopt, QSize(4, 6)};
        ui().actSize->trigger();
        QCOMPARE(m_dialogs->gridSizeDefaults, QList<QSize> {QSize(5, 3)});
        // The first size was a cancelled dialog, which must leave no step behind.
        QVERIFY(!ui().actUndo->isEnabled());
        ui().actSize->trigger();
        QCOMPARE(ui().CWGrid->grid().picture(),
            (QStringList {u"CAT#"_s, u"...."_s, u"..#."_s, u"...."_s, u"...."_s, u"...."_s}));
        QCOMPARE(ui().actUndo->text(), u"&Undo Size"_s);
        QTest::keyClick(ui().CWGrid, Qt::Key_Z, Qt::ControlModifier);
        // The Z is back, so the step holds the cells that the smaller width cut off.
        QCOMPARE(ui().CWGrid->grid().picture(), (QStringList {u"CAT#."_s, u"....."_s, u"..#.Z"_s}));
        QVERIFY(!ui().actUndo->isEnabled());
    }

    /* Quarter turn and diagonal for square grids only; free-form grids have none; a choice changes no cell */
    void symmetryMenu()
    {
        // The window starts with a free-form grid, for which the whole submenu is disabled.
        QVERIFY(!ui().mnuSymmetry->isEnabled());
        const QList<QAction*> items = ui().grpSymmetry->actions();
        QCOMPARE(items.size(), 6);
        // Lists the choices enabled at the moment of the call, without their "&", so the same
        // lambda serves after each load.
        const auto offered = [&items] {
            QStringList names;
            for (const QAction* item : items) {
                if (item->isEnabled())
                    names.append(QString(item->text()).remove(u'&'));
            }
            return names;
        };
        // Six columns by three rows: not square, so the quarter turn and the diagonal must be
        // disabled.
        const LetterGrid rectangular = LetterGrid::fromPicture({u"#....."_s, u"......"_s, u"....A."_s});
        m_window->document().load({rectangular, {}, {}, {}, Symmetry::Rotational});
        QVERIFY(ui().mnuSymmetry->isEnabled());
        QCOMPARE(offered(),
            (QStringList {
                u"None"_s, u"Rotational (Half Turn)"_s, u"Left\u2013Right Mirror"_s, u"Top\u2013Bottom Mirror"_s}));
        QVERIFY(items[1]->isChecked());

        items[3]->trigger();
        // The block in the top left corner has no mirror partner, and choosing the mirror must not
        // add one.
        QCOMPARE(m_window->document().grid(), rectangular);
        QCOMPARE(m_window->document().puzzle().symmetry, Symmetry::MirrorLeftRight);
        QVERIFY(items[3]->isChecked());
        QCOMPARE(ui().actUndo->text(), u"&Undo Symmetry"_s);
        m_window->document().setCursor({1, 0, Direction::Across});
        QTest::keyClicks(ui().CWGrid, u"."_s);
        // A left-right mirror sends column c to 5 - c, so the block typed at column 1 also appears
        // at column 4. The old block at column 0 still gets no partner at column 5: symmetry
        // applies to the block being placed, not to those already there.
        QCOMPARE(m_window->document().grid().picture()[0], u"##..#."_s);
        // The first undo removes the pair of blocks, the second the choice of symmetry, which is a
        // step of its own.
        ui().actUndo->trigger();
        ui().actUndo->trigger();
        QVERIFY(items[1]->isChecked());

        m_window->document().load({LetterGrid(7, 7, GridKind::Blocked), {}, {}, {}, Symmetry::QuarterTurn});
        QCOMPARE(offered().size(), 6);
        QVERIFY(items[2]->isChecked());
    }

    void moveOnIsKeptPerUser()
    {
        QVERIFY(!ui().actMoveOn->isChecked());
        QVERIFY(ui().actMoveOn->isCheckable());
        QTest::keyClicks(ui().CWGrid, u"ab"_s);
        // With the option off the cursor stays put, so the b replaces the a in the first cell.
        QCOMPARE(ui().CWGrid->grid().picture()[0], u"B........."_s);

        ui().actMoveOn->trigger();
        QTest::keyClicks(ui().CWGrid, u"cd"_s);
        // The cursor is still on the first cell: C replaces the B, then the cursor moves on and D
        // lands beside it.
        QCOMPARE(ui().CWGrid->grid().picture()[0], u"CD........"_s);
        QVERIFY(QFile::exists(m_fixture->optionsPath()));
        // The option is written to its own file as soon as it is chosen, while the settings file
        // does not exist until the window closes.
        QVERIFY(!QFile::exists(m_fixture->settingsPath()));

        // never in velmora.ini, which the window writes as it closes
        m_dialogs->answers = {Dialogs::Answer::Discard};
        QVERIFY(m_window->close());
        QFile settings(m_fixture->settingsPath());
        QVERIFY(settings.open(QIODevice::ReadOnly));
        // The fragment without its first letter matches both "Move" and "move", as the search is
        // case-sensitive.
        QVERIFY(!settings.readAll().contains("ove"));
        m_fixture->restart(m_fixture->settingsPath());
        QVERIFY(ui().actMoveOn->isChecked());
        QVERIFY(m_fixture->document().moveOnAfterLetter());
    }

    /* an options file that cannot be read is kept aside at start, with one warning, and Edit > Move On After a
       Letter writes a new one beside it */
    void unreadableOptionsKeptAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        const QByteArray words = R"("words": {"bans": ["ERNE"], "lists": ["/home/ann/mine.txt"]})";
        QTest::newRow("a trailing comma") << QByteArray("{" + words + ",\n\"lastFolder\": \"/home/ann\",\n}")
                                          << u"it is not valid JSON (line 3: object is missing after a comma)"_s;
        QTest::newRow("a JSON array") << QByteArray("[{" + words + "}]")
                                      << u"it holds a JSON array ([\u2026]), not the object ({\u2026}) of options"_s;
        // Valid JSON whose notes alone fill 16 MiB; the few bytes around them take it over the
        // limit, so size is the one reason to refuse it.
        QTest::newRow("larger than 16 MiB")
            << QByteArray("{" + words + ", \"notes\": \"" + QByteArray(16 * 1024 * 1024, 'n') + "\"}")
            << u"it is larger than 16 MiB, far larger than the options Velmora writes"_s;
    }
    void unreadableOptionsKeptAside()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        const QString path = m_fixture->optionsPath();
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
        // Closed before the restart so that the bytes are on disk when the window starts and reads
        // them.
        file.close();
        m_fixture->restart(m_fixture->settingsPath());
        const QString kept = path + u".unreadable-"_s + QDate::currentDate().toString(Qt::ISODate);
        // Waits with the event loop running, because the warning may come after restart() has
        // returned.
        QTRY_COMPARE(m_dialogs->asked.size(), 1);
        QCOMPARE(m_dialogs->asked[0].kind, Dialogs::Kind::Warning);
        QCOMPARE(m_dialogs->asked[0].text,
            u"Velmora could not read its options file %1: %2. It is kept as %3, and Velmora goes on with its default "
            u"options: the word lists, the words never to suggest and the other choices in that file are not used. "
            u"Mend it and put it back in place of options.json to use them again."_s.arg(path, reason, kept));
        QVERIFY(!QFile::exists(path));

        m_fixture->chooseByKeys(ui().actMoveOn);
        QVERIFY(ui().actMoveOn->isChecked());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The new file holds the one option just chosen, with nothing carried over from the
        // unreadable file.
        QCOMPARE(QJsonDocument::fromJson(file.readAll()).object(), QJsonObject({{u"moveOnAfterLetter"_s, true}}));
        file.close();
        QFile aside(kept);
        QVERIFY(aside.open(QIODevice::ReadOnly));
        // Compared byte for byte: the file is put aside as it was, so the user can mend it.
        QCOMPARE(aside.readAll(), content);

        // told once: the next start reads the new file
        m_fixture->restart(m_fixture->settingsPath());
        QVERIFY(ui().actMoveOn->isChecked());
        // Lets pending events run first, so that a second warning queued at start would be
        // recorded before the count is checked.
        QTest::qWait(0);
        QCOMPARE(m_dialogs->asked.size(), 1);
    }

    void statisticsInTheStatusBar()
    {
        QVERIFY(m_window->statusBar()->isVisible());
        m_window->document().load(
            {LetterGrid::fromPicture({u"AT#AT"_s, u".O#.O"_s, u"#..##"_s}), {}, {}, {}, Symmetry::None});
        // Five words across of 2 cells and four down of 2, 3, 2 and 2 make 19 cells in 9 words,
        // average 2.1. Five blocks in 15 cells are 33%. The middle cell of the bottom row has
        // blocks above it and no word down, so it is the unchecked one. All words but the one of
        // three cells are two-letter, which makes 8, and AT stands twice.
        QCOMPARE(ui().lblStatistics->text(),
            u"Words: 5 across, 4 down, average 2.1 \u00b7 blocks: 5 (33%) \u00b7 empty: 4 \u00b7 unchecked: 1 "
            u"\u00b7 two-letter: 8 \u00b7 repeated: 1"_s);
        QVERIFY(ui().lblStatistics->toolTip().contains(u"White squares without a letter: 4"_s));
        m_window->document().setCursor({2, 2, Direction::Across});
        // Blocks the unchecked cell. The word of two empty cells in the bottom row goes, leaving 4
        // across; the 4 down stay, blocks become 6 of 15, or 40%, and one empty cell fewer is
        // left. With no symmetry the block brings no partner.
        QTest::keyClicks(ui().CWGrid, u"."_s);
        QVERIFY(ui().lblStatistics->text().startsWith(u"Words: 4 across, 4 down"_s));
        QVERIFY(ui().lblStatistics->text().contains(u"blocks: 6 (40%) \u00b7 empty: 3"_s));
        // at the window's first size the line is cut rather than widening the window
        QCOMPARE(ui().clientArea->width(), 555);

        ui().actStatistics->trigger();
        QVERIFY(!m_window->statusBar()->isVisible());
        ui().actStatistics->trigger();
        QVERIFY(m_window->statusBar()->isVisible());
    }

    /* the window can be made larger and maximised; the grid's cells grow with it and the controls keep apart */
    void resizesAndMaximises()
    {
        // A window of fixed size would have its maximum equal to its designed size; this shows
        // that there is room to grow.
        QVERIFY(m_window->maximumSize().width() > 2000);
        const QSize designed = m_window->size();
        const int cell = ui().CWGrid->cellRect(0, 0).width();
        m_window->resize(designed + QSize(150, 200));
        // The client area must take up the whole increase: its width goes from 555 to 705, the 150
        // added to the window. Resizing can finish later on some platforms, hence the wait.
        QTRY_COMPARE(ui().clientArea->size(), QSize(705, 633));
        QVERIFY(ui().CWGrid->cellRect(0, 0).width() > cell);
        checkControlsApart();

        m_window->showMaximized();
        QTRY_VERIFY(m_window->isMaximized());
        QTRY_VERIFY(ui().clientArea->width() > 705);
        checkControlsApart();
        m_window->showNormal();
        // Leaving the maximised state must bring back the enlarged size from before it, not the
        // designed one.
        QTRY_COMPARE(m_window->size(), designed + QSize(150, 200));
    }

private:
    // Compares each pair of controls once. geometry() is in the parent's coordinates, so the
    // checks mean something just for controls placed directly in clientArea; mind this when adding
    // to the list.
    void checkControlsApart()
    {
        const QList<QWidget*> controls {ui().CWGrid, ui().mmoIntro, ui().mmoIncorrect, ui().mmoCorrect,
            ui().btnAddClues, ui().BitBtn1, ui().btnInfo, ui().btnQuit, ui().lblCopyright};
        const QRect area = ui().clientArea->rect();
        for (qsizetype i = 0; i < controls.size(); ++i) {
            QVERIFY(area.contains(controls[i]->geometry()));
            for (qsizetype j = i + 1; j < controls.size(); ++j)
                QVERIFY(!controls[i]->geometry().intersects(controls[j]->geometry()));
        }
        const LetterGrid& grid = ui().CWGrid->grid();
        // If the last cell, at the bottom right, lies within the widget, the grid has not outgrown
        // it in either direction.
        QVERIFY(ui().CWGrid->rect().contains(ui().CWGrid->cellRect(grid.width() - 1, grid.height() - 1)));
    }

    /* the main window's controls */
    const testing::MainWindowControls& ui() const { return m_fixture->ui(); }

    // Owns the window and the scripted dialogs; the two pointers below only refer to them.
    std::unique_ptr<testing::MainWindowFixture> m_fixture;
    TfrmCrossword* m_window = nullptr;
    testing::ScriptedDialogs* m_dialogs = nullptr;
};

// Supplies main() with the application object that widgets need. The .moc file is included after
// it because a Q_OBJECT class defined in a .cpp file needs its generated code compiled into the
// same file.
QTEST_MAIN(TestCrosswordEdit)
#include "test_crosswordedit.moc"
