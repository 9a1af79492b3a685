// Opening .puz files: the fixtures were written by data/make_puz_fixtures.py from the file format, or are made
// here from its cat.puz by changing bytes.
#include "core/Error.h"
#include "core/puzzle/PuzFile.h"

#include "support/Files.h"
#include "support/PuzFixtures.h"

#include <QRandomGenerator>
#include <QTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {
QByteArray fixture(const QString& name)
{
    return dataFile(name);
}

QByteArray changed(QByteArray bytes, qsizetype at, char value)
{
    bytes[at] = value;
    return bytes;
}

QByteArray randomBytes(quint32 seed, qsizetype size)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random.bounded(256));
    return bytes;
}

constexpr qsizetype SolutionAt = 0x34;
constexpr qsizetype TitleAt = 0x46; // after the 3 x 3 solution and player grid
} // namespace

Q_DECLARE_METATYPE(velmora::Puzzle)

class TestPuzOpen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opens_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Puzzle>("expected");
        QTest::addColumn<bool>("fileChecksum");
        QTest::addColumn<bool>("headerChecksum");

        const QByteArray cat = fixture(u"cat.puz"_s);
        QTest::newRow("cat.puz") << cat << catAsRead() << true << true;
        QTest::newRow("bytes before the header")
            << QByteArray("\x01\x02 saved by ACROSS&DOWN mail\r\n\0\0", 31) + cat << catAsRead() << true << true;

        Puzzle lowerCase = catAsRead();
        lowerCase.across[0].clue = u"feline pet"_s;
        QTest::newRow("a changed clue") << changed(cat, cat.indexOf("Feline"), 'f') << lowerCase << false << true;
        QTest::newRow("a changed header checksum") << changed(cat, 0x0E, 0x53) << catAsRead() << true << false;
        QTest::newRow("a changed header") << changed(changed(cat, 0x2E, 3), cat.indexOf("Archer"), 0) << [] {
            Puzzle shortOfClues = catAsRead();
            shortOfClues.across[1].clue = QString();
            return shortOfClues;
        }() << false << false;

        QTest::newRow("version 2.0 in UTF-8")
            << fixture(u"cat-2.0.puz"_s)
            << asOpened(puzzleOf({u"CAT"_s, u"A.O"_s, u"BOW"_s}, {u"Feline pet"_s, u"Bow \u2192 arrow"_s},
                   {u"Taxi &amp; co"_s, u"Pull along"_s},
                   {u"Tiny \u2603 Cat"_s, u"Zo\u00eb Setter"_s, u"\u00a9 2024"_s, u"Made with \u2764"_s}))
            << true << true;
        Puzzle withNotes = catAsRead();
        withNotes.properties.notes = u"Older files leave notes out of the checksum"_s;
        QTest::newRow("version 1.2 with notes") << fixture(u"cat-1.2-notes.puz"_s) << withNotes << true << true;
        QTest::newRow("other sections") << fixture(u"cat-sections.puz"_s) << catAsRead() << true << true;
        QTest::newRow("the largest grid")
            << puzOfSize(LetterGrid::MaximumSize, LetterGrid::MaximumSize)
            << blockedOf(QStringList(LetterGrid::MaximumSize, QString(LetterGrid::MaximumSize, u'A'))) << true << true;
        // another maker's 15 x 15, every clue naming its word: each word takes the clue of its place in the file
        QStringList large;
        for (int row = 0; row < 15; ++row) {
            QString line;
            for (int col = 0; col < 15; ++col)
                line += QChar(u'A' + (row + col) % 26);
            large.append(line);
        }
        Puzzle fifteen = blockedOf(large, {{}, {}, {}, {}});
        for (ClueTable* table : {&fifteen.across, &fifteen.down}) {
            for (ClueRow& row : *table)
                row.clue = row.number + (table == &fifteen.across ? u" Across"_s : u" Down"_s);
        }
        fifteen.properties.title = u"Fifteen"_s;
        QTest::newRow("15 x 15") << fixture(u"large.puz"_s) << fifteen << true << true;
        QTest::newRow("blocks, 5 x 3") << puzOf({u"CAT#A"_s, u"A#O#B"_s, u"BOWOE"_s})
                                       << blockedOf({u"CAT#A"_s, u"A#O#B"_s, u"BOWOE"_s}, {}, Symmetry::None) << true
                                       << true;
        QTest::newRow("no solution in the file: white squares")
            << puzOf({u"XXX#X"_s, u"X#X#X"_s, u"X#XXX"_s}, puz::NoSolutionState)
            << blockedOf({u"...#."_s, u".#.#."_s, u".#..."_s}) << true << true;
        QTest::newRow("2 x 1: void cells make up the rest")
            << puzOfSize(2, 1) << blockedOf({u"AA_"_s, u"___"_s, u"___"_s}, {}, Symmetry::None) << true << true;
    }

    void opens()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Puzzle, expected);
        QFETCH(bool, fileChecksum);
        QFETCH(bool, headerChecksum);
        const PuzOpened opened = readPuz(bytes, u"/home/ann/cat.puz"_s);
        QCOMPARE(describePuzzle(opened.puzzle), describePuzzle(expected));
        QVERIFY(opened.puzzle == expected);
        QCOMPARE(opened.fileChecksumMatches, fileChecksum);
        QCOMPARE(opened.headerChecksumMatches, headerChecksum);
        QCOMPARE(opened.damaged(), !fileChecksum || !headerChecksum);
        QVERIFY(opened.unloadedClues.empty());
    }

    void refuses_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");

        const QByteArray cat = fixture(u"cat.puz"_s);
        QTest::newRow("scrambled") << fixture(u"scrambled.puz"_s)
                                   << u"its solution is scrambled; unscramble it in Across Lite and save it again"_s;
        QTest::newRow("rebus") << fixture(u"rebus.puz"_s)
                               << u"it has rebus cells (several letters in one cell), which Velmora's grid cannot "
                                  "hold"_s;
        const auto tooLarge = [](int width, int height) {
            return u"This puzzle is %1 \u00d7 %2; Velmora's grids are at most %3 \u00d7 %3."_s.arg(width)
                .arg(height)
                .arg(LetterGrid::MaximumSize);
        };
        const int most = LetterGrid::MaximumSize;
        QTest::newRow("30 x 30") << puzOfSize(30, 30) << tooLarge(30, 30);
        QTest::newRow("255 x 3") << changed(cat, 0x2C, char(255)) << tooLarge(255, 3);
        QTest::newRow("a row too many") << puzOfSize(3, most + 1) << tooLarge(3, most + 1);
        QTest::newRow("a column too many") << puzOfSize(most + 1, most) << tooLarge(most + 1, most);
        QTest::newRow("0 x 0") << puzOfSize(0, 0) << u"the puzzle is 0 \u00d7 0 and has no cells"_s;
        QTest::newRow("0 x 5") << puzOfSize(0, 5) << u"the puzzle is 0 \u00d7 5 and has no cells"_s;
        QTest::newRow("5 x 0") << puzOfSize(5, 0) << u"the puzzle is 5 \u00d7 0 and has no cells"_s;
        QTest::newRow("a cell that is no letter") << changed(cat, SolutionAt + 4,
            '#') << u"row 2, column 2 of its solution holds \"#\", but Velmora's grid holds only the letters A to Z"_s;

        const QString cut = u"the file is cut short: it ends inside its "_s;
        QTest::newRow("cut in the header") << cat.left(0x30) << cut + u"header"_s;
        QTest::newRow("cut in the solution") << cat.left(SolutionAt + 5) << cut + u"solution"_s;
        QTest::newRow("cut in the player grid") << cat.left(TitleAt - 1) << cut + u"player grid"_s;
        QTest::newRow("cut in the title") << cat.left(TitleAt + 3) << cut + u"title"_s;
        QTest::newRow("cut in a clue") << cat.left(cat.indexOf("Archer") + 2) << cut + u"clues"_s;
        QTest::newRow("without the notes") << cat.chopped(1) << cut + u"notes"_s;

        const QString notPuz = u"it is not an Across Lite puzzle (it has no \"ACROSS&DOWN\" header)"_s;
        QTest::newRow("random bytes") << randomBytes(2024, 4096) << notPuz;
        QTest::newRow("empty") << QByteArray() << notPuz;
        QTest::newRow("no room for the checksum") << cat.mid(1) << notPuz;
    }

    void refuses()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QCOMPARE(looksLikePuz(bytes), !reason.startsWith(u"it is not"_s));
        try {
            readPuz(bytes, u"/home/ann/cat.puz"_s);
            QFAIL("the file was opened");
        } catch (const Error& error) {
            QCOMPARE(error.message(), u"Cannot open /home/ann/cat.puz: "_s + reason);
        }
    }

    void keepsTheCluesNoWordTakes()
    {
        const PuzOpened opened = readPuz(fixture(u"cat-extra-clues.puz"_s), u"extra.puz"_s);
        QVERIFY(opened.puzzle == catAsRead());
        QVERIFY(!opened.damaged());
        const std::vector<UnloadedClue> expected {{u"clue 5"_s, u"No such word"_s}, {u"clue 6"_s, u"Nor this"_s}};
        QCOMPARE(opened.unloadedClues, expected);
        QCOMPARE(unloadedCluesMessage(opened.unloadedClues),
            u"2 clues did not match a word and were not loaded: clue 5 \"No such word\", clue 6 \"Nor this\""_s);
        QCOMPARE(unloadedCluesMessage({{u"clue 7"_s, u"Odd & <b>"_s}}),
            u"1 clue did not match a word and was not loaded: clue 7 \"Odd & <b>\""_s);

        Puzzle shortOfClues = catAsRead();
        shortOfClues.across[1].clue = QString();
        const PuzOpened missing = readPuz(fixture(u"cat-missing-clue.puz"_s), u"missing.puz"_s);
        QCOMPARE(describePuzzle(missing.puzzle), describePuzzle(shortOfClues));
        QVERIFY(missing.unloadedClues.empty());
    }

    void namesTheDamagedFile()
    {
        QCOMPARE(puzDamagedWarning(u"/home/ann/cat.puz"_s),
            u"/home/ann/cat.puz may be damaged: its checksums do not match its contents. Open it anyway?"_s);
    }
};

QTEST_GUILESS_MAIN(TestPuzOpen)
#include "test_puzopen.moc"
