// The question an export asks before it leaves out what its format does not hold.
#include "core/puzzle/ExportLosses.h"
#include "support/BlockedPuzzles.h"

#include <QTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

// QTest can carry a Puzzle in a data column, and QFETCH can read it back, only once the type is
// declared to the meta-type system.
Q_DECLARE_METATYPE(velmora::Puzzle)

namespace {
const QString Pages = u"The three web pages"_s;
const QString Puz = u"A .puz file"_s;

Puzzle cat()
{
    // The block in the middle leaves four words, CAT and BOW across, CAB and TOW down, and gives
    // the rows below a square that belongs to no word.
    return blockedPuzzle({u"CAT"_s, u"A#O"_s, u"BOW"_s});
}
} // namespace

class TestExportLosses : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void question_data()
    {
        QTest::addColumn<Puzzle>("puzzle");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("holdsCircles");
        QTest::addColumn<QString>("question");
        // An empty question means the export can go ahead without asking.
        QTest::newRow("nothing to leave out") << cat() << Pages << false << QString();
        Puzzle circled = cat();
        circled.styles.set(0, 0, CellMark::Circle, true);
        circled.styles.set(1, 1, CellMark::Circle, true); // a block's: nothing shows it
        QTest::newRow("a circle, for a format that holds circles") << circled << Puz << true << QString();
        // Two circles are set but the one on the block is not counted, hence "1 square" in the
        // singular.
        QTest::newRow("a circle") << circled << Pages << false
                                  << u"The three web pages cannot hold everything this puzzle has: the circles of 1 "
                                     "square will be left out. Export it all the same?"_s;
        // The copy keeps the circles, yet the expected question does not name them, because this
        // row's format holds circles.
        Puzzle all = circled;
        all.styles.set(2, 0, CellMark::Shade, true);
        all.styles.set(2, 1, CellMark::Shade, true);
        // A list is named by the part of its title after the colon, so "Diagonal:Southeast" reads
        // as "Southeast", and its clue count is singular or plural to match.
        all.extraClues = {{u"Jelly Rolls"_s, {{u"1"_s, {}, u"Roll"_s}, {u"2"_s, {}, u"Roll on"_s}}},
            {u"Diagonal:Southeast"_s, {{u"1"_s, {}, u"Slant"_s}}}};
        QTest::newRow("shading and two lists")
            << all << Puz << true
            << u"A .puz file cannot hold everything this puzzle has: the shading of "
               "2 squares, the clue list \"Jelly Rolls\" (2 clues) and the clue list "
               "\"Southeast\" (1 clue) will be left out. Export it all the same?"_s;
        Puzzle numbered = cat();
        // Three numbers are set and two counted, at (0, 0) and (2, 0).
        numbered.numbers.set(0, 0, u"7"_s);
        numbered.numbers.set(2, 0, u"A"_s);
        numbered.numbers.set(1, 1, u"9"_s); // a block's: nothing shows it
        // The first link belongs to CAT, which starts at (0, 0), and its label counts. The second
        // names a down word at (1, 0), where the block just below leaves a single square, so the
        // total stays at 1 clue.
        numbered.links = {{{0, 0, Direction::Across}, u"7/A"_s, {{2, 0, Direction::Down}}},
            {{1, 0, Direction::Down}, u"Gone"_s, {}}}; // no word starts there
        QTest::newRow("own numbers and a clue's label")
            << numbered << Puz << true
            << u"A .puz file cannot hold everything this puzzle has: the puzzle's own numbers (of 2 squares) and the "
               "label of 1 clue will be left out. Export it all the same?"_s;
    }

    /* what is left out is named, each part once; a mark no word cell shows counts for nothing */
    void question()
    {
        QFETCH(Puzzle, puzzle);
        QFETCH(QString, format);
        QFETCH(bool, holdsCircles);
        QFETCH(QString, question);
        // The first flag says whether the format holds circles; with the other three false, the
        // remaining kinds of content have to be named.
        QCOMPARE(leftOutQuestion(puzzle, format, {holdsCircles, false, false, false}), question);
        // A format that holds all four kinds loses nothing, so the same puzzle must raise no
        // question whatever the row expects above.
        QCOMPARE(leftOutQuestion(puzzle, format, {true, true, true, true}), QString());
    }
};

QTEST_GUILESS_MAIN(TestExportLosses)
#include "test_exportlosses.moc"
