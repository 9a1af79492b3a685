#include "core/words/Autofill.h"
#include "core/words/FillSearch.h"
#include "core/words/SlotWords.h"

#include <QRandomGenerator>
#include <QTest>

#include <set>

using namespace velmora;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(FillOutcome::Kind)
Q_DECLARE_METATYPE(FillCommand)

namespace {
const QStringList Corners {u"#...."_s, u"....."_s, u"....."_s, u"....."_s, u"....#"_s};
// across words of four letters, down words of five: no fill is another read crosswise
const QStringList Open4x5 {u"...."_s, u"...."_s, u"...."_s, u"...."_s, u"...."_s};
const QStringList Blocked9 {u"...#....."_s, u"...#....."_s, u"....#...."_s, u"###...###"_s, u"....#...."_s,
    u"###...###"_s, u"....#...."_s, u".....#..."_s, u".....#..."_s};

/* the words of a list and their scores */
struct Lists {
    WordList list;
    // The same words as in list, kept for looking up a word's score; add keeps the two in step.
    std::map<QByteArray, int> scores;

    void add(const QByteArray& word, int score)
    {
        if (scores.try_emplace(word, score).second)
            list.add(word, score);
    }
    /* entries "WORD:score" */
    static Lists of(const QStringList& entries)
    {
        Lists lists;
        for (const QString& entry : entries)
            lists.add(entry.section(u':', 0, 0).toLatin1(), entry.section(u':', 1, 1).toInt());
        return lists;
    }
};

/* the white squares filled with random letters A to H, no word twice */
LetterGrid randomFill(const LetterGrid& shape, quint32 seed)
{
    // The generator is created outside the loop, so each attempt draws new letters; seeded inside,
    // it would repeat the same failed grid forever. The loop ends only when all words differ, so
    // the shape must allow that: eight letters give 512 words of three letters, and more empty
    // slots of that length could never all differ.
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
        // The set drops repeats, so it is as large as the list of slots only if no word occurs
        // twice.
        if (words.size() == slots.size())
            return grid;
    }
}

/* the words of filled grids, each scoring score, and count random words of the same lengths scoring 0 to
   randomTop: a fill exists, and many words tempt that fit nowhere */
void addFill(Lists& lists, const LetterGrid& solution, int score)
{
    for (const Slot& slot : wordSlots(solution))
        lists.add(slotPattern(solution, slot), score);
}

void addRandom(Lists& lists, const LetterGrid& shape, int count, quint32 seed, int randomTop = 100)
{
    std::vector<int> lengths;
    for (const Slot& slot : wordSlots(shape))
        lengths.push_back(slot.length);
    QRandomGenerator random(seed);
    for (int i = 0; i < count; ++i) {
        QByteArray word;
        const int length = lengths[static_cast<std::size_t>(random.bounded(static_cast<int>(lengths.size())))];
        for (int j = 0; j < length; ++j)
            word.append(static_cast<char>('A' + random.bounded(8)));
        lists.add(word, random.bounded(0, randomTop + 1));
    }
}

Lists listsFor(const LetterGrid& solution, int score, int count, quint32 seed, int randomTop = 100)
{
    Lists lists;
    addFill(lists, solution, score);
    addRandom(lists, solution, count, seed, randomTop);
    return lists;
}

WordSelection selectionOf(const Lists& lists, int minimumScore, const QStringList& bans = {})
{
    return WordSelection(std::make_shared<const WordIndex>(WordIndex::build({lists.list})), minimumScore, bans);
}

LetterGrid filled(LetterGrid grid, const std::vector<std::pair<QPoint, QChar>>& letters)
{
    for (const auto& [cell, letter] : letters)
        grid.setCell(cell.x(), cell.y(), QString(letter));
    return grid;
}

/* the grid with the letters of the squares not in keep taken out; rebus squares are the shape's, and stay */
LetterGrid emptied(const LetterGrid& solution, const QStringList& keep)
{
    LetterGrid grid = solution;
    const LetterGrid kept = LetterGrid::fromPicture(keep);
    for (int row = 0; row < grid.height(); ++row) {
        for (int col = 0; col < grid.width(); ++col) {
            if (!kept.isLetter(col, row) && !grid.isRebus(col, row))
                grid.setCell(col, row, QString());
        }
    }
    return grid;
}

