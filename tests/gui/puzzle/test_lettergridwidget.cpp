/*
 * Drives the crossword grid control inside the real main window with key and mouse events, then
 * reads back letters, cursor, focus and painted pixels. init() builds a window before each test or
 * data row and cleanup() destroys it, so no puzzle carries over. A test loads a puzzle into the
 * window's document, acts on the control and compares what the two report. The slots ending in
 * _data supply the rows for the slots they are named after.
 */
#include "gui/Look.h"
#include "gui/controls/MessageEdit.h"
#include "gui/puzzle/LetterGridWidget.h"
#include "support/GridKeys.h"
#include "support/MainWindow.h"
#include "support/Pixels.h"

#include <QAction>
#include <QImage>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

using namespace velmora;

namespace {
/* presses the key a character of a key script stands for on widget, as a keyboard would */
void pressScriptKey(QWidget* widget, QChar key)
{
    // Characters that name a key here, such as "<" for Backspace, "!" for Delete and the angle
    // quotes for Tab and Shift+Tab, cannot be typed as text by a script.
    switch (key.unicode()) {
    case u'<':
        QTest::keyClick(widget, Qt::Key_Backspace);
        return;
    case u'!':
        QTest::keyClick(widget, Qt::Key_Delete);
        return;
    case u'\u2190':
        QTest::keyClick(widget, Qt::Key_Left);
        return;
    case u'\u2192':
        QTest::keyClick(widget, Qt::Key_Right);
        return;
    case u'\u2191':
        QTest::keyClick(widget, Qt::Key_Up);
        return;
    case u'\u2193':
        QTest::keyClick(widget, Qt::Key_Down);
        return;
    case u'\u00bb':
        QTest::keyClick(widget, Qt::Key_Tab);
        return;
    case u'\u00ab':
        // what X11 sends for Shift+Tab
        QTest::keyClick(widget, Qt::Key_Backtab, Qt::ShiftModifier);
        return;
    default:
        QTest::keyClicks(widget, QString(key));
        return;
    }
}

/* counts the paint events of the widget it watches */
class PaintCounter : public QObject {
public:
    // Counting starts here, so earlier paints are left out. Qt removes the filter when the counter
    // is destroyed, so the widget may outlive it.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        // False passes the event on; true would swallow it and the widget would not paint.
        return false;
    }
};

} // namespace

