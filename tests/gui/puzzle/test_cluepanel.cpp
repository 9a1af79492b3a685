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
    fixture.window().actNew->trigger();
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
        QTest::keyClicks(fixture.window().CWGrid, letters);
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
void typeClue(CluePanel& panel, const QString& clue)
{
    panel.edtClue->setFocus();
    panel.edtClue->selectAll();
    QTest::keyClicks(panel.edtClue, clue);
    QTest::keyClick(panel.edtClue, Qt::Key_Return);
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
        m_panel = m_fixture->window().pnlClues;
        QVERIFY(m_panel);
    }
    void cleanup() { m_fixture.reset(); }

    /* hidden at first for a free-form puzzle, with the window as designed; View > Clues shows it beside the same
       client area; a blocked puzzle shows it until the author hides it */
    void shownByKindAndByTheViewMenu()
    {
        TfrmCrossword& window = m_fixture->window();
        QVERIFY(!m_panel->isShown());
        QVERIFY(!m_panel->dckClues->isVisible());
        QVERIFY(!m_panel->dckCurrentClue->isVisible());
        QCOMPARE(window.clientArea->size(), QSize(555, 433));
        QVERIFY(window.mnuView->actions().contains(m_panel->actClues));
        QCOMPARE(m_panel->actClues->text(), u"&Clues"_s);
        QVERIFY(m_panel->actClues->isCheckable());

        m_panel->actClues->trigger();
        QVERIFY(m_panel->dckClues->isVisible());
        QVERIFY(m_panel->dckCurrentClue->isVisible());
        QTRY_COMPARE(window.clientArea->size(), QSize(555, 433));
        QCOMPARE(window.CWGrid->geometry(), QRect(17, 60, 264, 265));
        QCOMPARE(window.btnQuit->geometry(), QRect(415, 343, 128, 37));
        // the clue box above the client area, the lists on its right
        QVERIFY(m_panel->dckCurrentClue->geometry().bottom() < window.clientArea->geometry().top());
        QVERIFY(m_panel->dckClues->geometry().left() > window.clientArea->geometry().right());
        m_panel->actClues->trigger();
        QVERIFY(!m_panel->dckClues->isVisible());

        m_fixture->dialogs.newPuzzles = {GridShape {15, 15, GridKind::Blocked, Symmetry::Rotational}};
        window.actNew->trigger();
        QVERIFY(m_panel->isShown());
        QVERIFY(m_panel->dckClues->isVisible());
        m_panel->actClues->trigger(); // hidden for blocked puzzles from now on
        m_fixture->dialogs.newPuzzles = {GridShape(), GridShape {15, 15, GridKind::Blocked, Symmetry::Rotational}};
        window.actNew->trigger();
        QVERIFY(!m_panel->isShown());
        window.actNew->trigger();
        QVERIFY(!m_panel->isShown());
        QVERIFY(!m_panel->dckClues->isVisible());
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
            m_panel->actClues->trigger();
        PuzzleDocument& document = m_fixture->document();
        m_fixture->window().CWGrid->setCurrentCell(0, 1);
        QCOMPARE(m_panel->lblCurrentWord->text(), u"1 Across"_s);

        typeClue(*m_panel, u"Pet that purrs"_s);
        QCOMPARE(cluesOf(document, Direction::Across), (QStringList {u"Pet that purrs"_s, QString()}));
        QCOMPARE(document.undoText(), u"Clue"_s);
        QCOMPARE(m_panel->lblCurrentWord->text(), u"3 Across"_s);
        QCOMPARE(m_panel->edtClue->text(), QString());
        typeClue(*m_panel, u"Damp"_s);
        QCOMPARE(m_panel->lblCurrentWord->text(), u"1 Down"_s);
        typeClue(*m_panel, u"Milk giver"_s);
        QCOMPARE(m_panel->lblCurrentWord->text(), u"2 Down"_s);
        QTest::keyClick(m_panel->edtClue, Qt::Key_Return); // nothing typed: no step
        QCOMPARE(m_panel->lblCurrentWord->text(), u"1 Across"_s);
        QCOMPARE(m_panel->edtClue->text(), u"Pet that purrs"_s);
        QCOMPARE(cluesOf(document, Direction::Down), (QStringList {u"Milk giver"_s, QString()}));

        // each clue is a step of its own; Escape puts back what is stored and returns to the grid
        QTest::keyClicks(m_panel->edtClue, u"!!"_s);
        QTest::keyClick(m_panel->edtClue, Qt::Key_Escape);
        QCOMPARE(m_panel->edtClue->text(), u"Pet that purrs"_s);
        QCOMPARE(QApplication::focusWidget(), m_fixture->window().CWGrid);
        QTest::keyClick(m_fixture->window().CWGrid, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(cluesOf(document, Direction::Down), (QStringList {QString(), QString()}));
        QCOMPARE(cluesOf(document, Direction::Across), (QStringList {u"Pet that purrs"_s, u"Damp"_s}));
        QCOMPARE(document.undoText(), u"Clue"_s);
    }

    /* a clue typed and left by a click elsewhere is stored too */
    void leavingTheBoxStores()
    {
        typeCat(*m_fixture, GridKind::Blocked);
        m_fixture->window().CWGrid->setCurrentCell(2, 0);
        m_panel->edtClue->setFocus();
        QTest::keyClicks(m_panel->edtClue, u"Damp"_s);
        QTest::mouseClick(
            m_fixture->window().CWGrid, Qt::LeftButton, {}, m_fixture->window().CWGrid->cellRect(0, 0).center());
        QCOMPARE(cluesOf(m_fixture->document(), Direction::Across), (QStringList {QString(), u"Damp"_s}));
        QCOMPARE(m_panel->lblCurrentWord->text(), u"1 Across"_s);

        // in a blocked grid Enter goes from the grid to the clue box
        QTest::keyClick(m_fixture->window().CWGrid, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), m_panel->edtClue);
    }

    /* a clue typed but not entered yet counts for the window's shortcuts and when the window closes */
    void shortcutsAndClosingStoreTheClue()
    {
        typeCat(*m_fixture, GridKind::Blocked);
        TfrmCrossword& window = m_fixture->window();
        window.CWGrid->setCurrentCell(0, 0);
        const QString path = m_fixture->filePath(u"cat.ipuz"_s);
        m_fixture->dialogs.saveNames = {path};
        m_panel->edtClue->setFocus();
        QTest::keyClicks(m_panel->edtClue, u"Pet"_s);
        QTest::keyClick(m_panel->edtClue, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(openPuzzleFile(path).puzzle.across.at(0).clue, u"Pet"_s);
        QVERIFY(!window.isWindowModified());

        // the box's own keys store nothing
        QTest::keyClicks(m_panel->edtClue, u"s"_s);
        QTest::keyClick(m_panel->edtClue, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(m_panel->edtClue->selectedText(), u"Pets"_s);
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
            m_panel->actClues->trigger();
        TfrmAddClues& editor = m_fixture->editor();
        m_fixture->window().CWGrid->setCurrentCell(0, 0);
        typeClue(*m_panel, u"Pet"_s);

        QString shown;
        testing::whenModal([&](QWidget*) {
            QTableView* table = editor.AcrossGrid;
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
        QTest::mouseClick(m_fixture->window().btnAddClues, Qt::LeftButton);
        QCOMPARE(shown, u"Pet"_s);
        m_fixture->window().CWGrid->setCurrentCell(0, 0);
        QCOMPARE(m_panel->edtClue->text(), u"Purring <i>pet</i>"_s);
        QCOMPARE(m_panel->lstAcross->model()->index(0, 0).data().toString(), u"1 Purring pet"_s);

        m_fixture->window().actUndo->trigger();
        QCOMPARE(m_panel->edtClue->text(), u"Pet"_s);
        QCOMPARE(m_panel->lstAcross->model()->index(0, 0).data().toString(), u"1 Pet"_s);
        m_fixture->window().actUndo->trigger();
        QCOMPARE(m_panel->edtClue->text(), QString());
        QCOMPARE(m_panel->lstAcross->model()->index(0, 0).data().toString(), u"1 CAT"_s);
        m_fixture->window().actRedo->trigger();
        m_fixture->window().actRedo->trigger();
        QCOMPARE(m_panel->edtClue->text(), u"Purring <i>pet</i>"_s);
    }

    /* the lists: the grid's words with their clues, the current one highlighted, mark-up drawn as it will look */
    void listsFollowTheGridAndTheCursor()
    {
        typeCat(*m_fixture, GridKind::Blocked);
        auto* across = qobject_cast<ClueListModel*>(m_panel->lstAcross->model());
        auto* down = qobject_cast<ClueListModel*>(m_panel->lstDown->model());
        QVERIFY(across && down);
        QAbstractItemModelTester acrossTester(across, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester downTester(down, QAbstractItemModelTester::FailureReportingMode::QtTest);
        m_fixture->window().CWGrid->setCurrentCell(1, 2);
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
        m_fixture->window().actUndo->trigger();
        QCOMPARE(down->rowCount(), 2);
        QCOMPARE(across->rowCount(), 2);
        QCOMPARE(across->index(0).data(ClueListModel::WordRole).toString(), u"CAR"_s);

        // mark-up is drawn, not shown: a tag takes no room, italics change the letters
        m_fixture->document().storeClue(Direction::Across, 0, u"Hamlet"_s);
        const QImage plain = firstRow(m_panel->lstAcross);
        m_fixture->document().storeClue(Direction::Across, 0, u"<span>Hamlet</span>"_s);
        QCOMPARE(firstRow(m_panel->lstAcross), plain);
        m_fixture->document().storeClue(Direction::Across, 0, u"<i>Hamlet</i>"_s);
        QVERIFY(firstRow(m_panel->lstAcross) != plain);
        QCOMPARE(across->index(0).data().toString(), u"1 Hamlet"_s);
        QCOMPARE(across->index(0).data(ClueListModel::NumberRole).toString(), u"1"_s);
        QCOMPARE(across->index(0).data(ClueListModel::BodyRole).toString(), u"<i>Hamlet</i>"_s);
    }

    /* a click on a clue goes to its word, in its direction, and the grid takes the keys */
    void clickGoesToTheWord()
    {
        typeCat(*m_fixture, GridKind::FreeForm);
        m_panel->actClues->trigger();
        m_fixture->window().CWGrid->setCurrentCell(0, 0);
        QListView* list = m_panel->lstDown;
        list->doItemsLayout();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).center());
        const GridCursor tot {2, 0, Direction::Down};
        QCOMPARE(m_fixture->document().cursor(), tot);
        QCOMPARE(m_panel->lblCurrentWord->text(), u"2 Down"_s);
        QCOMPARE(QApplication::focusWidget(), m_fixture->window().CWGrid);
    }

private:
    std::unique_ptr<testing::MainWindowFixture> m_fixture;
    CluePanel* m_panel = nullptr;
};

QTEST_MAIN(TestCluePanel)
#include "test_cluepanel.moc"
