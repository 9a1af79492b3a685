#include "gui/Look.h"
#include "gui/puzzle/ClueListModel.h"
#include "support/GridKeys.h"
#include "support/MainWindow.h"
#include "support/Pixels.h"

#include <QImage>
#include <QLabel>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

using namespace velmora;

namespace {

/* a 3 x 3 blocked grid without blocks whose squares show numbers of their own: 7 and 8 along the top, 9 in the
   middle, 10 at the lower left (the standard numbers would be 1, 2, 3 along the top, 4 and 5 down the left) */
Puzzle ownNumbered()
{
    Puzzle puzzle;
    puzzle.grid = LetterGrid(3, 3, GridKind::Blocked);
    puzzle.symmetry = Symmetry::Rotational;
    puzzle.numbers.set(0, 0, u"7"_s);
    puzzle.numbers.set(2, 0, u"8"_s);
    puzzle.numbers.set(1, 1, u"9"_s);
    puzzle.numbers.set(0, 2, u"10"_s);
    return puzzle;
}
} // namespace

/* Rebus squares, bars, the diagramless mark and a puzzle's own numbers in the main window, with the author's keys
   and clicks. */
class TestGridKinds : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<testing::MainWindowFixture>();
        m_grid = ui().CWGrid;
    }

    void cleanup() { m_fixture.reset(); }

    /* a click on the line between two squares toggles its bar and the partner under the symmetry; a click inside a
       square, on the outline or in a free-form grid places none */
    void barsWithTheMouse()
    {
        document().load(emptyPuzzle({5, 5, GridKind::Blocked, Symmetry::Rotational}));
        const QRect square = m_grid->cellRect(1, 0);
        const QPoint rightEdge(square.right(), square.center().y());
        QTest::mouseClick(m_grid, Qt::LeftButton, {}, rightEdge);
        QCOMPARE(
            m_grid->grid().picture(), (QStringList {u"..|..."_s, u"....."_s, u"....."_s, u"....."_s, u"...|.."_s}));
        QCOMPARE(testing::cursorText(document().cursor()), u"0,0,A"_s);
        QCOMPARE(ui().actUndo->text(), u"&Undo Bar"_s);

        // drawn thick and dark on the line, where the lines without a bar stay grey
        const QImage picture = m_grid->grab().toImage();
        QCOMPARE(picture.pixelColor(rightEdge), look::BlockCell);
        const QRect partner = m_grid->cellRect(2, 4);
        QCOMPARE(picture.pixelColor(partner.right(), partner.center().y()), look::BlockCell);
        QCOMPARE(picture.pixelColor(partner.left() + 1, partner.center().y()), look::GridLine);
        QCOMPARE(picture.pixelColor(rightEdge - QPoint(LetterGridWidget::LineWidth + 1, 0)), look::BlockCell);

        // below a square, two pixels off the line
        const QRect lower = m_grid->cellRect(3, 1);
        QTest::mouseClick(m_grid, Qt::LeftButton, {}, QPoint(lower.center().x(), lower.bottom() + 2));
        QCOMPARE(
            m_grid->grid().picture(), (QStringList {u"..|..."_s, u"....=."_s, u"..=..."_s, u"....."_s, u"...|.."_s}));

        // beside the outline: the square is chosen; the middle of a square: likewise
        const QRect corner = m_grid->cellRect(4, 2);
        QTest::mouseClick(
            m_grid, Qt::LeftButton, {}, QPoint(corner.right() - LetterGridWidget::LineWidth - 1, corner.center().y()));
        QCOMPARE(testing::cursorText(document().cursor()), u"4,2,A"_s);
        QTest::mouseClick(m_grid, Qt::LeftButton, {}, m_grid->cellRect(2, 2).center());
        QCOMPARE(testing::cursorText(document().cursor()), u"2,2,A"_s);
        QCOMPARE(m_grid->grid().barCount(), 4);

        // again: both go
        QTest::mouseClick(m_grid, Qt::LeftButton, {}, rightEdge);
        QCOMPARE(
            m_grid->grid().picture(), (QStringList {u"....."_s, u"....=."_s, u"..=..."_s, u"....."_s, u"....."_s}));

        document().load({LetterGrid(5, 5, GridKind::FreeForm)});
        QTest::mouseClick(m_grid, Qt::LeftButton, {}, rightEdge);
        QVERIFY(!m_grid->grid().hasBars());
        QCOMPARE(testing::cursorText(document().cursor()), u"2,0,A"_s);
    }

    /* Insert opens the entry on the current square: its letters make a rebus square, drawn smaller so that they fit;
       OK only for letters; Escape changes nothing; a click elsewhere keeps what was typed */
    void rebusEntry()
    {
        document().load(emptyPuzzle({5, 5, GridKind::Blocked, Symmetry::None}));
        m_grid->setFocus();
        QTest::keyClick(m_grid, Qt::Key_Insert);
        QVERIFY(ui().entSquare->isVisible());
        QCOMPARE(QApplication::focusWidget(), ui().edtSquare);
        QVERIFY(m_grid->cellRect(0, 0).intersects(ui().entSquare->geometry()));
        QTest::keyClicks(ui().edtSquare, u"heart"_s);
        QVERIFY(ui().btnSquareOK->isEnabled());
        QTest::keyClicks(ui().edtSquare, u"3"_s);
        QVERIFY(!ui().btnSquareOK->isEnabled());
        QTest::keyClick(ui().edtSquare, Qt::Key_Return);
        QVERIFY(ui().entSquare->isVisible());
        QTest::keyClick(ui().edtSquare, Qt::Key_Backspace);
        QTest::keyClick(ui().edtSquare, Qt::Key_Return);
        QVERIFY(!ui().entSquare->isVisible());
        QCOMPARE(m_grid->grid().cell(0, 0), u"HEART"_s);
        QCOMPARE(testing::cursorText(document().cursor()), u"1,0,A"_s);
        QCOMPARE(QApplication::focusWidget(), m_grid);
        QCOMPARE(ui().actUndo->text(), u"&Undo Rebus"_s);

        // Escape: nothing changes
        QTest::keyClick(m_grid, Qt::Key_Insert);
        QTest::keyClicks(ui().edtSquare, u"x"_s);
        QTest::keyClick(ui().edtSquare, Qt::Key_Escape);
        QVERIFY(!ui().entSquare->isVisible());
        QCOMPARE(m_grid->grid().cell(1, 0), QString());
        QCOMPARE(ui().actUndo->text(), u"&Undo Rebus"_s);

        // a click on another square: the letters go on the square they were typed for
        QTest::keyClick(m_grid, Qt::Key_Insert);
        QTest::keyClicks(ui().edtSquare, u" ab "_s);
        QTest::mouseClick(m_grid, Qt::LeftButton, {}, m_grid->cellRect(3, 3).center());
        QVERIFY(!ui().entSquare->isVisible());
        QCOMPARE(m_grid->grid().cell(1, 0), u"AB"_s);
        QCOMPARE(testing::cursorText(document().cursor()), u"3,3,A"_s);

        // the entry opens with the square's letters; OK with none empties it
        document().setCursor({0, 0, Direction::Across});
        QTest::keyClick(m_grid, Qt::Key_Insert);
        QCOMPARE(ui().edtSquare->text(), u"HEART"_s);
        QCOMPARE(ui().edtSquare->selectedText(), u"HEART"_s);
        QTest::keyClick(ui().edtSquare, Qt::Key_Delete);
        QTest::mouseClick(ui().btnSquareOK, Qt::LeftButton);
        QCOMPARE(m_grid->grid().cell(0, 0), QString());

        // drawn: a rebus square's letters smaller than a letter, inside their square (two squares without numbers)
        document().setCursor({1, 1, Direction::Across});
        ui().actRebus->trigger();
        QTest::keyClicks(ui().edtSquare, u"heart"_s);
        QTest::keyClick(ui().edtSquare, Qt::Key_Enter);
        QTest::keyClicks(m_grid, u"x"_s);
        document().setCursor({4, 4, Direction::Across});
        const QImage picture = m_grid->grab().toImage();
        const int line = LetterGridWidget::LineWidth;
        const QRect rebusField = m_grid->cellRect(1, 1).adjusted(line, line, -line, -line);
        const QRect rebus = testing::inkOf(picture, rebusField);
        const QRect letter = testing::inkOf(picture, m_grid->cellRect(2, 1).adjusted(line, line, -line, -line));
        QVERIFY(rebus.isValid() && letter.isValid());
        QVERIFY(rebusField.contains(rebus));
        QVERIFY2(rebus.height() < letter.height(), qPrintable(u"%1 %2"_s.arg(rebus.height()).arg(letter.height())));
        QVERIFY2(rebus.width() > letter.width() * 2, qPrintable(u"%1 %2"_s.arg(rebus.width()).arg(letter.width())));
        QCOMPARE(m_grid->grid().picture()[1], u".[HEART]X.."_s);

        // Insert in a message is the message's
        ui().mmoIntro->setFocus();
        QTest::keyClick(ui().mmoIntro, Qt::Key_Insert);
        QVERIFY(!ui().entSquare->isVisible());
        m_grid->setFocus();

        // a free-form grid keeps one letter a square: no entry
        document().load({LetterGrid(5, 5, GridKind::FreeForm)});
        QVERIFY(!ui().actRebus->isEnabled());
        QTest::keyClick(m_grid, Qt::Key_Insert);
        QVERIFY(!ui().entSquare->isVisible());
        QCOMPARE(m_grid->grid(), LetterGrid(5, 5, GridKind::FreeForm));
    }

    /* a puzzle's own numbers are drawn; the first change that would renumber it asks, and each answer does what it
       says: Cancel nothing, Keep keeps the unchanged squares' numbers (and asks no more), Standard renumbers */
    void ownNumbersQuestion()
    {
        testing::ScriptedDialogs& dialogs = m_fixture->dialogs;
        document().load(ownNumbered());
        const QImage picture = m_grid->grab().toImage();
        const auto numberInk = [&](int col, int row) {
            const QRect field = m_grid->cellRect(col, row);
            return testing::inkOf(picture, QRect(field.topLeft() + QPoint(2, 2), field.size() / 3)).isValid();
        };
        QVERIFY(numberInk(1, 1)); // 9, where the standard numbering has none
        QVERIFY(!numberInk(1, 0)); // the standard 2: none of its own
        QCOMPARE(ui().lstAcross->model()->index(0, 0).data(ClueListModel::NumberRole).toString(), u"7"_s);
        QVERIFY(ui().actNumberStandard->isEnabled());

        // a letter renumbers nothing
        m_grid->setFocus();
        QTest::keyClicks(m_grid, u"a"_s);
        QCOMPARE(dialogs.asked.size(), 0);

        // a block: asked; Cancel changes nothing, the cursor stays
        document().setCursor({1, 1, Direction::Across});
        const PuzzleState before = document().state();
        dialogs.answers = {Dialogs::Answer::Cancel};
        QTest::keyClicks(m_grid, u"."_s);
        QCOMPARE(dialogs.askedTexts(), QStringList {u"This puzzle has its own numbers."_s});
        QCOMPARE(int(dialogs.asked[0].buttons), int(Dialogs::Buttons::NumbersKeepStandardCancel));
        QCOMPARE(document().state(), before);
        QCOMPARE(testing::cursorText(document().cursor()), u"1,1,A"_s);

        // Keep: the block goes in, the squares it left alone keep their numbers; the next change asks nothing
        dialogs.answers = {Dialogs::Answer::KeepNumbers};
        QTest::keyClicks(m_grid, u"."_s);
        QCOMPARE(m_grid->grid().kindAt(1, 1), CellKind::Block);
        QCOMPARE(squareNumbers(document().puzzle()),
            (std::vector<std::pair<QPoint, QString>> {{{0, 0}, u"7"_s}, {{2, 0}, u"8"_s}, {{0, 2}, u"10"_s}}));
        const QRect square = m_grid->cellRect(0, 0);
        QTest::mouseClick(m_grid, Qt::LeftButton, {}, QPoint(square.right(), square.center().y()));
        QVERIFY(m_grid->grid().hasBar(0, 0, Side::Right));
        QCOMPARE(dialogs.asked.size(), 2);

        // Number It the Standard Way, asked at a click on an edge: the bar and the numbers in one step
        document().load(ownNumbered());
        dialogs.answers = {Dialogs::Answer::NumberStandardWay};
        QTest::mouseClick(m_grid, Qt::LeftButton, {}, QPoint(square.right(), square.center().y()));
        QCOMPARE(dialogs.asked.size(), 3);
        QVERIFY(m_grid->grid().hasBar(0, 0, Side::Right));
        QVERIFY(!hasOwnNumbers(document().puzzle()));
        QVERIFY(!ui().actNumberStandard->isEnabled());
        ui().actUndo->trigger();
        QCOMPARE(document().puzzle().numbers, ownNumbered().numbers);
        QVERIFY(!m_grid->grid().hasBars());

        // the menu's command, a step of its own
        ui().actNumberStandard->trigger();
        QVERIFY(!hasOwnNumbers(document().puzzle()));
        QCOMPARE(ui().actUndo->text(), u"&Undo Numbers"_s);
        QCOMPARE(ui().lstAcross->model()->index(0, 0).data(ClueListModel::NumberRole).toString(), u"1"_s);
    }

    void diagramlessFromTheMenu()
    {
        document().load(emptyPuzzle({5, 5, GridKind::Blocked, Symmetry::Rotational}));
        QVERIFY(ui().actDiagramless->isEnabled());
        QVERIFY(!ui().actDiagramless->isChecked());
        ui().actDiagramless->trigger();
        QVERIFY(m_grid->grid().isDiagramless());
        QVERIFY(ui().actDiagramless->isChecked());
        QCOMPARE(ui().actUndo->text(), u"&Undo Diagramless"_s);
        ui().actUndo->trigger();
        QVERIFY(!m_grid->grid().isDiagramless());
        QVERIFY(!ui().actDiagramless->isChecked());
        document().load({LetterGrid(5, 5, GridKind::FreeForm)});
        QVERIFY(!ui().actDiagramless->isEnabled());
    }

    /* a shaded square of a dead end keeps its shade, framed in the dead end's colour; others take the tint */
    void deadEndsKeepShadingVisible()
    {
        Puzzle puzzle = emptyPuzzle({5, 5, GridKind::Blocked, Symmetry::None});
        puzzle.styles.set(1, 0, CellMark::Shade, true);
        document().load(puzzle);
        document().setCursor({4, 4, Direction::Across});
        m_grid->setDeadEnds({Slot {0, 0, Direction::Across, 1, 5}});
        const QImage picture = m_grid->grab().toImage();
        const int line = LetterGridWidget::LineWidth;
        const QRect shaded = m_grid->cellRect(1, 0).adjusted(line, line, -line, -line);
        QCOMPARE(picture.pixelColor(shaded.center()), look::ShadedCell);
        QCOMPARE(picture.pixelColor(shaded.left() + 1, shaded.center().y()), look::DeadEndText);
        QCOMPARE(picture.pixelColor(shaded.center().x(), shaded.bottom() - 1), look::DeadEndText);
        QCOMPARE(picture.pixelColor(m_grid->cellRect(2, 0).center()), look::DeadEnd);
        QCOMPARE(picture.pixelColor(m_grid->cellRect(2, 1).center()), look::LetterCell);
    }

    /* the clue panel and the clue editor show a clue's label in place of its number, and "See 1 Across" for a word
       a linked clue goes on in */
    void clueLabelsAndLinkedClues()
    {
        Puzzle puzzle;
        puzzle.grid = LetterGrid::fromPicture({u"CAT"_s, u"ODE"_s, u"WET"_s});
        puzzle.symmetry = Symmetry::Rotational;
        puzzle.links = {ClueLink {{0, 0, Direction::Across}, u"1/4"_s, {{0, 1, Direction::Across}}}};
        puzzle = withTablesFromGrid(puzzle);
        puzzle.across[0].clue = u"Pet and poem (3,3)"_s;
        document().load(puzzle);

        QAbstractItemModel* across = ui().lstAcross->model();
        QCOMPARE(across->index(0, 0).data().toString(), u"1/4 Pet and poem (3,3)"_s);
        QCOMPARE(across->index(1, 0).data().toString(), u"4 See 1 Across"_s);
        QVERIFY(across->index(1, 0).data(ClueListModel::BodyRole).toString().contains(u"See 1 Across"_s));
        QCOMPARE(across->index(2, 0).data().toString(), u"5 WET"_s);
        // 4 Across has its clue, 1 Across's: WET and the three down words have none
        QCOMPARE(m_fixture->window().findChild<QLabel*>(u"lblClueCount"_s)->text(), u"4 of 6 words have no clue"_s);
        QTest::mouseClick(m_grid, Qt::LeftButton, {}, m_grid->cellRect(1, 1).center());
        QCOMPARE(ui().lblCurrentWord->text(), u"4 Across"_s);
        QCOMPARE(ui().edtClue->placeholderText(), u"See 1 Across"_s);
        QTest::mouseClick(m_grid, Qt::LeftButton, {}, m_grid->cellRect(1, 0).center());
        QCOMPARE(ui().lblCurrentWord->text(), u"1/4 Across"_s);
        QCOMPARE(ui().edtClue->placeholderText(), QString());

        bool seen = false;
        testing::whenModal([&](QWidget*) {
            const testing::ClueEditorControls editor = m_fixture->editorControls();
            const QAbstractItemModel* table = editor.AcrossGrid->model();
            QCOMPARE(table->index(1, 0).data().toString(), u"1/4"_s);
            QCOMPARE(table->index(2, 0).data().toString(), u"4"_s);
            QCOMPARE(table->index(2, 2).data().toString(), u"See 1 Across"_s);
            QCOMPARE(table->index(2, 2).data(Qt::EditRole).toString(), QString());
            QCOMPARE(table->index(2, 2).data(Qt::ForegroundRole).value<QBrush>().color(), look::GridLine);
            QCOMPARE(table->index(1, 2).data().toString(), u"Pet and poem (3,3)"_s);
            seen = true;
            QTest::mouseClick(editor.btnOK, Qt::LeftButton);
        });
        QTest::mouseClick(ui().btnAddClues, Qt::LeftButton);
        QVERIFY(seen);
        // nothing typed for the linked word: its clue stays empty
        QCOMPARE(document().filePuzzle().across[1].clue, QString());
    }

private:
    PuzzleDocument& document() { return m_fixture->document(); }
    const testing::MainWindowControls& ui() const { return m_fixture->ui(); }

    std::unique_ptr<testing::MainWindowFixture> m_fixture;
    LetterGridWidget* m_grid = nullptr;
};

QTEST_MAIN(TestGridKinds)
#include "test_gridkinds.moc"
