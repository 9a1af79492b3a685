/*
 * Checks that clues stay with the right words while the grid under them changes. GenerateClues
 * rebuilds the across and down tables from a grid and moves matching clues out of StoredClues into
 * the new rows. The tests then type into the rows, and commitClues writes both tables back to
 * StoredClues and tells whether every word has a clue. A typed clue therefore has to be committed
 * before the next GenerateClues, which replaces the rows. RefillClues and GenerateCluesBySlot
 * carry clues over from the old tables instead, by word number and by starting cell.
 */
#include "core/puzzle/ClueTables.h"

#include "support/Puzzles.h"

#include <QTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {
/* Types a clue for every word: the word in lower case followed by "?". */
void fillClues(ClueTable& table)
{
    // The loop has to run by reference, since the clues are written into the caller's table.
    for (ClueRow& row : table)
        row.clue = row.word.toLower() + u'?';
}

/* the table's rows as "number word: clue" */
QStringList rowsOf(const ClueTable& table)
{
    QStringList rows;
    for (const ClueRow& row : table)
        rows.append(row.number + u' ' + row.word + u": "_s + row.clue);
    return rows;
}

// Gives the clue of the first row with that word. A word that is not in the table gets a text of
// its own, so that it cannot pass for a word with an empty clue.
QString clueOf(const ClueTable& table, const QString& word)
{
    for (const ClueRow& row : table) {
        if (row.word == word)
            return row.clue;
    }
    return u"<no such word>"_s;
}
} // namespace

