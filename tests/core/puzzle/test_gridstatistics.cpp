/*
 * Checks the figures counted from a grid and the two texts made of them, a single line and a
 * fuller list. Each case draws a small grid, passes it to gridStatistics() and compares either the
 * formatted text or the counts themselves. The grid's kind goes to the text functions separately,
 * since a free-form grid leaves out the figures for blocks and empty squares.
 */
#include "core/puzzle/GridStatistics.h"

#include <QTest>

using namespace velmora;
using namespace Qt::StringLiterals;

class TestGridStatistics : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void figures_data()
    {
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("text");
        // Across AT, AT, .O, .O, "..", down A., TO., A., TO: nine words of 19 cells; only (2, 2) lies in one word.
        QTest::newRow("small blocked grid")
            << true << QStringList {u"AT#AT"_s, u".O#.O"_s, u"#..##"_s}
            << u"Words: 5 across, 4 down, average 2.1 \u00b7 blocks: 5 (33%) \u00b7 empty: 4 \u00b7 unchecked: 1 "
               u"\u00b7 two-letter: 8 \u00b7 repeated: 1"_s;
        QTest::newRow("empty blocked grid")
            << true << QStringList {u"..."_s, u"..."_s, u"..."_s}
            << u"Words: 3 across, 3 down, average 3.0 \u00b7 blocks: 0 (0%) \u00b7 empty: 9 \u00b7 unchecked: 0 "
               u"\u00b7 two-letter: 0 \u00b7 repeated: 0"_s;
        // The six void cells are 67% of nine. No word runs down, so all three letters of CAT are
        // unchecked.
        QTest::newRow("void cells count as blocks")
            << true << QStringList {u"___"_s, u"CAT"_s, u"___"_s}
            << u"Words: 1 across, 0 down, average 3.0 \u00b7 blocks: 6 (67%) \u00b7 empty: 0 \u00b7 unchecked: 3 "
               u"\u00b7 two-letter: 0 \u00b7 repeated: 0"_s;
        // Bars end words: AB|C makes AB and a lone C, the bar below ONE a lone E; C and E lie in one word each.
        QTest::newRow("bars and a rebus square")
            << true << QStringList {u"AB|C"_s, u"[ONE]=.D"_s, u"EFG"_s}
            << u"Words: 3 across, 3 down, average 2.7 \u00b7 blocks: 0 (0%) \u00b7 bars: 2 \u00b7 rebus: 1 \u00b7 "
               u"empty: 1 \u00b7 unchecked: 2 \u00b7 two-letter: 2 \u00b7 repeated: 0"_s;
        // A free-form grid's gaps are neither blocks nor empty squares; the lone Z lies in no word.
        QTest::newRow("free-form")
            << false << QStringList {u"CAT."_s, u"O..Z"_s, u"W..."_s}
            << u"Words: 1 across, 1 down, average 3.0 \u00b7 unchecked: 5 \u00b7 two-letter: 0 \u00b7 repeated: 0"_s;
        // Without words there is no average to work out, so the text leaves it out.
        QTest::newRow("free-form, empty")
            << false << QStringList {u"..."_s, u"..."_s, u"..."_s}
            << u"Words: 0 across, 0 down \u00b7 unchecked: 0 \u00b7 two-letter: 0 \u00b7 repeated: 0"_s;
    }

    void figures()
    {
        QFETCH(bool, blocked);
        QFETCH(QStringList, rows);
        QFETCH(QString, text);
        const LetterGrid grid = LetterGrid::fromPicture(rows, blocked ? GridKind::Blocked : GridKind::FreeForm);
        QCOMPARE(statisticsText(gridStatistics(grid), grid.kind()), text);
    }

    void inFull()
    {
        const LetterGrid grid = LetterGrid::fromPicture({u"AT#AT"_s, u".O#.O"_s, u"#..##"_s});
        QCOMPARE(statisticsDetails(gridStatistics(grid), grid.kind()),
            u"Words across: 5, down: 4\nAverage word length: 2.1\nBlocks: 5 (33% of the cells)\n"
            u"White squares without a letter: 4\nUnchecked squares (in one word only): 1\nTwo-letter words: 8\n"
            u"Words that stand more than once: 1"_s);
    }

    void aWordThatStandsThreeTimesIsOneRepeat()
    {
        // ON stands three times yet adds one to repeatedWords, which counts different words and
        // not their copies. The row of blocks prevents words down, so all 8 squares of the four
        // words are unchecked. whiteSquares counts only squares without a letter, here (3, 2).
        const GridStatistics figures = gridStatistics(LetterGrid::fromPicture({u"ON#ON"_s, u"#####"_s, u"ON#.N"_s}));
        QCOMPARE(figures.acrossWords, 4);
        QCOMPARE(figures.repeatedWords, 1);
        QCOMPARE(figures.twoLetterWords, 4);
        QCOMPARE(figures.uncheckedSquares, 8);
        QCOMPARE(figures.whiteSquares, 1);
    }
};

QTEST_GUILESS_MAIN(TestGridStatistics)
#include "test_gridstatistics.moc"
