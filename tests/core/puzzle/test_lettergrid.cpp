/*
 * Checks LetterGrid through its public calls: what a square accepts, how rebus squares and bars
 * come through edits, and how a grid turns into picture text and back. Table-driven tests come in
 * pairs: Qt Test runs the slot ending in _data first, then its partner once for each row, fetching
 * columns by name and type, so both halves must change together. The slots build their own grids,
 * so they can run alone or in any order. In a picture, brackets hold one rebus square, and | or =
 * after a cell is a bar on its right or bottom edge.
 */
#include "core/puzzle/LetterGrid.h"

#include <QTest>

using namespace velmora;
using namespace Qt::StringLiterals;

class TestLetterGrid : public QObject {
    Q_OBJECT
private Q_SLOTS:
    /* what a square takes: one letter in either kind of grid, several (a rebus square) only in a blocked one */
    void entries_data()
    {
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("cell");
        QTest::newRow("one letter, blocked") << true << u"Q"_s << true << u"Q"_s;
        QTest::newRow("one letter, free-form") << false << u"Q"_s << true << u"Q"_s;
        QTest::newRow("a rebus square") << true << u"HEART"_s << true << u"HEART"_s;
        // Refused rows expect X, the letter entries() puts in the square beforehand: a refusal
        // must leave the old content, not empty it.
        QTest::newRow("free-form keeps one letter a square") << false << u"HEART"_s << false << u"X"_s;
        QTest::newRow("nothing empties it") << true << QString() << true << QString();
        QTest::newRow("lower case is no entry") << true << u"ab"_s << false << u"X"_s;
        QTest::newRow("a digit is no letter") << true << u"A1"_s << false << u"X"_s;
        // É is an upper-case letter to Unicode, so a check by QChar::isUpper alone would let this
        // row through.
        QTest::newRow("an accented letter") << true << u"\u00c9T\u00c9"_s << false << u"X"_s;
    }

    void entries()
    {
        QFETCH(bool, blocked);
        QFETCH(QString, text);
        LetterGrid grid(3, 3, blocked ? GridKind::Blocked : GridKind::FreeForm);
        grid.setCell(1, 1, u"X"_s);
        QTEST(grid.setCell(1, 1, text), "taken");
        QTEST(grid.cell(1, 1), "cell");
        // A rebus square is told by its length alone: HEART has five letters and is one, while Q
        // and an emptied square are not.
        QCOMPARE(grid.isRebus(1, 1), grid.cell(1, 1).size() > 1);
        QCOMPARE(grid.hasRebus(), grid.isRebus(1, 1));
        // For HEART this is H; an empty square gives the null QChar, and the size check keeps [0]
        // off an empty string.
        QCOMPARE(grid.letterAt(1, 1), grid.cell(1, 1).isEmpty() ? QChar() : grid.cell(1, 1)[0]);
    }

    void aBlockTakesTheRebusAway()
    {
        LetterGrid grid = LetterGrid::fromPicture({u"[STAR].."_s, u"..."_s, u"..."_s});
        QVERIFY(grid.isRebus(0, 0));
        grid.setKindAt(0, 0, CellKind::Block);
        QVERIFY(!grid.hasRebus());
        // Opening the block again shows that STAR was dropped, not just hidden behind it.
        grid.setKindAt(0, 0, CellKind::Open);
        QCOMPARE(grid.cell(0, 0), QString());
    }

    /* a bar is the edge's: the right edge of a square is the left edge of the next, the bottom the top of the one
       below; the outline has none */
    void barsBelongToEdges()
    {
        LetterGrid grid(4, 3, GridKind::Blocked);
        grid.setBar(1, 1, Side::Right, true);
        grid.setBar(2, 0, Side::Top, true); // the outline
        grid.setBar(3, 1, Side::Right, true); // the outline
        grid.setBar(0, 2, Side::Bottom, true); // the outline
        grid.setBar(1, 2, Side::Top, true); // the bottom of (1, 1)
        QVERIFY(grid.hasBar(1, 1, Side::Right));
        QVERIFY(grid.hasBar(2, 1, Side::Left));
        QVERIFY(grid.hasBar(1, 1, Side::Bottom));
        QVERIFY(grid.hasBar(1, 2, Side::Top));
        QVERIFY(!grid.hasBar(1, 1, Side::Left));
        QVERIFY(!grid.hasBar(2, 0, Side::Top));
        QVERIFY(!grid.hasBar(3, 1, Side::Right));
        QVERIFY(!grid.hasBar(-1, 1, Side::Right)); // outside, the left outline of (0, 1)
        // Five calls leave two bars, since the three on the outline are ignored and a bar counts
        // once though two squares see it.
        QCOMPARE(grid.barCount(), 2);
        QCOMPARE(grid.picture(), (QStringList {u"...."_s, u"..|=.."_s, u"...."_s}));
        // Cleared from the neighbour's side: left of (2, 1) is the same edge as right of (1, 1).
        grid.setBar(2, 1, Side::Left, false);
        QVERIFY(!grid.hasBar(1, 1, Side::Right));
        QCOMPARE(grid.barCount(), 1);

        LetterGrid freeForm(4, 3, GridKind::FreeForm);
        freeForm.setBar(1, 1, Side::Right, true);
        QVERIFY(!freeForm.hasBars());
    }

