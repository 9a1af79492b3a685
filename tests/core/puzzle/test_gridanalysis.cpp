/*
 * Checks how words are found, numbered and read in a letter grid, and how the used part of the
 * grid is measured. Grids are drawn as strings, either as rows of the fixed 10 by 10 grid or as
 * pictures with blocks, bars and rebus squares. The scan's result is turned into short strings so
 * that a whole numbering is compared at once. The slot functions are held against the scan and the
 * word text, so the different ways of reaching a word must agree. Each test builds its own grid
 * and shares no state with the others.
 */
#include "core/puzzle/GridAnalysis.h"

#include <QRegularExpression>
#include <QTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {
/* The numbered scan in words: "number@col,row" and what starts there, each word with its text,
   the down word before the across word. */
QStringList describeScan(const LetterGrid& grid, const std::optional<CellRect>& rect = std::nullopt)
{
    // Entries keep the order of the scan, so comparing the lists checks the order of the numbers
    // as well as their places.
    QStringList result;
    // Without a rectangle the whole grid is scanned; passing one lets a test compare a partial
    // scan with the full one.
    for (const WordStart& start : numberedScan(grid, rect.value_or(wholeGrid(grid)))) {
        QString entry = u"%1@%2,%3"_s.arg(start.number).arg(start.col).arg(start.row);
        if (start.down)
            entry += u" down "_s + wordText(grid, start.col, start.row, Direction::Down);
        if (start.across)
            entry += u" across "_s + wordText(grid, start.col, start.row, Direction::Across);
        result.append(entry);
    }
    return result;
}

/* Every cell a letter, chosen so that no two words read the same. */
LetterGrid fullGrid()
{
    // The letter moves on by one per column and by two per row, modulo 26. Rows therefore begin A,
    // C, E up to S and read in steps of one, while columns read in steps of two: (9, 9) is 9 + 18
    // = 27, which wraps to B.
    LetterGrid grid;
    for (int row = 0; row < LetterGrid::Size; ++row) {
        for (int col = 0; col < LetterGrid::Size; ++col)
            grid.setCell(col, row, QString(QChar(u'A' + (col + 2 * row) % 26)));
    }
    return grid;
}
} // namespace