/* the words of the grid's slots in the order of wordSlots */
QByteArrayList entriesOf(const LetterGrid& grid)
{
    QByteArrayList entries;
    for (const Slot& slot : wordSlots(grid))
        entries.append(slotPattern(grid, slot));
    return entries;
}

/* the lowest score and the cost of a filled grid's entries */
std::pair<int, std::int64_t> judge(const LetterGrid& grid, const Lists& lists)
{
    int lowest = 100;
    std::int64_t cost = 0;
    for (const QByteArray& word : entriesOf(grid)) {
        const int score = lists.scores.contains(word) ? lists.scores.at(word) : 0;
        lowest = std::min(lowest, score);
        cost += entryCost(score);
    }
    return {lowest, cost};
}

/* every slot a listed word scoring at least minimumScore, not banned, none twice nor another plus S; the letters
   that were there stay; no square outside cells gets a letter */
void checkFill(const LetterGrid& before, const LetterGrid& after, const Lists& lists, int minimumScore,
    const QStringList& bans = {}, const std::vector<QPoint>& cells = {})
{
    std::set<QByteArray> seen;
    for (const QByteArray& word : entriesOf(after)) {
        if (word.contains('.')) {
            QVERIFY2(!cells.empty(), word.constData()); // only a fill of some squares leaves white squares
            continue;
        }
        QVERIFY2(lists.scores.contains(word), word.constData());
        QVERIFY2(lists.scores.at(word) >= minimumScore, word.constData());
        QVERIFY2(!bans.contains(QString::fromLatin1(word)), word.constData());
        QVERIFY2(seen.insert(word).second, word.constData());
    }
    for (const QByteArray& word : seen)
        QVERIFY2(!seen.contains(word + 'S'), word.constData());
    const std::set<std::pair<int, int>> asked = [&] {
        std::set<std::pair<int, int>> set;
        for (const QPoint& cell : cells)
            set.emplace(cell.x(), cell.y());
        return set;
    }();
    for (int row = 0; row < before.height(); ++row) {
        for (int col = 0; col < before.width(); ++col) {
            if (before.isLetter(col, row))
                QCOMPARE(after.letterAt(col, row), before.letterAt(col, row));
            else if (before.isWhiteSquare(col, row))
                QCOMPARE(after.isLetter(col, row), cells.empty() || asked.contains({col, row}));
            else
                QCOMPARE(after.kindAt(col, row), before.kindAt(col, row));
        }
    }
}

