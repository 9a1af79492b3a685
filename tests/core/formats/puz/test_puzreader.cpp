// Opening .puz files: the fixtures were written by data/make_puz_fixtures.py from the file format, or are made
// here from its cat.puz by changing bytes.
#include "core/Error.h"
#include "core/formats/puz/PuzReader.h"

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

class TestPuzReader : public QObject {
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
        QTest::newRow("a GRBS of zeros is no rebus") << fixture(u"rebus-zeros.puz"_s) << catAsRead() << true << true;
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
        QTest::newRow("scrambled, and no key unscrambles it")
            << fixture(u"scrambled-damaged.puz"_s)
            << u"is scrambled, and none of the 10 000 four-digit keys unscrambles it; it may be damaged."_s;
        QTest::newRow("scrambled, a digit in the solution") << changed(fixture(u"scrambled.puz"_s), SolutionAt,
            '7') << u"is scrambled, and none of the 10 000 four-digit keys unscrambles it; it may be damaged."_s;
        QTest::newRow("a rebus square without its letters")
            << fixture(u"rebus-no-table.puz"_s)
            << u"is damaged: its rebus square in row 3, column 3 has no letters in its rebus table. Open a copy saved "
               "before it was damaged, or ask its maker for the file again."_s;
        const auto tooLarge = [](int width, int height) {
            return u"is a %1 \u00d7 %2 puzzle; Velmora's grids are at most %3 \u00d7 %3."_s.arg(width).arg(height).arg(
                LetterGrid::MaximumSize);
        };
        const int most = LetterGrid::MaximumSize;
        QTest::newRow("30 x 30") << puzOfSize(30, 30) << tooLarge(30, 30);
        QTest::newRow("255 x 3") << changed(cat, 0x2C, char(255)) << tooLarge(255, 3);
        QTest::newRow("a row too many") << puzOfSize(3, most + 1) << tooLarge(3, most + 1);
        QTest::newRow("a column too many") << puzOfSize(most + 1, most) << tooLarge(most + 1, most);
        QTest::newRow("0 x 0") << puzOfSize(0, 0) << u"holds no grid: it is 0 \u00d7 0."_s;
        QTest::newRow("0 x 5") << puzOfSize(0, 5) << u"holds no grid: it is 0 \u00d7 5."_s;
        QTest::newRow("5 x 0") << puzOfSize(5, 0) << u"holds no grid: it is 5 \u00d7 0."_s;
        QTest::newRow("a cell that is no letter") << changed(cat, SolutionAt + 4,
            '#') << u"holds \"#\" in row 2, column 2; Velmora's grids hold the letters A to Z only."_s;

        const auto cut = [](const QString& part) {
            return u"is damaged: it is cut short inside its %1. Open a copy saved before it was damaged, or ask its "
                   "maker for the file again."_s.arg(part);
        };
        QTest::newRow("cut in the header") << cat.left(0x30) << cut(u"header"_s);
        QTest::newRow("cut in the solution") << cat.left(SolutionAt + 5) << cut(u"solution"_s);
        QTest::newRow("cut in the player grid") << cat.left(TitleAt - 1) << cut(u"player grid"_s);
        QTest::newRow("cut in the title") << cat.left(TitleAt + 3) << cut(u"title"_s);
        QTest::newRow("cut in a clue") << cat.left(cat.indexOf("Archer") + 2) << cut(u"clues"_s);
        QTest::newRow("without the notes") << cat.chopped(1) << cut(u"notes"_s);

        const QString notPuz
            = u"is not a crossword file Velmora reads: it is not an .ipuz (JSON), Across Lite .puz, .jpz (Crossword "
              "Compiler) or .xd file."_s;
        QTest::newRow("random bytes") << randomBytes(2024, 4096) << notPuz;
        QTest::newRow("empty") << QByteArray() << notPuz;
        QTest::newRow("no room for the checksum") << cat.mid(1) << notPuz;
    }

    void refuses()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QCOMPARE(looksLikePuz(bytes), !reason.startsWith(u"is not a crossword file"_s));
        try {
            readPuz(bytes, u"/home/ann/cat.puz"_s);
            QFAIL("the file was opened");
        } catch (const Error& error) {
            QCOMPARE(error.message(), u"cat.puz "_s + reason);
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

    void unscrambles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<int>("key");
        // three keys give the 3 x 3's letters the checksum; the other two make words of "UHT/R.G/GOZ", "MIN/X.V/HNT"
        QTest::newRow("3 x 3, key 1234") << u"scrambled.puz"_s << u"cat.puz"_s << 1234;
        QTest::newRow("10 x 10, key 4071") << u"scrambled-typical.puz"_s << u"typical.puz"_s << 4071;
        QTest::newRow("15 x 15, key 0042") << u"scrambled-large.puz"_s << u"large.puz"_s << 42;
    }

    /* a scrambled solution opens unscrambled, as the same file stored plainly opens, and says with which key */
    void unscrambles()
    {
        QFETCH(QString, name);
        QFETCH(QString, plain);
        QFETCH(int, key);
        const PuzOpened opened = readPuz(fixture(name), name);
        const PuzOpened expected = readPuz(fixture(plain), plain);
        QCOMPARE(describePuzzle(opened.puzzle), describePuzzle(expected.puzzle));
        QVERIFY(opened.puzzle == expected.puzzle);
        QCOMPARE(opened.scrambleKey, std::optional<int>(key));
        QVERIFY(!opened.damaged());
        QCOMPARE(expected.scrambleKey, std::nullopt);
    }

    /* GRBS and RTBL make rebus squares (what a solver typed, RUSR, is passed over); type 0x0401 is diagramless */
    void readsRebusSquaresAndTheType()
    {
        const PuzOpened rebus = readPuz(fixture(u"rebus.puz"_s), u"rebus.puz"_s);
        QVERIFY(!rebus.damaged());
        QCOMPARE(rebus.puzzle.grid.picture(), (QStringList {u"[SC]AT"_s, u"A#O"_s, u"BOW"_s}));
        QCOMPARE(rebus.puzzle.across[0].word, u"SCAT"_s);
        QCOMPARE(rebus.puzzle.down[0].word, u"SCAB"_s);
        QCOMPARE(rebus.puzzle.across[0].clue, catAsRead().across[0].clue);
        QVERIFY(!rebus.puzzle.grid.isDiagramless());

        const PuzOpened diagramless = readPuz(fixture(u"diagramless.puz"_s), u"diagramless.puz"_s);
        QVERIFY(diagramless.puzzle.grid.isDiagramless());
        Puzzle plain = diagramless.puzzle;
        plain.grid.setDiagramless(false);
        QVERIFY(plain == catAsRead());
    }

    /* GEXT's circled cells are the puzzle's circles */
    void readsCircles()
    {
        const PuzOpened opened = readPuz(fixture(u"cat-circles.puz"_s), u"cat-circles.puz"_s);
        QVERIFY(!opened.damaged());
        QCOMPARE(opened.puzzle.styles.cellsWith(CellMark::Circle), (std::vector<QPoint> {{0, 0}, {2, 2}}));
        QVERIFY(!opened.puzzle.styles.any(CellMark::Shade));
        Puzzle plain = opened.puzzle;
        plain.styles = {};
        QVERIFY(plain == catAsRead());
    }

    void namesTheDamagedFile()
    {
        QCOMPARE(puzDamagedWarning(u"/home/ann/cat.puz"_s),
            u"/home/ann/cat.puz may be damaged: its checksums do not match its contents. Open it anyway?"_s);
    }
};

QTEST_GUILESS_MAIN(TestPuzReader)
#include "test_puzreader.moc"