class TestGridAnalysis : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void scan_data()
    {
        // Rows may be short or left out, and what is not drawn is empty. A word needs at least two
        // letters in a line.
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("empty grid") << QStringList() << QStringList();
        QTest::newRow("single letter starts nothing") << QStringList {u""_s, u""_s, u"....X"_s} << QStringList();
        QTest::newRow("two words in a row")
            << QStringList {u"CAT.DOG"_s} << QStringList {u"1@0,0 across CAT"_s, u"2@4,0 across DOG"_s};
        // A square that starts two words takes one number for both, so this list has a single
        // entry.
        QTest::newRow("one cell starts both, down first")
            << QStringList {u".CAT"_s, u".A"_s, u".R"_s} << QStringList {u"1@1,0 down CAR across CAT"_s};
        // Row order decides, not column order: SAY starts in row 0 and gets 1, although BOAT
        // starts further left in row 1.
        QTest::newRow("crossing words numbered row by row")
            << QStringList {u"..S"_s, u"BOAT"_s, u"..Y"_s} << QStringList {u"1@2,0 down SAY"_s, u"2@0,1 across BOAT"_s};
        // A letter in column 9 has no right neighbour even though (0, row + 1) follows it in memory.
        QTest::newRow("column 9 never starts across")
            << QStringList {u".........Q"_s, u"Z........."_s} << QStringList();
        QTest::newRow("row 9 never starts down") << QStringList {u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s,
            u""_s, u"K....M...W"_s} << QStringList();
        // The E at (9, 9) ends both words, so words may run up to the last row and column without
        // reading past them.
        QTest::newRow("words reaching column 9 and row 9") << QStringList {u""_s, u""_s, u""_s, u""_s, u""_s, u""_s,
            u""_s, u".........U"_s, u".........P"_s, u"......HOME"_s}
                                                           << QStringList {u"1@9,7 down UPE"_s, u"2@6,9 across HOME"_s};
        // B and C only end words and Z stands alone, so A at (0, 0) has the only number.
        QTest::newRow("letter ending words gets no number") << QStringList {u"AB"_s, u"C."_s, u""_s, u""_s, u""_s,
            u""_s, u""_s, u""_s, u""_s, u".........Z"_s} << QStringList {u"1@0,0 down AC across AB"_s};
    }

    void scan()
    {
        QFETCH(QStringList, rows);
        QFETCH(QStringList, expected);
        QCOMPARE(describeScan(LetterGrid::fromRows(rows)), expected);
    }

    void fullGridNumbering()
    {
        const LetterGrid grid = fullGrid();
        const std::vector<WordStart> starts = numberedScan(grid);
        // Ten down and ten across words start on 19 squares, because (0, 0) starts one of each and
        // is counted once.
        QCOMPARE(starts.size(), std::size_t(19));
        int downWords = 0;
        int acrossWords = 0;
        for (const WordStart& start : starts) {
            downWords += start.down ? 1 : 0;
            acrossWords += start.across ? 1 : 0;
            if (start.row == 0) {
                // Row 0 holds 1 to 10; every column starts a down word, only (0, 0) also an across word.
                QCOMPARE(start.number, start.col + 1);
                // The square to the left is filled for every column but the first, so no across
                // word can start there.
                QVERIFY(start.down);
                QCOMPARE(start.across, start.col == 0);
            } else {
                // Column 0 of rows 1 to 9 holds 11 to 19, across words only.
                QCOMPARE(start.col, 0);
                // Row 0 has used up 1 to 10, so row 1 gets 11 and row 9 gets 19.
                QCOMPARE(start.number, start.row + 10);
                QVERIFY(!start.down);
                QVERIFY(start.across);
            }
            // Each word must run the full ten squares, since there is no gap to stop it.
            if (start.down)
                QCOMPARE(wordText(grid, start.col, start.row, Direction::Down).size(), 10);
            if (start.across)
                QCOMPARE(wordText(grid, start.col, start.row, Direction::Across).size(), 10);
        }
        QCOMPARE(downWords, 10);
        QCOMPARE(acrossWords, 10);
        QCOMPARE(wordText(grid, 0, 0, Direction::Across), u"ABCDEFGHIJ"_s);
        QCOMPARE(wordText(grid, 0, 0, Direction::Down), u"ACEGIKMOQS"_s);
        // Column 9 starts at J and reaches Z in row 8, so its last letter shows the wrap to B.
        QCOMPARE(wordText(grid, 9, 0, Direction::Down), u"JLNPRTVXZB"_s);
    }

    void wordStopsAtGap()
    {
        // The S in row 4 lies beyond the gap in row 3, so the down word is COW and does not pick
        // it up.
        const LetterGrid grid = LetterGrid::fromRows({u"CAT.DOG"_s, u"O"_s, u"W"_s, u"."_s, u"S"_s});
        QCOMPARE(wordText(grid, 0, 0, Direction::Across), u"CAT"_s);
        QCOMPARE(wordText(grid, 4, 0, Direction::Across), u"DOG"_s);
        QCOMPARE(wordText(grid, 0, 0, Direction::Down), u"COW"_s);
    }

    /* bars end words as blocks do, and a rebus square gives its word all its letters */
    void barsAndRebusSquares_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("expected");
        // In a picture | and = are not squares: they put a bar to the right of, or below, the
        // square they follow. "AB|CD" is thus four squares wide.
        QTest::newRow("a bar splits a row") << QStringList {u"AB|CD"_s, u"####"_s, u"####"_s}
                                            << QStringList {u"1@0,0 across AB"_s, u"2@2,0 across CD"_s};
        QTest::newRow("a bar below ends a column")
            << QStringList {u"A##"_s, u"B=##"_s, u"C##"_s} << QStringList {u"1@0,0 down AB"_s};
        // A has a bar on its right and a block below, so it starts nothing and the number 1 goes
        // to B.
        QTest::newRow("a bar leaves a lone square unnumbered")
            << QStringList {u"A|BC"_s, u"###"_s, u"###"_s} << QStringList {u"1@1,0 across BC"_s};
        // Empty squares belong to words here and read as a dot, as in A.I. The bar below O ends CO
        // after two squares, and W below it starts only the across word.
        QTest::newRow("a barred grid without blocks")
            << QStringList {u"CA|T"_s, u"O=.|E"_s, u"WIN"_s}
            << QStringList {u"1@0,0 down CO across CA"_s, u"2@1,0 down A.I"_s, u"3@2,0 down TEN"_s,
                   u"4@0,1 across O."_s, u"5@0,2 across WIN"_s};
        // The brackets hold the letters of one square, so STAR fills two squares and TAREA three.
        QTest::newRow("a rebus square in both words") << QStringList {u"S[TAR]#"_s, u"#E#"_s, u"#A#"_s}
                                                      << QStringList {u"1@0,0 across STAR"_s, u"2@1,0 down TAREA"_s};
    }

    void barsAndRebusSquares()
    {
        QFETCH(QStringList, rows);
        QFETCH(QStringList, expected);
        const LetterGrid grid = LetterGrid::fromPicture(rows);
        QCOMPARE(describeScan(grid), expected);
        // every slot agrees with the scan: its squares are its word's, and slotAt finds it from each of them
        for (const Slot& slot : wordSlots(grid)) {
            QStringList squares = slotEntries(grid, slot);
            // The length counts squares, not letters: TAREA has five letters but a length of 3.
            QCOMPARE(squares.size(), slot.length);
            // An empty square is an empty string among the entries but a dot in the word's text,
            // so it is filled in before the two are compared.
            squares.replaceInStrings(QRegularExpression(u"^$"_s), u"."_s);
            QCOMPARE(squares.join(QString()), wordText(grid, slot.col, slot.row, slot.direction));
            // Asking from any square of the word, not just its first, must give the same slot.
            for (int i = 0; i < slot.length; ++i)
                QCOMPARE(slotAt(grid, slot.colAt(i), slot.rowAt(i), slot.direction), slot);
        }
    }

    void slotEntriesAreSquares()
    {
        // The first square holds all of HEART, and the bar after it cuts it off from the two
        // squares to its right.
        const LetterGrid grid = LetterGrid::fromPicture({u"[HEART]|.B"_s, u"..."_s, u"..."_s});
        const std::optional<Slot> across = slotAt(grid, 2, 0, Direction::Across);
        QVERIFY(across);
        // Asked at column 2, the search goes back to the word's first square, column 1, and stops
        // there at the bar.
        QCOMPARE(across->col, 1);
        QCOMPARE(across->length, 2);
        QCOMPARE(slotEntries(grid, *across), (QStringList {QString(), u"B"_s}));
        // The question starts from row 1, yet the entries include HEART in row 0, as the slot
        // begins at the top of the column.
        const std::optional<Slot> down = slotAt(grid, 0, 1, Direction::Down);
        QVERIFY(down);
        QCOMPARE(slotEntries(grid, *down), (QStringList {u"HEART"_s, QString(), QString()}));
        QCOMPARE(wordText(grid, 0, 0, Direction::Down), u"HEART.."_s);
        // Between the edge and the bar only one square is left, and that is no word.
        QVERIFY(!slotAt(grid, 0, 0, Direction::Across));
    }

    void scanOfBoundingBoxNumbersAlike()
    {
        const LetterGrid grid = LetterGrid::fromRows({u""_s, u""_s, u"...CAT"_s, u"...A.O"_s, u"...BOY"_s});
        const GridSize size = FindGridSize(grid);
        // The box covers columns 3 to 5 of rows 2 to 4. Scanning just that part must change
        // neither the numbers nor the coordinates, which stay those of the whole grid.
        QCOMPARE(describeScan(grid, size.rect()), describeScan(grid));
        QCOMPARE(describeScan(grid),
            (QStringList {u"1@3,2 down CAB across CAT"_s, u"2@5,2 down TOY"_s, u"3@3,4 across BOY"_s}));
    }

    void gridSize_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("bottom");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");

        // With no letters there are no edges, and -1 marks each of them.
        QTest::newRow("empty grid") << QStringList() << QString() << -1 << -1 << -1 << -1;
        QTest::newRow("single cell (3, 5)")
            << QStringList {u""_s, u""_s, u""_s, u""_s, u""_s, u"...Q"_s} << u"Q"_s << 5 << 5 << 3 << 3;
        // Letters are listed row by row, so B in row 1 comes before CAT although it lies further
        // right. X and Y alone push the box out to columns 0 and 9.
        QTest::newRow("row-major order") << QStringList {u""_s, u"......B"_s, u"..CAT"_s, u""_s, u""_s, u""_s, u""_s,
            u""_s, u""_s, u"X........Y"_s}
                                         << u"BCATXY"_s << 1 << 9 << 0 << 9;
        // Z is part of no word but still widens the box to column 6 and row 5.
        QTest::newRow("lone letter is still listed")
            << QStringList {u""_s, u""_s, u"..AB"_s, u"..C"_s, u""_s, u"......Z"_s} << u"ABCZ"_s << 2 << 5 << 2 << 6;
    }

    void gridSize()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, letters);
        const GridSize size = FindGridSize(LetterGrid::fromRows(rows));
        QCOMPARE(size.LetterList.join(QString()), letters);
        // The joined text could hide empty or merged entries; an equal count shows that each entry
        // is one letter.
        QCOMPARE(size.LetterList.size(), letters.size());
        // QTEST reads the expected value from the data column of that name, so these four need no
        // QFETCH.
        QTEST(size.TopRow, "top");
        QTEST(size.BottomRow, "bottom");
        QTEST(size.LeftCol, "left");
        QTEST(size.RightCol, "right");
        QCOMPARE(size.isEmpty(), letters.isEmpty());
    }

    void fullGridSize()
    {
        const GridSize size = FindGridSize(fullGrid());
        QCOMPARE(size.LetterList.size(), 100);
        // Ten letters of row 0 come first, so index 10 is (0, 1), which holds C.
        QCOMPARE(size.LetterList.mid(10, 3), (QStringList {u"C"_s, u"D"_s, u"E"_s}));
        QCOMPARE(size.TopRow, 0);
        QCOMPARE(size.BottomRow, 9);
        QCOMPARE(size.LeftCol, 0);
        QCOMPARE(size.RightCol, 9);
    }
};

// No widgets are needed, so the tests run without a GUI application. The moc file is included
// after it because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestGridAnalysis)
#include "test_gridanalysis.moc"
