/*
 * Builds word indexes from small and random lists and checks their order, their limits and their
 * answers to pattern queries. WordIndex numbers the words of each length from the best score down;
 * WordSelection puts a minimum score and bans on top and hands them to the index as limit and
 * banned. The largest test asks the same questions of the index and of a plain scan over a map of
 * words, which fits and RandomLists supply. A difference between the two means that one of them
 * has the rules wrong.
 */
#include "core/words/WordIndex.h"
#include "core/words/WordSelection.h"

#include <QRandomGenerator>
#include <QTest>

#include <map>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {
/* one list from "WORD:score" entries */
WordList listOf(const QStringList& entries)
{
    WordList list;
    // An entry without a number after the colon gets the score 0, as toInt returns 0 for text it
    // cannot read.
    for (const QString& entry : entries)
        list.add(entry.section(u':', 0, 0).toLatin1(), entry.section(u':', 1, 1).toInt());
    return list;
}

/* the words of length in the index's order, "WORD:score" */
QStringList indexed(const WordIndex& index, int length)
{
    QStringList words;
    for (int i = 0; i < index.count(length); ++i)
        words.append(QString::fromLatin1(index.word(length, i)) + u':' + QString::number(index.score(length, i)));
    return words;
}

/* Random words over a few letters, so that patterns have many matches and some none, in two lists that share
   words with other scores. */
struct RandomLists {
    // The order matters: for a word in both lists, the first list's score counts.
    std::vector<WordList> lists;
    std::map<QByteArray, int> scores; // what a plain reading gives: the first list's score, within it the best

    explicit RandomLists(quint32 seed)
    {
        QRandomGenerator random(seed);
        for (int list = 0; list < 2; ++list) {
            WordList words;
            std::map<QByteArray, int> best;
            for (int i = 0; i < 3000; ++i) {
                QByteArray word;
                // The upper bound is exclusive, so words have 2 to 8 letters, each from A to F.
                // Only 36 different words of two letters exist, so short words come up many times,
                // with different scores.
                const int length = random.bounded(2, 9);
                for (int j = 0; j < length; ++j)
                    word.append(static_cast<char>('A' + random.bounded(6)));
                const int score = random.bounded(0, 101);
                words.add(word, score);
                // A word new to the map is compared with 0, the lowest score, so its own score
                // stands. The index has to apply the same rule to the repeats in one list.
                best[word] = std::max(best.contains(word) ? best[word] : 0, score);
            }
            // try_emplace leaves an existing entry alone. A word scoring 20 in the first list and
            // 90 in the second stays at 20.
            for (const auto& [word, score] : best)
                scores.try_emplace(word, score);
            lists.push_back(std::move(words));
        }
    }
};

// A dot in the pattern matches any letter, and other characters must be equal. The lengths are
// compared first, so the loop can index both arrays.
bool fits(const QByteArray& word, const QByteArray& pattern)
{
    if (word.size() != pattern.size())
        return false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (pattern[i] != '.' && pattern[i] != word[i])
            return false;
    }
    return true;
}
} // namespace

