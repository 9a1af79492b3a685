/*
 * Drives the clue editor dialog with simulated mouse and key events, then checks what reached the
 * document and the stored clue lists. Most tests load a puzzle through fillEditor, act inside
 * runEditor while the dialog is modal, and afterwards read the document or call commitClues. To
 * type a clue, typeClue selects the cell, has startEditing open the in-place editor and fetches it
 * with openEditor. A failed check in a helper or lambda leaves only that function, so the callers
 * ask QTest::currentTestFailed() before they go on.
 */
#include "core/puzzle/PuzzleDocument.h"
#include "gui/puzzle/AddClues.h"
#include "gui/puzzle/ClueTableModel.h"

#include "support/BlockedPuzzles.h"
#include "support/Controls.h"
#include "support/Layout.h"
#include "support/Modal.h"
#include "support/Puzzles.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {
enum class Start { Typing, F2, DoubleClick };
// EnterKey is used only where no clue is being typed: in an open in-place editor Enter goes on to
// the next word and leaves the window open.
enum class Close { OkButton, EnterKey, CloseBox, Escape };
enum class Table { Across, Down };

/* What the main window does before showing the editor. */
void fillEditor(TfrmAddClues& form, PuzzleDocument& document, const LetterGrid& grid, StoredClues& stored)
{
    Puzzle puzzle {grid};
    // The tables are made from the grid and from the clues already in stored, so a test that wants
    // carried clues must fill stored before it calls this.
    GenerateClues(grid, puzzle.across, puzzle.down, stored);
    document.load(puzzle);
    form.showTables();
}

/* Shows the editor modally, runs the author's actions inside its event loop, and returns whether the actions
   closed it (if they did not, it is closed so that the test goes on). */
bool runEditor(TfrmAddClues& form, const std::function<void()>& actions)
{
    bool closedByActions = false;
    testing::execWhile(form, [&] {
        actions();
        // Read inside the event loop, straight after the actions: later the form is closed in any
        // case, and its visibility would no longer tell who closed it.
        closedByActions = !form.isVisible();
    });
    return closedByActions;
}

QPoint centreOf(QTableView* view, const QModelIndex& index)
{
    // visualRect gives viewport coordinates, so mouse events at this point must go to
    // view->viewport(), not to the view itself.
    return view->visualRect(index).center();
}

/* Clicks the cell as the author would, so that it becomes the current cell. */
void clickCell(QTableView* view, const QModelIndex& index)
{
    // A row scrolled out of sight has its rectangle outside the viewport, and a click there would
    // miss it; row 30 of the thirty-word table needs this.
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centreOf(view, index));
}

/* Starts editing the current cell the given way; returns the first character it typed, if any. */
QString startEditing(QTableView* view, Start start, const QString& text)
{
    switch (start) {
    case Start::Typing:
        // No editor is open yet, so the key goes to the view, which opens one with that character
        // in it. The text must not be empty, and its first character must be in Latin-1.
        QTest::keyClick(view, text.at(0).toLatin1());
        return text.left(1);
    case Start::F2:
        QTest::keyClick(view, Qt::Key_F2);
        return {};
    case Start::DoubleClick:
        // The double click lands on the current cell, so clickCell must have chosen the cell
        // first.
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centreOf(view, view->currentIndex()));
        return {};
    }
    return {};
}

QLineEdit* openEditor(QTableView* view)
{
    // Null when the current cell has no editor open. An editor on any cell but the current one is
    // not found.
    return qobject_cast<QLineEdit*>(view->indexWidget(view->currentIndex()));
}

/* Types the clue into the Definitions cell of the row, leaving the in-place editor open. */
void typeClue(QTableView* view, int row, Start start, const QString& clue, QLineEdit*& editor)
{
    clickCell(view, view->model()->index(row, ClueTableModel::ClueColumn));
    const QString typed = startEditing(view, start, clue);
    editor = openEditor(view);
    // On failure this leaves typeClue only, with the caller's editor pointer null; the caller must
    // check currentTestFailed() before it sends keys there.
    QVERIFY2(editor, "no in-place editor opened");
    // After F2 or a double click nothing has been typed, so the editor has to be empty: the chosen
    // row must not have a clue already.
    QCOMPARE(editor->text(), typed);
    // Sends only what startEditing has not typed. For "Moo" started by typing, "M" is already
    // there and "oo" follows; started by F2, all three letters are sent.
    QTest::keyClicks(editor, clue.mid(typed.size()));
    QCOMPARE(editor->text(), clue);
}

