#include "core/words/SlotWords.h"

#include <QTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {
WordSelection selectionOf(const QStringList& entries)
{
    WordList list;
    for (const QString& entry : entries)
        list.add(entry.section(u':', 0, 0).toLatin1(), entry.section(u':', 1, 1).toInt());
    return WordSelection(std::make_shared<const WordIndex>(WordIndex::build({list})), 0, {});
}

/* ON|. across crosses IC.. down in the white square (1, 1): the third letter of both words */
const QStringList Rebus {u"#[IC]#"_s, u"[ON].#"_s, u"#.#"_s};
const QStringList RebusWords {u"ONE:90"_s, u"ONO:80"_s, u"ONS:40"_s, u"ICED:70"_s, u"ICES:60"_s, u"ICON:50"_s};
} // namespace

class TestSlotWords : public QObject {
    Q_OBJECT
private Q_SLOTS:
    /* a rebus square spells all its letters in each of its words; only the white squares are open */
    void spellings()
    {
        const LetterGrid grid = LetterGrid::fromPicture(Rebus);
        const Slot down = *slotAt(grid, 1, 0, Direction::Down);
        const SlotSpelling spelling = slotSpelling(grid, down);
        QCOMPARE(spelling.pattern, QByteArray("IC.."));
        QCOMPARE(spelling.square, (std::vector<int> {0, 0, 1, 2}));
        QCOMPARE(spelling.first, (std::vector<int> {0, 2, 3}));
        QCOMPARE(slotPattern(grid, *slotAt(grid, 0, 1, Direction::Across)), QByteArray("ON."));
    }

    /* each word's letter in the crossed square is the crossing word's letter at its own place in its spelling */
    void suggestionsCrossARebusWord()
    {
        const WordSelection words = selectionOf(RebusWords);
        const LetterGrid grid = LetterGrid::fromPicture(Rebus);
        const Slot across = *slotAt(grid, 0, 1, Direction::Across);
        QStringList shown;
        for (const Suggestion& suggestion : suggestionsFor(words, grid, across)) {
            shown.append(u"%1 %2%3"_s.arg(QString::fromLatin1(words.index().word(3, suggestion.word)))
                             .arg(suggestion.crossingLeft)
                             .arg(suggestion.deadEnd ? u" dead"_s : QString()));
        }
        QCOMPARE(shown, (QStringList {u"ONE 2"_s, u"ONO 1"_s, u"ONS 0 dead"_s}));
        const LetterMask eOrO = letterMask('E') | letterMask('O');
        QCOMPARE(crossingLetters(words, grid, across), (std::vector<LetterMask> {AnyLetter, eOrO}));
        QCOMPARE(slotLetters(grid, across, "ONE"), (std::vector<std::pair<QPoint, QChar>> {{{1, 1}, u'E'}}));

        const Slot down = *slotAt(grid, 1, 0, Direction::Down);
        QStringList downShown;
        for (const Suggestion& suggestion : suggestionsFor(words, grid, down)) {
            downShown.append(u"%1 %2"_s.arg(QString::fromLatin1(words.index().word(4, suggestion.word)))
                                 .arg(suggestion.crossingLeft));
        }
        QCOMPARE(downShown, (QStringList {u"ICED 1"_s, u"ICES 1"_s, u"ICON 1"_s}));
        QCOMPARE(
            slotLetters(grid, down, "ICON"), (std::vector<std::pair<QPoint, QChar>> {{{1, 1}, u'O'}, {{1, 2}, u'N'}}));
    }

    /* dead ends read rebus squares and stop at bars */
    void deadEnds_data()
    {
        QTest::addColumn<QStringList>("grid");
        QTest::addColumn<QStringList>("dead");
        QTest::newRow("none") << Rebus << QStringList();
        QTest::newRow("a rebus word no word fits")
            << QStringList {u"#[IC]#"_s, u"[ON].#"_s, u"#Z#"_s} << QStringList {u"1 Down"_s};
        QTest::newRow("the rebus square is the word's")
            << QStringList {u"#[IX]#"_s, u"[ON].#"_s, u"#.#"_s} << QStringList {u"1 Down"_s};
        // a bar ends ONE's word: without it the row would read ONEZ, which no word is
        QTest::newRow("a bar ends the word") << QStringList {u"ONE|Z"_s, u"####"_s, u"####"_s} << QStringList();
        QTest::newRow("without the bar") << QStringList {u"ONEZ"_s, u"####"_s, u"####"_s}
                                         << QStringList {u"1 Across"_s};
    }

    void deadEnds()
    {
        QFETCH(QStringList, grid);
        QStringList names;
        for (const Slot& slot : deadEndSlots(selectionOf(RebusWords), LetterGrid::fromPicture(grid)))
            names.append(slotName(slot));
        QTEST(names, "dead");
    }
};

QTEST_GUILESS_MAIN(TestSlotWords)
#include "test_slotwords.moc"
