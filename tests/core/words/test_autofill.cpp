#include "core/words/Autofill.h"
#include "core/words/SlotWords.h"

#include <QRandomGenerator>
#include <QTest>

#include <set>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {
/* a list of the words of a filled grid, each scoring score, and count random words of the same lengths with random
   scores: a fill exists, and many words tempt that fit nowhere */
struct Lists {
    WordList list;
    std::map<QByteArray, int> scores;

    void add(const QByteArray& word, int score)
    {
        if (scores.try_emplace(word, score).second)
            list.add(word, score);
    }
};

Lists listsFor(const LetterGrid& solution, int score, int count, quint32 seed)
{
    Lists lists;
    std::vector<int> lengths;
    for (const Slot& slot : wordSlots(solution)) {
        lists.add(slotPattern(solution, slot), score);
        lengths.push_back(slot.length);
    }
    QRandomGenerator random(seed);
    for (int i = 0; i < count; ++i) {
        QByteArray word;
        const int length = lengths[static_cast<std::size_t>(random.bounded(static_cast<int>(lengths.size())))];
        for (int j = 0; j < length; ++j)
            word.append(static_cast<char>('A' + random.bounded(8)));
        lists.add(word, random.bounded(0, 101));
    }
    return lists;
}

LetterGrid filled(LetterGrid grid, const FillOutcome& outcome)
{
    for (const auto& [cell, letter] : outcome.letters)
        grid.setCell(cell.x(), cell.y(), QString(letter));
    return grid;
}

/* every slot a listed word scoring at least minimumScore, not banned, none twice; the letters that were there
   stay; no square outside region gets a letter */
void checkFill(const LetterGrid& before, const LetterGrid& after, const Lists& lists, int minimumScore,
    const QStringList& bans, std::optional<CellRect> region = std::nullopt)
{
    std::set<QByteArray> seen;
    for (const Slot& slot : wordSlots(after)) {
        const QByteArray word = slotPattern(after, slot);
        if (word.contains('.')) {
            QVERIFY2(region, word.constData()); // only a fill of a region leaves white squares
            continue;
        }
        QVERIFY2(lists.scores.contains(word), word.constData());
        QVERIFY2(lists.scores.at(word) >= minimumScore, word.constData());
        QVERIFY2(!bans.contains(QString::fromLatin1(word)), word.constData());
        QVERIFY2(seen.insert(word).second, word.constData());
    }
    for (int row = 0; row < before.height(); ++row) {
        for (int col = 0; col < before.width(); ++col) {
            if (before.isLetter(col, row))
                QCOMPARE(after.letterAt(col, row), before.letterAt(col, row));
            else if (before.isWhiteSquare(col, row))
                QCOMPARE(after.isLetter(col, row), !region || region->contains(col, row));
            else
                QCOMPARE(after.kindAt(col, row), before.kindAt(col, row));
        }
    }
}

WordSelection selectionOf(const Lists& lists, int minimumScore, const QStringList& bans = {})
{
    return WordSelection(std::make_shared<const WordIndex>(WordIndex::build({lists.list})), minimumScore, bans);
}

/* the white squares filled with random letters A to H, no word twice */
LetterGrid randomFill(const LetterGrid& shape, quint32 seed)
{
    QRandomGenerator random(seed);
    for (;;) {
        LetterGrid grid = shape;
        for (int row = 0; row < grid.height(); ++row) {
            for (int col = 0; col < grid.width(); ++col) {
                if (grid.isWhiteSquare(col, row))
                    grid.setCell(col, row, QString(QChar(u'A' + random.bounded(8))));
            }
        }
        std::set<QByteArray> words;
        const std::vector<Slot> slots = wordSlots(grid);
        for (const Slot& slot : slots)
            words.insert(slotPattern(grid, slot));
        if (words.size() == slots.size())
            return grid;
    }
}

/* the grid with the letters of the squares not in keep taken out */
LetterGrid emptied(const LetterGrid& solution, const QStringList& keep)
{
    LetterGrid grid = solution;
    const LetterGrid kept = LetterGrid::fromPicture(keep);
    for (int row = 0; row < grid.height(); ++row) {
        for (int col = 0; col < grid.width(); ++col) {
            if (!kept.isLetter(col, row))
                grid.setCell(col, row, QString());
        }
    }
    return grid;
}
} // namespace