class TestClueTables : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fillsTablesInScanOrder()
    {
        const LetterGrid grid = LetterGrid::fromRows({u"CAT.DOG"_s, u"O...O"_s, u"W...E"_s});
        // The row left from before must vanish: its word is not in the grid, and the tables are
        // rebuilt, not added to.
        ClueTable across {{u"9"_s, u"OLD"_s, u"left over"_s}};
        ClueTable down;
        StoredClues stored;
        GenerateClues(grid, across, down, stored);
        const ClueTable expectedAcross {{u"1"_s, u"CAT"_s, QString()}, {u"2"_s, u"DOG"_s, QString()}};
        // The down words start on the first letters of CAT and DOG, so they share the numbers 1
        // and 2 with them.
        const ClueTable expectedDown {{u"1"_s, u"COW"_s, QString()}, {u"2"_s, u"DOE"_s, QString()}};
        QCOMPARE(across, expectedAcross);
        QCOMPARE(down, expectedDown);
    }

    void clueFollowsItsLettersWhenNumbersChange()
    {
        ClueTable across;
        ClueTable down;
        StoredClues stored;
        // Here CAT is 1 Across and DOG 2 Across. The empty row between them keeps their letters
        // from forming a down word.
        GenerateClues(LetterGrid::fromRows({u""_s, u""_s, u""_s, u"..CAT"_s, u""_s, u"DOG"_s}), across, down, stored);
        QCOMPARE(across.size(), std::size_t(2));
        across[0].clue = u"Purring pet"_s;
        across[1].clue = u"Barking pet"_s;
        QVERIFY(commitClues(across, down, stored));

        // A new word ahead of both renumbers them, CAT moves to another row and column, DOG goes.
        GenerateClues(LetterGrid::fromRows({u"EMU"_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u".....CAT"_s}),
            across, down, stored);
        const ClueTable expected {{u"1"_s, u"EMU"_s, QString()}, {u"2"_s, u"CAT"_s, u"Purring pet"_s}};
        QCOMPARE(across, expected);
        // CAT's entry left the stored lists when its row took the clue. DOG found no row, so its
        // entry waits there until the next commit.
        QCOMPARE(stored.ClueWords, QStringList {u"DOG"_s});
        QCOMPARE(stored.ClueTexts, QStringList {u"Barking pet"_s});

        // EMU has no clue, hence false, but the commit still rewrites the lists. DOG's clue is
        // lost at this point, and EMU is stored with an empty text to keep words and texts in
        // step.
        QVERIFY(!commitClues(across, down, stored));
        QCOMPARE(stored.ClueWords, (QStringList {u"EMU"_s, u"CAT"_s}));
        QCOMPARE(stored.ClueTexts, (QStringList {QString(), u"Purring pet"_s}));
    }

    void changedWordLosesItsClue()
    {
        ClueTable across;
        ClueTable down;
        StoredClues stored;
        GenerateClues(LetterGrid::fromRows({u"CAT"_s}), across, down, stored);
        across[0].clue = u"Purring pet"_s;
        QVERIFY(commitClues(across, down, stored));

        GenerateClues(LetterGrid::fromRows({u"COT"_s}), across, down, stored);
        QCOMPARE(across.size(), std::size_t(1));
        QCOMPARE(across[0].clue, QString());
        // This commit is what loses the old clue: the lists now hold COT with an empty text in
        // place of CAT, so there is nothing to find when CAT comes back.
        QVERIFY(!commitClues(across, down, stored));
        QCOMPARE(stored.ClueWords, QStringList {u"COT"_s});
        QCOMPARE(stored.ClueTexts, QStringList {QString()});

        // Back to CAT: the old clue is gone for good.
        GenerateClues(LetterGrid::fromRows({u"CAT"_s}), across, down, stored);
        QCOMPARE(across[0].clue, QString());
    }

    void refillKeepsFilledInWords_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("clues");
        // a blocked 3 x 3 whose every word has a clue: "number direction: clue" after the grid changed
        const QStringList empty {u"..."_s, u".#."_s, u"..."_s};
        QTest::newRow("white squares filled in") << empty << QStringList {u"CAT"_s, u"A#O"_s, u"B.W"_s}
                                                 << QStringList {u"1A: 1a"_s, u"3A: 3a"_s, u"1D: 1d"_s, u"2D: 2d"_s};
        // Emptying a square does not make another word either: BOW turned into "..." still fits,
        // so 3 Across keeps its clue.
        QTest::newRow("letters taken out again")
            << QStringList {u"CAT"_s, u"A#O"_s, u"BOW"_s} << QStringList {u"C.T"_s, u"A#O"_s, u"..."_s}
            << QStringList {u"1A: 1a"_s, u"3A: 3a"_s, u"1D: 1d"_s, u"2D: 2d"_s};
        // The new Y stands in two words: BOW becomes BOY and, downwards, TOW becomes TOY. Both
        // lose their clues, while C.T and CAB are untouched.
        QTest::newRow("a letter changed: the word is another")
            << QStringList {u"C.T"_s, u"A#O"_s, u"BOW"_s} << QStringList {u"C.T"_s, u"A#O"_s, u"BOY"_s}
            << QStringList {u"1A: 1a"_s, u"3A: "_s, u"1D: 1d"_s, u"2D: "_s};
        // 2 Down is the same word as before; 4 Across takes the first stored clue of "...", the one of 1 Across
        QTest::newRow("a new block: a word of its number keeps its clue, the others go by their letters")
            << empty << QStringList {u"#.."_s, u".#."_s, u"..."_s}
            << QStringList {u"1A: "_s, u"4A: 1a"_s, u"2D: 2d"_s, u"3D: "_s};
    }

    /* a word only filled in or emptied (white squares read ".") keeps its clue by its number; others go by letters */
    void refillKeepsFilledInWords()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(QStringList, clues);
        ClueTable across;
        ClueTable down;
        StoredClues stored;
        GenerateClues(LetterGrid::fromPicture(before), across, down, stored);
        for (ClueTable* table : {&across, &down}) {
            // Each clue names the number and direction it was typed for, "3a" for 3 Across, so the
            // results show which word a clue came from.
            for (ClueRow& row : *table)
                row.clue = row.number + (table == &across ? u"a"_s : u"d"_s);
        }
        // RefillClues is given the stored clues as well as the old tables. Without this commit,
        // words that find no match under their own number would have nothing to search by letters.
        QVERIFY(commitClues(across, down, stored));
        ClueTable newAcross;
        ClueTable newDown;
        // The old tables are read and the new ones filled separately, because a word is compared
        // with the one that had its number before.
        RefillClues(LetterGrid::fromPicture(after), across, down, newAcross, newDown, stored);
        QStringList got;
        for (const auto& [table, name] : {std::pair {&newAcross, u"A"_s}, std::pair {&newDown, u"D"_s}}) {
            for (const ClueRow& row : *table)
                got.append(row.number + name + u": "_s + row.clue);
        }
        // Joined into one string, the lists show in full when they differ, where comparing the
        // lists would report a single differing entry.
        QCOMPARE(got.join(u", "_s), clues.join(u", "_s));
    }

    void matchIgnoresCase()
    {
        ClueTable across;
        ClueTable down;
        StoredClues stored {{u"cat"_s}, {u"Purring pet"_s}};
        GenerateClues(LetterGrid::fromRows({u"CAT"_s}), across, down, stored);
        QCOMPARE(across[0].clue, u"Purring pet"_s);
        // A used entry leaves both lists together; they are parallel, so removing from one alone
        // would pair later words with the wrong clues.
        QVERIFY(stored.ClueWords.isEmpty());
        QVERIFY(stored.ClueTexts.isEmpty());
    }

    void sameWordTwice()
    {
        // (0, 0) starts CAT both ways; the down word is met first.
        const LetterGrid grid = LetterGrid::fromRows({u"CAT"_s, u"A"_s, u"T"_s});
        ClueTable across;
        ClueTable down;
        StoredClues stored;
        GenerateClues(grid, across, down, stored);
        across[0].clue = u"across clue"_s;
        down[0].clue = u"down clue"_s;
        QVERIFY(commitClues(across, down, stored));
        // Stored in commit order: the across table first.
        QCOMPARE(stored.ClueWords, (QStringList {u"CAT"_s, u"CAT"_s}));
        QCOMPARE(stored.ClueTexts, (QStringList {u"across clue"_s, u"down clue"_s}));

        // The first occurrence met by the scan takes the first stored clue.
        GenerateClues(grid, across, down, stored);
        // The two clues have changed places: the commit writes the across table first, but the
        // scan meets the down word first and hands it the first entry for CAT.
        QCOMPARE(down[0].clue, u"across clue"_s);
        QCOMPARE(across[0].clue, u"down clue"_s);
        QVERIFY(stored.ClueWords.isEmpty());
    }

    void completeness_data()
    {
        QTest::addColumn<QStringList>("acrossClues");
        QTest::addColumn<QStringList>("downClues");
        QTest::addColumn<bool>("complete");

        // smallGrid() has two across words, CAT and DOG, and two down words, COW and DOE; the
        // clues below are given in that order.
        QTest::newRow("every word") << QStringList {u"a"_s, u"b"_s} << QStringList {u"c"_s, u"d"_s} << true;
        // The clue text is not trimmed before it is judged: three spaces make a clue, an empty
        // string does not.
        QTest::newRow("a clue of spaces counts")
            << QStringList {u"a"_s, u"   "_s} << QStringList {u"c"_s, u" "_s} << true;
        QTest::newRow("across word without") << QStringList {u"a"_s, u""_s} << QStringList {u"c"_s, u"d"_s} << false;
        QTest::newRow("down word without") << QStringList {u"a"_s, u"b"_s} << QStringList {u""_s, u"d"_s} << false;
    }

    void completeness()
    {
        QFETCH(QStringList, acrossClues);
        QFETCH(QStringList, downClues);
        QFETCH(bool, complete);
        ClueTable across;
        ClueTable down;
        StoredClues stored;
        GenerateClues(smallGrid(), across, down, stored);
        for (std::size_t i = 0; i < across.size(); ++i)
            across[i].clue = acrossClues.value(static_cast<qsizetype>(i));
        for (std::size_t i = 0; i < down.size(); ++i)
            down[i].clue = downClues.value(static_cast<qsizetype>(i));
        QCOMPARE(commitClues(across, down, stored), complete);
        QCOMPARE(stored.ClueWords, (QStringList {u"CAT"_s, u"DOG"_s, u"COW"_s, u"DOE"_s}));
        // The texts are stored as typed whether or not the result is complete, with empty ones and
        // those of spaces included.
        QCOMPARE(stored.ClueTexts, acrossClues + downClues);
    }

    void noWordsAtAll()
    {
        ClueTable across;
        ClueTable down;
        StoredClues stored {{u"CAT"_s}, {u"Purring pet"_s}};
        // A single letter with no neighbour makes no word in either direction.
        GenerateClues(LetterGrid::fromRows({u""_s, u"....X"_s}), across, down, stored);
        QVERIFY(across.empty());
        QVERIFY(down.empty());
        // With no words there is none without a clue, so the result is true. The commit still
        // rewrites the lists, which drops the entry for CAT.
        QVERIFY(commitClues(across, down, stored));
        QVERIFY(stored.ClueWords.isEmpty());
        QVERIFY(stored.ClueTexts.isEmpty());
    }

    void commitReadsPastARowWithoutAWord()
    {
        const ClueTable across {
            {u"1"_s, u"CAT"_s, u"Pet"_s}, {QString(), QString(), QString()}, {u"3"_s, u"DOG"_s, QString()}};
        StoredClues stored;
        // The blank row is left out of the stored lists but does not end the reading: DOG after it
        // is stored too, and its empty clue is enough to make the result false.
        QVERIFY(!commitClues(across, {}, stored));
        QCOMPARE(stored.ClueWords, (QStringList {u"CAT"_s, u"DOG"_s}));
        QCOMPARE(stored.ClueTexts, (QStringList {u"Pet"_s, QString()}));
    }

    void moreThanNineteenWords()
    {
        const LetterGrid grid = thirtyAcrossWords();
        ClueTable across;
        ClueTable down;
        StoredClues stored;
        GenerateClues(grid, across, down, stored);
        QCOMPARE(across.size(), std::size_t(30));
        QCOMPARE(down.size(), std::size_t(6));
        QCOMPARE(across.back().word, u"JM"_s);
        // Row 9 starts no down word: its numbers follow on from row 8's.
        QCOMPARE(across.back().number, u"33"_s);

        fillClues(across);
        fillClues(down);
        // Index 29 is the 30th and last across word. Across words are stored before the six down
        // words, so it has the same index in the stored lists.
        across[29].clue.clear();
        QVERIFY2(!commitClues(across, down, stored), "the 30th word has no clue");
        QCOMPARE(stored.ClueWords.size(), 36);
        QCOMPARE(stored.ClueWords[29], u"JM"_s);

        across[29].clue = u"last"_s;
        QVERIFY(commitClues(across, down, stored));
        QCOMPARE(stored.ClueTexts[29], u"last"_s);

        // Every clue comes back, the 25th and later ones too.
        GenerateClues(grid, across, down, stored);
        // Words are found again by their letters, so this row gets back the text that fillClues
        // made from its own word.
        QCOMPARE(clueOf(across, u"IK"_s), u"ik?"_s);
        QCOMPARE(clueOf(across, u"JM"_s), u"last"_s);
        QVERIFY(stored.ClueWords.isEmpty());
    }

    void cluesStayWithTheirSlots_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("acrossClues");
        QTest::addColumn<QStringList>("downClues");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("across");
        QTest::addColumn<QStringList>("down");
        const QStringList cat {u"CAT"_s, u"O#O"_s, u"WET"_s};
        const QStringList catClues {u"Pet"_s, u"Damp"_s};
        const QStringList cowClues {u"Milk giver"_s, u"Small child"_s};
        // The T that becomes R ends CAT and starts TOT, so both words change. Their starting cells
        // do not, and both keep their clues, unlike in RefillClues.
        QTest::newRow("a letter changes two words")
            << cat << catClues << cowClues << QStringList {u"CAR"_s, u"O#O"_s, u"WET"_s}
            << QStringList {u"1 CAR: Pet"_s, u"3 WET: Damp"_s}
            << QStringList {u"1 COW: Milk giver"_s, u"2 ROT: Small child"_s};
        QTest::newRow("white squares filled in") << QStringList {u"C.."_s, u"O#."_s, u"W.."_s} << catClues << cowClues
                                                 << cat << QStringList {u"1 CAT: Pet"_s, u"3 WET: Damp"_s}
                                                 << QStringList {u"1 COW: Milk giver"_s, u"2 TOT: Small child"_s};
        QTest::newRow("letters emptied") << cat << catClues << cowClues << QStringList {u"..."_s, u".#."_s, u"..."_s}
                                         << QStringList {u"1 ...: Pet"_s, u"3 ...: Damp"_s}
                                         << QStringList {u"1 ...: Milk giver"_s, u"2 ...: Small child"_s};
        // Blocks in two corners: every number changes; the words that start where one started keep its clue.
        const QStringList open {u"...."_s, u"...."_s, u"...."_s, u"...."_s};
        // The block at the top left removes the start of a1 and d1, and both clues go. The square
        // to its right started 2 Down before, so the new 1 Down takes d2; it started no across
        // word, so 1 Across is empty.
        QTest::newRow("blocks renumber and move starts")
            << open << QStringList {u"a1"_s, u"a5"_s, u"a6"_s, u"a7"_s}
            << QStringList {u"d1"_s, u"d2"_s, u"d3"_s, u"d4"_s}
            << QStringList {u"#..."_s, u"...."_s, u"...."_s, u"...#"_s}
            << QStringList {u"1 ...: "_s, u"4 ....: a5"_s, u"5 ....: a6"_s, u"6 ...: a7"_s}
            << QStringList {u"1 ....: d2"_s, u"2 ....: d3"_s, u"3 ...: d4"_s, u"4 ...: "_s};
        // WET goes from number 3 to 5 and keeps its clue, because its start is still column 0 of
        // row 2. A cell index counted along the rows would have moved from 6 to 8 with the wider
        // grid.
        QTest::newRow("the grid grows") << cat << catClues << cowClues << QStringList {u"CAT."_s, u"O#O."_s, u"WET."_s}
                                        << QStringList {u"1 CAT.: Pet"_s, u"4 O.: "_s, u"5 WET.: Damp"_s}
                                        << QStringList {u"1 COW: Milk giver"_s, u"2 TOT: Small child"_s, u"3 ...: "_s};
        // The last column takes two starts with it, and the clues of those words, each "Gone",
        // must not pass to another word.
        QTest::newRow("the grid shrinks")
            << QStringList {u"CAT."_s, u"O#O."_s, u"WET."_s} << QStringList {u"Pet"_s, u"Gone"_s, u"Damp"_s}
            << QStringList {u"Milk giver"_s, u"Small child"_s, u"Gone"_s} << cat
            << QStringList {u"1 CAT: Pet"_s, u"3 WET: Damp"_s}
            << QStringList {u"1 COW: Milk giver"_s, u"2 TOT: Small child"_s};
    }

    /* a blocked grid's tables after a change: a clue belongs to the cell its word starts at and its direction */
    void cluesStayWithTheirSlots()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, acrossClues);
        QFETCH(QStringList, downClues);
        QFETCH(QStringList, after);
        QFETCH(QStringList, across);
        QFETCH(QStringList, down);
        const LetterGrid first = LetterGrid::fromPicture(before);
        ClueTable acrossTable;
        ClueTable downTable;
        // Nothing is stored, so every row starts without a clue and what shows up later can come
        // only from the old tables.
        StoredClues none;
        GenerateClues(first, acrossTable, downTable, none);
        // A failed QCOMPARE leaves the test here, which keeps the loops below from indexing past
        // the end of the clue lists.
        QCOMPARE(acrossTable.size(), std::size_t(acrossClues.size()));
        QCOMPARE(downTable.size(), std::size_t(downClues.size()));
        for (std::size_t i = 0; i < acrossTable.size(); ++i)
            acrossTable[i].clue = acrossClues[qsizetype(i)];
        for (std::size_t i = 0; i < downTable.size(); ++i)
            downTable[i].clue = downClues[qsizetype(i)];

        // The old grid goes in with the tables made from it, so that each old row can be traced to
        // its starting cell. The same two tables are then overwritten with the new rows.
        GenerateCluesBySlot(first, LetterGrid::fromPicture(after), acrossTable, downTable);
        QCOMPARE(rowsOf(acrossTable), across);
        QCOMPARE(rowsOf(downTable), down);
    }
};

QTEST_GUILESS_MAIN(TestClueTables)
#include "test_cluetables.moc"
