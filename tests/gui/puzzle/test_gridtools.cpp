#include "gui/Look.h"
#include "gui/puzzle/LetterGridWidget.h"
#include "gui/words/SuggestionModel.h"
#include "support/MainWindow.h"
#include "support/Pixels.h"
#include "support/WordFixtures.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace velmora;
using testing::loadGrid;
using Answer = Dialogs::Answer;

namespace {
QString clipboard()
{
    return QGuiApplication::clipboard()->text();
}

/* runs choose inside the next popup menu once it is shown (a menu's exec() waits until it is closed) */
void whenPopup(std::function<void(QMenu&)> choose)
{
    QTimer::singleShot(0, [choose] {
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) && menu->isVisible());
        choose(*menu);
        if (menu->isVisible())
            menu->close();
    });
}

/* a right click on widget at point as the mouse gives it, through its window, which makes the context menu's
   event of it */
void rightClick(QWidget* widget, const QPoint& point)
{
    QTest::mouseClick(widget->window()->windowHandle(), Qt::RightButton, {}, widget->mapTo(widget->window(), point));
}

/* the captions of a popup's items, "-" for a disabled one, "*" after a checked one */
QStringList itemStates(const QMenu& menu)
{
    QStringList states;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator())
            continue;
        states.append(
            (action->isEnabled() ? QString() : u"-"_s) + action->text() + (action->isChecked() ? u"*"_s : QString()));
    }
    return states;
}
} // namespace

/* The grid's tools as the author meets them in the main window: the square's menu, Grid > Block, a selection's
   look, Edit > Cut, Copy and Paste, F6 between the panes and the suggestions by the keyboard, and the warnings of
   words without clues. */
