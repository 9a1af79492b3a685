/*
 * Drives the word features of the crossword window through key presses, clicks and menu actions:
 * filling a grid, suggesting words, marking slots that no word fits, and choosing the word lists.
 * A test usually writes a list file, puts it in use, loads a small grid drawn as text, acts on the
 * controls, then reads the outcome from the document, the suggestion model or a fresh read of the
 * options file. Reading lists and filling finish later in the event loop, so such results are
 * awaited with a signal spy or a QTRY macro. Code that works inside a modal dialog is registered
 * before the action that opens it, because that action returns only when the dialog has closed.
 */
#include "core/shell/UserOptions.h"
#include "core/words/SlotWords.h"
#include "gui/Look.h"
#include "gui/words/AutofillProgress.h"
#include "gui/words/SuggestionModel.h"
#include "gui/words/SuggestionsPanel.h"
#include "gui/words/WordListsDialog.h"
#include "gui/words/WordTools.h"
#include "support/Controls.h"
#include "support/MainWindow.h"
#include "support/OtherUser.h"
#include "support/WordFixtures.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimer>
#include <QTreeView>

#include <set>

#include <unistd.h>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {
using testing::American15;
using testing::checkEveryWordListed;
using testing::loadGrid;
using testing::SmallList;
using testing::typeInto;
using testing::useLists;
using testing::writeList;

// Keeps the model's row order, so comparing the result with a list checks the ranking as well as
// the words.
QStringList listedWords(const SuggestionModel& model)
{
    QStringList words;
    for (int row = 0; row < model.rowCount(); ++row)
        words.append(QString::fromLatin1(model.wordAt(row)));
    return words;
}

// Samples one pixel near the lower right corner of a square, away from its centre where a letter
// stands. The rectangle is first shrunk by the line width so that no grid line is hit: a square
// spanning x 0 to 29 with lines of width 1 ends at 28, and the sample is taken at 26. Widget
// coordinates are used directly as image pixels, which counts on a device pixel ratio of 1.
QColor colourInside(LetterGridWidget* grid, int col, int row)
{
    const QRect field = grid->cellRect(col, row).adjusted(LetterGridWidget::LineWidth, LetterGridWidget::LineWidth,
        -LetterGridWidget::LineWidth, -LetterGridWidget::LineWidth);
    return grid->grab().toImage().pixelColor(field.bottomRight() - QPoint(2, 2));
}
} // namespace

