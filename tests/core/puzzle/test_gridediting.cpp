/*
 * Table-driven Qt tests for the functions that edit a letter grid: key presses, block and bar
 * toggles with their symmetry partners, entries of several letters, and the choice of a cursor and
 * its word. Grids go in and come out as pictures, one string per row, so a failed comparison shows
 * the cells themselves. The edits take a grid and return a changed copy, so one const grid can
 * serve several checks. A slot whose name ends in _data fills a table, and the slot named without
 * that ending runs once for each of its rows.
 */
#include "core/puzzle/GridEditing.h"

#include "support/GridKeys.h"

#include <QTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {
/* the character a key script's key types into a free-form grid; a null QChar for a key that types none */
QChar typedCharacter(QChar key)
{
    if (key == u'<')
        return u'\b';
    // "." and the space pass even where they stand for a script key, because a free-form grid
    // takes them as typed characters. Other script keys, such as the arrows, give a null QChar,
    // which keyRule() skips.
    if (key == u'!' || testing::scriptKey(key).has_value())
        return key == u'.' || key == u' ' ? key : QChar();
    return key;
}
} // namespace

// Qt Test finds the cases through the meta-object, so a case has to stay a private slot. The class
// has no fields: each case builds its own grids, and none relies on another having run.
class TestGridEditing : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keyRule_data()
    {
        // Qt Test needs the columns before the first row is added, so these two calls can't change
        // places.
        testing::addKeyRuleColumns();
        testing::addKeyRuleRows();
    }

    void keyRule()
    {
        const testing::KeyRuleRow row = testing::fetchKeyRuleRow();
        // Each key acts on the grid and cursor that the key before it left, so a row checks a
        // whole sequence. taken starts as true and is replaced only by blockedKey() or
        // freeFormCharacter(); a free-form row of arrows alone therefore ends with true.
        KeyOutcome outcome {row.grid(), row.cursor, true};
        for (const QChar key : row.keys) {
            const std::optional<GridKey> gridKey = testing::scriptKey(key);
            // An empty optional is unequal to all four values, so a key without a GridKey is no
            // arrow, and the dereference in the free-form branch always has a value.
            const bool arrow = gridKey == GridKey::Left || gridKey == GridKey::Right || gridKey == GridKey::Up
                || gridKey == GridKey::Down;
            if (row.blocked) {
                // A key without a GridKey counts as a letter only if cellAfterKey() gives it some
                // content. Any other key is skipped and leaves outcome as it was.
                const bool letter = !gridKey && !cellAfterKey(key).isEmpty();
                if (gridKey || letter) {
                    // A letter has no GridKey of its own, so it goes in as GridKey::Letter
                    // together with its character; for the other keys the character is null.
                    outcome = blockedKey(outcome.grid, outcome.cursor, row.symmetry, gridKey.value_or(GridKey::Letter),
                        letter ? key : QChar());
                }
            } else if (arrow) {
                // Only the cursor moves: the grid and taken keep what the previous key gave them.
                outcome.cursor = freeFormArrow(outcome.grid, outcome.cursor, *gridKey);
            } else if (const QChar ch = typedCharacter(key); !ch.isNull()) {
                outcome = freeFormCharacter(outcome.grid, outcome.cursor, ch, row.moveOn);
            }
        }
        QCOMPARE(outcome.grid.picture(), row.after);
        // The kind is held against that of the starting grid, since no key may turn a blocked grid
        // into a free-form one or the reverse.
        QCOMPARE(outcome.grid.kind(), row.grid().kind());
        QCOMPARE(testing::cursorText(outcome.cursor), row.cursorAfter);
        QCOMPARE(outcome.taken, row.taken);
    }

    /* "." on the marked cell of an empty grid: the blocks it places */
    void blockPartners_data()
    {
        QTest::addColumn<int>("symmetry");
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<QStringList>("blocks");
        // The symmetry travels as an int, which Qt Test can store without a declaration of the
        // enum, and blockPartners() casts it back.
        const auto row = [](const char* name, Symmetry symmetry, QPoint cell, const QStringList& blocks) {
            QTest::newRow(name) << int(symmetry) << cell << blocks;
        };
        row("none", Symmetry::None, {1, 0}, {u".#..."_s, u"....."_s, u"....."_s, u"....."_s, u"....."_s});
        // A half turn takes (col, row) to (width - 1 - col, height - 1 - row): in 5 by 5, (1, 0)
        // goes to (3, 4).
        row("rotational", Symmetry::Rotational, {1, 0}, {u".#..."_s, u"....."_s, u"....."_s, u"....."_s, u"...#."_s});
        row("rotational, the centre alone", Symmetry::Rotational, {2, 2},
            {u"....."_s, u"....."_s, u"..#.."_s, u"....."_s, u"....."_s});
        // A half turn keeps the shape of any rectangle, so it works here too: in 4 by 3, (1, 0)
        // goes to (2, 2).
        row("rotational, rectangular", Symmetry::Rotational, {1, 0}, {u".#.."_s, u"...."_s, u"..#."_s});
        // Each quarter turn takes (col, row) to (4 - row, col), so (1, 0) brings (4, 1), (3, 4)
        // and (0, 3): four blocks from one key.
        row("quarter turn", Symmetry::QuarterTurn, {1, 0},
            {u".#..."_s, u"....#"_s, u"....."_s, u"#...."_s, u"...#."_s});
        row("quarter turn, a corner", Symmetry::QuarterTurn, {0, 0},
            {u"#...#"_s, u"....."_s, u"....."_s, u"....."_s, u"#...#"_s});
        // A quarter turn would swap width and height, so in a 4 by 3 grid the cell has no partners
        // and is toggled alone. The diagonal below behaves the same way.
        row("quarter turn, not square", Symmetry::QuarterTurn, {0, 1}, {u"...."_s, u"#..."_s, u"...."_s});
        // The mirror keeps the row and takes the column to width - 1 - col: in 6 columns, 1 goes
        // to 4. A middle column, as in the next row, is its own partner.
        row("left-right mirror", Symmetry::MirrorLeftRight, {1, 2}, {u"......"_s, u"......"_s, u".#..#."_s});
        row("left-right mirror, the middle column", Symmetry::MirrorLeftRight, {2, 0},
            {u"..#.."_s, u"....."_s, u"....."_s});
        row("top-bottom mirror", Symmetry::MirrorTopBottom, {1, 0}, {u".#...."_s, u"......"_s, u".#...."_s});
        // The diagonal swaps column and row, so (3, 1) brings (1, 3), and a cell with equal
        // numbers is its own partner.
        row("diagonal", Symmetry::Diagonal, {3, 1}, {u"....."_s, u"...#."_s, u"....."_s, u".#..."_s, u"....."_s});
        row("diagonal, on the diagonal", Symmetry::Diagonal, {2, 2},
            {u"....."_s, u"....."_s, u"..#.."_s, u"....."_s, u"....."_s});
        row("diagonal, not square", Symmetry::Diagonal, {1, 0}, {u".#.."_s, u"...."_s, u"...."_s});
    }

    void blockPartners()
    {
        QFETCH(int, symmetry);
        QFETCH(QPoint, cell);
        QFETCH(QStringList, blocks);
        // The expected picture also sets the size: its first row gives the width and the number of
        // rows the height.
        const LetterGrid empty(int(blocks[0].size()), int(blocks.size()), GridKind::Blocked);
        const LetterGrid placed = toggledBlock(empty, Symmetry(symmetry), cell.x(), cell.y());
        QCOMPARE(placed.picture(), blocks);
        // the same key again takes them all away
        QCOMPARE(toggledBlock(placed, Symmetry(symmetry), cell.x(), cell.y()), empty);
    }

    void blockPartnersFollowTheCell()
    {
        // A partner that already is a block stays one when the cell becomes one, and opens when the cell opens;
        // a void cell is never changed.
        const LetterGrid grid = LetterGrid::fromPicture({u"A...#"_s, u"....."_s, u"_...."_s}, GridKind::Blocked);
        // The half-turn partner of (0, 0) is (4, 2), which turns into a block as well. The letter
        // A gives way to the block.
        QCOMPARE(toggledBlock(grid, Symmetry::Rotational, 0, 0).picture(),
            (QStringList {u"#...#"_s, u"....."_s, u"_...#"_s}));
        // Opening (4, 0) leaves its partner (0, 2) alone, because that cell is void.
        QCOMPARE(toggledBlock(grid, Symmetry::Rotational, 4, 0).picture(),
            (QStringList {u"A...."_s, u"....."_s, u"_...."_s}));
        // A toggle on the void cell itself does nothing at all: even its partner, the block at (4,
        // 0), stays.
        QCOMPARE(toggledBlock(grid, Symmetry::Rotational, 0, 2), grid);
    }

    /* a bar toggled on an empty grid: the bars it places with its partners, and the same toggle takes them away */
    void barPartners_data()
    {
        QTest::addColumn<int>("symmetry");
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<int>("side");
        QTest::addColumn<QStringList>("bars");
        // In these pictures "|" is a bar on the right of the cell before it and "=" a bar below
        // that cell. The marks take up characters but no columns, so "..|..." is five cells with a
        // bar to the right of column 1.
        const auto row = [](const char* name, Symmetry symmetry, QPoint cell, Side side, const QStringList& bars) {
            QTest::newRow(name) << int(symmetry) << cell << int(side) << bars;
        };
        row("none", Symmetry::None, {1, 0}, Side::Right, {u"..|..."_s, u"....."_s, u"....."_s});
        // Two neighbours share one edge, so the left of (2, 0) must give the same picture as the
        // right of (1, 0) in the row above.
        row("a left edge is the neighbour's right", Symmetry::None, {2, 0}, Side::Left,
            {u"..|..."_s, u"....."_s, u"....."_s});
        row("a top edge is the neighbour's bottom", Symmetry::None, {1, 1}, Side::Top,
            {u"..=..."_s, u"....."_s, u"....."_s});
        // The edge turns with both its cells: the one between (0, 0) and (1, 0) lands between (4,
        // 2) and (3, 2), which is drawn as the right of (3, 2).
        row("rotational", Symmetry::Rotational, {0, 0}, Side::Right, {u".|...."_s, u"....."_s, u"....|."_s});
        row("rotational, below", Symmetry::Rotational, {1, 0}, Side::Bottom, {u"..=..."_s, u"....=."_s, u"....."_s});
        row("rotational, beside the centre", Symmetry::Rotational, {1, 1}, Side::Right,
            {u"....."_s, u"..|.|.."_s, u"....."_s});
        // In 4 columns the half turn puts the edge between (1, 1) and (2, 1) onto itself. It must
        // be toggled once, as a second toggle would take the bar away again.
        row("rotational, an edge that is its own partner", Symmetry::Rotational, {1, 1}, Side::Right,
            {u"...."_s, u"..|.."_s, u"...."_s});
        row("left-right mirror", Symmetry::MirrorLeftRight, {0, 1}, Side::Right,
            {u"....."_s, u".|...|."_s, u"....."_s});
        row("left-right mirror, the middle's bottom", Symmetry::MirrorLeftRight, {2, 0}, Side::Bottom,
            {u"...=.."_s, u"....."_s, u"....."_s});
        row("top-bottom mirror", Symmetry::MirrorTopBottom, {0, 0}, Side::Bottom,
            {u".=...."_s, u"....."_s, u".=...."_s, u"....."_s});
        // A turn also changes the side: the right of (0, 0) becomes the bottom of (4, 0), then the
        // right of (3, 4), then the bottom of (0, 3).
        row("quarter turn", Symmetry::QuarterTurn, {0, 0}, Side::Right,
            {u".|....="_s, u"....."_s, u"....."_s, u".=...."_s, u"....|."_s});
        // Swapping column and row turns a right edge into a bottom edge: the right of (0, 1) pairs
        // with the bottom of (1, 0).
        row("diagonal", Symmetry::Diagonal, {0, 1}, Side::Right,
            {u"..=..."_s, u".|...."_s, u"....."_s, u"....."_s, u"....."_s});
        // Column 4 is the last one, so its right side has no neighbour across it and no bar is
        // placed.
        row("the outline has none", Symmetry::Rotational, {4, 1}, Side::Right, {u"....."_s, u"....."_s, u"....."_s});
    }

    void barPartners()
    {
        QFETCH(int, symmetry);
        QFETCH(QPoint, cell);
        QFETCH(int, side);
        QFETCH(QStringList, bars);
        // Taking the marks out leaves an empty grid of the right size. The copy matters because
        // replaceInStrings() changes the list it is called on, and bars is still needed for the
        // comparison.
        const LetterGrid empty = LetterGrid::fromPicture(
            QStringList(bars).replaceInStrings(u"|"_s, QString()).replaceInStrings(u"="_s, QString()));
        const LetterGrid placed = toggledBar(empty, Symmetry(symmetry), cell.x(), cell.y(), Side(side));
        QCOMPARE(placed.picture(), bars);
        QCOMPARE(toggledBar(placed, Symmetry(symmetry), cell.x(), cell.y(), Side(side)), empty);
    }

    void barPartnersFollowTheEdge()
    {
        // a partner that has a bar keeps it when the edge gets one, and loses it when the edge loses its own
        const LetterGrid grid = LetterGrid::fromPicture({u"....."_s, u"....."_s, u"....|."_s});
        // The partner of this edge is the right of (3, 2), which has its bar already. Toggling the
        // two independently would remove it.
        QCOMPARE(toggledBar(grid, Symmetry::Rotational, 0, 0, Side::Right).picture(),
            (QStringList {u".|...."_s, u"....."_s, u"....|."_s}));
        // Here the bar goes and the partner, the right of (0, 0), stays without one instead of
        // gaining it.
        QCOMPARE(toggledBar(grid, Symmetry::Rotational, 3, 2, Side::Right).picture(),
            (QStringList {u"....."_s, u"....."_s, u"....."_s}));
        // A free-form grid takes no bars: the toggle gives back an equal grid.
        const LetterGrid freeForm(5, 3, GridKind::FreeForm);
        QCOMPARE(toggledBar(freeForm, Symmetry::None, 0, 0, Side::Right), freeForm);
    }

    /* Insert's entry on the current square */
    void squareEntries_data()
    {
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("cursor");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("cursorAfter");
        QTest::addColumn<bool>("taken");
        const QStringList empty {u"...."_s, u"...."_s, u"...."_s};
        // Cursors are written as column, row and A for across or D for down. The entry is put in
        // capitals, and the cursor moves one square along its direction.
        QTest::newRow("a rebus square, and on along the word")
            << true << empty << u"1,0,A"_s << u"heart"_s << QStringList {u".[HEART].."_s, u"...."_s, u"...."_s}
            << u"2,0,A"_s << true;
        QTest::newRow("down") << true << empty << u"1,0,D"_s << u"ONE"_s
                              << QStringList {u".[ONE].."_s, u"...."_s, u"...."_s} << u"1,1,D"_s << true;
        QTest::newRow("one letter is a letter") << true << empty << u"0,0,A"_s << u"q"_s
                                                << QStringList {u"Q..."_s, u"...."_s, u"...."_s} << u"1,0,A"_s << true;
        QTest::newRow("over a rebus square")
            << true << QStringList {u"[TWO]..."_s, u"...."_s, u"...."_s} << u"0,0,A"_s << u"three"_s
            << QStringList {u"[THREE]..."_s, u"...."_s, u"...."_s} << u"1,0,A"_s << true;
        // A blank entry still counts as taken, but unlike letters it leaves the cursor where it
        // is.
        QTest::newRow("nothing empties the square and stays")
            << true << QStringList {u"[TWO]..."_s, u"...."_s, u"...."_s} << u"0,0,A"_s << u" "_s << empty << u"0,0,A"_s
            << true;
        // Letters typed onto a block open it, and with the rotational symmetry that
        // squareEntries() uses the block at (3, 2) opens too.
        QTest::newRow("a block opens with its partner")
            << true << QStringList {u"#..."_s, u"...."_s, u"...#"_s} << u"0,0,A"_s << u"star"_s
            << QStringList {u"[STAR]..."_s, u"...."_s, u"...."_s} << u"1,0,A"_s << true;
        // The bar to the right of (1, 0) ends the word there, so the cursor doesn't cross to (2,
        // 0).
        QTest::newRow("at the word's end it stays")
            << true << QStringList {u"..|.."_s, u"...."_s, u"...."_s} << u"1,0,A"_s << u"ab"_s
            << QStringList {u".[AB]|.."_s, u"...."_s, u"...."_s} << u"1,0,A"_s << true;
        // One unfit character refuses the whole entry: the R isn't kept, and neither grid nor
        // cursor changes.
        QTest::newRow("a digit is no entry") << true << empty << u"0,0,A"_s << u"R2"_s << empty << u"0,0,A"_s << false;
        QTest::newRow("a void cell takes none")
            << true << QStringList {u"_..."_s, u"...."_s, u"...."_s} << u"0,0,A"_s << u"AB"_s
            << QStringList {u"_..."_s, u"...."_s, u"...."_s} << u"0,0,A"_s << false;
        QTest::newRow("a free-form grid takes none")
            << false << empty << u"0,0,A"_s << u"AB"_s << empty << u"0,0,A"_s << false;
    }

    void squareEntries()
    {
        QFETCH(bool, blocked);
        QFETCH(QStringList, before);
        QFETCH(QString, cursor);
        QFETCH(QString, entry);
        const LetterGrid grid = LetterGrid::fromPicture(before, blocked ? GridKind::Blocked : GridKind::FreeForm);
        const KeyOutcome outcome = enteredSquare(grid, testing::cursorFrom(cursor), Symmetry::Rotational, entry);
        QTEST(outcome.grid.picture(), "after");
        QTEST(testing::cursorText(outcome.cursor), "cursorAfter");
        QTEST(outcome.taken, "taken");
    }

    void firstCursor_data()
    {
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("cursor");
        QTest::newRow("empty blocked grid") << true << QStringList {u"..."_s, u"..."_s, u"..."_s} << u"0,0,A"_s;
        // The search goes row by row and passes over blocks and void cells, so it ends at (2, 1).
        QTest::newRow("blocks first") << true << QStringList {u"###"_s, u"_#A"_s, u"..."_s} << u"2,1,A"_s;
        // An empty white square is good enough: (2, 0) wins over the letter further down.
        QTest::newRow("a white square first") << true << QStringList {u"##."_s, u"..A"_s, u"..."_s} << u"2,0,A"_s;
        // A free-form grid starts at its corner, whatever letters stand elsewhere.
        QTest::newRow("free-form") << false << QStringList {u"..."_s, u"..A"_s, u"..."_s} << u"0,0,A"_s;
    }

    void firstCursor()
    {
        QFETCH(bool, blocked);
        QFETCH(QStringList, rows);
        QFETCH(QString, cursor);
        const LetterGrid grid = LetterGrid::fromPicture(rows, blocked ? GridKind::Blocked : GridKind::FreeForm);
        // The qualification is needed: inside this slot the plain name would find the slot itself.
        QCOMPARE(testing::cursorText(velmora::firstCursor(grid)), cursor);
    }

    void symmetriesOfShapes_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QStringList>("fitting");
        QTest::newRow("square") << 15 << 15
                                << QStringList {u"none"_s, u"rotational"_s, u"quarter-turn"_s, u"left-right"_s,
                                       u"top-bottom"_s, u"diagonal"_s};
        // Quarter-turn and diagonal swap width and height, so they drop out when the two differ.
        QTest::newRow("rectangular") << 15 << 10
                                     << QStringList {u"none"_s, u"rotational"_s, u"left-right"_s, u"top-bottom"_s};
    }

    void symmetriesOfShapes()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QStringList, fitting);
        QStringList fits;
        for (const Symmetry symmetry : AllSymmetries) {
            // The names are collected in the order of AllSymmetries, so the expected lists must
            // keep that order.
            if (symmetryFits(symmetry, width, height))
                fits.append(symmetryName(symmetry));
            // Every symmetry has to survive the way to its name and back, including those that
            // don't fit this shape.
            QCOMPARE(symmetryNamed(symmetryName(symmetry)), symmetry);
        }
        QCOMPARE(fits, fitting);
    }

    void cursorSlotFallsBackToTheOtherDirection()
    {
        const LetterGrid grid = LetterGrid::fromPicture({u".#."_s, u".#."_s, u"..."_s});
        // (0, 0) has a block on its right, so no word runs across there and the three squares down
        // column 0 are found instead.
        const std::optional<Slot> down = cursorSlot(grid, {0, 0, Direction::Across});
        QVERIFY(down);
        QCOMPARE(down->direction, Direction::Down);
        QCOMPARE(down->length, 3);
        // (1, 0) is a block, so neither direction gives a word.
        QVERIFY(!cursorSlot(grid, {1, 0, Direction::Across}));
        const std::optional<Slot> across = cursorSlot(grid, {1, 2, Direction::Down});
        QVERIFY(across);
        // Numbers run row by row over the squares where a word starts: (0, 0) is 1, (2, 0) is 2
        // and (0, 2), the start of the bottom row, is 3.
        QCOMPARE(across->number, 3);
        QCOMPARE(across->indexOf(1, 2), 1);
    }
};

// Provides a main() without a GUI application. The .moc include after it is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestGridEditing)
#include "test_gridediting.moc"
