#include "core/formats/puz/PuzLayout.h"
#include "core/formats/puz/PuzScramble.h"

#include <QTest>

using namespace velmora;

/* A scrambled solution that several keys unscramble to letters of the header's checksum (which happens in small
   grids: a checksum has 65 536 values, and 10 000 keys are tried): the key whose letters hold the fewest of J, Q, X
   and Z, then the lowest key from 1000 on, then the lowest below 1000. Each row's solution was scrambled with the
   key expected (its letters before scrambling are plain); the other keys named give the same checksum. Single rows
   of five letters, read column by column as in any grid. */
class TestPuzScramble : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theKeyAmongSeveral_data()
    {
        QTest::addColumn<QByteArray>("scrambled");
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<int>("key");
        QTest::newRow("1760 over 1610, whose letters DKJCB hold a J")
            << QByteArray("HXLPF") << QByteArray("BNKDA") << 1760;
        QTest::newRow("7240 over 7715 (OFEDC), no J, Q, X or Z in either: the lower key")
            << QByteArray("YOXAX") << QByteArray("IOFBC") << 7240;
        QTest::newRow("5002 over 0742 (NBOBB), no J, Q, X or Z in either: a key from 1000 on first")
            << QByteArray("WSZJI") << QByteArray("LSCBC") << 5002;
    }

    void theKeyAmongSeveral()
    {
        QFETCH(QByteArray, scrambled);
        QFETCH(QByteArray, plain);
        QFETCH(int, key);
        const std::optional<puz::Unscrambled> found
            = puz::unscrambled(scrambled, static_cast<int>(scrambled.size()), 1, puz::checksum(plain));
        QVERIFY(found);
        QCOMPARE(found->key, key);
        QCOMPARE(found->solution, plain);
    }
};

QTEST_GUILESS_MAIN(TestPuzScramble)
#include "test_puzscramble.moc"