class TestGridTools : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<testing::MainWindowFixture>();
        QGuiApplication::clipboard()->clear();
    }
    void cleanup() { m_fixture.reset(); }

    /* a right click on a square opens its menu; Block there toggles it with its partner, the keyboard's menu key
       opens the current square's */
    void squareMenu()
    {
        loadGrid(*m_fixture, {u"....."_s, u"....."_s, u"....."_s, u"....."_s, u"....."_s}, Symmetry::Rotational);
        LetterGridWidget* grid = ui().CWGrid;
        const auto rightClickAt = [grid](int col, int row) { rightClick(grid, grid->cellRect(col, row).center()); };
        QStringList seen;
        whenPopup([&](QMenu& menu) {
            seen = itemStates(menu);
            QTest::keyClick(&menu, Qt::Key_B);
        });
        rightClickAt(1, 0);
        QCOMPARE(seen, (QStringList {u"&Block"_s, u"&Circle"_s, u"S&hade"_s}));
        QCOMPARE(
            document().grid().picture(), (QStringList {u".#..."_s, u"....."_s, u"....."_s, u"....."_s, u"...#."_s}));
        QCOMPARE(ui().actUndo->text(), u"&Undo Block"_s);
        QCOMPARE(document().cursor().col, 1);

        // the block's menu shows it checked; a circle goes on the square clicked
        whenPopup([&](QMenu& menu) {
            seen = itemStates(menu);
            menu.close();
        });
        rightClickAt(3, 4);
        QCOMPARE(seen, (QStringList {u"&Block*"_s, u"&Circle"_s, u"S&hade"_s}));
        whenPopup([](QMenu& menu) { QTest::keyClick(&menu, Qt::Key_C); });
        rightClickAt(2, 3);
        QVERIFY(document().puzzle().styles.has(2, 3, CellMark::Circle));
        QVERIFY(!document().puzzle().styles.has(3, 4, CellMark::Circle));

        // the menu key, as the X11 platform reports it: the current square's menu
        whenPopup([](QMenu& menu) { QTest::keyClick(&menu, Qt::Key_B); });
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), grid->mapToGlobal(QPoint()));
        QApplication::sendEvent(grid, &menuKey);
        QCOMPARE(document().grid().picture()[3], u"..#.."_s);
        QCOMPARE(document().grid().picture()[1], u"..#.."_s);
    }

    /* in a grid with bars the square's menu has the bars on its right and below it, each with its partner */
    void barsInTheSquareMenu()
    {
        loadGrid(*m_fixture, {u"...|."_s, u"....."_s, u"|...."_s}, Symmetry::Rotational);
        LetterGridWidget* grid = ui().CWGrid;
        QStringList seen;
        whenPopup([&](QMenu& menu) {
            seen = itemStates(menu);
            QTest::keyClick(&menu, Qt::Key_R);
        });
        rightClick(grid, grid->cellRect(1, 1).center());
        QCOMPARE(seen, (QStringList {u"&Block"_s, u"Bar on the &Right"_s, u"Bar Belo&w"_s, u"&Circle"_s, u"S&hade"_s}));
        QVERIFY(document().grid().hasBar(1, 1, Side::Right));
        QVERIFY(document().grid().hasBar(3, 1, Side::Left));
        QCOMPARE(ui().actUndo->text(), u"&Undo Bar"_s);
        // the right edge of the last column is the grid's outline: no bar there
        whenPopup([&](QMenu& menu) { seen = itemStates(menu); });
        rightClick(grid, grid->cellRect(4, 2).center());
        QCOMPARE(seen.mid(1, 2), (QStringList {u"-Bar on the &Right"_s, u"-Bar Belo&w"_s}));
        whenPopup([&](QMenu& menu) { seen = itemStates(menu); });
        rightClick(grid, grid->cellRect(2, 0).center());
        QCOMPARE(seen.mid(1, 2), (QStringList {u"Bar on the &Right*"_s, u"Bar Belo&w"_s}));
    }

    /* Grid > Block toggles the current square's block with its partners; in a free-form grid it is off, and so is
       the square menu's */
    void blockCommand()
    {
        loadGrid(*m_fixture, {u"....."_s, u"....."_s, u"....."_s}, Symmetry::MirrorLeftRight);
        ui().CWGrid->setFocus();
        ui().CWGrid->setCurrentCell(1, 0);
        m_fixture->chooseByKeys(control<QAction>("actBlock"));
        QCOMPARE(document().grid().picture(), (QStringList {u"....."_s, u"#...#"_s, u"....."_s}));
        control<QAction>("actBlock")->trigger();
        QCOMPARE(document().grid().picture(), (QStringList {u"....."_s, u"....."_s, u"....."_s}));

        document().load(Puzzle());
        QVERIFY(!control<QAction>("actBlock")->isEnabled());
        QStringList seen;
        whenPopup([&](QMenu& menu) { seen = itemStates(menu); });
        rightClick(ui().CWGrid, ui().CWGrid->cellRect(2, 2).center());
        QCOMPARE(seen, (QStringList {u"-&Block"_s, u"&Circle"_s, u"S&hade"_s}));
    }

    /* a drag over blocks draws them as blocks, the squares around them in the selection's colour */
    void selectionShowsBlocks()
    {
        loadGrid(*m_fixture, {u"....."_s, u".#..."_s, u"....."_s});
        LetterGridWidget* grid = ui().CWGrid;
        QTest::mousePress(grid, Qt::LeftButton, {}, grid->cellRect(0, 0).center());
        QTest::mouseMove(grid, grid->cellRect(2, 2).center());
        QTest::mouseRelease(grid, Qt::LeftButton, {}, grid->cellRect(2, 2).center());
        QCOMPARE(grid->selectedCells(), QRect(0, 0, 3, 3));
        const QImage picture = grid->grab().toImage();
        const auto colourAt = [&](int col, int row) {
            const QRect field = grid->cellRect(col, row).adjusted(3, 3, -3, -3);
            return testing::lookOf(picture, field).background;
        };
        QCOMPARE(colourAt(1, 1), look::BlockCell);
        QCOMPARE(colourAt(2, 1), look::SelectedCells);
        QCOMPARE(colourAt(3, 1), look::LetterCell);
    }

    /* Copy, Cut and Paste by their keys in the grid: the current word, or the range dragged, as text; a paste
       stops at the word's end; each is one step */
    void cutCopyPasteInABlockedGrid()
    {
        loadGrid(*m_fixture, {u"....#"_s, u"....."_s, u"#...."_s}, Symmetry::None);
        LetterGridWidget* grid = ui().CWGrid;
        testing::typeInto(*m_fixture, 0, 0, u"cat"_s);
        grid->setCurrentCell(0, 1);
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard(), u"CAT "_s);

        // into the word of row 2, from its second square: it stops at the word's end
        grid->setCurrentCell(2, 2);
        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(document().grid().picture(), (QStringList {u"CAT.#"_s, u"....."_s, u"#.CAT"_s}));
        QCOMPARE(ui().actUndo->text(), u"&Undo Paste"_s);

        // a range dragged: its rows, "." for the block
        QTest::mousePress(grid, Qt::LeftButton, {}, grid->cellRect(3, 1).center());
        QTest::mouseMove(grid, grid->cellRect(4, 2).center());
        QTest::mouseRelease(grid, Qt::LeftButton, {}, grid->cellRect(4, 2).center());
        QTest::keyClick(grid, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(clipboard(), u"  \nAT"_s);
        QCOMPARE(document().grid().picture(), (QStringList {u"CAT.#"_s, u"....."_s, u"#.C.."_s}));
        QCOMPARE(ui().actUndo->text(), u"&Undo Cut"_s);

        // text from another program, several lines, from the selection's first square; blocks open and close
        QGuiApplication::clipboard()->setText(u"dog.\r\n# x\r\n"_s);
        QTest::mousePress(grid, Qt::LeftButton, {}, grid->cellRect(1, 0).center());
        QTest::mouseMove(grid, grid->cellRect(2, 1).center());
        QTest::mouseRelease(grid, Qt::LeftButton, {}, grid->cellRect(2, 1).center());
        control<QAction>("actPaste")->trigger();
        QCOMPARE(document().grid().picture(), (QStringList {u"CDOG#"_s, u".#.X."_s, u"#.C.."_s}));
        QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(document().grid().picture(), (QStringList {u"CAT.#"_s, u"....."_s, u"#.C.."_s}));
        QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(document().grid().picture(), (QStringList {u"CAT.#"_s, u"....."_s, u"#.CAT"_s}));
    }

    /* in a free-form grid Ctrl+C, Ctrl+X and Ctrl+V are the commands too, not characters that empty the cell */
    void cutCopyPasteInAFreeFormGrid()
    {
        m_fixture->typeWords();
        LetterGridWidget* grid = ui().CWGrid;
        grid->setCurrentCell(0, 0);
        QTest::keyClick(grid, Qt::Key_Left); // across
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard(), u"CAT"_s);
        QCOMPARE(grid->cellText(0, 0), u"C"_s);
        grid->setCurrentCell(5, 8);
        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(ui().CWGrid->grid().picture()[5], u"........CA"_s);
        QVERIFY(document().state().GridModified);
        grid->setCurrentCell(1, 0);
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Up); // down
        QTest::keyClick(grid, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(clipboard(), u"COW"_s);
        QCOMPARE(grid->cellText(0, 2), QString());
    }

    /* with a message box focused the keys and the menu's commands act on the box; the grid stays as it was */
    void editCommandsInAMessageBox()
    {
        m_fixture->typeWords();
        const LetterGrid before = document().grid();
        MessageEdit* box = ui().mmoCorrect;
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard(), u"Well done!"_s);
        box->moveCursor(QTextCursor::End);
        control<QAction>("actPaste")->trigger();
        QCOMPARE(box->message(), u"Well done!Well done!"_s);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(box->message(), QString());
        QCOMPARE(clipboard(), u"Well done!Well done!"_s);
        QCOMPARE(document().grid(), before);
        QVERIFY(!document().canUndo() || ui().actUndo->text() == u"&Undo Typing"_s);
    }

    /* F6 and Shift+F6 go round the grid, the clue box and the suggestions (those shown); in the suggestions Up
       and Down choose, Enter places; the filter is cleared at the next slot */
    void panesByTheKeyboard()
    {
        testing::useLists(*m_fixture, {{false, testing::writeList(*m_fixture, u"words.txt"_s, testing::SmallList)}});
        loadGrid(*m_fixture, testing::ThreeRows);
        LetterGridWidget* grid = ui().CWGrid;
        grid->setFocus();
        QVERIFY(ui().pnlSuggestions->isVisible());
        QVERIFY(ui().dckCurrentClue->isVisible());
        QTest::keyClick(grid, Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), ui().edtClue);
        QTest::keyClick(ui().edtClue, Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), ui().lstWords);
        QCOMPARE(ui().lstWords->currentIndex().row(), 0);
        QTest::keyClick(ui().lstWords, Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), grid);
        QTest::keyClick(grid, Qt::Key_F6, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), ui().lstWords);
        const SuggestionModel& model = *ui().pnlSuggestions->model();
        const QByteArray second = model.wordAt(1);
        QVERIFY(second != model.wordAt(0));
        QTest::keyClick(ui().lstWords, Qt::Key_Down);
        QTest::keyClick(ui().lstWords, Qt::Key_Down);
        QTest::keyClick(ui().lstWords, Qt::Key_Up);
        QTest::keyClick(ui().lstWords, Qt::Key_Return);
        QCOMPARE(testing::slotWord(*m_fixture, 0, 0), second);
        QCOMPARE(ui().actUndo->text(), u"&Undo Suggestion"_s);

        // a filter typed for one slot is gone at the next, and the count is the new slot's
        QTest::keyClicks(ui().edtFilter, u"q"_s);
        QCOMPARE(ui().pnlSuggestions->model()->rowCount(), 1);
        grid->setCurrentCell(2, 0);
        QCOMPARE(ui().edtFilter->text(), QString());
        // every word of the list but the one placed
        QCOMPARE(model.rowCount(), 11);
        QCOMPARE(model.totalCount(), 11);
        QVERIFY2(ui().lblSlot->text().endsWith(u"11 words"_s), qPrintable(ui().lblSlot->text()));

        // a pane that is hidden is passed over
        ui().actClues->trigger();
        QVERIFY(!ui().dckCurrentClue->isVisible());
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_F6, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), ui().lstWords);
        QTest::keyClick(ui().lstWords, Qt::Key_F6, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), grid);
    }

    /* the .puz export counts the words without a clue; Go to First puts the cursor on the first and the focus in
       its clue box, and writes nothing; the status bar shows the count */
    void missingCluesGoToFirst()
    {
        loadGrid(*m_fixture, {u"CAT"_s, u"O#O"_s, u"WAS"_s});
        QCOMPARE(statusCount(), u"4 of 4 words have no clue"_s);
        QWidget* box = ui().edtClue;
        box->setFocus();
        QTest::keyClicks(box, u"Pet"_s);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(statusCount(), u"3 of 4 words have no clue"_s);
        ui().CWGrid->setFocus();
        ui().CWGrid->setCurrentCell(1, 1);

        m_fixture->dialogs.answers = {Answer::GoToFirst};
        m_fixture->dialogs.saveNames = {m_fixture->filePath(u"cat.puz"_s)};
        ui().actExportPuz->trigger();
        QCOMPARE(m_fixture->dialogs.askedTexts(), QStringList {u"3 of 4 words have no clue."_s});
        QCOMPARE(m_fixture->dialogs.asked[0].buttons, Dialogs::Buttons::GoToFirstContinueCancel);
        QCOMPARE(m_fixture->dialogs.saveFilters.size(), 0);
        QCOMPARE(document().cursor(), (GridCursor {0, 2, Direction::Across}));
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(ui().lblCurrentWord->text(), u"3 Across"_s);
        for (const QString& clue : {u"Was"_s, u"Moo"_s, u"Oops"_s}) {
            QTest::keyClicks(box, clue);
            QTest::keyClick(box, Qt::Key_Return);
        }
        QCOMPARE(statusCount(), QString());
        document().undo();
        QCOMPARE(statusCount(), u"1 of 4 words has no clue"_s);

        // Export PDF asks too; Continue goes on to its questions
        m_fixture->dialogs.answers = {Answer::Continue};
        ui().actExportPdf->trigger();
        QCOMPARE(m_fixture->dialogs.asked.size(), 2);
        QCOMPARE(m_fixture->dialogs.printDefaults.size(), 1);
    }

private:
    const testing::MainWindowControls& ui() const { return m_fixture->ui(); }
    PuzzleDocument& document() { return m_fixture->document(); }
    template <typename T> T* control(const char* name)
    {
        T* found = m_fixture->window().findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    /* the status bar's count of the words without a clue */
    QString statusCount() { return control<QLabel>("lblClueCount")->text(); }

    std::unique_ptr<testing::MainWindowFixture> m_fixture;
};

QTEST_MAIN(TestGridTools)
#include "test_gridtools.moc"