    /* pictures read and write rebus squares and bars; a grid with neither reads as it always did */
    void pictures_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("picture");
        QTest::newRow("plain") << QStringList {u"AB#"_s, u"_.C"_s, u"..."_s}
                               << QStringList {u"AB#"_s, u"_.C"_s, u"..."_s};
        QTest::newRow("a rebus square is one cell")
            << QStringList {u"[ONE]B#"_s, u"..."_s, u"..."_s} << QStringList {u"[ONE]B#"_s, u"..."_s, u"..."_s};
        // Six characters but three cells: A has bars right and below, B one on its right.
        QTest::newRow("bars after cells")
            << QStringList {u"A|=B|C"_s, u"..=."_s, u"..."_s} << QStringList {u"A|=B|C"_s, u"..=."_s, u"..."_s};
        QTest::newRow("lower case rebus is upper case")
            << QStringList {u"[two].."_s, u"..."_s, u"..."_s} << QStringList {u"[TWO].."_s, u"..."_s, u"..."_s};
        QTest::newRow("a bar on the outline is none")
            << QStringList {u"..A|"_s, u"..."_s, u"..=.="_s} << QStringList {u"..A"_s, u"..."_s, u"..."_s};
    }

    void pictures()
    {
        QFETCH(QStringList, rows);
        const LetterGrid grid = LetterGrid::fromPicture(rows);
        QTEST(grid.picture(), "picture");
        // Width counts cells, not characters: [ONE]B# is seven characters long and three cells
        // wide.
        QCOMPARE(grid.width(), 3);
        QCOMPARE(LetterGrid::fromPicture(grid.picture()), grid);
    }

    void sizeAndKindKeepWhatFits()
    {
        LetterGrid grid = LetterGrid::fromPicture({u"[AB]|C.D"_s, u"..=.|."_s, u"...."_s, u"...."_s});
        grid.setDiagramless(true);
        const LetterGrid smaller = grid.resized(3, 3);
        QCOMPARE(smaller.picture(), (QStringList {u"[AB]|C."_s, u"..=."_s, u"..."_s}));
        QVERIFY(smaller.isDiagramless());
        // the bar right of (2, 1) was on an inner edge; now it is on the outline, and grows back as none
        QCOMPARE(smaller.resized(4, 4).picture(), (QStringList {u"[AB]|C.."_s, u"..=.."_s, u"...."_s, u"...."_s}));

        // The change of kind keeps AB's first letter and drops the bars and the diagramless mark,
        // which a free-form grid then refuses to take back.
        const LetterGrid freeForm = grid.withKind(GridKind::FreeForm);
        QCOMPARE(freeForm.picture(), (QStringList {u"AC.D"_s, u"...."_s, u"...."_s, u"...."_s}));
        QVERIFY(!freeForm.isDiagramless());
        LetterGrid again = freeForm;
        again.setDiagramless(true);
        QVERIFY(!again.isDiagramless());
    }

    void typedEntries_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("valid");
        QTest::newRow("letters") << u"heart"_s << u"HEART"_s << true;
        QTest::newRow("white space around") << u"  Star \n"_s << u"STAR"_s << true;
        // Blank input is valid and yields an empty entry, which differs from the missing value
        // that a refusal returns.
        QTest::newRow("nothing") << u"  "_s << QString() << true;
        QTest::newRow("a space inside") << u"NEW YORK"_s << QString() << false;
        QTest::newRow("a digit") << u"R2D2"_s << QString() << false;
        QTest::newRow("a symbol") << u"\u2665"_s << QString() << false;
        // Dotless i upper-cases to a plain I, so checking only after the conversion would accept
        // it.
        QTest::newRow("dotless i") << u"\u0131"_s << QString() << false;
    }

    void typedEntries()
    {
        QFETCH(QString, typed);
        QFETCH(bool, valid);
        const std::optional<QString> entry = squareEntry(typed);
        QCOMPARE(entry.has_value(), valid);
        // A refused text has no entry to dereference, so the entry column of those rows is only a
        // filler.
        if (valid)
            QTEST(*entry, "entry");
    }
};

// The guiless main creates a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestLetterGrid)
#include "test_lettergrid.moc"