FillRequest steps(std::int64_t budget, std::uint64_t seed = 1)
{
    FillRequest request;
    request.stepBudget = budget;
    request.seed = seed;
    return request;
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

        QTest::newRow("5 x 5, two corner blocks") << Corners << QStringList() << 0 << 0;
        QTest::newRow("5 x 5, the author's letters kept")
            << Corners << QStringList {u"#X"_s, u""_s, u"..X"_s, u""_s, u"...X#"_s} << 0 << 0;
        QTest::newRow("5 x 5, minimum score 50") << Corners << QStringList() << 50 << 0;
        QTest::newRow("5 x 5, minimum score and bans") << Corners << QStringList() << 40 << 60;
        QTest::newRow("9 x 9 with blocks") << Blocked9 << QStringList {u"X"_s} << 30 << 20;
        QTest::newRow("5 x 5, bars and no blocks")
            << QStringList {u"..|..."_s, u"....."_s, u"..=..."_s, u"....."_s, u"...|.."_s} << QStringList() << 0 << 0;
        QTest::newRow("5 x 5, rebus squares and a bar")
            << QStringList {u"#...."_s, u".[ON]..|."_s, u"....."_s, u"...[EAST]."_s, u"....#"_s} << QStringList() << 0
            << 0;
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
        const FillOutcome outcome = autofill(selectionOf(lists, minimumScore, banned), grid, steps(20000));
        QCOMPARE(outcome.kind, FillOutcome::Kind::Filled);
        const LetterGrid after = filled(grid, outcome.letters);
        checkFill(grid, after, lists, minimumScore, banned);
        // the scores told are those of the fill's entries
        QCOMPARE(outcome.score.entries, static_cast<int>(wordSlots(grid).size()));
        QCOMPARE(outcome.score.lowest, judge(after, lists).first);
        // a rebus square's letters stand in both its words
        for (int row = 0; row < grid.height(); ++row) {
            for (int col = 0; col < grid.width(); ++col) {
                if (!grid.isRebus(col, row))
                    continue;
                QCOMPARE(after.cell(col, row), grid.cell(col, row));
                for (const Direction direction : {Direction::Across, Direction::Down}) {
                    const std::optional<Slot> slot = slotAt(after, col, row, direction);
                    QVERIFY(slot && slotPattern(after, *slot).contains(grid.cell(col, row).toLatin1()));
                }
            }
        }
    }

    /* only the squares asked for get letters; the words through the others must still be possible */
    void fillsSomeSquares()
    {
        const LetterGrid answer = randomFill(LetterGrid::fromPicture(Corners), 4);
        const Lists lists = listsFor(answer, 60, 2000, 5);
        const LetterGrid grid = emptied(answer, {});
        FillRequest request = steps(5000);
        request.cells = {{1, 0}, {2, 0}, {3, 0}, {1, 1}, {2, 1}, {3, 1}};
        const FillOutcome outcome = autofill(selectionOf(lists, 0), grid, request);
        QCOMPARE(outcome.kind, FillOutcome::Kind::Filled);
        QCOMPARE(outcome.letters.size(), std::size_t(6));
        const LetterGrid after = filled(grid, outcome.letters);
        checkFill(grid, after, lists, 0, {}, request.cells);
        for (const Slot& slot : wordSlots(after))
            QVERIFY2(selectionOf(lists, 0).hasMatch(slotPattern(after, slot)), slotPattern(after, slot).constData());
    }

    /* the words of one fill score 80 and every other word less: from a minimum of 0 Autofill ends at that fill's
       floor, and shows that nothing is better */
    void raisesTheFloor_data()
    {
        QTest::addColumn<QStringList>("shape");
        QTest::newRow("5 x 5") << Corners;
        QTest::newRow("9 x 9") << Blocked9;
    }

    void raisesTheFloor()
    {
        QFETCH(QStringList, shape);
        const LetterGrid answer = randomFill(LetterGrid::fromPicture(shape), 3);
        const Lists lists = listsFor(answer, 80, 3000, 11, 79);
        const LetterGrid grid = emptied(answer, {});
        std::vector<FillScore> told;
        const FillOutcome outcome = autofill(selectionOf(lists, 0), grid, steps(200000), [&](const FillFound* better) {
            if (better)
                told.push_back(better->score);
            return FillCommand::Go;
        });
        QCOMPARE(outcome.kind, FillOutcome::Kind::Filled);
        QCOMPARE(outcome.stop, FillOutcome::Stop::Proven);
        QCOMPARE(outcome.score.lowest, 80);
        checkFill(grid, filled(grid, outcome.letters), lists, 80);
        QVERIFY(!told.empty());
        for (std::size_t i = 1; i < told.size(); ++i)
            QVERIFY(told[i].lowest >= told[i - 1].lowest);
        QCOMPARE(told.back().lowest, outcome.score.lowest);
        QCOMPARE(told.back().mean, outcome.score.mean);
    }

    /* Two fills with the same lowest score, 60: the author's letter makes the two slots through it the first
       chosen, where the best words (95) are those of the fill whose other entries score 60. Autofill goes on to
       the fill whose other entries score 90, and shows that nothing is better. */
    void lowersTheCost()
    {
        const LetterGrid shape = LetterGrid::fromPicture(Corners);
        const LetterGrid cheap = randomFill(shape, 3);
        LetterGrid greedy = randomFill(shape, 4);
        for (quint32 seed = 5; greedy.letterAt(1, 0) != cheap.letterAt(1, 0); ++seed)
            greedy = randomFill(shape, seed);
        Lists lists;
        for (const Slot& slot : wordSlots(shape)) {
            const bool first = slot.indexOf(1, 0) >= 0;
            lists.add(slotPattern(cheap, slot), first ? 60 : 90);
            lists.add(slotPattern(greedy, slot), first ? 95 : 60);
        }
        addRandom(lists, shape, 2000, 5, 59);
        LetterGrid grid = shape;
        grid.setCell(1, 0, QString(cheap.letterAt(1, 0)));
        const FillOutcome outcome = autofill(selectionOf(lists, 0), grid, steps(200000));
        QCOMPARE(outcome.kind, FillOutcome::Kind::Filled);
        QCOMPARE(outcome.stop, FillOutcome::Stop::Proven);
        const LetterGrid after = filled(grid, outcome.letters);
        checkFill(grid, after, lists, 60);
        const auto [lowest, cost] = judge(after, lists);
        QCOMPARE(lowest, 60);
        QVERIFY(cost <= judge(cheap, lists).second);
        double total = 0;
        for (const QByteArray& word : entriesOf(after))
            total += lists.scores.at(word);
        QCOMPARE(outcome.score.mean, total / outcome.score.entries);
    }

    /* The best word of the slot with the fewest words (ABCD) puts an A where nine slots must then share eight words:
       refuting that takes a chronological search more than 8! steps. A restart, with the slots that failed now
       chosen first, finds the fill with QRST long before. */
    void restartRecoversAStalledOrder()
    {
        QStringList rows {u"...."_s, u".###"_s, u".###"_s};
        QStringList entries {u"ABCD:90"_s, u"QRST:50"_s, u"QUO:50"_s};
        for (int i = 0; i < 8; ++i) {
            rows << u"####"_s << u"A..#"_s;
            entries << u"A"_s + QChar(u'B' + i) + QChar(u'C' + i) + u":50"_s;
        }
        const Lists lists = Lists::of(entries);
        const LetterGrid grid = LetterGrid::fromPicture(rows);
        std::int64_t firstSteps = -1;
        const FillOutcome outcome = autofill(selectionOf(lists, 0), grid, steps(20000), [&](const FillFound* found) {
            if (found && firstSteps < 0)
                firstSteps = found->steps;
            return FillCommand::Go;
        });
        QCOMPARE(outcome.kind, FillOutcome::Kind::Filled);
        const LetterGrid after = filled(grid, outcome.letters);
        checkFill(grid, after, lists, 0);
        QCOMPARE(slotPattern(after, *slotAt(after, 0, 0, Direction::Across)), QByteArray("QRST"));
        QVERIFY2(firstSteps > 0 && firstSteps < 5000, QByteArray::number(firstSteps).constData());
    }

    /* PLAZA scores best, and each of its letters has a crossing word (PIT, AXE, ASH), but those leave the last
       slot without a word: propagation takes them out, and PLAZA with them, before anything is tried, so the fill
       takes one step a slot */
    void propagationRefusesADeadChoice()
    {
        const Lists lists = Lists::of({u"PLAZA:95"_s, u"CLOUT:60"_s, u"PIT:90"_s, u"AXE:90"_s, u"ASH:90"_s, u"CAT:60"_s,
            u"ORE:60"_s, u"TEN:60"_s, u"EON:60"_s});
        const LetterGrid grid = LetterGrid::fromPicture({u"....."_s, u".#.#."_s, u".#..."_s});
        std::int64_t firstSteps = -1;
        const FillOutcome outcome = autofill(selectionOf(lists, 0), grid, steps(5), [&](const FillFound* found) {
            if (found && firstSteps < 0)
                firstSteps = found->steps;
            return FillCommand::Go;
        });
        QCOMPARE(outcome.kind, FillOutcome::Kind::Filled);
        QCOMPARE(firstSteps, 5);
        QCOMPARE(entriesOf(filled(grid, outcome.letters)), (QByteArrayList {"CLOUT", "EON", "CAT", "ORE", "TEN"}));
    }

    /* no entry twice, and no entry that is another plus S, counting the entries already in the grid */
    void hygiene_data()
    {
        QTest::addColumn<QStringList>("grid");
        QTest::addColumn<QStringList>("fills"); // the entries it may end with, each fill as "WORD WORD"

        QTest::newRow("ERA and ERAS, the best words")
            << QStringList {u"...#"_s, u"####"_s, u"...."_s} << QStringList {u"ERA BIRD"_s, u"TOE ERAS"_s};
        QTest::newRow("ERAS in the grid")
            << QStringList {u"...#"_s, u"####"_s, u"ERAS"_s} << QStringList {u"TOE ERAS"_s};
        QTest::newRow("ERA in the grid") << QStringList {u"ERA#"_s, u"####"_s, u"...."_s}
                                         << QStringList {u"ERA BIRD"_s};
        QTest::newRow("TOE in the grid") << QStringList {u"...#"_s, u"####"_s, u"TOE#"_s, u"####"_s, u"...."_s}
                                         << QStringList {u"ERA TOE BIRD"_s};
    }

    void hygiene()
    {
        QFETCH(QStringList, grid);
        QFETCH(QStringList, fills);
        const Lists lists = Lists::of({u"ERA:90"_s, u"ERAS:90"_s, u"TOE:50"_s, u"BIRD:50"_s});
        const LetterGrid before = LetterGrid::fromPicture(grid);
        const FillOutcome outcome = autofill(selectionOf(lists, 0), before, steps(1000));
        QCOMPARE(outcome.kind, FillOutcome::Kind::Filled);
        const LetterGrid after = filled(before, outcome.letters);
        checkFill(before, after, lists, 0);
        const QString entries = QString::fromLatin1(entriesOf(after).join(' '));
        QVERIFY2(fills.contains(entries), qPrintable(entries));
    }

    /* no banned or excluded word in a fill, even the best; a slot whose only words are left out has none */
    void bans_data()
    {
        QTest::addColumn<QStringList>("bans");
        QTest::addColumn<QStringList>("excluded"); // the offensive words the author has not allowed
        QTest::addColumn<QString>("fill"); // "" for no fill
        QTest::newRow("none") << QStringList() << QStringList() << u"CAT SOFA"_s;
        QTest::newRow("the best words banned") << QStringList {u"CAT"_s, u"SOFA"_s} << QStringList() << u"COT SAGA"_s;
        QTest::newRow("the best words excluded") << QStringList() << QStringList {u"CAT"_s, u"SOFA"_s} << u"COT SAGA"_s;
        QTest::newRow("the only words left out") << QStringList {u"CAT"_s} << QStringList {u"COT"_s} << u""_s;
    }

    void bans()
    {
        QFETCH(QStringList, bans);
        QFETCH(QStringList, excluded);
        QFETCH(QString, fill);
        const Lists lists = Lists::of({u"CAT:90"_s, u"COT:40"_s, u"SOFA:90"_s, u"SAGA:40"_s, u"DOG:60"_s});
        const WordSelection words(std::make_shared<const WordIndex>(WordIndex::build({lists.list})), 0, bans, excluded);
        const LetterGrid grid = LetterGrid::fromPicture({u"C..#"_s, u"####"_s, u"S..."_s});
        const FillOutcome outcome = autofill(words, grid, steps(1000));
        if (fill.isEmpty()) {
            QCOMPARE(outcome.kind, FillOutcome::Kind::NoFill);
            QCOMPARE(slotName(*outcome.failed), u"1 Across"_s);
            return;
        }
        QCOMPARE(outcome.kind, FillOutcome::Kind::Filled);
        const LetterGrid after = filled(grid, outcome.letters);
        checkFill(grid, after, lists, 0, bans + excluded);
        QCOMPARE(QString::fromLatin1(entriesOf(after).join(' ')), fill);
    }

    /* "Never Here" keeps a word out of one slot */
    void neverHere_data()
    {
        QTest::addColumn<int>("banned"); // the slots (in the order of wordSlots) whose answer word is kept out
        QTest::newRow("one slot") << 1;
        QTest::newRow("three slots") << 3;
    }

    void neverHere()
    {
        QFETCH(int, banned);
        const LetterGrid answer = randomFill(LetterGrid::fromPicture(Open4x5), 3);
        Lists lists = listsFor(answer, 90, 3000, 11, 60);
        addFill(lists, randomFill(LetterGrid::fromPicture(Open4x5), 9), 70);
        const LetterGrid grid = emptied(answer, {});
        const std::vector<Slot> slots = wordSlots(grid);
        FillRequest request = steps(50000);
        for (int i = 0; i < banned; ++i) {
            const Slot& slot = slots[static_cast<std::size_t>(i)];
            request.neverHere.emplace_back(SlotPlace {slot.col, slot.row, slot.direction}, slotPattern(answer, slot));
        }
        const FillOutcome outcome = autofill(selectionOf(lists, 0), grid, request);
        QCOMPARE(outcome.kind, FillOutcome::Kind::Filled);
        const LetterGrid after = filled(grid, outcome.letters);
        checkFill(grid, after, lists, 0);
        for (const auto& [place, word] : request.neverHere)
            QVERIFY(slotPattern(after, *slotAt(after, place.col, place.row, place.direction)) != word);
    }

    /* the only word of a slot kept out of it: no fill, and the slot named */
    void neverHereTheOnlyWord()
    {
        const Lists lists = Lists::of({u"CAT:50"_s, u"DOG:50"_s});
        const LetterGrid grid = LetterGrid::fromPicture({u"C..#"_s, u"####"_s, u"...#"_s});
        FillRequest request = steps(1000);
        request.neverHere = {{SlotPlace {0, 0, Direction::Across}, "CAT"}};
        const FillOutcome outcome = autofill(selectionOf(lists, 0), grid, request);
        QCOMPARE(outcome.kind, FillOutcome::Kind::NoFill);
        QCOMPARE(slotName(*outcome.failed), u"1 Across"_s);
        QCOMPARE(outcome.failedPattern, QByteArray("C.."));
    }

    /* Fill Again: the lowest score at least the previous fill's and a third of the entries other words, or the
       previous fill again when the grid has no other at that score */
    void fillAgain_data()
    {
        QTest::addColumn<bool>("second"); // whether a second fill scores as well as the first
        QTest::newRow("another fill as good") << true;
        QTest::newRow("no other fill as good") << false;
    }

    void fillAgain()
    {
        QFETCH(bool, second);
        const LetterGrid shape = LetterGrid::fromPicture(Open4x5);
        Lists lists;
        addFill(lists, randomFill(shape, 3), 70);
        if (second)
            addFill(lists, randomFill(shape, 8), 70);
        addRandom(lists, shape, 2000, 5, 69);
        const WordSelection words = selectionOf(lists, 0);
        const FillOutcome first = autofill(words, shape, steps(20000));
        QCOMPARE(first.kind, FillOutcome::Kind::Filled);
        QCOMPARE(first.score.lowest, 70);

        FillRequest again = steps(20000, 2);
        again.previous = first.letters;
        again.previousLowest = first.score.lowest;
        const FillOutcome outcome = autofill(words, shape, again);
        QCOMPARE(outcome.kind, FillOutcome::Kind::Filled);
        const LetterGrid before = filled(shape, first.letters);
        const LetterGrid after = filled(shape, outcome.letters);
        checkFill(shape, after, lists, 70);
        int differ = 0;
        const QByteArrayList was = entriesOf(before);
        const QByteArrayList now = entriesOf(after);
        for (qsizetype i = 0; i < was.size(); ++i)
            differ += was[i] != now[i] ? 1 : 0;
        if (second)
            QVERIFY2(differ * 3 >= was.size(), qPrintable(QString::number(differ)));
        else
            QCOMPARE(after, before);
    }

    void outcomes_data()
    {
        QTest::addColumn<QStringList>("grid");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<std::int64_t>("stepBudget");
        QTest::addColumn<FillOutcome::Kind>("kind");
        QTest::addColumn<QString>("failed"); // "" for any slot
        QTest::addColumn<int>("fits"); // -1 for any number above 0

        const QStringList three {u"..."_s, u"..."_s, u"..."_s};
        // BAT ARE TEA read the same down as across: each would be used twice
        QTest::newRow("no word twice") << three << QStringList {u"BAT"_s, u"ARE"_s, u"TEA"_s} << std::int64_t(1000)
                                       << FillOutcome::Kind::NoFill << u""_s << 3;
        QTest::newRow("a slot no word fits")
            << QStringList {u"Q..#"_s, u"...#"_s, u"...#"_s, u"####"_s} << QStringList {u"CAT"_s, u"ARE"_s, u"TEA"_s}
            << std::int64_t(1000) << FillOutcome::Kind::NoFill << u"1 Across"_s << 0;
        QTest::newRow("a finished word is not used again")
            << QStringList {u"CAT#"_s, u"####"_s, u"...#"_s, u"####"_s} << QStringList {u"CAT"_s} << std::int64_t(1000)
            << FillOutcome::Kind::NoFill << u"2 Across"_s << 1;
        // 32 separate slots of three letters and 31 words: only trying every order shows there is no fill
        QStringList separate;
        QStringList few;
        for (int row = 0; row < 15; ++row)
            separate.append(row % 2 == 0 ? u"...#...#...#..."_s : QString(15, u'#'));
        for (int i = 0; i < 31; ++i)
            few.append(u"A"_s + QChar(u'A' + i / 26) + QChar(u'A' + i % 26));
        QTest::newRow("the budget runs out")
            << separate << few << std::int64_t(3000) << FillOutcome::Kind::NotFound << u""_s << -1;
    }

    /* Only a search that ran to its end says there is no fill; it names the slot whose words ran out, and how many
       words fit it as the grid stands. One the budget stopped names the slot that failed most often. */
    void outcomes()
    {
        QFETCH(QStringList, grid);
        QFETCH(QStringList, words);
        QFETCH(std::int64_t, stepBudget);
        QFETCH(FillOutcome::Kind, kind);
        QFETCH(QString, failed);
        QFETCH(int, fits);
        Lists lists;
        for (const QString& word : words)
            lists.add(word.toLatin1(), 50);
        const WordSelection selection = selectionOf(lists, 0);
        const LetterGrid before = LetterGrid::fromPicture(grid);
        const FillOutcome outcome = autofill(selection, before, steps(stepBudget));
        QCOMPARE(outcome.kind, kind);
        QVERIFY(outcome.letters.empty());
        QVERIFY(outcome.failed);
        if (!failed.isEmpty())
            QCOMPARE(slotName(*outcome.failed), failed);
        QCOMPARE(outcome.failedPattern, slotPattern(before, *outcome.failed));
        const QString name = slotName(*outcome.failed);
        const QString pattern = QString::fromLatin1(outcome.failedPattern);
        if (kind == FillOutcome::Kind::NotFound) {
            QCOMPARE(notFoundText(*outcome.failed, outcome.failedPattern, 2500),
                u"No fill was found in 2.5 s. The hardest slot was %1 (%2)."_s.arg(name, pattern));
            return;
        }
        QCOMPARE(outcome.failedFits, fits);
        QCOMPARE(outcome.failedFits, selection.countMatches(outcome.failedPattern));
        const QString text = noFillText(*outcome.failed, outcome.failedPattern, outcome.failedFits);
        if (fits == 0)
            QCOMPARE(text, u"No fill exists: no word of the lists fits %1 (%2)."_s.arg(name, pattern));
        else if (fits == 1)
            QCOMPARE(text,
                u"No fill exists: the one word of the lists that fits %1 (%2) leads to no fill."_s.arg(name, pattern));
        else
            QCOMPARE(text,
                u"No fill exists: none of the %1 words of the lists that fit %2 (%3) leads to a fill."_s.arg(
                    QString::number(fits), name, pattern));
    }

    void nothingToFill()
    {
        const WordSelection words = selectionOf(Lists::of({u"CAT:50"_s}), 0);
        QCOMPARE(autofill(words, LetterGrid::fromRows({u"CAT"_s}), {}).kind, FillOutcome::Kind::NothingToFill);
        QCOMPARE(autofill(words, LetterGrid::fromPicture({u"CAT"_s, u"###"_s, u"###"_s}), {}).kind,
            FillOutcome::Kind::NothingToFill);
        FillRequest blocks;
        blocks.cells = {{0, 1}, {1, 2}};
        QCOMPARE(autofill(words, LetterGrid::fromPicture({u"..."_s, u"###"_s, u"###"_s}), blocks).kind,
            FillOutcome::Kind::NothingToFill);
    }

    /* a fixed seed and step budget give the same fill; other seeds try other words */
    void seeds()
    {
        const LetterGrid shape = LetterGrid::fromPicture(Blocked9);
        Lists lists;
        for (quint32 seed = 1; seed <= 4; ++seed)
            addFill(lists, randomFill(shape, seed), 50);
        addRandom(lists, shape, 3000, 7, 50);
        const WordSelection words = selectionOf(lists, 0);
        std::set<std::vector<std::pair<int, QChar>>> fills;
        for (std::uint64_t seed = 1; seed <= 6; ++seed) {
            const FillOutcome once = autofill(words, shape, steps(300, seed));
            const FillOutcome twice = autofill(words, shape, steps(300, seed));
            QCOMPARE(once.kind, FillOutcome::Kind::Filled);
            QCOMPARE(twice.letters, once.letters);
            std::vector<std::pair<int, QChar>> letters;
            for (const auto& [cell, letter] : once.letters)
                letters.emplace_back(cell.y() * shape.width() + cell.x(), letter);
            fills.insert(letters);
        }
        QVERIFY(fills.size() > 1);
    }

    /* the monitor is told each better fill at once; Use This Fill keeps the last one told, Cancel leaves nothing */
    void monitor_data()
    {
        QTest::addColumn<FillCommand>("command");
        QTest::addColumn<int>("after"); // the fills told before the command
        QTest::newRow("going on") << FillCommand::Go << 0;
        QTest::newRow("Use This Fill") << FillCommand::UseBest << 2;
        QTest::newRow("Cancel") << FillCommand::Cancel << 2;
        QTest::newRow("Cancel at once") << FillCommand::Cancel << 0;
    }

    void monitor()
    {
        QFETCH(FillCommand, command);
        QFETCH(int, after);
        const LetterGrid answer = randomFill(LetterGrid::fromPicture(Blocked9), 3);
        const Lists lists = listsFor(answer, 60, 3000, 11);
        const LetterGrid grid = emptied(answer, {});
        std::vector<FillFound> told;
        const FillOutcome outcome = autofill(selectionOf(lists, 0), grid, steps(20000), [&](const FillFound* found) {
            if (found)
                told.push_back(*found);
            return command != FillCommand::Go && static_cast<int>(told.size()) >= after ? command : FillCommand::Go;
        });
        if (command == FillCommand::Cancel) {
            QCOMPARE(outcome.kind, FillOutcome::Kind::Cancelled);
            QVERIFY(outcome.letters.empty());
            if (after > 0)
                QCOMPARE(static_cast<int>(told.size()), after);
            return;
        }
        QCOMPARE(outcome.kind, FillOutcome::Kind::Filled);
        QVERIFY(told.size() >= 2);
        if (command == FillCommand::UseBest) {
            QCOMPARE(outcome.stop, FillOutcome::Stop::Author);
            QCOMPARE(static_cast<int>(told.size()), after);
        }
        QCOMPARE(outcome.letters, told.back().letters);
        for (std::size_t i = 1; i < told.size(); ++i) {
            const auto [lowest, cost] = judge(filled(grid, told[i].letters), lists);
            const auto [lastLowest, lastCost] = judge(filled(grid, told[i - 1].letters), lists);
            QVERIFY(lowest > lastLowest || (lowest == lastLowest && cost < lastCost));
            QVERIFY(told[i].steps >= told[i - 1].steps);
        }
    }
};

QTEST_GUILESS_MAIN(TestAutofill)
#include "test_autofill.moc"