class TestWordIndex : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void order_data()
    {
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<QStringList>("expected");

        // BAT and DOG share the score 50, so the alphabet decides between them although DOG was
        // added first.
        QTest::newRow("best score first, then alphabetical") << QStringList {u"DOG:50"_s, u"CAT:90"_s, u"BAT:50"_s,
            u"ANT:10"_s} << QStringList() << QStringList {u"CAT:90"_s, u"BAT:50"_s, u"DOG:50"_s, u"ANT:10"_s};
        // CAT keeps the 20 of the first list despite the 90 in the second, and so comes after DOG
        // with 60.
        QTest::newRow("the first list decides a word's score")
            << QStringList {u"CAT:20"_s} << QStringList {u"CAT:90"_s, u"DOG:60"_s}
            << QStringList {u"DOG:60"_s, u"CAT:20"_s};
        // Of 20, 70 and 40 in the first list the best counts; the 100 in the second list is
        // ignored.
        QTest::newRow("within one list the best score") << QStringList {u"CAT:20"_s, u"CAT:70"_s, u"CAT:40"_s}
                                                        << QStringList {u"CAT:100"_s} << QStringList {u"CAT:70"_s};
        QTest::newRow("scores 0 and 100")
            << QStringList {u"ZOO:0"_s, u"ZAP:100"_s} << QStringList() << QStringList {u"ZAP:100"_s, u"ZOO:0"_s};
    }

    void order()
    {
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QFETCH(QStringList, expected);
        const WordIndex index = WordIndex::build({listOf(first), listOf(second)});
        QCOMPARE(indexed(index, 3), expected);
        QCOMPARE(index.size(), expected.size());
        // find has to undo word: looking up the word with number i gives i again. A word that is
        // not in the index gives -1.
        for (int i = 0; i < index.count(3); ++i)
            QCOMPARE(index.find(index.word(3, i)), i);
        QCOMPARE(index.find("EEL"), -1);
    }

    void lengthsOutsideTheGridsAreLeftOut()
    {
        // Four words of 1, 2, MaximumLength and MaximumLength + 1 letters. The middle two are kept
        // and the outer two left out, and asking for the count of an unsupported length gives 0.
        const QByteArray longest(WordIndex::MaximumLength, 'A');
        const WordIndex index = WordIndex::build({listOf(
            {u"A:50"_s, u"AB:50"_s, QString::fromLatin1(longest + ":50"), QString::fromLatin1(longest + "B:50")})});
        QCOMPARE(index.size(), 2);
        QCOMPARE(index.count(2), 1);
        QCOMPARE(index.count(WordIndex::MaximumLength), 1);
        QCOMPARE(index.count(1), 0);
        QCOMPARE(index.count(WordIndex::MaximumLength + 1), 0);
    }

    /* Every query of the index against a plain scan of the words, over random patterns, a minimum score and bans. */
    void againstAScan_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("minimumScore");
        QTest::addColumn<int>("bans");
        QTest::newRow("every word") << 1u << 0 << 0;
        QTest::newRow("minimum score 30") << 2u << 30 << 0;
        QTest::newRow("minimum score 90, bans") << 3u << 90 << 40;
        QTest::newRow("bans") << 4u << 0 << 200;
        QTest::newRow("minimum score 100") << 5u << 100 << 5;
    }

    void againstAScan()
    {
        QFETCH(quint32, seed);
        QFETCH(int, minimumScore);
        QFETCH(int, bans);
        const RandomLists lists(seed);
        // The bans and patterns come from a generator with another seed, so they do not repeat the
        // numbers that made the words.
        QRandomGenerator random(seed * 7919);
        QStringList banned;
        // About one word in four is banned, going through the map alphabetically until there are
        // enough. 200 bans use up some 800 words, so the lists must hold clearly more than four
        // times the bans.
        for (auto it = lists.scores.begin(); static_cast<int>(banned.size()) < bans; ++it) {
            if (random.bounded(4) == 0)
                banned.append(QString::fromLatin1(it->first));
        }
        const WordSelection words(
            std::make_shared<const WordIndex>(WordIndex::build(lists.lists)), minimumScore, banned);

        for (int round = 0; round < 400; ++round) {
            // Lengths run from 2 to 9, one more than the longest word has, so queries for a length
            // without words are covered too.
            const int length = random.bounded(2, 10);
            QByteArray pattern(length, '.');
            for (int i = 0; i < length; ++i) {
                // About a third of the squares get a letter; the others stay dots that match
                // anything.
                if (random.bounded(3) == 0)
                    pattern[i] = static_cast<char>('A' + random.bounded(7)); // G is in no word
            }
            // the scan: best score first, then alphabetical
            std::vector<std::pair<int, QByteArray>> expected;
            for (const auto& [word, score] : lists.scores) {
                if (score >= minimumScore && !banned.contains(QString::fromLatin1(word)) && fits(word, pattern))
                    expected.emplace_back(-score, word);
            }
            std::sort(expected.begin(), expected.end());
            QByteArrayList expectedWords;
            for (const auto& entry : expected)
                expectedWords.append(entry.second);

            QByteArrayList found;
            // matches returns word numbers, which are turned back into words here. The lists are
            // compared in order, so the ranking is checked along with the choice of words.
            for (const int number : words.matches(pattern))
                found.append(words.index().word(length, number).toByteArray());
            QCOMPARE(found, expectedWords);
            QCOMPARE(words.countMatches(pattern), static_cast<int>(expected.size()));
            QCOMPARE(words.hasMatch(pattern), !expected.empty());
            // The second argument is an upper limit: fewer than five matches give a shorter
            // result.
            const std::vector<int> firstFive = words.matches(pattern, 5);
            QCOMPARE(static_cast<qsizetype>(firstFive.size()), std::min<qsizetype>(5, expectedWords.size()));

            // the same through letter masks of several letters each
            std::vector<LetterMask> masks(static_cast<std::size_t>(length));
            // A mask has one bit for each letter allowed at its place. The random ones run from 1
            // to 127, so at least one bit is always set; about a third of the places allow any
            // letter.
            for (LetterMask& mask : masks)
                mask = random.bounded(3) == 0 ? AnyLetter : static_cast<LetterMask>(random.bounded(1, 1 << 7));
            int expectedCount = 0;
            LetterMask expectedFirstLetters = 0;
            for (const auto& [word, score] : lists.scores) {
                bool match
                    = word.size() == length && score >= minimumScore && !banned.contains(QString::fromLatin1(word));
                // match starts out false for a word of another length, so the loop never reads
                // past the end of a shorter word.
                for (int i = 0; match && i < length; ++i)
                    match = (masks[static_cast<std::size_t>(i)] & letterMask(word[i])) != 0;
                if (match) {
                    ++expectedCount;
                    expectedFirstLetters |= letterMask(word[0]);
                }
            }
            const WordIndex& index = words.index();
            // The buffer must have the size bitsetWords gives for this length. matchBits fills it
            // and lettersAt reads it afterwards, so the order of these calls matters.
            std::vector<std::uint64_t> bits(static_cast<std::size_t>(index.bitsetWords(length)));
            QCOMPARE(index.matchBits(masks, words.limit(length), words.banned(length), bits), expectedCount);
            QCOMPARE(index.countMatches(masks, words.limit(length), words.banned(length)), expectedCount);
            // The letters that matching words have at place 0. Without a match, as for length 9,
            // both the expected count and these letters are 0.
            QCOMPARE(index.lettersAt(length, 0, bits, AnyLetter), expectedFirstLetters);
        }
    }

    void offers()
    {
        // With a minimum score of 30 and EMU banned, only CAT is left on offer. EMU scores 60, so
        // it is the ban alone that removes it.
        const WordSelection words(
            std::make_shared<const WordIndex>(WordIndex::build({listOf({u"CAT:90"_s, u"DOG:20"_s, u"EMU:60"_s})})), 30,
            {u"EMU"_s});
        QVERIFY(words.offers("CAT"));
        QVERIFY(!words.offers("DOG")); // under the minimum score
        QVERIFY(!words.offers("EMU")); // banned
        QVERIFY(!words.offers("COW"));
        // Counting goes by the same selection as offers: three words have three letters, but one
        // is counted.
        QCOMPARE(words.countMatches("..."), 1);
        QCOMPARE(words.countMatches("...."), 0);
    }
};

QTEST_GUILESS_MAIN(TestWordIndex)
#include "test_wordindex.moc"
