#include "core/formats/PuzzleFormats.h"
#include "gui/Look.h"
#include "gui/puzzle/ClueListModel.h"
#include "gui/puzzle/ClueListView.h"
#include "gui/puzzle/CluePanel.h"
#include "support/MainWindow.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QDockWidget>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace velmora;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(velmora::GridKind)

namespace {
/* a new puzzle of kind, 5 x 5, with CAT and WET across, COW and TOT down typed into its top left corner (around a
   block in a blocked grid, whose other cells are blocks) */
void typeCat(testing::MainWindowFixture& fixture, GridKind kind)
{
    fixture.dialogs.newPuzzles = {GridShape {5, 5, kind, Symmetry::None}};
    fixture.ui().actNew->trigger();
    if (kind == GridKind::Blocked) {
        fixture.document().toggleBlock(1, 1);
        for (int col : {3, 4}) {
            for (int row = 0; row < 5; ++row)
                fixture.document().toggleBlock(col, row);
        }
        for (int col : {0, 1, 2}) {
            for (int row : {3, 4})
                fixture.document().toggleBlock(col, row);
        }
    }
    if (kind == GridKind::FreeForm) {
        fixture.typeAt(0, 0, u"cat"_s);
        fixture.typeAt(0, 1, u"ow"_s, Qt::Key_Down);
        fixture.typeAt(2, 1, u"ot"_s, Qt::Key_Down);
        fixture.typeAt(1, 2, u"et"_s);
        return;
    }
    // a blocked grid moves on along the word by itself
    const std::pair<GridCursor, QString> words[] = {{{0, 0, Direction::Across}, u"cat"_s},
        {{0, 1, Direction::Down}, u"ow"_s}, {{2, 1, Direction::Down}, u"ot"_s}, {{1, 2, Direction::Across}, u"et"_s}};
    for (const auto& [start, letters] : words) {
        fixture.document().setCursor(start);
        QTest::keyClicks(fixture.ui().CWGrid, letters);
    }
    QCOMPARE(fixture.document().grid().picture().mid(0, 3), (QStringList {u"CAT##"_s, u"O#O##"_s, u"WET##"_s}));
}

/* the clues of the direction as the puzzle's files will hold them */
QStringList cluesOf(PuzzleDocument& document, Direction direction)
{
    QStringList clues;
    const Puzzle puzzle = document.filePuzzle();
    for (const ClueRow& row : direction == Direction::Across ? puzzle.across : puzzle.down)
        clues.append(row.clue);
    return clues;
}

/* types clue into the panel's clue box and presses Enter */
void typeClue(const testing::MainWindowControls& ui, const QString& clue)
{
    ui.edtClue->setFocus();
    ui.edtClue->selectAll();
    QTest::keyClicks(ui.edtClue, clue);
    QTest::keyClick(ui.edtClue, Qt::Key_Return);
}

/* a picture of the first row of the list */
QImage firstRow(QListView* list)
{
    list->doItemsLayout();
    return list->viewport()->grab(list->visualRect(list->model()->index(0, 0))).toImage();
}
} // namespace

