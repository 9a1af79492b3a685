#include "gui/puzzle/ClueLayouts.h"
#include "gui/puzzle/ClueListModel.h"
#include "gui/puzzle/ClueListView.h"
#include "gui/puzzle/CluePanel.h"
#include "support/BlockedPuzzles.h"
#include "support/MainWindow.h"

#include <QAbstractItemModelTester>
#include <QAbstractTextDocumentLayout>
#include <QDockWidget>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

#include <cmath>
#include <memory>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {
/* a blocked 15 x 15 whose clues are of many lengths, from a line to many lines of the list, some with mark-up */
Puzzle longCluePuzzle()
{
    Puzzle puzzle = testing::blockedPuzzle(testing::filled(testing::blocks15()));
    int n = 0;
    for (ClueTable* table : {&puzzle.across, &puzzle.down}) {
        for (ClueRow& row : *table) {
            ++n;
            row.clue = (u"Clue %1 of a <i>length</i> of its own, "_s.arg(n)).repeated(1 + (n * 7) % 13);
        }
    }
    return puzzle;
}

/* the height of every row of the view laid out afresh at its width, as a view with no layout kept would have it */
QList<int> freshHeights(ClueListView* view)
{
    ClueLayouts fresh(view->font());
    QList<int> heights;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        heights.append(fresh.layOut(view->model()->index(row, 0), view->textWidth()) + 2 * ClueListView::Margin);
    return heights;
}

/* the rows that show in the view */
QList<int> rowsInView(ClueListView* view)
{
    QList<int> rows;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        if (view->visualRect(view->model()->index(row, 0)).intersects(view->viewport()->rect()))
            rows.append(row);
    }
    return rows;
}

/* paints the view until it has nothing more to correct */
void settle(ClueListView* view)
{
    for (int i = 0; i < 3; ++i) {
        view->viewport()->repaint();
        QApplication::processEvents();
    }
}

/* the rows follow one another without a gap, as wide as the view; those in view are as high as laid out afresh */
void checkRowsInView(ClueListView* view)
{
    const QList<int> fresh = freshHeights(view);
    int bottom = -1;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const QRect place = view->visualRect(view->model()->index(row, 0));
        if (row > 0 && place.top() != bottom + 1) {
            bool exact = false;
            const int h = view->layouts().height(view->model()->index(row - 1, 0), view->textWidth(), &exact);
            qDebug() << "row" << row << place << "prev bottom" << bottom << "prev height" << h << exact
                     << view->viewport()->rect() << view->verticalScrollBar()->value();
        }
        if (row > 0)
            QCOMPARE(place.top(), bottom + 1);
        bottom = place.bottom();
        QCOMPARE(place.width(), view->textWidth() + 2 * ClueListView::Margin);
    }
    for (const int row : rowsInView(view))
        QVERIFY2(
            view->visualRect(view->model()->index(row, 0)).height() == fresh[row], qPrintable(QString::number(row)));
}

/* scrolls the view from its top to its end, a page at a time: each row comes into view, and then every row is as
   high as laid out afresh */
void checkEveryRowAfterScrolling(ClueListView* view)
{
    QScrollBar* bar = view->verticalScrollBar();
    bar->setValue(0);
    settle(view);
    for (int page = 0; page < 1000 && bar->value() < bar->maximum(); ++page) {
        bar->setValue(bar->value() + view->viewport()->height() / 2);
        settle(view);
        checkRowsInView(view);
    }
    QCOMPARE(bar->value(), bar->maximum());
    const QList<int> fresh = freshHeights(view);
    for (int row = 0; row < view->model()->rowCount(); ++row)
        QCOMPARE(view->visualRect(view->model()->index(row, 0)).height(), fresh[row]);
}

/* the text of every row is the clue the puzzle's files hold for its word, or the word itself */
void checkTexts(ClueListView* view, const ClueTable& table)
{
    QCOMPARE(view->model()->rowCount(), static_cast<int>(table.size()));
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const ClueRow& word = table[static_cast<std::size_t>(row)];
        const QModelIndex index = view->model()->index(row, 0);
        QCOMPARE(index.data(ClueListModel::NumberRole).toString(), word.number);
        QCOMPARE(index.data(ClueListModel::ClueRole).toString(), word.clue);
        QCOMPARE(index.data(ClueListModel::WordRole).toString(), word.word);
    }
}
} // namespace

/* The clue lists keep each clue's layout: after every kind of change they show the rows a list laid out afresh
   would show, laying out again only what changed and, at a new width, only the rows in view. */
