#include "core/puzzle/ClueCount.h"
#include "core/puzzle/Puzzle.h"
#include "core/puzzle/PuzzleDocument.h"
#include "core/puzzle/PuzzleNumbers.h"
#include "support/KindsPuzzles.h"

#include <QTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {
/* the numbers as "number@col,row", in reading order */
QStringList described(const std::vector<std::pair<QPoint, QString>>& squares)
{
    QStringList result;
    for (const auto& [cell, number] : squares)
        result.append(u"%1@%2,%3"_s.arg(number).arg(cell.x()).arg(cell.y()));
    return result;
}

/* a 3 x 3 barred grid (no blocks): across CA and WIN, down CO, A.I and TEN */
Puzzle barredPuzzle()
{
    Puzzle puzzle;
    puzzle.grid = LetterGrid::fromPicture({u"CA|T"_s, u"O=.|E"_s, u"WIN"_s});
    return puzzle;
}
} // namespace

class TestPuzzleNumbers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void standardNumbersFollowTheScan()
    {
        const Puzzle puzzle = barredPuzzle();
        QCOMPARE(described(squareNumbers(puzzle)),
            (QStringList {u"1@0,0"_s, u"2@1,0"_s, u"3@2,0"_s, u"4@0,1"_s, u"5@0,2"_s}));
        QCOMPARE(described(standardNumbers(puzzle.grid).squares()), described(squareNumbers(puzzle)));
        QCOMPARE(squareNumber(puzzle, 2, 0), u"3"_s);
        QCOMPARE(squareNumber(puzzle, 1, 1), QString());
        QVERIFY(!hasOwnNumbers(puzzle));
        QCOMPARE(wordNumbered(puzzle, Direction::Down, u" 3"_s)->col, 2);
        QVERIFY(!wordNumbered(puzzle, Direction::Across, u"3"_s));
    }

    /* a puzzle's own numbers are the ones it shows, on any square, with any text; a block shows none */
    void ownNumbersAreShownAsGiven()
    {
        Puzzle puzzle = barredPuzzle();
        puzzle.numbers.set(0, 0, u"7"_s);
        puzzle.numbers.set(1, 1, u"A"_s); // a square the standard way leaves unnumbered
        puzzle.numbers.set(0, 2, u"12"_s);
        QVERIFY(hasOwnNumbers(puzzle));
        QCOMPARE(described(squareNumbers(puzzle)), (QStringList {u"7@0,0"_s, u"A@1,1"_s, u"12@0,2"_s}));
        QCOMPARE(squareNumber(puzzle, 1, 0), QString());
        QCOMPARE(clueLabel(puzzle, {0, 2, Direction::Across}), u"12"_s);
        QCOMPARE(wordNumbered(puzzle, Direction::Across, u"12"_s)->row, 2);
        QVERIFY(!wordNumbered(puzzle, Direction::Across, u"5"_s));
        puzzle.grid.setKindAt(1, 1, CellKind::Block);
        QCOMPARE(described(squareNumbers(puzzle)), (QStringList {u"7@0,0"_s, u"12@0,2"_s}));
    }

    /* 5 Across goes on in 3 Down and 1 Across (a 5 x 5 grid of four crossing words) */
    void linkedClues()
    {
        Puzzle puzzle;
        puzzle.grid = LetterGrid::fromPicture({u"ATTIC"_s, u"S#R#L"_s, u"SLICE"_s, u"E#C#A"_s, u"TOKEN"_s});
        const WordRef five {0, 4, Direction::Across};
        const WordRef threeDown {4, 0, Direction::Down};
        const WordRef oneAcross {0, 0, Direction::Across};
        puzzle.links.push_back({five, u"5/3/1A"_s, {threeDown, oneAcross}});
        QCOMPARE(clueLabel(puzzle, five), u"5/3/1A"_s);
        QCOMPARE(clueLabel(puzzle, threeDown), u"3"_s);
        QCOMPARE(continuedFrom(puzzle, threeDown), five);
        QCOMPARE(continuedFrom(puzzle, oneAcross), five);
        QVERIFY(!continuedFrom(puzzle, five));
        QCOMPARE(seeClue(puzzle, five), u"See 5 Across"_s);
        QCOMPARE(seeClue(puzzle, threeDown), u"See 3 Down"_s);
        QVERIFY(clueLinkOf(puzzle, five));
        QVERIFY(!clueLinkOf(puzzle, threeDown));

        // a word that is gone takes its continuation with it; a link left with nothing goes
        LetterGrid split = puzzle.grid;
        split.setKindAt(4, 1, CellKind::Block); // 3 Down is now "C" alone: no word
        QCOMPARE(linksWithin(puzzle.links, split), (ClueLinks {{five, u"5/3/1A"_s, {oneAcross}}}));
        QCOMPARE(linksWithin({{threeDown, QString(), {five}}}, split), ClueLinks {});
        QCOMPARE(linksWithin(puzzle.links, puzzle.grid), puzzle.links);
        // a word that no longer starts there is no longer the word
        LetterGrid shifted = puzzle.grid;
        shifted.setKindAt(0, 4, CellKind::Block);
        QCOMPARE(linksWithin(puzzle.links, shifted), ClueLinks {});
    }

    /* which changes renumber, and what "Keep Them on Unchanged Squares" keeps */
    void numbersOfChangedGrids_data()
    {
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<bool>("same");
        QTest::addColumn<QStringList>("kept");
        const QStringList all {u"1@0,0"_s, u"2@1,0"_s, u"3@2,0"_s, u"4@0,1"_s, u"5@0,2"_s};
        QTest::newRow("letters never renumber") << QStringList {u"XY|Z"_s, u"Q=R|S"_s, u"UVW"_s} << true << all;
        QTest::newRow("a block") << QStringList {u"CA|#"_s, u"O=.|E"_s, u"WIN"_s} << false
                                 << QStringList {u"1@0,0"_s, u"2@1,0"_s, u"4@0,1"_s, u"5@0,2"_s};
        // the bar right of (1, 0) goes: both squares beside it change, the numbers of the others stay
        QTest::newRow("a bar taken away") << QStringList {u"CAT"_s, u"O=.|E"_s, u"WIN"_s} << false
                                          << QStringList {u"1@0,0"_s, u"4@0,1"_s, u"5@0,2"_s};
        QTest::newRow("a bar added") << QStringList {u"CA|T"_s, u"O=.|E"_s, u"W|IN"_s} << false
                                     << QStringList {u"1@0,0"_s, u"2@1,0"_s, u"3@2,0"_s, u"4@0,1"_s};
    }

    void numbersOfChangedGrids()
    {
        QFETCH(QStringList, after);
        const LetterGrid before = barredPuzzle().grid;
        const LetterGrid changed = LetterGrid::fromPicture(after);
        QTEST(sameNumbering(before, changed), "same");
        QTEST(described(numbersOnUnchangedSquares(standardNumbers(before), before, changed).squares()), "kept");
        QVERIFY(!sameNumbering(before, before.resized(4, 3)));
    }

    /* the word a linked clue goes on in (F, "See E Across") has its clue, for every export's question and the status
       bar's count; without the link it has none */
    void aWordALinkedClueGoesOnInHasItsClue()
    {
        Puzzle puzzle = testing::ownNumbersPuzzle();
        QCOMPARE(clueCount(puzzle).missing, 0);
        QCOMPARE(clueCount(puzzle).firstMissing, std::nullopt);
        QVERIFY(everyWordHasClue(puzzle));
        PuzzleDocument document;
        document.load(puzzle);
        QVERIFY(document.state().CluesComplete);

        puzzle.links.clear();
        QCOMPARE(clueCount(puzzle).missing, 1);
        QCOMPARE(clueCount(puzzle).firstMissing, slotAt(puzzle.grid, 2, 3, Direction::Down));
        QVERIFY(!everyWordHasClue(puzzle));
        document.load(puzzle);
        QVERIFY(!document.state().CluesComplete);
    }
};

QTEST_GUILESS_MAIN(TestPuzzleNumbers)
#include "test_puzzlenumbers.moc"
