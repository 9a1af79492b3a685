#include "core/webexport/AnswerScramble.h"

#include <QTest>

using namespace Qt::StringLiterals;

using namespace velmora;

/* The scramble of the single page's answers: the numbers of a known stream, and every letter back again. */
class TestAnswerScramble : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Known answers of xorshift32 (13, 17, 5), worked out apart from this code: the page's script must agree.
    void knownNumbers_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<AnswerSymbols>("symbols");
        QTest::newRow("seed 1") << quint32(1) << u"AAAAZ"_s << QList<int> {21, 5, 21, 13, 4} << AnswerSymbols::Letters;
        QTest::newRow("seed 0xDEADBEEF") << quint32(0xDEADBEEF) << u"CAT"_s << QList<int> {9, 14, 23}
                                         << AnswerSymbols::Letters;
        QTest::newRow("no letters") << quint32(7) << QString() << QList<int>() << AnswerSymbols::Letters;
        // a diagramless page's: 27 symbols, "." the last
        QTest::newRow("seed 1, blocks") << quint32(1) << u"A.Z."_s << QList<int> {18, 12, 4, 7}
                                        << AnswerSymbols::LettersAndBlock;
    }
    void knownNumbers()
    {
        QFETCH(quint32, seed);
        QFETCH(QString, letters);
        QFETCH(QList<int>, codes);
        QFETCH(AnswerSymbols, symbols);
        QCOMPARE(scrambleAnswers(letters, seed, symbols), codes);
        QCOMPARE(unscrambleAnswers(codes, seed, symbols), letters);
    }

    // Every letter at every place comes back, each code is 0 to 25, and a word does not keep its pattern: the same
    // letter twice is (nearly always) two different numbers.
    void everyLetterComesBack_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::newRow("1") << quint32(1);
        QTest::newRow("largest") << quint32(0xFFFFFFFF);
        QTest::newRow("any") << quint32(0x9E3779B9);
    }
    void everyLetterComesBack()
    {
        QFETCH(quint32, seed);
        QString letters;
        for (int round = 0; round < 25; ++round) {
            for (char16_t letter = u'A'; letter <= u'Z'; ++letter)
                letters.append(QChar(letter));
        }
        const QList<int> codes = scrambleAnswers(letters, seed);
        QCOMPARE(codes.size(), letters.size());
        for (const int code : codes)
            QVERIFY(code >= 0 && code < 26);
        QCOMPARE(unscrambleAnswers(codes, seed), letters);
        const QList<int> same = scrambleAnswers(QString(100, u'E'), seed);
        QVERIFY(std::count(same.begin(), same.end(), same.first()) < 20);
        QVERIFY(scrambleAnswers(letters, seed + 1) != codes);
    }
};

QTEST_GUILESS_MAIN(TestAnswerScramble)
#include "test_answerscramble.moc"