class TestClueListView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<testing::MainWindowFixture>();
        m_fixture->window().resize(1100, 800);
        m_fixture->document().load(longCluePuzzle());
        m_panel = ui().pnlClues;
        QVERIFY(m_panel->isShown());
        m_across = ui().lstAcross;
        m_down = ui().lstDown;
        m_acrossTester = std::make_unique<QAbstractItemModelTester>(
            m_across->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        m_downTester = std::make_unique<QAbstractItemModelTester>(
            m_down->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        settle(m_across);
        settle(m_down);
        QVERIFY2(m_across->verticalScrollBar()->maximum() > 2 * m_across->viewport()->height(), "the list scrolls");
    }
    void cleanup()
    {
        m_acrossTester.reset();
        m_downTester.reset();
        m_fixture.reset();
    }

    void sameRowsAsLaidOutAfresh_data()
    {
        QTest::addColumn<QString>("change");
        for (const char* change :
            {"letters", "block", "undo block", "undo letters", "clue typed", "clue emptied", "window smaller",
                "window larger", "panel wider", "panel narrower", "scrolled", "changed while hidden"})
            QTest::newRow(change) << QString::fromLatin1(change);
    }

    /* after a change of the grid, of a clue, of the window or of the list's place, the lists show what lists laid
       out afresh would: in view at once, the rest once scrolled into view */
    void sameRowsAsLaidOutAfresh()
    {
        QFETCH(QString, change);
        TfrmCrossword& window = m_fixture->window();
        LetterGridWidget* grid = ui().CWGrid;
        const auto key = [grid](int col, int row, const QString& keys) {
            grid->setFocus();
            grid->setCurrentCell(row, col);
            QTest::keyClicks(grid, keys);
        };
        const auto storeClue = [&](int col, int row, const QString& clue) {
            grid->setCurrentCell(row, col);
            ui().edtClue->setFocus();
            ui().edtClue->selectAll();
            if (clue.isEmpty())
                QTest::keyClick(ui().edtClue, Qt::Key_Delete);
            else
                QTest::keyClicks(ui().edtClue, clue);
            QTest::keyClick(ui().edtClue, Qt::Key_Return);
        };
        QDockWidget* lists = ui().dckClues;
        if (change == u"letters") {
            key(0, 0, u"xyz"_s);
        } else if (change == u"block" || change == u"undo block") {
            key(7, 2, u"."_s); // in the middle of a long word: every word after it is numbered anew
            if (change == u"undo block")
                QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
        } else if (change == u"undo letters") {
            key(0, 2, u"qqq"_s);
            QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
        } else if (change == u"clue typed") {
            storeClue(
                0, 0, u"A clue typed now, long enough to take more lines than the one it replaces. "_s.repeated(6));
        } else if (change == u"clue emptied") {
            storeClue(0, 0, QString());
        } else if (change == u"window smaller" || change == u"window larger") {
            window.resize(change == u"window smaller" ? QSize(900, 640) : QSize(1300, 980));
        } else if (change == u"panel wider" || change == u"panel narrower") {
            window.resizeDocks({lists}, {lists->width() + (change == u"panel wider" ? 140 : -40)}, Qt::Horizontal);
        } else if (change == u"scrolled") {
            m_across->verticalScrollBar()->setValue(m_across->verticalScrollBar()->maximum() / 2);
        } else if (change == u"changed while hidden") {
            ui().actClues->trigger();
            QVERIFY(!m_across->isVisible());
            m_fixture->document().storeClue(
                Direction::Across, 0, u"Stored while the lists were hidden. "_s.repeated(9));
            key(7, 2, u"."_s);
            ui().actClues->trigger();
            QVERIFY(m_across->isVisible());
        }
        QApplication::processEvents();
        for (ClueListView* view : {m_across, m_down}) {
            settle(view);
            checkRowsInView(view);
        }
        const Puzzle now = m_fixture->document().filePuzzle();
        checkTexts(m_across, now.across);
        checkTexts(m_down, now.down);
        checkEveryRowAfterScrolling(m_across);
        checkEveryRowAfterScrolling(m_down);
    }

    /* a letter typed into a word with a clue changes no row's look: no clue is laid out again, and the rows of the
       word's two directions are told only that their word changed; a word shown for want of a clue is laid out
       again alone */
    void aKeyLaysOutOnlyWhatChanged()
    {
        LetterGridWidget* grid = ui().CWGrid;
        QSignalSpy changed(m_across->model(), &QAbstractItemModel::dataChanged);
        const std::int64_t before = m_across->layouts().layouts() + m_down->layouts().layouts();
        grid->setFocus();
        grid->setCurrentCell(0, 0);
        QTest::keyClicks(grid, u"x"_s);
        settle(m_across);
        settle(m_down);
        QCOMPARE(m_across->layouts().layouts() + m_down->layouts().layouts(), before);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).value<QModelIndex>().row(), 0);
        QCOMPARE(changed.first().at(1).value<QModelIndex>().row(), 0);
        QCOMPARE(changed.first().at(2).value<QList<int>>(), (QList<int> {ClueListModel::WordRole, Qt::ToolTipRole}));

        m_fixture->document().storeClue(Direction::Across, 0, QString());
        settle(m_across);
        changed.clear();
        const std::int64_t shown = m_across->layouts().layouts();
        QTest::keyClicks(grid, u"y"_s);
        settle(m_across);
        QCOMPARE(m_across->layouts().layouts(), shown + 1);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(2).value<QList<int>>(), QList<int>());
        const QString word = m_across->model()->index(0, 0).data(ClueListModel::WordRole).toString();
        QVERIFY(word.startsWith(u"XY"_s));
        QVERIFY(m_across->model()->index(0, 0).data(ClueListModel::BodyRole).toString().contains(word));
    }

    /* at a new width only the rows in view are laid out; the others are laid out as they come into view */
    void aNewWidthLaysOutTheRowsInView()
    {
        const int rows = m_across->model()->rowCount();
        const std::int64_t before = m_across->layouts().layouts();
        QDockWidget* lists = ui().dckClues;
        const int width = m_across->textWidth();
        m_fixture->window().resizeDocks({lists}, {lists->width() + 120}, Qt::Horizontal);
        QApplication::processEvents();
        settle(m_across);
        QVERIFY(m_across->textWidth() > width);
        const std::int64_t laidOut = m_across->layouts().layouts() - before;
        QVERIFY2(laidOut > 0 && laidOut <= 2 * rowsInView(m_across).size() && laidOut < rows,
            qPrintable(
                u"%1 of %2 rows laid out, %3 in view"_s.arg(laidOut).arg(rows).arg(rowsInView(m_across).size())));
        checkEveryRowAfterScrolling(m_across);
        QVERIFY(m_across->layouts().layouts() - before >= rows);
    }

    void rowsAreLaidOutAsOneParagraph_data()
    {
        QTest::addColumn<QString>("clue");
        QTest::addColumn<bool>("same");
        QTest::newRow("short") << u"Short"_s << true;
        QTest::newRow("mark-up") << u"<i>Italic</i> and <b>bold</b> words in a clue of some length"_s << true;
        QTest::newRow("lines") << u"A clue of many words that runs over several lines of the list, to see each line "
                                  u"break where the same text would break in one paragraph with the number before it"_s
                               << true;
        // one paragraph puts the number on a line of its own before a word too long for a line; a row keeps it
        QTest::newRow("a word longer than a line")
            << u"Averyveryverylongwordthatcannotbreakanywhereatall and more"_s << false;
    }

    /* a row shows its number in bold and its clue after it, line for line as the clue's mark-up with the number
       before it would be laid out in one paragraph */
    void rowsAreLaidOutAsOneParagraph()
    {
        QFETCH(QString, clue);
        QFETCH(bool, same);
        const QModelIndex first = m_across->model()->index(0, 0);
        m_fixture->document().storeClue(Direction::Across, 0, clue);
        settle(m_across);
        QTextDocument paragraph;
        paragraph.setDocumentMargin(0);
        paragraph.setDefaultFont(m_across->font());
        paragraph.setHtml(u"<b>%1</b>&nbsp; %2"_s.arg(first.data(ClueListModel::NumberRole).toString(), clue));
        paragraph.setTextWidth(m_across->textWidth());
        const int height = static_cast<int>(std::ceil(paragraph.size().height())) + 2 * ClueListView::Margin;
        if (same)
            QCOMPARE(m_across->visualRect(first).height(), height);
        else
            QVERIFY(m_across->visualRect(first).height() < height);
    }

private:
    /* the main window's controls */
    const testing::MainWindowControls& ui() const { return m_fixture->ui(); }

    std::unique_ptr<testing::MainWindowFixture> m_fixture;
    CluePanel* m_panel = nullptr;
    ClueListView* m_across = nullptr;
    ClueListView* m_down = nullptr;
    std::unique_ptr<QAbstractItemModelTester> m_acrossTester;
    std::unique_ptr<QAbstractItemModelTester> m_downTester;
};

QTEST_MAIN(TestClueListView)
#include "test_cluelistview.moc"