// Qt Test finds the tests as private slots of this class, so a new one has to be declared among
// them.
class TestLetterGridWidget : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<testing::MainWindowFixture>();
        m_window = &m_fixture->window();
        m_grid = ui().CWGrid;
    }

    // From here until the next init() sets them again, m_window and m_grid must not be used.
    void cleanup() { m_fixture.reset(); }

    /* the key rules of both kinds, with the keys a keyboard sends */
    void keyRule_data()
    {
        testing::addKeyRuleColumns();
        testing::addKeyRuleRows();
    }

    void keyRule()
    {
        const testing::KeyRuleRow row = testing::fetchKeyRuleRow();
        Puzzle puzzle;
        puzzle.grid = row.grid();
        puzzle.symmetry = row.symmetry;
        m_window->document().load(puzzle);
        ui().actMoveOn->setChecked(row.moveOn);
        // Comes after load(), so that the position refers to the row's grid and not to the one
        // before.
        m_window->document().setCursor(row.cursor);
        m_grid->setFocus();

        for (const QChar key : row.keys)
            pressScriptKey(m_grid, key);

        QCOMPARE(m_grid->grid().picture(), row.after);
        QCOMPARE(testing::cursorText(m_window->document().cursor()), row.cursorAfter);
        // The left side turns false once a key has moved the focus out of the grid, as Tab can.
        QCOMPARE(QApplication::focusWidget() == m_grid, row.taken);
    }

    void tabPastTheLastWordLeavesTheGrid()
    {
        // five across words and five down words
        m_window->document().load({LetterGrid(5, 5, GridKind::Blocked)});
        m_grid->setFocus();
        // The cursor starts in the first of ten words, so nine Tabs reach the tenth, the down word
        // of column 4, shown as "4,0,D" below. The tenth Tab finds no further word and moves the
        // focus on.
        for (int word = 1; word < 10; ++word) {
            QTest::keyClick(m_grid, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), m_grid);
        }
        QCOMPARE(testing::cursorText(m_window->document().cursor()), u"4,0,D"_s);
        QTest::keyClick(m_grid, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ui().mmoIntro);
        // and back: Shift+Tab from the next control comes into the grid again
        QTest::keyClick(ui().mmoIntro, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), m_grid);
        // Moving between words is not an edit.
        QVERIFY(!m_window->document().isModified());
    }

    // The first click puts the cursor on the cell, across; the second, on the same cell, turns it
    // down. Typing "ox" confirms the turn: O lands at column 2, row 1 and X below it in row 2.
    void secondClickSwitchesDirection()
    {
        m_window->document().load({LetterGrid(5, 5, GridKind::Blocked)});
        QTest::mouseClick(m_grid, Qt::LeftButton, {}, m_grid->cellRect(2, 1).center());
        QCOMPARE(testing::cursorText(m_window->document().cursor()), u"2,1,A"_s);
        QTest::mouseClick(m_grid, Qt::LeftButton, {}, m_grid->cellRect(2, 1).center());
        QCOMPARE(testing::cursorText(m_window->document().cursor()), u"2,1,D"_s);
        QTest::keyClicks(m_grid, u"ox"_s);
        QCOMPARE(m_grid->grid().picture(), (QStringList {u"....."_s, u"..O.."_s, u"..X.."_s, u"....."_s, u"....."_s}));
    }

    void deleteAsX11SendsIt()
    {
        m_window->document().load({LetterGrid::fromPicture({u"CAT"_s, u"..."_s, u"..."_s})});
        m_window->document().setCursor({1, 0, Direction::Across});
        // Built by hand so that it carries a text beside the key. A handler that took any text for
        // a typed character would enter it instead of clearing the A at column 1.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, u"\x7f"_s);
        QApplication::sendEvent(m_grid, &press);
        QCOMPARE(m_grid->grid().picture()[0], u"C.T"_s);
    }

    /* a view that repaints only when what it shows changed */
    void repaintsOnlyOnChange_data()
    {
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("repaints");
        QTest::newRow("blocked: a letter") << true << int(Qt::Key_A) << "a" << true;
        // This row and the next three change neither a letter nor the cursor, so no paint may
        // follow.
        QTest::newRow("blocked: Delete on an empty cell") << true << int(Qt::Key_Delete) << "" << false;
        QTest::newRow("blocked: Backspace at an empty word's start") << true << int(Qt::Key_Backspace) << "" << false;
        QTest::newRow("blocked: Left at the edge") << true << int(Qt::Key_Left) << "" << false;
        QTest::newRow("blocked: a digit") << true << int(Qt::Key_5) << "5" << false;
        // No letter changes, but the highlight moves with the cursor.
        QTest::newRow("blocked: Right") << true << int(Qt::Key_Right) << "" << true;
        QTest::newRow("free-form: Delete") << false << int(Qt::Key_Delete) << "" << false;
        QTest::newRow("free-form: F2") << false << int(Qt::Key_F2) << "" << false;
        QTest::newRow("free-form: a letter") << false << int(Qt::Key_Q) << "q" << true;
    }

    void repaintsOnlyOnChange()
    {
        QFETCH(bool, blocked);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, repaints);
        m_window->document().load({LetterGrid(5, 5, blocked ? GridKind::Blocked : GridKind::FreeForm)});
        m_grid->setFocus();
        // Gets the paints caused by load() and setFocus() done first; left pending, they would be
        // counted as the key's.
        m_grid->repaint();
        QApplication::processEvents();
        PaintCounter counter(m_grid);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(m_grid, &press);
        // A paint asked for with update() is only queued, so the queue is run before counting.
        QApplication::processEvents();
        QCOMPARE(counter.paints > 0, repaints);
    }

    /* blocks dark, white squares white, a free-form grid's gaps shaded, the current word highlighted */
    void looksAsTheSolverWillSeeIt()
    {
        Puzzle puzzle;
        puzzle.grid = LetterGrid::fromPicture({u"CAT#."_s, u"....#"_s, u"#.DOG"_s});
        m_window->document().load(puzzle);
        // The current word is ".DOG", columns 1 to 4: the cursor's own cell is column 1, the rest
        // of the word 2 to 4.
        m_window->document().setCursor({1, 2, Direction::Across});
        const QImage picture = m_grid->grab().toImage();
        const auto background = [&](int col, int row) { return testing::lookOf(picture, field(col, row)).background; };
        QCOMPARE(background(3, 0), look::BlockCell);
        QCOMPARE(background(0, 2), look::BlockCell);
        QCOMPARE(background(4, 0), look::LetterCell);
        QCOMPARE(background(1, 1), look::LetterCell);
        QCOMPARE(background(0, 0), look::LetterCell);
        QCOMPARE(background(1, 2), look::CurrentCell);
        for (int col = 2; col < 5; ++col)
            QCOMPARE(background(col, 2), look::CurrentWord);

        // a number in the corner of a word's first cell (a white square here), none elsewhere
        const QRect numbered = field(0, 1);
        // Only the top left third is searched, which ties the number to the corner. Of the two
        // cells checked next, (1, 1) has white squares to its left and above, and (4, 0) stands
        // alone beside blocks, so neither starts a word.
        QVERIFY(testing::inkOf(picture, QRect(numbered.topLeft(), numbered.size() / 3)).isValid());
        QVERIFY(!testing::inkOf(picture, field(1, 1)).isValid());
        QVERIFY(!testing::inkOf(picture, field(4, 0)).isValid());
        // letters large, bold and black (the O of DOG starts no word)
        const QRect letter = testing::inkOf(picture, field(3, 2));
        QVERIFY2(letter.height() >= numbered.height() * 2 / 5, qPrintable(QString::number(letter.height())));
        QVERIFY(testing::colourDistance(testing::lookOf(picture, field(3, 2)).text, Qt::black) <= 48);

        // a free-form grid: its gaps are shaded, apart from the white letter cells
        m_window->document().load({LetterGrid::fromRows({u"CAT"_s})});
        // Keeps the highlight off (1, 0) and (1, 1), whose plain colours are read next.
        m_window->document().setCursor({5, 5, Direction::Across});
        const QImage freeForm = m_grid->grab().toImage();
        QCOMPARE(testing::lookOf(freeForm, field(1, 0)).background, look::LetterCell);
        QCOMPARE(testing::lookOf(freeForm, field(1, 1)).background, look::GapCell);
        QVERIFY(testing::colourDistance(look::GapCell, look::LetterCell) >= 60);
    }

    void cellsScaleWithTheControl()
    {
        m_window->document().load({LetterGrid(15, 15, GridKind::Blocked)});
        // 302 / 15 leaves 20 whole pixels a cell; cellRect() takes in the line too, hence the
        // added LineWidth.
        m_grid->resize(302, 302);
        QCOMPARE(m_grid->cellRect(0, 0).width(), 20 + LetterGridWidget::LineWidth);
        // The shorter side decides: 502 / 15 gives 33, where 602 / 15 would give 40.
        m_grid->resize(602, 502);
        QCOMPARE(m_grid->cellRect(0, 0).width(), 33 + LetterGridWidget::LineWidth);
        // centred, every cell inside
        QVERIFY(m_grid->rect().contains(m_grid->cellRect(0, 0)));
        QVERIFY(m_grid->rect().contains(m_grid->cellRect(14, 14)));
        QCOMPARE(m_grid->cellAt(m_grid->cellRect(14, 14).center()), QPoint(14, 14));
        // Fifteen cells of 33 take about 495 of the 602 pixels, so centring leaves some 50 on the
        // left and (1, 1) falls outside the grid.
        QCOMPARE(m_grid->cellAt(QPoint(1, 1)), QPoint(-1, -1));
    }

private:
    /* the cell's field inside its lines */
    QRect field(int col, int row) const
    {
        // Moving all four sides in keeps the grid lines from being read as the cell's background
        // or ink.
        const int line = LetterGridWidget::LineWidth;
        return m_grid->cellRect(col, row).adjusted(line, line, -line, -line);
    }

    /* the main window's controls */
    const testing::MainWindowControls& ui() const { return m_fixture->ui(); }

    std::unique_ptr<testing::MainWindowFixture> m_fixture;
    TfrmCrossword* m_window = nullptr;
    LetterGridWidget* m_grid = nullptr;
};

QTEST_MAIN(TestLetterGridWidget)
#include "test_lettergridwidget.moc"
