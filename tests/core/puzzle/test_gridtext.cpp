/*
 * Tests the way from grid cells to plain text and back, and the count of words that still lack a
 * clue. Copying reads a range or a word as text, cutting returns a grid without those letters, and
 * pasting lays text out from a cell, either along a word or row by row. In a blocked grid "." in
 * the text is a block and a space is an empty square, in both directions. The tests compare
 * results as pictures or as copied text.
 */
#include "core/puzzle/ClueCount.h"
#include "core/puzzle/GridText.h"

#include <QTest>

using namespace velmora;
using namespace Qt::StringLiterals;

// Lets a data column hold the enum directly, without a cast to int. The macro has to stand outside
// any namespace, hence the qualified name.
Q_DECLARE_METATYPE(velmora::Symmetry)

/* The grid's cells as clipboard text, and pastes of text into the grid (GridText.h), as grids drawn by rows: a
   letter, "#" a block, "_" a cell that is no part of the puzzle, "." a white square. */
class TestGridText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void copiedText_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QRect>("cells");
        QTest::addColumn<QString>("text");
        const QStringList grid {u"CAT#."_s, u"O.#.."_s, u"W#_.Z"_s};
        // The block turns into "." and the white square at the end into a space, which is kept so
        // that the columns still line up.
        QTest::newRow("one row") << grid << QRect(0, 0, 5, 1) << u"CAT. "_s;
        // Void cells copy as "." just like blocks: the last row, W#_, gives "W..". Lines are
        // joined by a line feed, with none after the last.
        QTest::newRow("a range of rows") << grid << QRect(0, 0, 3, 3) << u"CAT\nO .\nW.."_s;
        QTest::newRow("one cell") << grid << QRect(4, 2, 1, 1) << u"Z"_s;
        QTest::newRow("a rebus square in brackets, bars left out")
            << QStringList {u"A|[ONE]=B"_s, u"..."_s, u"..."_s} << QRect(0, 0, 3, 1) << u"A[ONE]B"_s;
        QTest::newRow("free-form gaps are spaces")
            << QStringList {u"AB"_s, u"..C"_s} << QRect(0, 0, 3, 2) << u"AB \n  C"_s;
    }
    void copiedText()
    {
        QFETCH(QStringList, rows);
        QFETCH(QRect, cells);
        QFETCH(QString, text);
        // The row's tag decides how the grid is built, so renaming that row in copiedText_data()
        // means changing the name here as well.
        const bool freeForm = QTest::currentDataTag() == QByteArrayLiteral("free-form gaps are spaces");
        const LetterGrid grid
            = freeForm ? LetterGrid::fromRows(rows) : LetterGrid::fromPicture(rows, GridKind::Blocked);
        // QRect's right() and bottom() are the last column and row inside it, which suits the
        // inclusive corners used here: QRect(0, 0, 5, 1) covers columns 0 to 4 of row 0.
        QCOMPARE(cellsText(grid, {cells.left(), cells.top(), cells.right(), cells.bottom()}), text);
    }

    void wordAndCut()
    {
        const LetterGrid grid = LetterGrid::fromPicture({u"CAT#."_s, u"O.#.."_s, u"W#..Z"_s});
        // The slot is dereferenced without a check, so the grid above must keep a word at this
        // place; the same holds for the across slot below.
        const Slot down = *slotAt(grid, 0, 1, Direction::Down);
        QCOMPARE(slotText(grid, down), u"COW"_s);
        const Slot across = *slotAt(grid, 3, 1, Direction::Across);
        QCOMPARE(slotText(grid, across), u"  "_s);
        // The C goes although it also belongs to CAT across; blocks and all letters outside the
        // word stay.
        QCOMPARE(withoutLetters(grid, down).picture(), (QStringList {u".AT#."_s, u"..#.."_s, u".#..Z"_s}));
        // The rectangle takes in columns 1 to 4 of all rows: A, T and Z go, while the blocks
        // inside it remain.
        QCOMPARE(
            withoutLetters(grid, CellRect {1, 0, 4, 2}).picture(), (QStringList {u"C..#."_s, u"O.#.."_s, u"W#..."_s}));
    }

    /* a paste: the text at (col, row) along the word of direction there, or from there without a word */
    void paste_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("direction"); // 0 across, 1 down, -1 no word: from at across
        QTest::addColumn<Symmetry>("symmetry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("after");
        const QStringList empty {u"....."_s, u"....."_s, u"....."_s};
        // The word covers columns 0 to 2 and the paste starts at 1, so only C and A fit. The rest
        // is dropped and the block is not overwritten.
        QTest::newRow("along the word, stopping at its end")
            << QStringList {u"...#."_s, u"....."_s, u"....."_s} << QPoint(1, 0) << 0 << Symmetry::None << u"catnip"_s
            << QStringList {u".CA#."_s, u"....."_s, u"....."_s};
        QTest::newRow("down a word") << empty << QPoint(2, 1) << 1 << Symmetry::None << u"OX"_s
                                     << QStringList {u"....."_s, u"..O.."_s, u"..X.."_s};
        // From column 3 two letters of each line fit, and GHI would fall below the last row. A
        // carriage return with a line feed is one line break.
        QTest::newRow("rows stop at the grid's edges")
            << empty << QPoint(3, 1) << -1 << Symmetry::None << u"ABC\r\nDEF\r\nGHI\r\n"_s
            << QStringList {u"....."_s, u"...AB"_s, u"...DE"_s};
        // The space opens (0, 0) and with it the block at (4, 2); the "." makes (2, 0) a block and
        // brings (2, 2).
        QTest::newRow("a block brings its partner, a space opens one")
            << QStringList {u"#...."_s, u"....."_s, u"....#"_s} << QPoint(0, 0) << -1 << Symmetry::Rotational
            << u" A.\n"_s << QStringList {u".A#.."_s, u"....."_s, u"..#.."_s};
        // The block at (0, 1) would bring its mirror (4, 1), but the text has an "a" for that
        // cell, and the text wins.
        QTest::newRow("a paste that reaches the partner decides it")
            << empty << QPoint(0, 1) << -1 << Symmetry::MirrorLeftRight << u"#   a"_s
            << QStringList {u"....."_s, u"#...A"_s, u"....."_s};
        // Tabs separate cells, so two in a row mean an empty one. The 7 and the accented letter
        // are no grid letters and clear the X they land on.
        QTest::newRow("tabs as a spreadsheet copies; other characters empty")
            << QStringList {u"XXXXX"_s, u"....."_s, u"....."_s} << QPoint(0, 0) << -1 << Symmetry::None
            << u"a\t\tb\t7\t\u00e9"_s << QStringList {u"A.B.."_s, u"....."_s, u"....."_s};
        // Each pair of brackets fills one square, and an empty pair leaves its square empty.
        QTest::newRow("a rebus square from brackets") << empty << QPoint(1, 2) << 0 << Symmetry::None << u"[two]x[]"_s
                                                      << QStringList {u"....."_s, u"....."_s, u".[TWO]X.."_s};
        // The void cell still uses up a character: the first "#" is lost there and the second
        // lands in column 1.
        QTest::newRow("void cells stay void")
            << QStringList {u"_...."_s, u"....."_s, u"....."_s} << QPoint(0, 0) << -1 << Symmetry::None << u"##"_s
            << QStringList {u"_#..."_s, u"....."_s, u"....."_s};
    }
    void paste()
    {
        QFETCH(QStringList, before);
        QFETCH(QPoint, at);
        QFETCH(int, direction);
        QFETCH(Symmetry, symmetry);
        QFETCH(QString, text);
        QFETCH(QStringList, after);
        const LetterGrid grid = LetterGrid::fromPicture(before, GridKind::Blocked);
        PastePlace place {at, std::nullopt, direction == 1 ? Direction::Down : Direction::Across};
        if (direction >= 0)
            place.word = slotAt(grid, at.x(), at.y(), place.direction);
        // A row that names a direction must really have a word there; otherwise it would quietly
        // test a paste without one.
        QVERIFY(direction < 0 || place.word);
        QCOMPARE(pastedGrid(grid, symmetry, text, place).picture(), after);
    }

    /* a free-form grid has no blocks: "." is a gap, and a line goes on to the grid's edge */
    void pasteFreeForm()
    {
        const LetterGrid grid = LetterGrid::fromRows({u"AB"_s});
        const LetterGrid pasted
            = pastedGrid(grid, Symmetry::None, u"x.yz"_s, {QPoint(7, 0), std::nullopt, Direction::Across});
        QCOMPARE(pasted.kind(), GridKind::FreeForm);
        // X lands in column 7, the "." leaves 8 empty and Y lands in 9. The Z would come in column
        // 10, outside the range read here.
        QCOMPARE(cellsText(pasted, {0, 0, 9, 0}), u"AB     X Y"_s);
        const LetterGrid down
            = pastedGrid(grid, Symmetry::None, u"qq"_s, {QPoint(9, 8), std::nullopt, Direction::Down});
        // Without a word the direction still counts: the two letters run down column 9, in rows 8
        // and 9.
        QCOMPARE(cellsText(down, {9, 7, 9, 9}), u" \nQ\nQ"_s);
        // no rebus square either: its first letter
        const LetterGrid rebus
            = pastedGrid(grid, Symmetry::None, u"[one]"_s, {QPoint(0, 0), std::nullopt, Direction::Across});
        // The O replaces the A, and since the brackets fill only one cell, the B stays.
        QCOMPARE(cellsText(rebus, {0, 0, 2, 0}), u"OB "_s);
    }

    void clueCounts()
    {
        const LetterGrid grid = LetterGrid::fromPicture({u"CAT"_s, u"O#O"_s, u"WAS"_s});
        Puzzle puzzle {grid};
        // The words are CAT and WAS across, COW and TOS down. With no clue tables filled yet, all
        // four are missing, and the first reported is the across word.
        ClueCount count = clueCount(puzzle);
        QCOMPARE(count.words, 4);
        QCOMPARE(count.missing, 4);
        QCOMPARE(count.firstMissing, slotAt(grid, 0, 0, Direction::Across));
        // The indexes below rely on this call, which gives the tables an entry for each word of
        // the grid.
        puzzle = withTablesFromGrid(puzzle);
        puzzle.across[0].clue = u"Pet"_s;
        puzzle.across[1].clue = u"Was"_s;
        puzzle.down[1].clue = u"Too"_s;
        count = clueCount(puzzle);
        QCOMPARE(count.missing, 1);
        // Only COW, the first word down, is left without a clue; it starts on the same square as
        // CAT, so the direction tells them apart.
        QCOMPARE(count.firstMissing, slotAt(grid, 0, 0, Direction::Down));
        puzzle.down[0].clue = u"Moo"_s;
        QCOMPARE(clueCount(puzzle).missing, 0);
        QCOMPARE(clueCount(puzzle).firstMissing, std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestGridText)
#include "test_gridtext.moc"