// Qt Test runs the private slots as tests, and a slot whose name ends in _data supplies the rows
// for the test of the same name. Tests share nothing but the fixture pointer, which is renewed
// around each run.
class TestWordTools : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function, and again before each data row, so a row
    // starts with a new window, document and scripted dialogs.
    void init() { m_fixture = std::make_unique<testing::MainWindowFixture>(); }
    void cleanup() { m_fixture.reset(); }

    /* As a new author: New 15 x 15 with blocks, the blocks placed, Autofill from SCOWL; Undo empties it again. On a
       slow machine the progress box shows, and the keys come back to the grid after it. */
    void newAuthorFillsA15x15_data()
    {
        // The column name has to match the variable in the test's QFETCH, and the type must match
        // too, or the fetch fails at run time.
        QTest::addColumn<int>("progressDelay");
        QTest::newRow("fill before the progress box") << 250;
        QTest::newRow("progress box at once") << 0;
    }

    void newAuthorFillsA15x15()
    {
        QFETCH(int, progressDelay);
        // The true flag selects SCOWL, so no path goes with it. The other tests pass false with
        // the path of a file they wrote.
        useLists(*m_fixture, {{true, QString()}});
        TfrmCrossword& window = m_fixture->window();
        const testing::MainWindowControls& ui = m_fixture->ui();
        window.wordTools().setProgressDelay(progressDelay);
        // The answer to the New dialog is stored before the action is triggered, since the
        // scripted dialogs reply at once instead of waiting for input.
        m_fixture->dialogs.newPuzzles = {GridShape {15, 15, GridKind::Blocked, Symmetry::Rotational}};
        ui.actNew->trigger();
        QVERIFY(ui.pnlSuggestions->isVisible());
        const LetterGrid wanted = LetterGrid::fromPicture(American15);
        // Counts squares row by row from 0 to 224, so the partner of square i under half-turn
        // symmetry is 224 - i. Only the lower number of a pair is typed: a block at row 0, column
        // 4 is number 4, and its partner is number 220 at row 14, column 10. The centre, 112, is
        // its own partner and fails the strict comparison, so the picture has to keep it white.
        for (int row = 0; row < 15; ++row) {
            for (int col = 0; col < 15; ++col) {
                // each block places its partner too
                if (wanted.isBlock(col, row) && row * 15 + col < (14 - row) * 15 + (14 - col)) {
                    // setCurrentCell takes the row first, while isBlock, cellRect, slotAt and
                    // typeInto take the column first. Swapping them goes unnoticed on the diagonal
                    // and picks another square elsewhere.
                    ui.CWGrid->setCurrentCell(row, col);
                    QTest::keyClick(ui.CWGrid, Qt::Key_Period);
                }
            }
        }
        QCOMPARE(m_fixture->document().grid(), wanted);

        // The spy is connected before the keys that start the fill, so that a fill which ends
        // quickly is still counted.
        QSignalSpy finished(&window.wordTools(), &WordTools::autofillFinished);
        QTest::keyClick(ui.CWGrid, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        // Allows 30 seconds, as the fill works on a full 15 x 15 grid with a large list; the
        // macro's default of 5 seconds is meant for shorter waits. It returns as soon as the
        // signal has arrived.
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 30000);
        // The first index is the emission and the second its argument, so this is the outcome kind
        // carried by the only signal so far.
        QCOMPARE(finished[0][0].value<FillOutcome::Kind>(), FillOutcome::Kind::Filled);
        const LetterGrid filled = m_fixture->document().grid();
        QCOMPARE(filled.whiteSquareCount(), 0);
        checkEveryWordListed(filled, window.wordTools().words());
        // 30 is the minimum score in force when a test asks for no other; the rows of
        // twoRunningCopiesKeepEachOthersChoices rely on the same value.
        QVERIFY(window.wordTools().words().minimumScore() == 30);
        QCOMPARE(ui.actUndo->text(), u"&Undo Autofill"_s);

        // One undo has to bring back the grid with its blocks and no letters, which shows that the
        // whole fill is a single step, separate from the typed blocks.
        QTest::keyClick(ui.CWGrid, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_fixture->document().grid(), wanted);
    }

    /* the author's letters stay, and only a dragged range is filled when one is */
    void fillsTheSelectedCellsAround()
    {
        const QString list = writeList(*m_fixture, u"words.txt"_s, SmallList);
        useLists(*m_fixture, {{false, list}}, 0);
        // The rows of blocks leave three across slots that share no square. No crossing limits the
        // choice, so the outcome depends on the selection, the typed letter and the scores alone.
        loadGrid(*m_fixture, {u"....."_s, u"#####"_s, u"....."_s, u"#####"_s, u"....."_s});
        TfrmCrossword& window = m_fixture->window();
        const testing::MainWindowControls& ui = m_fixture->ui();
        typeInto(*m_fixture, 0, 2, u"T"_s);
        // drag from the first square of the first row to the last of the second word
        QTest::mousePress(ui.CWGrid, Qt::LeftButton, {}, ui.CWGrid->cellRect(0, 0).center());
        // Built by hand to look like a drag: the button that caused the event is NoButton, because
        // a move presses nothing, while the set of buttons held down contains the left one.
        QMouseEvent move(QEvent::MouseMove, QPointF(ui.CWGrid->cellRect(4, 2).center()),
            QPointF(ui.CWGrid->mapToGlobal(ui.CWGrid->cellRect(4, 2).center())), Qt::NoButton, Qt::LeftButton,
            Qt::NoModifier);
        QApplication::sendEvent(ui.CWGrid, &move);
        QTest::mouseRelease(ui.CWGrid, Qt::LeftButton, {}, ui.CWGrid->cellRect(4, 2).center());
        // QRect takes x, y, width and height, so this is columns 0 to 4 and rows 0 to 2. The block
        // row between the two words is part of the range.
        QCOMPARE(ui.CWGrid->selectedCells(), QRect(0, 0, 5, 3));

        QSignalSpy finished(&window.wordTools(), &WordTools::autofillFinished);
        ui.actAutofill->trigger();
        QTRY_COMPARE(finished.size(), 1);
        const LetterGrid grid = m_fixture->document().grid();
        // The result of slotAt is dereferenced without a test, so the square named here must
        // belong to a slot in that direction. A block would have none.
        const QByteArray first = slotPattern(grid, *slotAt(grid, 0, 0, Direction::Across));
        const QByteArray second = slotPattern(grid, *slotAt(grid, 0, 2, Direction::Across));
        QVERIFY2(first == "CRANE" || first == "QUIRK", first.constData()); // a word of the best score
        // List lines have the form WORD;score, so the added semicolon makes the match end where
        // the word ends. The second word must keep the typed T and differ from the first, as a
        // fill uses a word once.
        QVERIFY2(second.startsWith('T') && SmallList.contains(second + ';') && second != first, second.constData());
        // Row 4 lies outside the selected rows 0 to 2 and stays empty, although words would fit
        // it.
        QCOMPARE(slotPattern(grid, *slotAt(grid, 0, 4, Direction::Across)), QByteArray("....."));
    }

    /* Escape on the progress leaves the grid as it was, without an undo step */
    void cancelLeavesTheGridUnchanged()
    {
        // 32 separate three-letter slots and 31 words: the fill tries every order until it is stopped
        QByteArray words;
        // Gives AAA to AAZ for i from 0 to 25, then ABA to ABE for 26 to 30, where i / 26 turns 1
        // and moves the middle letter on. The words are distinct and score 60, above the usual
        // minimum.
        for (int i = 0; i < 31; ++i)
            words += QByteArray("A") + static_cast<char>('A' + i / 26) + static_cast<char>('A' + i % 26) + ";60\n";
        useLists(*m_fixture, {{false, writeList(*m_fixture, u"few.txt"_s, words)}});
        QStringList rows;
        // Rows 0, 2 and so on to 14 are open, which makes eight rows of four slots; the block rows
        // between them rule out down slots. With 31 words for 32 slots and no word used twice, the
        // last slot can never be filled, so the search is still busy when Escape arrives.
        for (int row = 0; row < 15; ++row)
            rows.append(row % 2 == 0 ? u"...#...#...#..."_s : QString(15, u'#'));
        loadGrid(*m_fixture, rows);
        TfrmCrossword& window = m_fixture->window();
        const testing::MainWindowControls& ui = m_fixture->ui();
        const LetterGrid before = m_fixture->document().grid();

        QSignalSpy finished(&window.wordTools(), &WordTools::autofillFinished);
        ui.actAutofill->trigger();
        // The box does not exist until the fill has run for the progress delay, so the pointer is
        // tested before its visibility on each try.
        QTRY_VERIFY(testing::progressBox(window) && testing::progressBox(window)->isVisible());
        QCOMPARE(testing::control<QLabel>(*testing::progressBox(window), u"lblStatus"_s)->text(),
            u"Filling the grid\u2026"_s);
        QTest::keyClick(testing::progressBox(window), Qt::Key_Escape);
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished[0][0].value<FillOutcome::Kind>(), FillOutcome::Kind::Cancelled);
        // A grid that merely looks the same is not enough: the document was freshly loaded, so
        // anything to undo would mean that the cancelled fill had recorded an edit.
        QCOMPARE(m_fixture->document().grid(), before);
        QVERIFY(!m_fixture->document().canUndo());
        QVERIFY(!testing::progressBox(window));
    }

    // When no fill exists the author is told which slot is to blame and what letters it holds, and
    // nothing is placed, not even in slots that could be filled.
    void noFillNamesTheSlot()
    {
        useLists(*m_fixture, {{false, writeList(*m_fixture, u"words.txt"_s, SmallList)}});
        loadGrid(*m_fixture, {u"....."_s, u"#####"_s, u"....."_s, u"#####"_s, u"#####"_s});
        // Column 0, row 2 starts the second across slot, hence 2 Across. No list word begins with
        // XY, so the search has no candidate there; the three open squares appear as dots in the
        // message.
        typeInto(*m_fixture, 0, 2, u"XY"_s);
        QSignalSpy finished(&m_fixture->window().wordTools(), &WordTools::autofillFinished);
        m_fixture->ui().actAutofill->trigger();
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(m_fixture->dialogs.askedTexts(),
            QStringList {u"No fill exists: no word of the lists fits 2 Across (XY...)."_s});
        // The first row has many fitting words and yet stays empty, so a failed fill leaves no
        // partial result. The latest undo step is still the typing, which shows that none was
        // added for the attempt.
        QCOMPARE(
            slotPattern(m_fixture->document().grid(), *slotAt(m_fixture->document().grid(), 0, 0, Direction::Across)),
            QByteArray("....."));
        QCOMPARE(m_fixture->document().undoText(), u"Typing"_s);
    }

    /* the panel lists the current slot's words at once, after every key and every move */
    void suggestionsFollowTheCursor()
    {
        useLists(*m_fixture, {{false, writeList(*m_fixture, u"words.txt"_s, SmallList)}});
        // The blocks in two corners make the across and down slots at row 1, column 0 differ in
        // length. Numbers 1 to 4 go to the top row's open squares, so this square is 5: 5 Across
        // has five letters, and 5 Down covers rows 1 to 4 and has four.
        loadGrid(*m_fixture, {u"#...."_s, u"....."_s, u"....."_s, u"....."_s, u"....#"_s});
        const testing::MainWindowControls& ui = m_fixture->ui();
        SuggestionsPanel* panel = ui.pnlSuggestions;
        QVERIFY(panel->isVisible());
        ui.CWGrid->setFocus();
        ui.CWGrid->setCurrentCell(1, 0);
        QCOMPARE(ui.lblSlot->text(), u"5 Across: ..... \u2014 11 words"_s);
        // The best score comes first: CRANE and QUIRK lead, and row 0 shows 90 in its score
        // column.
        QCOMPARE(listedWords(*panel->model()).mid(0, 3), (QStringList {u"CRANE"_s, u"QUIRK"_s, u"CRATE"_s}));
        QCOMPARE(panel->model()->data(panel->model()->index(0, SuggestionModel::ScoreColumn)).toInt(), 90);

        // A small letter is enough, as the grid stores T. The pattern then narrows the list from
        // 11 words to the three that begin with T, in the order of their scores.
        QTest::keyClicks(ui.CWGrid, u"t"_s);
        QCOMPARE(ui.lblSlot->text(), u"5 Across: T.... \u2014 3 words"_s);
        QCOMPARE(listedWords(*panel->model()), (QStringList {u"TRACE"_s, u"TRACT"_s, u"TAROT"_s}));
        // Typing moved the cursor on to column 1, so Left brings it back to the T before Space
        // turns the direction. Without that step the down slot would be the one in column 1.
        QTest::keyClick(ui.CWGrid, Qt::Key_Left);
        QTest::keyClick(ui.CWGrid, Qt::Key_Space);
        // The T is shared by both slots, so it appears in the down pattern as well. The list has
        // no word of four letters beginning with T, and an empty result must clear the rows of the
        // slot shown before.
        QCOMPARE(ui.lblSlot->text(), u"5 Down: T... \u2014 0 words"_s);
        QCOMPARE(panel->model()->rowCount(), 0);
        QCOMPARE(ui.actSuggestions->text(), u"&Suggestions"_s);
        ui.actSuggestions->trigger();
        QVERIFY(!panel->isVisible());
    }

    /* a word that would leave a crossing slot no word fits is marked, and can be hidden; the filter keeps the words
       with its letters */
    void deadEndWordsMarkedAndFiltered()
    {
        useLists(*m_fixture, {{false, writeList(*m_fixture, u"words.txt"_s, "CRANE;90\nCARER;80\nCAT;70\nRAT;60\n")}});
        // the crossing words of three letters end in T, so they start with C or R: CRANE leaves none at its A
        loadGrid(*m_fixture, {u"....."_s, u".#.#."_s, u"T#T#T"_s});
        SuggestionsPanel* panel = m_fixture->ui().pnlSuggestions;
        m_fixture->ui().CWGrid->setCurrentCell(0, 0);
        QCOMPARE(listedWords(*panel->model()), (QStringList {u"CRANE"_s, u"CARER"_s}));
        QVERIFY(panel->model()->isDeadEnd(0));
        // CARER puts C, R and R at columns 0, 2 and 4, which CAT, RAT and RAT complete. RAT would
        // be needed twice, so the mark judges each crossing slot by itself and does not promise
        // that the whole grid can be filled.
        QVERIFY(!panel->model()->isDeadEnd(1));
        QCOMPARE(
            panel->model()->data(panel->model()->index(0, 0), Qt::ForegroundRole).value<QColor>(), look::DeadEndText);
        // a click on the box, at the check box's left
        QCheckBox* chkHideDeadEnds = m_fixture->ui().chkHideDeadEnds;
        // Without a position the click would land in the middle of the widget, and a check box
        // stretched wider than its label does not react there.
        const QPoint box(8, chkHideDeadEnds->height() / 2);
        QTest::mouseClick(chkHideDeadEnds, Qt::LeftButton, {}, box);
        QCOMPARE(listedWords(*panel->model()), QStringList {u"CARER"_s});
        // Shows the dead ends again before filtering. CRANE is one of them, so with the box still
        // ticked the filter below would leave an empty list.
        QTest::mouseClick(chkHideDeadEnds, Qt::LeftButton, {}, box);
        QTest::keyClicks(m_fixture->ui().edtFilter, u"an"_s);
        QCOMPARE(listedWords(*panel->model()), QStringList {u"CRANE"_s});
    }

    /* Enter or a double click places a word, one undo step; the letters that are there stay */
    void placesASuggestion()
    {
        useLists(*m_fixture, {{false, writeList(*m_fixture, u"words.txt"_s, SmallList)}});
        loadGrid(*m_fixture, {u"....."_s, u"#####"_s, u"....."_s, u"#####"_s, u"....."_s});
        TfrmCrossword& window = m_fixture->window();
        const testing::MainWindowControls& ui = m_fixture->ui();
        SuggestionsPanel* panel = ui.pnlSuggestions;
        typeInto(*m_fixture, 1, 0, u"R"_s);
        ui.CWGrid->setCurrentCell(0, 0);
        // The pattern is .R..., so only words with R as second letter remain, and row 2 of the
        // model is TRACE.
        QCOMPARE(listedWords(*panel->model()), (QStringList {u"CRANE"_s, u"CRATE"_s, u"TRACE"_s, u"TRACT"_s}));
        ui.lstWords->setFocus();
        ui.lstWords->setCurrentIndex(panel->model()->index(2, 0));
        QTest::keyClick(ui.lstWords, Qt::Key_Return);
        // Reads the document again on each call, so the same helper shows the state after each
        // placing and undo. It takes the across slot that starts at column 0.
        const auto row = [this](int r) {
            return slotPattern(
                m_fixture->document().grid(), *slotAt(m_fixture->document().grid(), 0, r, Direction::Across));
        };
        QCOMPARE(row(0), QByteArray("TRACE"));
        QCOMPARE(ui.actUndo->text(), u"&Undo Suggestion"_s);

        // Moving to the empty slot refills the model, and the view lays out its rows later.
        // visualRect stays empty until then, so the next line lets events run before the position
        // of row 1 is taken.
        ui.CWGrid->setCurrentCell(2, 0);
        QTRY_VERIFY(!ui.lstWords->visualRect(panel->model()->index(1, 0)).isEmpty());
        const QRect second = ui.lstWords->visualRect(panel->model()->index(1, 0));
        // a double click as a mouse gives it: the first click, then the second as a double click
        QTest::mouseClick(ui.lstWords->viewport(), Qt::LeftButton, {}, second.center());
        // The first click may only select the word. Were it to place it, the double click would
        // act on a list that had already changed.
        QCOMPARE(row(2), QByteArray("....."));
        QTest::mouseDClick(ui.lstWords->viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(row(2), QByteArray("QUIRK"));
        // The two placings are undone one at a time, the last first. The R typed beforehand
        // survives the second undo, since it belongs to an earlier step.
        window.undo();
        QCOMPARE(row(2), QByteArray("....."));
        window.undo();
        QCOMPARE(row(0), QByteArray(".R..."));
    }

    /* a slot that no word fits any more turns red as the author types */
    void deadEndTurnsRed()
    {
        useLists(*m_fixture, {{false, writeList(*m_fixture, u"words.txt"_s, SmallList)}});
        loadGrid(*m_fixture, {u"....."_s, u"#####"_s, u"....."_s, u"#####"_s, u"....."_s});
        const testing::MainWindowControls& ui = m_fixture->ui();
        QVERIFY(ui.CWGrid->deadEnds().empty());
        // Column 4 of the slot is watched because it stays empty while CX fills columns 0 and 1.
        // Its change of colour shows that the whole slot is marked, not just the typed squares.
        QCOMPARE(colourInside(ui.CWGrid, 4, 2), look::LetterCell);
        typeInto(*m_fixture, 0, 2, u"CX"_s);
        QCOMPARE(ui.CWGrid->deadEnds().size(), std::size_t(1));
        QCOMPARE(slotName(ui.CWGrid->deadEnds()[0]), u"2 Across"_s);
        QCOMPARE(colourInside(ui.CWGrid, 4, 2), look::DeadEnd);
        // The slot in row 0 is still open to words and keeps its colour, so the mark does not
        // spread to other slots.
        QCOMPARE(colourInside(ui.CWGrid, 4, 0), look::LetterCell);
        // Removes the X and leaves C...., which CRANE and others fit, so the mark has to go again.
        QTest::keyClick(ui.CWGrid, Qt::Key_Backspace);
        QVERIFY(ui.CWGrid->deadEnds().empty());
    }

    /* Grid > Word Lists: lists added and ordered, the minimum score, the bans and Autofill's time, kept in the
       options file */
    void wordListsDialog()
    {
        const QString first = writeList(*m_fixture, u"first.txt"_s, SmallList);
        const QString second = writeList(*m_fixture, u"second.txt"_s, "CRANE;10\nZEBRA;95\n");
        useLists(*m_fixture, {{false, first}});
        WordTools& tools = m_fixture->window().wordTools();
        const testing::MainWindowControls& ui = m_fixture->ui();
        // The file that the Add button's file dialog will return. It is set before the action,
        // since the dialog is answered by script.
        m_fixture->dialogs.openNames = {second};
        // The callback runs inside the dialog's own event loop, while the trigger below has not
        // returned. That is why it may use the test's local variables by reference.
        testing::whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<WordListsDialog*>(modal);
            QVERIFY(dialog);
            QSpinBox* spnMinimumScore = testing::control<QSpinBox>(*dialog, u"spnMinimumScore"_s);
            QListWidget* lstLists = testing::control<QListWidget>(*dialog, u"lstLists"_s);
            QPushButton* btnAdd = testing::control<QPushButton>(*dialog, u"btnAdd"_s);
            QPushButton* btnAddScowl = testing::control<QPushButton>(*dialog, u"btnAddScowl"_s);
            QPushButton* btnRemove = testing::control<QPushButton>(*dialog, u"btnRemove"_s);
            QPushButton* btnUp = testing::control<QPushButton>(*dialog, u"btnUp"_s);
            QPlainTextEdit* mmoBans = testing::control<QPlainTextEdit>(*dialog, u"mmoBans"_s);
            QSpinBox* spnBudget = testing::control<QSpinBox>(*dialog, u"spnBudget"_s);
            QPushButton* btnOK = testing::control<QPushButton>(*dialog, u"btnOK"_s);
            QVERIFY(lstLists->item(0)->text().endsWith(u"first.txt \u2014 12 words"_s));
            // The buttons work on the selected list, and a newly added one becomes selected. Add
            // gives first, second; Up makes it second, first; Add SCOWL puts in a third, which
            // Remove takes out at once, leaving second, first.
            QTest::mouseClick(btnAdd, Qt::LeftButton);
            QTest::mouseClick(btnUp, Qt::LeftButton);
            QTest::mouseClick(btnAddScowl, Qt::LeftButton);
            QTest::mouseClick(btnRemove, Qt::LeftButton);
            spnMinimumScore->setValue(60);
            // The empty line between the words must not become a ban, and the small letters are
            // stored as capitals: the kept bans are exactly QUIRK and CRATE.
            mmoBans->setPlainText(u"quirk\n\ncrate"_s);
            QCOMPARE(spnBudget->value(), 3);
            spnBudget->setFocus();
            // Selects the 3 already shown, so that typing 20 replaces it instead of being added to
            // its digits.
            spnBudget->selectAll();
            QTest::keyClicks(spnBudget, u"20"_s);
            QTest::mouseClick(btnOK, Qt::LeftButton);
        });
        ui.actWordLists->trigger();
        // A new UserOptions reads the file from disk, so the checks below see what was saved and
        // not what the window holds in memory.
        const WordChoices kept = WordChoices::fromOptions(UserOptions(m_fixture->optionsPath()));
        QCOMPARE(kept.lists, (std::vector<WordListSource> {{false, second}, {false, first}}));
        QCOMPARE(kept.minimumScore, 60);
        QCOMPARE(kept.bans, (QStringList {u"QUIRK"_s, u"CRATE"_s}));
        QCOMPARE(kept.autofillSeconds, 20);
        QTRY_VERIFY(!tools.isReading());
        // The old words may still serve for a moment after OK. ZEBRA occurs only in the second
        // list, so its arrival tells that the new lists are in use and makes the negative checks
        // below meaningful.
        QTRY_VERIFY(tools.words().offers("ZEBRA"));
        // CRANE scores 10 in the list now first
        QVERIFY(!tools.words().offers("CRANE"));
        // QUIRK scores well above the minimum of 60, so only the ban keeps it out. CHART shows
        // that unbanned words of the first file still serve from second place.
        QVERIFY(!tools.words().offers("QUIRK"));
        QVERIFY(tools.words().offers("CHART"));
    }

    /* Grid > Word Lists: Debian's lists of the other languages offered beside SCOWL, one added with the keyboard
       (Alt+G, then G for German) and one with the mouse; their words serve once OK is pressed, folded in their
       letters, with their languages' exclusions, and the words typed into "Never suggest" fold as German's */
    void languageListsOffered()
    {
        const QString first = writeList(*m_fixture, u"first.txt"_s, SmallList);
        useLists(*m_fixture, {{false, first}});
        WordTools& tools = m_fixture->window().wordTools();
        const testing::MainWindowControls& ui = m_fixture->ui();
        testing::whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<WordListsDialog*>(modal);
            QVERIFY(dialog);
            QListWidget* lstLists = testing::control<QListWidget>(*dialog, u"lstLists"_s);
            QPlainTextEdit* mmoBans = testing::control<QPlainTextEdit>(*dialog, u"mmoBans"_s);
            QPushButton* btnOK = testing::control<QPushButton>(*dialog, u"btnOK"_s);
            auto* button = dialog->findChild<QPushButton*>(u"btnAddLanguage"_s);
            auto* menu = dialog->findChild<QMenu*>(u"mnuLanguageLists"_s);
            QVERIFY(button && menu);
            QStringList offered;
            for (const QAction* action : menu->actions()) {
                offered.append(action->text());
                // Needs the dictionary packages installed on the machine that runs the test, since
                // an entry is enabled only when its list can be found.
                QVERIFY2(action->isEnabled(), qPrintable(action->text()));
            }
            QCOMPARE(offered,
                (QStringList {u"&German (wngerman)"_s, u"&French (wfrench)"_s, u"&Spanish (wspanish)"_s,
                    u"&Italian (witalian)"_s, u"&Dutch (wdutch)"_s, u"&Portuguese (wportuguese)"_s}));
            // the menu runs its own loop once it shows: its keys and clicks come from inside it
            const auto inMenu = [menu](std::function<void()> actions) {
                QObject::connect(
                    menu, &QMenu::aboutToShow, menu, [menu, actions] { QTimer::singleShot(0, menu, actions); },
                    Qt::SingleShotConnection);
            };
            inMenu([menu] { QTest::keyClick(menu, Qt::Key_G); });
            // Alt+G, then G for German
            dialog->activateWindow();
            // Qt matches shortcuts against the active window, so Alt+G would not reach the button
            // before the dialog has become active.
            QTRY_VERIFY(dialog->isActiveWindow());
            QTest::keyClick(dialog, Qt::Key_G, Qt::AltModifier);
            QTRY_COMPARE(lstLists->count(), 2);
            QCOMPARE(lstLists->item(1)->text(), u"German (wngerman)"_s);
            QAction* spanish = menu->actions()[2];
            inMenu([menu, spanish] {
                // German was added a moment ago, so its entry can no longer be chosen. This keeps
                // a list from being taken twice.
                QVERIFY(!menu->actions()[0]->isEnabled());
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(spanish).center());
            });
            QTest::mouseClick(button, Qt::LeftButton);
            QTRY_COMPARE(lstLists->count(), 3);
            QCOMPARE(lstLists->item(2)->text(), u"Spanish (wspanish)"_s);
            mmoBans->setFocus();
            // "Käse", its ä from a German keyboard's own key
            QTest::keyClicks(mmoBans, u"K"_s);
            // The event carries the key code and the text; the text is what the edit inserts, as
            // the check of its contents shows.
            QKeyEvent umlaut(QEvent::KeyPress, Qt::Key_Adiaeresis, Qt::NoModifier, u"\u00E4"_s);
            QApplication::sendEvent(mmoBans, &umlaut);
            QTest::keyClicks(mmoBans, u"se"_s);
            QCOMPARE(mmoBans->toPlainText(), u"K\u00E4se"_s);
            QTest::mouseClick(btnOK, Qt::LeftButton);
        });
        ui.actWordLists->trigger();
        const WordChoices kept = WordChoices::fromOptions(UserOptions(m_fixture->optionsPath()));
        QCOMPARE(kept.lists,
            (std::vector<WordListSource> {
                {false, first}, WordListSource(Language::German), WordListSource(Language::Spanish)}));
        // The ä becomes AE, so the ban is kept as KAESE, in the same spelling that the words of
        // the German list get. A ban folded in another way would match nothing.
        QCOMPARE(kept.bans, QStringList {u"KAESE"_s});
        QTRY_VERIFY_WITH_TIMEOUT(!tools.isReading() && tools.words().offers("BROT"), 30000);
        const WordSelection& words = tools.words();
        // Folding follows the language of the list: ß gives SS in STRASSE and Ä gives AE in
        // AEPFEL, while the Spanish ó gives O in CORAZON and ü gives plain U in PINGUINO, where
        // German would give UE.
        for (const char* word : {"STRASSE", "AEPFEL", "CORAZON", "PINGUINO", "BITTE"})
            QVERIFY2(words.offers(word), word);
        QVERIFY(!words.offers("KAESE"));
        // Tells an excluded word from an unknown one: find gives a negative number for a word that
        // is not in the index, and that counts as not excluded. The number is used together with
        // the word's length to look up the exclusion.
        const auto excluded = [&words](QByteArrayView word) {
            const int number = words.index().find(word);
            return number >= 0 && words.isExcluded(static_cast<int>(word.size()), number);
        };
        QVERIFY(excluded("ARSCHLOCH"));
        QVERIFY(excluded("CABRON"));
        QVERIFY(!excluded("BITTE"));

        // the dialog shows how each was read
        testing::whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<WordListsDialog*>(modal);
            QVERIFY(dialog);
            QListWidget* lstLists = testing::control<QListWidget>(*dialog, u"lstLists"_s);
            // Accepts counts from 100,000 to 999,999 written with a comma, because the exact
            // number depends on the installed package.
            QVERIFY2(lstLists->item(1)->text().contains(
                         QRegularExpression(u"^German \\(wngerman\\) \u2014 [0-9]{3},[0-9]{3} words$"_s)),
                qPrintable(lstLists->item(1)->text()));
        });
        ui.actWordLists->trigger();
    }

    /* a language's list whose package is not installed: named so in the menu, which cannot add it, and named with
       its package where the choices hold it; the others are offered, and a list's entries that give no word are
       counted */
    void missingPackageNamed()
    {
        // A folder of the test's own takes the place of the system's dictionaries, so the result
        // does not depend on the packages installed. It holds French and Dutch files only.
        const QString folder = m_fixture->filePath(u"dict"_s);
        QVERIFY(QDir().mkpath(folder));
        // The bytes are UTF-8. The first entry, été, folds to ETE and counts as a word; the
        // second, c.-à-d., still holds other characters than A to Z after folding and is passed
        // over.
        writeList(*m_fixture, u"dict/french"_s, "\xC3\xA9t\xC3\xA9\nc.-\xC3\xA0-d.\n");
        writeList(*m_fixture, u"dict/dutch"_s, "fiets\n");
        WordChoices choices;
        choices.lists = {WordListSource(Language::German), WordListSource(Language::French)};
        // Calls the reader directly, so the reports are complete when the dialog is made and
        // nothing has to be awaited.
        const ReadWords read = readWordLists(choices, QString(), nullptr, QString(), folder);
        WordListsDialog dialog(m_fixture->dialogs, choices, read.reports, folder);
        QListWidget* lstLists = testing::control<QListWidget>(dialog, u"lstLists"_s);
        QPushButton* btnOK = testing::control<QPushButton>(dialog, u"btnOK"_s);
        auto* button = dialog.findChild<QPushButton*>(u"btnAddLanguage"_s);
        auto* menu = dialog.findChild<QMenu*>(u"mnuLanguageLists"_s);
        QVERIFY(button && menu);
        QCOMPARE(lstLists->item(0)->text(),
            u"German (wngerman) \u2014 cannot be read: %1 does not exist (Debian's package wngerman installs it)"_s.arg(
                QDir(folder).filePath(u"ngerman"_s)));
        QCOMPARE(lstLists->item(1)->text(),
            u"French (wfrench) \u2014 1 word, 1 entry passed over (a character outside A to Z left)"_s);
        QStringList offered;
        // Two reasons disable an entry, and the label tells them apart: German and others name a
        // package that is not installed, while French keeps its usual label because it is in the
        // list already. Only Dutch can be added.
        for (const QAction* action : menu->actions())
            offered.append(action->text() + (action->isEnabled() ? u""_s : u" [disabled]"_s));
        QCOMPARE(offered,
            (QStringList {u"&German (wngerman is not installed) [disabled]"_s, u"&French (wfrench) [disabled]"_s,
                u"&Spanish (wspanish is not installed) [disabled]"_s,
                u"&Italian (witalian is not installed) [disabled]"_s, u"&Dutch (wdutch)"_s,
                u"&Portuguese (wportuguese is not installed) [disabled]"_s}));
        testing::execWhile(dialog, [&] {
            // The timer is set before the click on the button, since the click opens the menu and
            // returns only once the menu has closed.
            QTimer::singleShot(0, menu, [menu] {
                QTRY_VERIFY(menu->isVisible());
                // G and F name no action that can be chosen: the menu stays open until D picks Dutch
                QTest::keyClick(menu, Qt::Key_G);
                QTest::keyClick(menu, Qt::Key_F);
                QVERIFY(menu->isVisible());
                QTest::keyClick(menu, Qt::Key_D);
            });
            QTest::mouseClick(button, Qt::LeftButton);
            QTRY_COMPARE(lstLists->count(), 3);
            QTest::mouseClick(btnOK, Qt::LeftButton);
        });
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // German stays among the choices although it could not be read, so pressing OK does not
        // drop a list whose package is missing for now.
        QCOMPARE(dialog.choices().lists,
            (std::vector<WordListSource> {
                WordListSource(Language::German), WordListSource(Language::French), WordListSource(Language::Dutch)}));
    }

    /* Grid > Add Word to My List: the current slot's word goes into my-words.txt, first of the lists; a link there
       of the user's to their own list (a list shared from a folder of theirs) is written through and stays a link,
       a link to another user's list (nobody's, given by root) is not written through, and the author is told */
    void addWordToMyList_data()
    {
        QTest::addColumn<QString>("link"); // what my-words.txt is: "" none yet, "own" or "foreign" a link
        QTest::newRow("a new list") << u""_s;
        QTest::newRow("a link to the user's list") << u"own"_s;
        QTest::newRow("a link to another user's list") << u"foreign"_s;
    }
    void addWordToMyList()
    {
        QFETCH(QString, link);
        // Only this row needs root, because giving a file to another user is refused to others.
        // The skip ends this row and leaves the other two to run.
        if (link == u"foreign" && ::geteuid() != 0)
            QSKIP("needs root to give a file to another user");
        const QString myList = m_fixture->configDir.filePath(u"my-words.txt"_s);
        const QString shared = writeList(*m_fixture, u"team-words.txt"_s, "OREO;60\n");
        if (!link.isEmpty()) {
            // open to all, so that only the rule refuses the write
            QVERIFY(QFile::setPermissions(shared,
                QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther
                    | QFile::WriteOther));
            // Changes the owner of the target alone. The link made afterwards belongs to the user
            // running the test, so the refusal must come from the target's owner.
            if (link == u"foreign")
                QCOMPARE(::chown(QFile::encodeName(shared).constData(), testing::NobodyId, testing::NobodyId), 0);
            QVERIFY(QFile::link(shared, myList));
        }
        useLists(*m_fixture, {{false, writeList(*m_fixture, u"words.txt"_s, SmallList)}});
        loadGrid(*m_fixture, {u"....."_s, u"#####"_s, u"....."_s, u"#####"_s, u"#####"_s});
        TfrmCrossword& window = m_fixture->window();
        const testing::MainWindowControls& ui = m_fixture->ui();
        WordTools& tools = window.wordTools();
        typeInto(*m_fixture, 0, 2, u"ZZTOP"_s);
        // Returns to the word's row, because the action takes the word of the current slot. ZZTOP
        // is complete but in no list, so its slot counts as a dead end until it is added.
        ui.CWGrid->setCurrentCell(2, 0);
        QCOMPARE(ui.CWGrid->deadEnds().size(), std::size_t(1));
        QVERIFY(ui.actAddWord->isEnabled());
        m_fixture->chooseByKeys(ui.actAddWord);

        // Without a link the new file itself is read; with one, the target is, which shows whether
        // the write went through the link.
        QFile mine(link.isEmpty() ? myList : shared);
        QVERIFY(mine.open(QIODevice::ReadOnly));
        if (link == u"foreign") {
            QCOMPARE(mine.readAll(), QByteArray("OREO;60\n"));
            QCOMPARE(m_fixture->dialogs.errors,
                QStringList {u"Velmora could not add ZZTOP to %1: it is a link to %2, which belongs to another user. "
                             u"Velmora writes through a link only when the link and the file it leads to are "
                             u"yours."_s.arg(myList, shared)});
            // A refused write must not change the choices either: there is still one list, and the
            // link is left in place.
            QCOMPARE(tools.choices().lists.size(), std::size_t(1));
            QVERIFY(QFileInfo(myList).isSymLink());
            return;
        }
        // An added word gets the score 50 and goes on a line of its own after what the file held,
        // so OREO is kept. 50 lies above the usual minimum of 30, so the word is offered.
        QCOMPARE(mine.readAll(), link.isEmpty() ? QByteArray("ZZTOP;50\n") : QByteArray("OREO;60\nZZTOP;50\n"));
        QCOMPARE(QFileInfo(myList).isSymLink(), !link.isEmpty());
        QTRY_VERIFY(!tools.isReading() && tools.words().offers("ZZTOP"));
        // The slot's mark goes by itself once the lists have been read again, without any change
        // to the grid.
        QVERIFY(ui.CWGrid->deadEnds().empty());
        QCOMPARE(tools.choices().lists.front().path, myList);
        QVERIFY(m_fixture->dialogs.errors.isEmpty());
        ui.CWGrid->setCurrentCell(0, 0);
        // Row 0 is empty, and a slot with open squares has no word to add.
        QVERIFY(!ui.actAddWord->isEnabled());
    }

    /* Two running copies on one options file (two programs, as two processes would be): the first bans ERNE
       through Grid > Word Lists, then the second changes a choice of its own; ERNE stays banned, in the file and
       in the second copy's words too */
    void twoRunningCopiesKeepEachOthersChoices_data()
    {
        QTest::addColumn<QString>("second"); // what the second copy does
        QTest::addColumn<bool>("moveOn");
        QTest::addColumn<int>("minimumScore");
        QTest::addColumn<bool>("myListFirst");
        // The last three columns are the values expected in the end. Each row changes one of them
        // from its usual value of false, 30 or false, so the others show that nothing else was
        // altered.
        QTest::newRow("Edit > Move On After a Letter") << u"move on"_s << true << 30 << false;
        QTest::newRow("Grid > Word Lists, a minimum score") << u"minimum score"_s << false << 55 << false;
        QTest::newRow("Grid > Add Word to My List") << u"add word"_s << false << 30 << true;
    }
    void twoRunningCopiesKeepEachOthersChoices()
    {
        QFETCH(QString, second);
        QFETCH(bool, moveOn);
        QFETCH(int, minimumScore);
        QFETCH(bool, myListFirst);
        const QString list = writeList(*m_fixture, u"words.txt"_s, "ERNE;60\nOREO;60\nZZTOP;60\n" + SmallList);
        useLists(*m_fixture, {{false, list}});
        testing::ScriptedDialogs otherDialogs;
        // The second copy has dialogs and an ini file of its own and shares only the options file.
        // Its UserOptions is a separate object made before the ban, so what it holds in memory is
        // out of date by the time it saves.
        Velmora other(
            otherDialogs, otherDialogs, m_fixture->filePath(u"other.ini"_s), UserOptions(m_fixture->optionsPath()));
        TfrmCrossword& otherWindow = other.frmCrossword;
        otherWindow.show();
        const testing::MainWindowControls otherUi(otherWindow);
        // Waits until the second copy has its words, ERNE among them, so that the ban reaches a
        // copy which is already running.
        QTRY_VERIFY_WITH_TIMEOUT(otherWindow.wordTools().isReady(), 60000);

        TfrmCrossword& first = m_fixture->window();
        first.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&first));
        testing::whenModal([](QWidget* modal) {
            auto* dialog = qobject_cast<WordListsDialog*>(modal);
            QVERIFY(dialog);
            QPlainTextEdit* mmoBans = testing::control<QPlainTextEdit>(*dialog, u"mmoBans"_s);
            QPushButton* btnOK = testing::control<QPushButton>(*dialog, u"btnOK"_s);
            mmoBans->setFocus();
            QTest::keyClicks(mmoBans, u"erne"_s);
            QTest::mouseClick(btnOK, Qt::LeftButton);
        });
        m_fixture->chooseByKeys(m_fixture->ui().actWordLists);
        // Makes sure that the ban is in the file before the second copy acts. Otherwise a lost ban
        // could not be laid to the second save.
        QCOMPARE(WordChoices::fromOptions(UserOptions(m_fixture->optionsPath())).bans, QStringList {u"ERNE"_s});

        otherWindow.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&otherWindow));
        if (second == u"move on") {
            testing::chooseByKeys(otherWindow, otherUi.actMoveOn);
        } else if (second == u"minimum score") {
            testing::whenModal([](QWidget* modal) {
                auto* dialog = qobject_cast<WordListsDialog*>(modal);
                QVERIFY(dialog);
                QSpinBox* spnMinimumScore = testing::control<QSpinBox>(*dialog, u"spnMinimumScore"_s);
                QPlainTextEdit* mmoBans = testing::control<QPlainTextEdit>(*dialog, u"mmoBans"_s);
                QPushButton* btnOK = testing::control<QPushButton>(*dialog, u"btnOK"_s);
                // the dialog shows the first copy's ban already
                QCOMPARE(mmoBans->toPlainText(), u"ERNE"_s);
                spnMinimumScore->setFocus();
                // Selects the old number, so that 55 replaces it.
                QTest::keyClick(spnMinimumScore, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(spnMinimumScore, u"55"_s);
                QTest::mouseClick(btnOK, Qt::LeftButton);
            });
            testing::chooseByKeys(otherWindow, otherUi.actWordLists);
        } else {
            // Loads the grid straight into the second window's document, since the fixture's
            // helpers work on the first window. The open row is the only slot.
            Puzzle puzzle;
            puzzle.grid = LetterGrid::fromPicture({u"....."_s, u"#####"_s, u"#####"_s});
            otherWindow.document().load(puzzle);
            otherUi.CWGrid->setFocus();
            otherUi.CWGrid->setCurrentCell(0, 0);
            QTest::keyClicks(otherUi.CWGrid, u"CRANE"_s);
            // Typing has moved the cursor, so it goes back to the first square for the action to
            // find CRANE.
            otherUi.CWGrid->setCurrentCell(0, 0);
            testing::chooseByKeys(otherWindow, otherUi.actAddWord);
        }

        const UserOptions kept(m_fixture->optionsPath());
        const WordChoices choices = WordChoices::fromOptions(kept);
        QCOMPARE(choices.bans, QStringList {u"ERNE"_s});
        QCOMPARE(kept.moveOnAfterLetter(), moveOn);
        QCOMPARE(choices.minimumScore, minimumScore);
        // Adding a word puts the personal list in front of the file that was there, which makes
        // two lists; the other rows keep the single one.
        QCOMPARE(choices.lists.front().path, myListFirst ? myListPath(kept) : list);
        QCOMPARE(choices.lists.size(), std::size_t(myListFirst ? 2 : 1));
        // the second copy took the first one's ban
        QCOMPARE(otherWindow.wordTools().choices(), choices);
        QTRY_VERIFY(!otherWindow.wordTools().isReading() && !otherWindow.wordTools().words().offers("ERNE"));
        // OREO has the same score as ERNE and comes from the same file, so its presence shows that
        // ERNE is missing because of the ban and not because the words are gone.
        QVERIFY(otherWindow.wordTools().words().offers("OREO"));
        QVERIFY(otherDialogs.asked.isEmpty() && otherDialogs.errors.isEmpty());
    }

    /* a list with bad lines and one that is missing: one warning names both, and the other lists serve */
    void listProblemsInOneMessage()
    {
        // Two of the three lines are refused: R2D2 contains digits, and 300 is not taken as a
        // score. CRANE is left and must still serve.
        const QString bad = writeList(*m_fixture, u"bad.txt"_s, "CRANE;90\nR2D2;50\nOWL;300\n");
        const QString missing = m_fixture->filePath(u"missing.txt"_s);
        useLists(*m_fixture, {{false, bad}, {false, missing}});
        // Expecting exactly one message shows that the troubles of both files are gathered before
        // the author is told.
        QTRY_COMPARE(m_fixture->dialogs.asked.size(), 1);
        QCOMPARE(m_fixture->dialogs.asked[0].kind, Dialogs::Kind::Warning);
        const QString text = m_fixture->dialogs.asked[0].text;
        QVERIFY2(text.contains(u"bad.txt\u201D: 2 lines skipped"_s), qPrintable(text));
        QVERIFY2(text.contains(u"missing.txt\u201D cannot be read"_s), qPrintable(text));
        QVERIFY(m_fixture->window().wordTools().words().offers("CRANE"));
    }

    /* the lists are read after the splash, once the main window shows */
    void listsReadOnceTheWindowShows()
    {
        // Builds a program of its own instead of using the fixture's window, because the test has
        // to watch the start itself, from the splash on.
        QTemporaryDir dir;
        testing::ScriptedDialogs dialogs;
        UserOptions options(dir.filePath(u"options.json"_s));
        WordChoices choices;
        QFile list(dir.filePath(u"words.txt"_s));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write(SmallList);
        // Closing writes out what is still buffered, so that the program finds the whole list when
        // it reads the file.
        list.close();
        choices.lists = {{false, list.fileName()}};
        choices.save(options);
        Velmora program(dialogs, dialogs, dir.filePath(u"velmora.ini"_s), UserOptions(dir.filePath(u"options.json"_s)));
        WordTools& tools = program.frmCrossword.wordTools();
        // Starts as true, so the test fails if no splash ever appears and the callback never runs.
        bool readingDuringSplash = true;
        testing::whenModal([&](QWidget*) {
            readingDuringSplash = tools.isReading() || tools.isReady();
            // Fires the splash timer at once instead of waiting for it. The signal is invoked by
            // name because QTimer's timeout is a private signal that other code cannot emit
            // directly.
            QMetaObject::invokeMethod(testing::control<QTimer>(program.frmSplash, u"Timer1"_s), "timeout");
        });
        program.start();
        QVERIFY(!readingDuringSplash);
        // Reading has started by now but goes on in the background, so readiness is awaited before
        // the words are counted.
        QTRY_VERIFY(tools.isReady());
        QCOMPARE(tools.words().index().size(), 12);
    }

private:
    // Owns the window and its scripted dialogs for the length of one run. It is empty between
    // cleanup and the next init, so no test may keep a reference into it.
    std::unique_ptr<testing::MainWindowFixture> m_fixture;
};

// Supplies a main that creates the QApplication which widgets need. The moc output is included
// below because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestWordTools)
#include "test_wordtools.moc"
