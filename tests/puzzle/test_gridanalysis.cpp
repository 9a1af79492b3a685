/*
 * Checks the empty case: measuring a default LetterGrid gives no letters and -1 for all four
 * edges, and scanning it for numbered words gives nothing.
 */
#include "puzzle/GridAnalysis.h"

#include <QTest>

using namespace velmora;

class TestGridAnalysis : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void emptyGrid()
    {
        const GridSize size = FindGridSize(LetterGrid());
        QVERIFY(size.LetterList.isEmpty());
        QCOMPARE(size.TopRow, -1);
        QCOMPARE(size.BottomRow, -1);
        QCOMPARE(size.LeftCol, -1);
        QCOMPARE(size.RightCol, -1);
        QVERIFY(numberedScan(LetterGrid()).empty());
    }
};

QTEST_GUILESS_MAIN(TestGridAnalysis)
#include "test_gridanalysis.moc"