/* Closes the window the given way; keys go to the widget the author is typing into. */
void closeEditor(TfrmAddClues& form, Close close, QWidget* typingInto)
{
    switch (close) {
    case Close::OkButton:
        QTest::mouseClick(ClueEditorControls(form).btnOK, Qt::LeftButton);
        break;
    case Close::EnterKey:
        QTest::keyClick(typingInto, Qt::Key_Return);
        break;
    case Close::CloseBox:
        form.close();
        break;
    case Close::Escape:
        // An item view's editor by default drops its text on Escape and leaves the window open.
        // Here one press is expected to close the window, and typedClueIsStoredOnClose checks that
        // the clue is kept.
        QTest::keyClick(typingInto, Qt::Key_Escape);
        break;
    }
}
} // namespace

// Each test makes its own document and form, so none depends on what another left behind. A slot
// whose name ends in _data supplies the rows for the test of the same name.
class TestAddClues : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void layout()
    {
        PuzzleDocument session;
        TfrmAddClues form(session);
        const ClueEditorControls ui(form);
        QCOMPARE(form.windowTitle(), u"Add Clues"_s);
        QCOMPARE(form.font().family(), u"Arial"_s);
        QCOMPARE(form.font().pixelSize(), 13);
        QVERIFY(form.font().bold());
        for (QTableView* view : {ui.AcrossGrid, ui.DownGrid}) {
            QCOMPARE(view->columnWidth(0), 63);
            QCOMPARE(view->columnWidth(1), 164);
            QCOMPARE(view->columnWidth(2), 306);
            QVERIFY(view->showGrid());
            QCOMPARE(view->selectionMode(), QAbstractItemView::ContiguousSelection);
            QVERIFY(view->verticalHeader()->isHidden());
            // Row 0 of the model is the heading row, so the current cell starts in row 1 even
            // before a puzzle is loaded.
            QCOMPARE(view->currentIndex(), view->model()->index(1, 0));
        }
        QCOMPARE(ui.btnOK->text(), u"&OK"_s);
        QVERIFY(ui.btnOK->isDefault());
        QVERIFY(!ui.btnOK->icon().isNull());

        form.show();
        // Positions and header visibility are checked only once the window is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        testing::checkLayout(form, QSize(592, 378),
            {{ui.AcrossGrid, QRect(16, 8, 561, 153)}, {ui.DownGrid, QRect(16, 168, 561, 153)},
                {ui.btnOK, QRect(243, 336, 107, 33), QColor(0x00, 0x00, 0x80)}});
        testing::checkCentred(form);
        // The heading row stays in view above the word rows.
        QVERIFY(ui.AcrossGrid->horizontalHeader()->isVisible());
        // Row 1 lies at the very top of the viewport, so the model's heading row takes up no space
        // there; the header view shows the headings instead.
        QCOMPARE(ui.AcrossGrid->rowViewportPosition(1), 0);
    }

    void typedClueIsStoredOnClose_data()
    {
        QTest::addColumn<Close>("close");
        QTest::addColumn<Start>("start");
        QTest::addColumn<Table>("table");
        // (Enter while a clue is being typed goes on to the next word: enterStoresTheClueAndGoesOnToTheNextWord)
        const std::pair<Close, const char*> closes[]
            = {{Close::OkButton, "OK button"}, {Close::CloseBox, "close box"}, {Close::Escape, "Escape"}};
        const std::pair<Start, const char*> starts[]
            = {{Start::Typing, "typing"}, {Start::F2, "F2"}, {Start::DoubleClick, "double click"}};
        // Three ways to close, three ways to start and two tables make 18 rows, each with a name
        // of its own so that a failure tells which combination broke.
        for (const auto& [close, closeName] : closes) {
            for (const auto& [start, startName] : starts) {
                QTest::addRow("%s, started by %s, across", closeName, startName) << close << start << Table::Across;
                QTest::addRow("%s, started by %s, down", closeName, startName) << close << start << Table::Down;
            }
        }
    }

    void typedClueIsStoredOnClose()
    {
        QFETCH(Close, close);
        QFETCH(Start, start);
        QFETCH(Table, table);
        PuzzleDocument session;
        TfrmAddClues form(session);
        const ClueEditorControls ui(form);
        // Only COW has a clue beforehand, so the test also sees that typing another word's clue
        // leaves a carried one alone.
        StoredClues stored {{u"COW"_s}, {u"Milk giver"_s}};
        fillEditor(form, session, smallGrid(), stored);
        QTableView* view = table == Table::Across ? ui.AcrossGrid : ui.DownGrid;

        const bool closed = runEditor(form, [&] {
            QLineEdit* editor = nullptr;
            // Row 2 is the second word, as row 0 is the heading: DOG in the across table, DOE in
            // the down table.
            typeClue(view, 2, start, u"Its bark is worse"_s, editor);
            if (!QTest::currentTestFailed())
                closeEditor(form, close, editor);
        });
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(closed, "the editor stayed open");

        // False here because two words still have no clue: CAT, and whichever of DOG and DOE was
        // not typed. With all four clues present, closingWithoutTypingStoresCarriedClues expects
        // true.
        QVERIFY(!commitClues(session.puzzle().across, session.puzzle().down, stored));
        const QStringList expectedWords {u"CAT"_s, u"DOG"_s, u"COW"_s, u"DOE"_s};
        QStringList expectedClues {QString(), QString(), u"Milk giver"_s, QString()};
        // The stored lists hold the across words first, then the down words. Row 2 across is
        // therefore index 1, and row 2 down is index 3, after the two across words and COW.
        expectedClues[table == Table::Across ? 1 : 3] = u"Its bark is worse"_s;
        QCOMPARE(stored.ClueWords, expectedWords);
        QCOMPARE(stored.ClueTexts, expectedClues);
        QVERIFY(!openEditor(view));
    }

    /* Enter in a clue being typed stores it and opens the editor on the next word, as the clue panel goes on: the
       across words, then the down words, then each other list's, then round again; the window stays open, and
       what the author types next is that word's clue */
    void enterStoresTheClueAndGoesOnToTheNextWord_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("otherList"); // the puzzle has a list "Hidden" of two clues
        QTest::addColumn<int>("table"); // 0 across, 1 down, 2 the other list
        // Rows count from 1, as row 0 is the heading; in the small grid each direction has two
        // words, in rows 1 and 2.
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("nextTable");
        QTest::addColumn<int>("nextRow");
        const QStringList small {u"CAT.DOG"_s, u"O...O"_s, u"W...E"_s}; // smallGrid()
        QTest::newRow("across to the next across") << small << false << 0 << 1 << 0 << 2;
        QTest::newRow("the last across to the first down") << small << false << 0 << 2 << 1 << 1;
        QTest::newRow("down to the next down") << small << false << 1 << 1 << 1 << 2;
        QTest::newRow("the last down round to the first across") << small << false << 1 << 2 << 0 << 1;
        QTest::newRow("the last down to another list") << small << true << 1 << 2 << 2 << 1;
        QTest::newRow("another list's last round to the first across") << small << true << 2 << 2 << 0 << 1;
        // A grid of one row has no down words, so the empty down table must be passed over: after
        // DOG in row 2 comes CAT in row 1.
        QTest::newRow("no down words: the last across round to the first")
            << QStringList {u"CAT.DOG"_s} << false << 0 << 2 << 0 << 1;
    }

    void enterStoresTheClueAndGoesOnToTheNextWord()
    {
        QFETCH(QStringList, rows);
        QFETCH(bool, otherList);
        QFETCH(int, table);
        QFETCH(int, row);
        QFETCH(int, nextTable);
        QFETCH(int, nextRow);
        PuzzleDocument session;
        TfrmAddClues form(session);
        const ClueEditorControls ui(form);
        StoredClues stored;
        // Built here rather than by fillEditor, because the other list has to be in the puzzle
        // before it is loaded.
        Puzzle puzzle {LetterGrid::fromRows(rows)};
        GenerateClues(puzzle.grid, puzzle.across, puzzle.down, stored);
        if (otherList)
            puzzle.extraClues = {{u"Hidden"_s, {{u"1"_s, {}, QString()}, {u"2"_s, {}, QString()}}}};
        session.load(puzzle);
        form.showTables();
        const auto tableAt = [&](int index) {
            // The controls in ui were looked up before the puzzle was loaded, so the other list's
            // table is looked up afresh. Index 2 is valid only when otherList is set.
            return index == 0 ? ui.AcrossGrid : index == 1 ? ui.DownGrid : ClueEditorControls(form).ExtraGrids.at(0);
        };
        QTableView* view = tableAt(table);
        QTableView* next = tableAt(nextTable);
        const auto clueAt = [](QTableView* in, int at) {
            return in->model()->index(at, ClueTableModel::ClueColumn).data().toString();
        };

        form.show();
        // The focus checks below need an active window; being merely visible is not enough for
        // QApplication::focusWidget().
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QLineEdit* editor = nullptr;
        typeClue(view, row, Start::Typing, u"Its bark is worse"_s, editor);
        if (QTest::currentTestFailed())
            return;
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(form.isVisible());
        QCOMPARE(clueAt(view, row), u"Its bark is worse"_s);
        QLineEdit* nextEditor = openEditor(next);
        QVERIFY2(nextEditor, "no editor opened on the next word");
        // Both the row and the column count: the cell reached must be the clue cell of the next
        // word, ready for typing.
        QCOMPARE(next->currentIndex(), next->model()->index(nextRow, ClueTableModel::ClueColumn));
        QCOMPARE(QApplication::focusWidget(), nextEditor);
        QTest::keyClicks(nextEditor, u"Next one"_s);
        // This Enter stores the second clue and moves on once more, so an editor is open again on
        // the word after it.
        QTest::keyClick(nextEditor, Qt::Key_Return);
        QCOMPARE(clueAt(next, nextRow), u"Next one"_s);
        QCOMPARE(clueAt(view, row), u"Its bark is worse"_s);
        QVERIFY(form.isVisible());

        // with no clue being typed, Enter presses OK
        clickCell(next, next->model()->index(nextRow, ClueTableModel::NumberColumn));
        QVERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        QTest::keyClick(next, Qt::Key_Return);
        QVERIFY(!form.isVisible());
        // Accepted shows that Enter worked as OK; a dialog that is simply closed ends with
        // Rejected.
        QCOMPARE(form.result(), int(QDialog::Accepted));
    }

    void closingWithoutTypingStoresCarriedClues_data()
    {
        QTest::addColumn<Close>("close");
        QTest::newRow("OK button") << Close::OkButton;
        QTest::newRow("Enter") << Close::EnterKey;
        QTest::newRow("close box") << Close::CloseBox;
        QTest::newRow("Escape") << Close::Escape;
    }

    void closingWithoutTypingStoresCarriedClues()
    {
        QFETCH(Close, close);
        PuzzleDocument session;
        TfrmAddClues form(session);
        const ClueEditorControls ui(form);
        // The stored order differs from the grid's on purpose: clues are matched by word, and come
        // back in the order CAT, DOG, COW, DOE.
        StoredClues stored {{u"DOE"_s, u"CAT"_s, u"DOG"_s, u"COW"_s}, {u"Deer"_s, u"Pet"_s, u"Hound"_s, u"Moo"_s}};
        fillEditor(form, session, smallGrid(), stored);
        // No editor is open, so the keys go to the across table, where Enter closes the window
        // instead of going on to another word.
        QVERIFY(runEditor(form, [&] { closeEditor(form, close, ui.AcrossGrid); }));
        QVERIFY(commitClues(session.puzzle().across, session.puzzle().down, stored));
        QCOMPARE(stored.ClueTexts, (QStringList {u"Pet"_s, u"Hound"_s, u"Moo"_s, u"Deer"_s}));
    }

    void otherCellsRefuseTyping_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<Start>("start");
        QTest::newRow("number, typing") << 1 << 0 << Start::Typing;
        QTest::newRow("number, F2") << 1 << 0 << Start::F2;
        QTest::newRow("word, typing") << 2 << 1 << Start::Typing;
        QTest::newRow("word, F2") << 2 << 1 << Start::F2;
        QTest::newRow("word, double click") << 1 << 1 << Start::DoubleClick;
        // The small grid has two across words, in rows 1 and 2, so row 3 is the first row without
        // a word.
        QTest::newRow("definition after the last word, typing") << 3 << 2 << Start::Typing;
        QTest::newRow("definition after the last word, F2") << 3 << 2 << Start::F2;
        QTest::newRow("definition after the last word, double click") << 3 << 2 << Start::DoubleClick;
    }

    void otherCellsRefuseTyping()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(Start, start);
        PuzzleDocument session;
        TfrmAddClues form(session);
        const ClueEditorControls ui(form);
        StoredClues stored;
        fillEditor(form, session, smallGrid(), stored);
        // A copy taken before any key is sent, to show afterwards that the whole across table is
        // unchanged and not just the cell that was tried.
        const ClueTable before = session.puzzle().across;
        QTableView* view = ui.AcrossGrid;

        runEditor(form, [&] {
            const QModelIndex cell = view->model()->index(row, column);
            clickCell(view, cell);
            QCOMPARE(view->currentIndex(), cell);
            startEditing(view, start, u"X"_s);
            QVERIFY(!openEditor(view));
            // More keys after the first attempt, in case a later one opens an editor. They may
            // move the current cell, as openEditor looks wherever it is then.
            QTest::keyClicks(view, u"ZAP"_s);
            QVERIFY(!openEditor(view));
            QVERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget()));
            QTest::mouseClick(ui.btnOK, Qt::LeftButton);
        });
        QCOMPARE(session.puzzle().across, before);
        QCOMPARE(view->model()->index(3, 2).data().toString(), QString());
        QVERIFY(!commitClues(session.puzzle().across, session.puzzle().down, stored));
        QCOMPARE(stored.ClueTexts, QStringList(4, QString()));
    }

    void currentCellStaysBetweenShowings()
    {
        PuzzleDocument session;
        TfrmAddClues form(session);
        const ClueEditorControls ui(form);
        StoredClues stored;
        fillEditor(form, session, thirtyAcrossWords(), stored);
        runEditor(form, [&] {
            // The heading row is never the current cell.
            QTest::keyClick(ui.AcrossGrid, Qt::Key_Up);
            QCOMPARE(ui.AcrossGrid->currentIndex(), ui.AcrossGrid->model()->index(1, 0));
            // From row 1, 24 steps down reach row 25, and one step right goes from column 0 to
            // column 1: hence the cell (25, 1) expected below.
            for (int i = 0; i < 24; ++i)
                QTest::keyClick(ui.AcrossGrid, Qt::Key_Down);
            QTest::keyClick(ui.AcrossGrid, Qt::Key_Right);
            clickCell(ui.DownGrid, ui.DownGrid->model()->index(3, 2));
            form.close();
        });
        QCOMPARE(ui.AcrossGrid->currentIndex(), ui.AcrossGrid->model()->index(25, 1));

        // Loading a puzzle again and showing the tables must not put the current cell back to its
        // starting place.
        fillEditor(form, session, thirtyAcrossWords(), stored);
        QCOMPARE(ui.AcrossGrid->currentIndex(), ui.AcrossGrid->model()->index(25, 1));
        QCOMPARE(ui.DownGrid->currentIndex(), ui.DownGrid->model()->index(3, 2));

        // A table that shrinks keeps a current cell inside it.
        fillEditor(form, session, smallGrid(), stored);
        // Row 25 no longer exists, so the current cell moves up to row 19 and keeps its column.
        // That row has no word, as the small grid has only two across words; the down cell (3, 2)
        // still fits and stays.
        QCOMPARE(ui.AcrossGrid->currentIndex(), ui.AcrossGrid->model()->index(19, 1));
        QCOMPARE(ui.DownGrid->currentIndex(), ui.DownGrid->model()->index(3, 2));
    }

    void focusOrder()
    {
        PuzzleDocument session;
        TfrmAddClues form(session);
        const ClueEditorControls ui(form);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(QApplication::focusWidget(), ui.AcrossGrid);
        // In a QTableView Tab by default goes from cell to cell; here it must leave the table, so
        // that three presses go round both tables and the button.
        QTest::keyClick(ui.AcrossGrid, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ui.DownGrid);
        QTest::keyClick(ui.DownGrid, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ui.btnOK);
        QTest::keyClick(ui.btnOK, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ui.AcrossGrid);
    }

    void tabStoresTheClueAndMovesOn()
    {
        PuzzleDocument session;
        TfrmAddClues form(session);
        const ClueEditorControls ui(form);
        StoredClues stored;
        fillEditor(form, session, smallGrid(), stored);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QLineEdit* editor = nullptr;
        typeClue(ui.AcrossGrid, 1, Start::Typing, u"Purring pet"_s, editor);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(QApplication::focusWidget(), editor);
        // Tab in an item view's editor would by default go on to edit another cell. Here it stores
        // the clue, closes the editor and moves to the next table.
        QTest::keyClick(editor, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ui.DownGrid);
        QVERIFY(!openEditor(ui.AcrossGrid));
        // The clue is in the document as soon as the focus leaves the cell, with the window still
        // open and without commitClues. Table row 1 is element 0.
        QCOMPARE(session.puzzle().across[0].clue, u"Purring pet"_s);

        typeClue(ui.DownGrid, 1, Start::F2, u"Moo"_s, editor);
        if (QTest::currentTestFailed())
            return;
        // Qt reports Shift+Tab as Key_Backtab, so both the key and the modifier are given.
        QTest::keyClick(editor, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), ui.AcrossGrid);
        QCOMPARE(session.puzzle().down[0].clue, u"Moo"_s);
        QVERIFY(form.isVisible());
    }

    void wordsAfterTheNineteenth()
    {
        PuzzleDocument session;
        TfrmAddClues form(session);
        const ClueEditorControls ui(form);
        StoredClues stored;
        fillEditor(form, session, thirtyAcrossWords(), stored);
        // Thirty words and the heading row.
        QCOMPARE(ui.AcrossGrid->model()->rowCount(), 31);
        QCOMPARE(ui.AcrossGrid->model()->index(30, 1).data().toString(), u"JM"_s);
        const bool closed = runEditor(form, [&] {
            QLineEdit* editor = nullptr;
            typeClue(ui.AcrossGrid, 30, Start::F2, u"Thirtieth"_s, editor);
            if (!QTest::currentTestFailed())
                QTest::mouseClick(ui.btnOK, Qt::LeftButton);
        });
        QVERIFY(closed);
        QCOMPARE(session.puzzle().across.size(), std::size_t(30));
        QCOMPARE(session.puzzle().across[29].clue, u"Thirtieth"_s);
        // The result is not checked: the other words have no clue, and only the thirtieth entry
        // matters here.
        commitClues(session.puzzle().across, session.puzzle().down, stored);
        QCOMPARE(stored.ClueWords[29], u"JM"_s);
        QCOMPARE(stored.ClueTexts[29], u"Thirtieth"_s);
    }

    /* a 21 x 21 lists its 122 words, each in its row with its number; the last one takes a clue typed there */
    void everyWordOfALargeGrid()
    {
        PuzzleDocument session;
        TfrmAddClues form(session);
        const ClueEditorControls ui(form);
        StoredClues stored;
        const LetterGrid grid = LetterGrid::fromPicture(filled(blocks21()));
        fillEditor(form, session, grid, stored);
        std::vector<Slot> across;
        std::vector<Slot> down;
        // wordSlots lists both directions together. Splitting the list keeps each direction's
        // order, which the row-by-row comparison below relies on.
        for (const Slot& slot : wordSlots(grid))
            (slot.direction == Direction::Across ? across : down).push_back(slot);
        QCOMPARE(across.size() + down.size(), std::size_t(122));
        for (const auto& [view, slots] : {std::pair {ui.AcrossGrid, &across}, std::pair {ui.DownGrid, &down}}) {
            const QAbstractItemModel* model = view->model();
            // One row for each word and one for the heading, with no empty rows after the last
            // word.
            QCOMPARE(model->rowCount(), int(slots->size()) + 1);
            for (std::size_t i = 0; i < slots->size(); ++i) {
                const Slot& slot = (*slots)[i];
                const int row = int(i) + 1;
                QCOMPARE(model->index(row, 0).data().toString(), QString::number(slot.number));
                QCOMPARE(model->index(row, 1).data().toString(), wordText(grid, slot.col, slot.row, slot.direction));
            }
        }
        // With the heading in row 0, the number of down words is also the row of the last one.
        const int last = int(down.size());
        const bool closed = runEditor(form, [&] {
            QLineEdit* editor = nullptr;
            typeClue(ui.DownGrid, last, Start::Typing, u"The last word"_s, editor);
            if (!QTest::currentTestFailed())
                QTest::mouseClick(ui.btnOK, Qt::LeftButton);
        });
        QVERIFY(closed);
        QCOMPARE(session.puzzle().down.back().number, QString::number(down.back().number));
        QCOMPARE(session.puzzle().down.back().clue, u"The last word"_s);
    }
};

// The class is declared in this source file, so its moc output is included right after; without it
// the Q_OBJECT members would have no definitions to link to.
QTEST_MAIN(TestAddClues)
#include "test_addclues.moc"