/* The clues beside the grid: the current clue typed in place, the lists, and the clue editor on the same clues. */
class TestCluePanel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<testing::MainWindowFixture>();
        m_panel = ui().pnlClues;
        QVERIFY(m_panel);
    }
    void cleanup() { m_fixture.reset(); }

    /* hidden at first for a free-form puzzle, with the window as designed; View > Clues shows it beside the same
       client area; a blocked puzzle shows it until the author hides it */
    void shownByKindAndByTheViewMenu()
    {
        QVERIFY(!m_panel->isShown());
        QVERIFY(!ui().dckClues->isVisible());
        QVERIFY(!ui().dckCurrentClue->isVisible());
        QCOMPARE(ui().clientArea->size(), QSize(555, 433));
        QVERIFY(ui().mnuView->actions().contains(ui().actClues));
        QCOMPARE(ui().actClues->text(), u"&Clues"_s);
        QVERIFY(ui().actClues->isCheckable());

        ui().actClues->trigger();
        QVERIFY(ui().dckClues->isVisible());
        QVERIFY(ui().dckCurrentClue->isVisible());
        QTRY_COMPARE(ui().clientArea->size(), QSize(555, 433));
        QCOMPARE(ui().CWGrid->geometry(), QRect(17, 60, 264, 265));
        QCOMPARE(ui().btnQuit->geometry(), QRect(415, 343, 128, 37));
        // the clue box above the client area, the lists on its right
        QVERIFY(ui().dckCurrentClue->geometry().bottom() < ui().clientArea->geometry().top());
        QVERIFY(ui().dckClues->geometry().left() > ui().clientArea->geometry().right());
        ui().actClues->trigger();
        QVERIFY(!ui().dckClues->isVisible());

        m_fixture->dialogs.newPuzzles = {GridShape {15, 15, GridKind::Blocked, Symmetry::Rotational}};
        ui().actNew->trigger();
        QVERIFY(m_panel->isShown());
        QVERIFY(ui().dckClues->isVisible());
        ui().actClues->trigger(); // hidden for blocked puzzles from now on
        m_fixture->dialogs.newPuzzles = {GridShape(), GridShape {15, 15, GridKind::Blocked, Symmetry::Rotational}};
        ui().actNew->trigger();
        QVERIFY(!m_panel->isShown());
        ui().actNew->trigger();
        QVERIFY(!m_panel->isShown());
        QVERIFY(!ui().dckClues->isVisible());
    }

    void enterStoresAndGoesOn_data()
    {
        QTest::addColumn<GridKind>("kind");
        QTest::newRow("free-form") << GridKind::FreeForm;
        QTest::newRow("blocked") << GridKind::Blocked;
    }

    /* the current word's clue typed in place: Enter stores it as one step and goes to the next word, across words
       first, then down words, then round again */
    void enterStoresAndGoesOn()
    {
        QFETCH(GridKind, kind);
        typeCat(*m_fixture, kind);
        if (!m_panel->isShown())
            ui().actClues->trigger();
        PuzzleDocument& document = m_fixture->document();
        ui().CWGrid->setCurrentCell(0, 1);
        QCOMPARE(ui().lblCurrentWord->text(), u"1 Across"_s);

        typeClue(m_fixture->ui(), u"Pet that purrs"_s);
        QCOMPARE(cluesOf(document, Direction::Across), (QStringList {u"Pet that purrs"_s, QString()}));
        QCOMPARE(document.undoText(), u"Clue"_s);
        QCOMPARE(ui().lblCurrentWord->text(), u"3 Across"_s);
        QCOMPARE(ui().edtClue->text(), QString());
        typeClue(m_fixture->ui(), u"Damp"_s);
        QCOMPARE(ui().lblCurrentWord->text(), u"1 Down"_s);
        typeClue(m_fixture->ui(), u"Milk giver"_s);
        QCOMPARE(ui().lblCurrentWord->text(), u"2 Down"_s);
        QTest::keyClick(ui().edtClue, Qt::Key_Return); // nothing typed: no step
        QCOMPARE(ui().lblCurrentWord->text(), u"1 Across"_s);
        QCOMPARE(ui().edtClue->text(), u"Pet that purrs"_s);
        QCOMPARE(cluesOf(document, Direction::Down), (QStringList {u"Milk giver"_s, QString()}));

        // each clue is a step of its own; Escape puts back what is stored and returns to the grid
        QTest::keyClicks(ui().edtClue, u"!!"_s);
        QTest::keyClick(ui().edtClue, Qt::Key_Escape);
        QCOMPARE(ui().edtClue->text(), u"Pet that purrs"_s);
        QCOMPARE(QApplication::focusWidget(), ui().CWGrid);
        QTest::keyClick(ui().CWGrid, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(cluesOf(document, Direction::Down), (QStringList {QString(), QString()}));
        QCOMPARE(cluesOf(document, Direction::Across), (QStringList {u"Pet that purrs"_s, u"Damp"_s}));
        QCOMPARE(document.undoText(), u"Clue"_s);
    }

    /* a clue typed and left by a click elsewhere is stored too */
    void leavingTheBoxStores()
    {
        typeCat(*m_fixture, GridKind::Blocked);
        ui().CWGrid->setCurrentCell(2, 0);
        ui().edtClue->setFocus();
        QTest::keyClicks(ui().edtClue, u"Damp"_s);
        QTest::mouseClick(ui().CWGrid, Qt::LeftButton, {}, ui().CWGrid->cellRect(0, 0).center());
        QCOMPARE(cluesOf(m_fixture->document(), Direction::Across), (QStringList {QString(), u"Damp"_s}));
        QCOMPARE(ui().lblCurrentWord->text(), u"1 Across"_s);

        // in a blocked grid Enter goes from the grid to the clue box
        QTest::keyClick(ui().CWGrid, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), ui().edtClue);
    }

    /* a long clue shows its start in the box while the author is in the grid, and the whole of it once they click
       into the box, where what they type goes on from its end and is stored whole */
    void longClueWholeInTheBox()
    {
        typeCat(*m_fixture, GridKind::Blocked);
        QString clue;
        while (clue.size() < 4000)
            clue += u"A long clue of <i>many</i> words, "_s;
        ui().CWGrid->setCurrentCell(0, 0);
        typeClue(m_fixture->ui(), clue);
        ui().CWGrid->setFocus();
        ui().CWGrid->setCurrentCell(0, 0);
        QCOMPARE(ui().lblCurrentWord->text(), u"1 Across"_s);
        QVERIFY(ui().edtClue->text().size() < clue.size());
        QVERIFY(clue.startsWith(ui().edtClue->text()));
        QCOMPARE(ui().edtClue->cursorPosition(), 0);

        QTest::mouseClick(ui().edtClue, Qt::LeftButton, {}, ui().edtClue->rect().center());
        QCOMPARE(QApplication::focusWidget(), ui().edtClue);
        QCOMPARE(ui().edtClue->text(), clue);
        QTest::keyClick(ui().edtClue, Qt::Key_End);
        QTest::keyClicks(ui().edtClue, u"end"_s);
        QTest::keyClick(ui().edtClue, Qt::Key_Return);
        QCOMPARE(cluesOf(m_fixture->document(), Direction::Across).value(0), clue + u"end"_s);
        // the box entered and left untouched stores nothing: no step, the clue whole
        ui().CWGrid->setFocus();
        ui().CWGrid->setCurrentCell(0, 0);
        ui().actUndo->trigger();
        QCOMPARE(cluesOf(m_fixture->document(), Direction::Across).value(0), clue);
        ui().edtClue->setFocus();
        ui().CWGrid->setFocus();
        QVERIFY(m_fixture->document().canRedo());
        QCOMPARE(cluesOf(m_fixture->document(), Direction::Across).value(0), clue);
    }

    /* a clue typed but not entered yet counts for the window's shortcuts and when the window closes */
    void shortcutsAndClosingStoreTheClue()
    {
        typeCat(*m_fixture, GridKind::Blocked);
        TfrmCrossword& window = m_fixture->window();
        ui().CWGrid->setCurrentCell(0, 0);
        const QString path = m_fixture->filePath(u"cat.ipuz"_s);
        m_fixture->dialogs.saveNames = {path};
        ui().edtClue->setFocus();
        QTest::keyClicks(ui().edtClue, u"Pet"_s);
        QTest::keyClick(ui().edtClue, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(openPuzzleFile(path).puzzle.across.at(0).clue, u"Pet"_s);
        QVERIFY(!window.isWindowModified());

        // the box's own keys store nothing
        QTest::keyClicks(ui().edtClue, u"s"_s);
        QTest::keyClick(ui().edtClue, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(ui().edtClue->selectedText(), u"Pets"_s);
        QVERIFY(!window.isWindowModified());
        QVERIFY(!window.close()); // the save question, answered Cancel
        QCOMPARE(m_fixture->dialogs.askedTexts(), QStringList {u"Save changes to cat.ipuz?"_s});
        QCOMPARE(cluesOf(m_fixture->document(), Direction::Across).first(), u"Pets"_s);
    }

    void panelAndEditorShareTheClues_data()
    {
        QTest::addColumn<GridKind>("kind");
        QTest::newRow("free-form") << GridKind::FreeForm;
        QTest::newRow("blocked") << GridKind::Blocked;
    }

    /* a clue stored in the panel is in the clue editor, one typed in the editor is in the panel; undo takes back
       the editor's visit, then the panel's clue */
    void panelAndEditorShareTheClues()
    {
        QFETCH(GridKind, kind);
        typeCat(*m_fixture, kind);
        if (!m_panel->isShown())
            ui().actClues->trigger();
        ui().CWGrid->setCurrentCell(0, 0);
        typeClue(m_fixture->ui(), u"Pet"_s);

        QString shown;
        testing::whenModal([&](QWidget*) {
            QTableView* table = m_fixture->editorControls().AcrossGrid;
            shown = table->model()->index(1, 2).data().toString();
            table->setFocus();
            table->setCurrentIndex(table->model()->index(1, 2));
            QTest::keyClick(table, Qt::Key_F2);
            auto* cell = qobject_cast<QLineEdit*>(table->indexWidget(table->currentIndex()));
            QVERIFY(cell);
            cell->selectAll();
            QTest::keyClicks(cell, u"Purring <i>pet</i>"_s);
            QTest::keyClick(cell, Qt::Key_Return);
        });
        QTest::mouseClick(ui().btnAddClues, Qt::LeftButton);
        QCOMPARE(shown, u"Pet"_s);
        ui().CWGrid->setCurrentCell(0, 0);
        QCOMPARE(ui().edtClue->text(), u"Purring <i>pet</i>"_s);
        QCOMPARE(ui().lstAcross->model()->index(0, 0).data().toString(), u"1 Purring pet"_s);

        ui().actUndo->trigger();
        QCOMPARE(ui().edtClue->text(), u"Pet"_s);
        QCOMPARE(ui().lstAcross->model()->index(0, 0).data().toString(), u"1 Pet"_s);
        ui().actUndo->trigger();
        QCOMPARE(ui().edtClue->text(), QString());
        QCOMPARE(ui().lstAcross->model()->index(0, 0).data().toString(), u"1 CAT"_s);
        ui().actRedo->trigger();
        ui().actRedo->trigger();
        QCOMPARE(ui().edtClue->text(), u"Purring <i>pet</i>"_s);
    }

    /* the lists: the grid's words with their clues, the current one highlighted, mark-up drawn as it will look */
    void listsFollowTheGridAndTheCursor()
    {
        typeCat(*m_fixture, GridKind::Blocked);
        auto* across = qobject_cast<ClueListModel*>(ui().lstAcross->model());
        auto* down = qobject_cast<ClueListModel*>(ui().lstDown->model());
        QVERIFY(across && down);
        QAbstractItemModelTester acrossTester(across, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester downTester(down, QAbstractItemModelTester::FailureReportingMode::QtTest);
        ui().CWGrid->setCurrentCell(1, 2);
        QCOMPARE(down->currentRow(), 1);
        QCOMPARE(across->currentRow(), -1);
        QCOMPARE(down->index(1).data(Qt::BackgroundRole).value<QBrush>().color(), look::CurrentWord);
        QVERIFY(!down->index(0).data(Qt::BackgroundRole).isValid());
        QCOMPARE(down->index(1).data().toString(), u"2 TOT"_s);

        // a letter changes: the list reads the new word, and the clue stays with it
        m_fixture->document().storeClue(Direction::Down, 1, u"Small child"_s);
        m_fixture->typeAt(2, 0, u"r"_s);
        QCOMPARE(down->index(1).data(ClueListModel::WordRole).toString(), u"ROT"_s);
        QCOMPARE(down->index(1).data().toString(), u"2 Small child"_s);
        // a block takes two words away and numbers the rest anew
        m_fixture->document().toggleBlock(0, 0);
        QCOMPARE(across->rowCount(), 2);
        QCOMPARE(down->rowCount(), 2);
        ui().actUndo->trigger();
        QCOMPARE(down->rowCount(), 2);
        QCOMPARE(across->rowCount(), 2);
        QCOMPARE(across->index(0).data(ClueListModel::WordRole).toString(), u"CAR"_s);

        // mark-up is drawn, not shown: a tag takes no room, italics change the letters
        m_fixture->document().storeClue(Direction::Across, 0, u"Hamlet"_s);
        const QImage plain = firstRow(ui().lstAcross);
        m_fixture->document().storeClue(Direction::Across, 0, u"<span>Hamlet</span>"_s);
        QCOMPARE(firstRow(ui().lstAcross), plain);
        m_fixture->document().storeClue(Direction::Across, 0, u"<i>Hamlet</i>"_s);
        QVERIFY(firstRow(ui().lstAcross) != plain);
        QCOMPARE(across->index(0).data().toString(), u"1 Hamlet"_s);
        QCOMPARE(across->index(0).data(ClueListModel::NumberRole).toString(), u"1"_s);
        QCOMPARE(across->index(0).data(ClueListModel::BodyRole).toString(), u"<i>Hamlet</i>"_s);
    }

    /* a click on a clue goes to its word, in its direction, and the grid takes the keys */
    void clickGoesToTheWord()
    {
        typeCat(*m_fixture, GridKind::FreeForm);
        ui().actClues->trigger();
        ui().CWGrid->setCurrentCell(0, 0);
        QListView* list = ui().lstDown;
        list->doItemsLayout();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).center());
        const GridCursor tot {2, 0, Direction::Down};
        QCOMPARE(m_fixture->document().cursor(), tot);
        QCOMPARE(ui().lblCurrentWord->text(), u"2 Down"_s);
        QCOMPARE(QApplication::focusWidget(), ui().CWGrid);
    }

private:
    /* the main window's controls */
    const testing::MainWindowControls& ui() const { return m_fixture->ui(); }

    std::unique_ptr<testing::MainWindowFixture> m_fixture;
    CluePanel* m_panel = nullptr;
};

QTEST_MAIN(TestCluePanel)
#include "test_cluepanel.moc"
