#include "core/puzzle/GridAnalysis.h"
#include "core/puzzle/GridShape.h"
#include "core/puzzle/StarterPatterns.h"

#include <QTest>

#include <set>

using namespace Qt::StringLiterals;

using namespace velmora;

namespace {
/* the number of white squares reached from the first one through white neighbours */
int reachedWhiteSquares(const LetterGrid& grid)
{
    std::vector<QPoint> next;
    std::set<std::pair<int, int>> seen;
    for (int row = 0; row < grid.height() && next.empty(); ++row) {
        for (int col = 0; col < grid.width() && next.empty(); ++col) {
            if (!grid.isBlock(col, row)) {
                next.emplace_back(col, row);
                seen.insert({col, row});
            }
        }
    }
    while (!next.empty()) {
        const QPoint at = next.back();
        next.pop_back();
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint near = at + step;
            if (grid.contains(near.x(), near.y()) && !grid.isBlock(near.x(), near.y())
                && seen.insert({near.x(), near.y()}).second)
                next.push_back(near);
        }
    }
    return static_cast<int>(seen.size());
}
} // namespace

/* The starter block patterns of File > New: made by Velmora's generator, the same on every run, and each one a grid
   an author can fill. */
class TestStarterPatterns : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyPatternIsAGridToFill_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("pattern");
        for (const int size : {13, 15, 21}) {
            for (int pattern = 0; pattern < StarterPatternCount; ++pattern)
                QTest::addRow("%d x %d, %d", size, size, pattern + 1) << size << pattern;
        }
    }

    /* symmetric under a half turn, every white square in an across and a down word, no word under three letters,
       the white squares connected, about a sixth of the cells blocks */
    void everyPatternIsAGridToFill()
    {
        QFETCH(int, size);
        QFETCH(int, pattern);
        const std::vector<QStringList>& patterns = starterPatterns(size);
        QVERIFY(pattern < static_cast<int>(patterns.size()));
        const QStringList& rows = patterns[static_cast<std::size_t>(pattern)];
        QCOMPARE(rows.size(), size);
        int blocks = 0;
        for (const QString& row : rows) {
            QCOMPARE(row.size(), size);
            QVERIFY2(QString(row).remove(u'#').remove(u'.').isEmpty(), qPrintable(row));
            blocks += static_cast<int>(row.count(u'#'));
        }
        for (int row = 0; row < size; ++row) {
            for (int col = 0; col < size; ++col)
                QCOMPARE(rows[row][col], rows[size - 1 - row][size - 1 - col]);
        }

        const LetterGrid grid = LetterGrid::fromPicture(rows);
        for (const Slot& slot : wordSlots(grid))
            QVERIFY2(slot.length >= 3, qPrintable(u"%1 %2"_s.arg(slot.number).arg(slot.length)));
        for (int row = 0; row < size; ++row) {
            for (int col = 0; col < size; ++col) {
                if (grid.isBlock(col, row))
                    continue;
                QVERIFY2(slotAt(grid, col, row, Direction::Across) && slotAt(grid, col, row, Direction::Down),
                    qPrintable(u"(%1, %2) is not checked"_s.arg(col).arg(row)));
            }
        }
        QCOMPARE(reachedWhiteSquares(grid), grid.whiteSquareCount());
        const double share = static_cast<double>(blocks) / (size * size);
        QVERIFY2(share >= 0.12 && share <= 0.20, qPrintable(QString::number(share)));
    }

    /* at least eight for each size that has them, no two alike, the same from one run to the next; none for other
       sizes */
    void patternsOfEachSize()
    {
        for (const int size : {13, 15, 21}) {
            const std::vector<QStringList>& patterns = starterPatterns(size);
            QVERIFY(patterns.size() >= 8);
            QCOMPARE(std::set<QStringList>(patterns.begin(), patterns.end()).size(), patterns.size());
            // made again from its seeds, each is what it was
            const std::optional<PatternGoals> goals = patternGoals(size);
            QVERIFY(goals);
            QCOMPARE(makeBlockPattern(*goals, 7), makeBlockPattern(*goals, 7));
            int found = 0;
            for (std::uint64_t seed = 1; seed < 1000 && found < 3; ++seed) {
                const std::optional<QStringList> made = makeBlockPattern(*goals, seed);
                if (made)
                    QCOMPARE(*made, patterns[static_cast<std::size_t>(found++)]);
            }
            QCOMPARE(found, 3);
        }
        for (const int size : {5, 10, 14, 25})
            QVERIFY(starterPatterns(size).empty());
    }

    /* a new puzzle of a shape with a pattern has the pattern's blocks, and only in a blocked grid */
    void newPuzzleHasThePatternsBlocks()
    {
        const QStringList pattern = starterPatterns(13).front();
        const Puzzle blocked = emptyPuzzle({13, 13, GridKind::Blocked, Symmetry::Rotational, pattern});
        QCOMPARE(blocked.grid.picture(), pattern);
        QCOMPARE(blocked.symmetry, Symmetry::Rotational);
        const Puzzle free = emptyPuzzle({13, 13, GridKind::FreeForm, Symmetry::None, pattern});
        QCOMPARE(free.grid, LetterGrid(13, 13, GridKind::FreeForm));
    }
};

QTEST_GUILESS_MAIN(TestStarterPatterns)
#include "test_starterpatterns.moc"