class TestAutofill : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fills_data()
    {
        QTest::addColumn<QStringList>("shape");
        QTest::addColumn<QStringList>("keep"); // an "X" for each letter of the solution the author has typed
        QTest::addColumn<int>("minimumScore");
        QTest::addColumn<int>("bans"); // random words banned

        const QStringList corners {u"#...."_s, u"....."_s, u"....."_s, u"....."_s, u"....#"_s};
        QTest::newRow("5 x 5, two corner blocks") << corners << QStringList() << 0 << 0;
        QTest::newRow("5 x 5, the author's letters kept")
            << corners << QStringList {u"#X"_s, u""_s, u"..X"_s, u""_s, u"...X#"_s} << 0 << 0;
        QTest::newRow("5 x 5, minimum score 50") << corners << QStringList() << 50 << 0;
        QTest::newRow("5 x 5, minimum score and bans") << corners << QStringList() << 40 << 60;
        QTest::newRow("9 x 9 with blocks") << QStringList {u"...#....."_s, u"...#....."_s, u"....#...."_s,
            u"###...###"_s, u"....#...."_s, u"###...###"_s, u"....#...."_s, u".....#..."_s, u".....#..."_s}
                                           << QStringList {u"X"_s} << 30 << 20;
    }

    void fills()
    {
        QFETCH(QStringList, shape);
        QFETCH(QStringList, keep);
        QFETCH(int, minimumScore);
        QFETCH(int, bans);
        const LetterGrid answer = randomFill(LetterGrid::fromPicture(shape), 3);
        const Lists lists = listsFor(answer, 60, 3000, 11);
        QStringList banned;
        for (const auto& [word, score] : lists.scores) {
            if (static_cast<int>(banned.size()) < bans && score != 60 && score >= minimumScore)
                banned.append(QString::fromLatin1(word));
        }
        const LetterGrid grid = emptied(answer, keep);
        const FillOutcome outcome = autofill(selectionOf(lists, minimumScore, banned), grid, {});
        QCOMPARE(outcome.kind, FillOutcome::Kind::Filled);
        checkFill(grid, filled(grid, outcome), lists, minimumScore, banned);
    }

    /* only the squares asked for get letters; the words through the others must still be possible */
    void fillsARegion()
    {
        const LetterGrid answer
            = randomFill(LetterGrid::fromPicture({u"#...."_s, u"....."_s, u"....."_s, u"....."_s, u"....#"_s}), 4);
        const Lists lists = listsFor(answer, 60, 2000, 5);
        const LetterGrid grid = emptied(answer, {});
        const CellRect region {1, 0, 3, 1};
        FillRequest request;
        for (int row = region.top; row <= region.bottom; ++row) {
            for (int col = region.left; col <= region.right; ++col)
                request.cells.emplace_back(col, row);
        }
        const FillOutcome outcome = autofill(selectionOf(lists, 0), grid, request);
        QCOMPARE(outcome.kind, FillOutcome::Kind::Filled);
        QCOMPARE(outcome.letters.size(), std::size_t(6));
        checkFill(grid, filled(grid, outcome), lists, 0, {}, region);
    }

    void noFill_data()
    {
        QTest::addColumn<QStringList>("grid");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("failed");

        // BAT ARE TEA read the same down as across: each would be used twice
        QTest::newRow("no word twice") << QStringList {u"..."_s, u"..."_s, u"..."_s}
                                       << QStringList {u"BAT"_s, u"ARE"_s, u"TEA"_s} << u""_s;
        QTest::newRow("a slot no word fits") << QStringList {u"Q..#"_s, u"...#"_s, u"...#"_s, u"####"_s}
                                             << QStringList {u"CAT"_s, u"ARE"_s, u"TEA"_s} << u"1 Across"_s;
        QTest::newRow("a finished word is not used again")
            << QStringList {u"CAT#"_s, u"####"_s, u"...#"_s, u"####"_s} << QStringList {u"CAT"_s} << u"2 Across"_s;
    }

    void noFill()
    {
        QFETCH(QStringList, grid);
        QFETCH(QStringList, words);
        QFETCH(QString, failed);
        Lists lists;
        for (const QString& word : words)
            lists.add(word.toLatin1(), 50);
        const FillOutcome outcome = autofill(selectionOf(lists, 0), LetterGrid::fromPicture(grid), {});
        QCOMPARE(outcome.kind, FillOutcome::Kind::NoFill);
        QVERIFY(outcome.letters.empty());
        QVERIFY(outcome.failed);
        if (!failed.isEmpty())
            QCOMPARE(slotName(*outcome.failed), failed);
        QCOMPARE(noFillText(*outcome.failed, outcome.failedPattern),
            u"No fill exists: no word of the lists fits %1 (%2)."_s.arg(
                slotName(*outcome.failed), QString::fromLatin1(outcome.failedPattern)));
    }

    void nothingToFill()
    {
        Lists lists;
        lists.add("CAT", 50);
        const WordSelection words = selectionOf(lists, 0);
        QCOMPARE(autofill(words, LetterGrid::fromRows({u"CAT"_s}), {}).kind, FillOutcome::Kind::NothingToFill);
        QCOMPARE(autofill(words, LetterGrid::fromPicture({u"CAT"_s, u"###"_s, u"###"_s}), {}).kind,
            FillOutcome::Kind::NothingToFill);
        FillRequest blocks;
        blocks.cells = {{0, 1}, {1, 2}};
        QCOMPARE(autofill(words, LetterGrid::fromPicture({u"..."_s, u"###"_s, u"###"_s}), blocks).kind,
            FillOutcome::Kind::NothingToFill);
    }

    /* the progress stops the fill: nothing comes of it */
    void cancelled()
    {
        // 32 separate slots of three letters and 31 words: only trying every order shows there is no fill
        QStringList rows;
        for (int row = 0; row < 15; ++row)
            rows.append(row % 2 == 0 ? u"...#...#...#..."_s.left(15) : QString(15, u'#'));
        Lists lists;
        for (int i = 0; i < 31; ++i)
            lists.add(QByteArray("A") + static_cast<char>('A' + i / 26) + static_cast<char>('A' + i % 26), 50);
        int calls = 0;
        bool better = false;
        const FillOutcome outcome
            = autofill(selectionOf(lists, 0), LetterGrid::fromPicture(rows), {}, [&](const FillFound* found) {
                  better = better || found;
                  return ++calls < 20 ? FillCommand::Go : FillCommand::Cancel;
              });
        QVERIFY(!better);
        QCOMPARE(outcome.kind, FillOutcome::Kind::Cancelled);
        QVERIFY(outcome.letters.empty());
        QCOMPARE(calls, 20);
    }
};

QTEST_GUILESS_MAIN(TestAutofill)
#include "test_autofill.moc"
