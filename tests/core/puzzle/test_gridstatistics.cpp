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
            << u"9 words (5 across, 4 down) \u00b7 average length 2.1 \u00b7 5 blocks (33%) \u00b7 4 empty squares "
               u"\u00b7 1 unchecked \u00b7 8 two-letter words \u00b7 1 repeated"_s;
        QTest::newRow("empty blocked grid")
            << true << QStringList {u"..."_s, u"..."_s, u"..."_s}
            << u"6 words (3 across, 3 down) \u00b7 average length 3.0 \u00b7 0 blocks (0%) \u00b7 9 empty squares "
               u"\u00b7 0 unchecked \u00b7 0 two-letter words \u00b7 0 repeated"_s;
        QTest::newRow("void cells count as blocks")
            << true << QStringList {u"___"_s, u"CAT"_s, u"___"_s}
            << u"1 word (1 across, 0 down) \u00b7 average length 3.0 \u00b7 6 blocks (67%) \u00b7 0 empty squares "
               u"\u00b7 3 unchecked \u00b7 0 two-letter words \u00b7 0 repeated"_s;
        // A free-form grid's gaps are neither blocks nor empty squares; the lone Z lies in no word.
        QTest::newRow("free-form")
            << false << QStringList {u"CAT."_s, u"O..Z"_s, u"W..."_s}
            << u"2 words (1 across, 1 down) \u00b7 average length 3.0 \u00b7 5 unchecked \u00b7 0 two-letter words "
               u"\u00b7 0 repeated"_s;
        QTest::newRow("free-form, empty")
            << false << QStringList {u"..."_s, u"..."_s, u"..."_s}
            << u"0 words (0 across, 0 down) \u00b7 0 unchecked \u00b7 0 two-letter words \u00b7 0 repeated"_s;
    }

    void figures()
    {
        QFETCH(bool, blocked);
        QFETCH(QStringList, rows);
        QFETCH(QString, text);
        const LetterGrid grid = LetterGrid::fromPicture(rows, blocked ? GridKind::Blocked : GridKind::FreeForm);
        QCOMPARE(statisticsText(gridStatistics(grid), grid.kind()), text);
    }

    void aWordThatStandsThreeTimesIsOneRepeat()
    {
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
