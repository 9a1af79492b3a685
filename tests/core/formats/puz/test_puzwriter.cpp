#include "core/Error.h"
#include "core/FileWriter.h"
#include "core/formats/PuzzleFormats.h"
#include "core/formats/puz/PuzLayout.h"
#include "core/formats/puz/PuzReader.h"
#include "core/formats/puz/PuzWriter.h"
#include "core/puzzle/ClueMarkup.h"

#include "support/BlockedPuzzles.h"
#include "support/Errors.h"
#include "support/Files.h"
#include "support/PuzFixtures.h"

#include <QRegularExpression>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <functional>
#include <utility>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

using velmora::testing::errorOf;
using velmora::testing::ioError;

namespace {
QByteArray fixture(const QString& name)
{
    return dataFile(name);
}

/* the bytes of a literal, NULs included */
template <std::size_t N> QByteArray bytesOf(const char (&text)[N])
{
    return QByteArray(text, N - 1);
}

/* the puzzle as read from a file: what Velmora wrote, its clues as the plain text of their mark-up, escaped */
Puzzle plainClues(Puzzle puzzle)
{
    for (ClueTable* table : {&puzzle.across, &puzzle.down}) {
        for (ClueRow& row : *table)
            row.clue = clueTextToMarkup(clueMarkupToText(row.clue));
    }
    return puzzle;
}

Puzzle withEveryClue(const LetterGrid& grid, const PuzzleProperties& properties)
{
    const ExportInput input = puzzleWithEveryClue(grid);
    return {input.grid, input.across, input.down, properties};
}

} // namespace

Q_DECLARE_METATYPE(velmora::Puzzle)

class TestPuzWriter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The golden files were written by data/make_puz_fixtures.py from the file format, not by Velmora.
    void writesTheGoldenFiles_data()
    {
        QTest::addColumn<Puzzle>("puzzle");
        QTest::addColumn<QString>("golden");
        QTest::newRow("cat at the top left") << catPuzzle() << u"cat.puz"_s;
        QTest::newRow("cat at the bottom right") << catPuzzle(7, 7) << u"cat.puz"_s;
        QTest::newRow("cat inside") << catPuzzle(2, 5) << u"cat.puz"_s;
        Puzzle withNotes = catPuzzle();
        withNotes.properties.notes = u"Two lines\r\nof notes"_s;
        QTest::newRow("cat with notes") << withNotes << u"cat-notes.puz"_s;
        QTest::newRow("empty strings") << sparsePuzzle() << u"sparse.puz"_s;
        QTest::newRow("10 x 10 in Windows-1252") << typicalPuzzle() << u"typical.puz"_s;
        // circles in GEXT; shading has no place in the format, and a mark on a gap is no cell's
        Puzzle circled = catPuzzle(2, 5);
        circled.styles.set(2, 5, CellMark::Circle, true);
        circled.styles.set(4, 7, CellMark::Circle, true);
        circled.styles.set(3, 5, CellMark::Shade, true);
        circled.styles.set(3, 6, CellMark::Circle, true);
        QTest::newRow("cat with circles") << circled << u"cat-circles.puz"_s;
    }

    void writesTheGoldenFiles()
    {
        QFETCH(Puzzle, puzzle);
        QFETCH(QString, golden);
        QCOMPARE(puzBytes(puzzle), fixture(golden));

        QTemporaryDir dir;
        const QString path = dir.filePath(golden);
        writePuzFile(path, puzzle);
        QCOMPARE(readBytes(path), fixture(golden));
        QCOMPARE(entries(dir.path()), QStringList {golden});
    }

    void readsTheGoldenFile()
    {
        const PuzOpened opened = readPuz(fixture(u"cat.puz"_s), u"cat.puz"_s);
        QCOMPARE(describePuzzle(opened.puzzle), describePuzzle(catAsRead()));
        QVERIFY(opened.puzzle == catAsRead());
        QVERIFY(!opened.damaged());
        QVERIFY(opened.unloadedClues.empty());
    }

    // Any puzzle Velmora writes reads back as itself (its clues as the text they show), and writing what was read
    // gives the same bytes.
    void roundTrip_data()
    {
        QTest::addColumn<Puzzle>("puzzle");
        QTest::newRow("cat") << catPuzzle();
        QTest::newRow("typical") << typicalPuzzle();
        // the down word takes the clue that follows the across word of the same cell, though their letters match
        QTest::newRow("same word both ways") << puzzleOf({u"ABA"_s, u"B..X"_s, u"A..Y"_s}, {u"Across"_s},
            {u"Down"_s, u"Short"_s}, {u"Palindromes"_s, QString(), QString(), u"Note"_s});
        QTest::newRow("crowded") << withEveryClue(crowdedGrid(), {u"Crowded"_s, {}, {}, {}});
        QTest::newRow("full") << withEveryClue(fullGrid(), {});
        QTest::newRow("a word without a clue") << puzzleOf({u"CAT"_s, u"A.O"_s, u"BOW"_s}, {u"Feline"_s},
            {QString(), u"Pull"_s}, {u"Tiny"_s, u"Me"_s, u"Mine"_s, QString()});
        QTest::newRow("one letter") << puzzleOf({u"Q"_s}, {}, {}, {});
        Puzzle rebus = blockedOf({u"[STAR]T#"_s, u"[ONE]#Q"_s, u"[STAR]EX"_s}, {u"Rebus"_s, {}, {}, {}});
        rebus.across[0].clue = u"Lead"_s;
        rebus.grid.setDiagramless(true);
        QTest::newRow("rebus squares, diagramless") << rebus;
    }

    void roundTrip()
    {
        QFETCH(Puzzle, puzzle);
        const QByteArray bytes = puzBytes(puzzle);
        const PuzOpened opened = readPuz(bytes, u"round.puz"_s);
        QCOMPARE(describePuzzle(opened.puzzle), describePuzzle(asOpened(plainClues(puzzle))));
        QVERIFY(!opened.damaged());
        QCOMPARE(puzBytes(opened.puzzle), bytes);
    }

    // Opening a file and exporting it again gives the same bytes.
    void opensAndWritesAgain()
    {
        const QByteArray golden = fixture(u"cat.puz"_s);
        QCOMPARE(puzBytes(readPuz(golden, u"cat.puz"_s).puzzle), golden);
        for (const QString& name : {u"cat-notes.puz"_s, u"sparse.puz"_s, u"typical.puz"_s}) {
            const QByteArray bytes = fixture(name);
            QCOMPARE(puzBytes(readPuz(bytes, name).puzzle), bytes);
        }
        // a diagramless file and one smaller than Velmora's grids, as Velmora writes them
        for (const QString& name : {u"diagramless.puz"_s, u"two-by-two.puz"_s}) {
            const QByteArray bytes = fixture(name);
            QCOMPARE(puzBytes(readPuz(bytes, name).puzzle), bytes);
        }
        // sections other than a rebus are dropped, the rest is the same
        QCOMPARE(puzBytes(readPuz(fixture(u"cat-sections.puz"_s), u"cat-sections.puz"_s).puzzle), golden);
    }

    /* a rebus square's first letter stands in the solution, its letters in GRBS (key + 1 a cell) and RTBL (each
       string once, "%2d:" keys from 0), both before GEXT */
    void writesRebusSections()
    {
        Puzzle puzzle = blockedOf({u"[STAR]T#"_s, u"A#[ONE]"_s, u"[STAR]EX"_s});
        puzzle.styles.set(1, 0, CellMark::Circle, true);
        const QByteArray bytes = puzBytes(puzzle);
        QCOMPARE(bytes.mid(0x34, 9), QByteArray("ST.A.OSEX"));
        const qsizetype sections = bytes.indexOf("GRBS");
        QVERIFY(sections > 0);
        const QByteArray grid("\x01\x00\x00\x00\x00\x02\x01\x00\x00", 9);
        const QByteArray table(" 0:STAR; 1:ONE;");
        QByteArray expected;
        for (const auto& [name, data] : {std::pair {QByteArray("GRBS"), grid}, std::pair {QByteArray("RTBL"), table}}) {
            expected += name;
            puz::appendUint16(expected, static_cast<std::uint16_t>(data.size()));
            puz::appendUint16(expected, puz::checksum(data));
            expected += data + '\0';
        }
        QCOMPARE(bytes.mid(sections, expected.size()), expected);
        QCOMPARE(bytes.mid(sections + expected.size(), 4), QByteArray("GEXT"));
        QCOMPARE(readPuz(bytes, u"rebus.puz"_s).puzzle.grid.picture(), puzzle.grid.picture());
    }

    /* a word its linked clue goes on in, without a clue of its own, reads "See 5 Across" (the standard numbers);
       a word with its own clue keeps it */
    void linkedCluesSeeTheirFirstWord()
    {
        Puzzle puzzle = blockedOf({u"ATTIC"_s, u"S#R#L"_s, u"SLICE"_s, u"E#C#A"_s, u"TOKEN"_s});
        puzzle.across[2].clue = u"Token, clean, attic"_s;
        puzzle.down[1].clue = u"Own"_s; // 2 Down
        puzzle.links = {{{0, 4, Direction::Across}, u"5/3/1A"_s, {{4, 0, Direction::Down}, {0, 0, Direction::Across}}},
            {{2, 0, Direction::Down}, u"2/4/1D"_s, {{0, 2, Direction::Across}, {0, 0, Direction::Down}}}};
        puzzle.numbers.set(0, 4, u"50"_s); // the puzzle's own number: not the format's
        const PuzOpened opened = readPuz(puzBytes(puzzle), u"linked.puz"_s);
        QStringList clues;
        for (const ClueTable* table : {&opened.puzzle.across, &opened.puzzle.down}) {
            for (const ClueRow& row : *table)
                clues.append(row.number + u' ' + row.clue);
        }
        QCOMPARE(clues,
            (QStringList {u"1 See 5 Across"_s, u"4 See 2 Down"_s, u"5 Token, clean, attic"_s, u"1 See 2 Down"_s,
                u"2 Own"_s, u"3 See 5 Across"_s}));
    }

    /* bars have no place in the format: nothing is written, and the author is told why */
    void refusesBars()
    {
        Puzzle puzzle = blockedOf({u"CAT"_s, u"A#O"_s, u"BOW"_s});
        puzzle.grid.setBar(0, 0, Side::Right, true);
        puzzle.grid.setBar(2, 1, Side::Bottom, true);
        const QString refusal = u"A .puz file cannot hold the bars between squares, and this puzzle has 2 bars, so "
                                "nothing was exported. Save it as an .ipuz file, which keeps them."_s;
        QCOMPARE(puzRefusal(puzzle), refusal);
        QCOMPARE(testing::errorOf([&] { puzBytes(puzzle); }), refusal.chopped(1));
        const QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath(u"barred.puz"_s);
        QCOMPARE(testing::errorOf([&] { writePuzFile(path, puzzle); }), refusal.chopped(1));
        QVERIFY(!QFile::exists(path));
        puzzle.grid.setBar(0, 0, Side::Right, false);
        puzzle.grid.setBar(2, 1, Side::Bottom, false);
        QCOMPARE(puzRefusal(puzzle), QString());
    }

    void blockedGrids_data()
    {
        QTest::addColumn<QStringList>("picture");
        QTest::addColumn<QStringList>("solution"); // the file's rows
        for (const NamedBlocked& named : blockedPuzzles()) {
            const QStringList rows = named.puzzle.grid.picture();
            QTest::newRow(qPrintable(named.name)) << rows << QStringList(rows).replaceInStrings(u"#"_s, u"."_s);
        }
        QTest::newRow("void cells are blocks")
            << QStringList {u"_CAT_"_s, u"TOE#A"_s, u"_W#B_"_s} << QStringList {u".CAT."_s, u"TOE.A"_s, u".W.B."_s};
        // found by the fuzzer: a 2 x 3 file, padded to 3 columns with void cells, with a row of blocks at its foot
        QTest::newRow("a narrow grid with blocks at its foot")
            << QStringList {u"CA_"_s, u"TA_"_s, u"##_"_s} << QStringList {u"CA"_s, u"TA"_s, u".."_s};
        // blocks at the edge are the grid's own; void cells there are no part of it
        QTest::newRow("edges of void cells are left out, edges of blocks kept") << QStringList {u"#####"_s, u"#CAT_"_s,
            u"#A#O_"_s, u"#BOW_"_s, u"_____"_s} << QStringList {u"....."_s, u".CAT."_s, u".A.O."_s, u".BOW."_s};
    }

    /* a blocked grid is its whole size, blocks and void cells ".", and it opens as the same grid and clues */
    void blockedGrids()
    {
        QFETCH(QStringList, picture);
        QFETCH(QStringList, solution);
        const Puzzle puzzle = blockedPuzzle(picture);
        const QByteArray bytes = puzBytes(puzzle);
        const int width = static_cast<std::uint8_t>(bytes[puz::InfoAt]);
        const int height = static_cast<std::uint8_t>(bytes[puz::InfoAt + 1]);
        QCOMPARE(QSize(width, height), QSize(int(solution[0].size()), int(solution.size())));
        const qsizetype cells = qsizetype(width) * height;
        QCOMPARE(bytes.mid(puz::HeaderSize, cells), solution.join(QString()).toLatin1());
        QCOMPARE(bytes.mid(puz::HeaderSize + cells, cells),
            solution.join(QString()).replace(QRegularExpression(u"[A-Z]"_s), u"-"_s).toLatin1());
        const Puzzle opened = readPuz(bytes, u"blocked.puz"_s).puzzle;
        QCOMPARE(describePuzzle(opened), describePuzzle(asOpened(plainClues(puzzle))));
        QCOMPARE(puzBytes(opened), bytes);
    }

    /* white squares without a letter: nothing is written, and the reason counts them */
    void refusesWhiteSquares()
    {
        const Puzzle puzzle = blockedPuzzle({u"C.T"_s, u"A#O"_s, u"B.."_s});
        QCOMPARE(errorOf([&] { puzBytes(puzzle); }), u"3 white squares have no letter yet"_s);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"unfinished.puz"_s);
        QCOMPARE(errorOf([&] { writePuzFile(path, puzzle); }), u"3 white squares have no letter yet"_s);
        QCOMPARE(entries(dir.path()), QStringList());
    }

    void writesUnstorableCharactersAsQuestionMarks()
    {
        Puzzle puzzle = puzzleOf({u"AB"_s}, {u"<b>\u20ac</b> 5 &#x1F600; &#128;"_s}, {},
            {u"Snow \u2603 and \u2603"_s, u"Zo\u00eb"_s, QString(), u"nul \u0000 \U0001F600 end"_s});
        const QStringList expected {u"\u2603"_s, u"\U0001F600"_s, QString(QChar(0))};
        QCOMPARE(puzUnstorableCharacters(puzzle), expected);
        QCOMPARE(puzUnstorableWarning(expected),
            u"These characters cannot be stored in a .puz file and will be written as \"?\": \u2603, \U0001F600, "_s
                + QChar(0));
        const QByteArray bytes = puzBytes(puzzle);
        QVERIFY(bytes.endsWith(bytesOf("AB--Snow ? and ?\0Zo\xeb\0\0\x80 5 ? \x80\0nul ? ? end\0")));

        puzzle.properties = {u"Caf\u00e9 \u201c\u2026\u201d"_s, {}, {}, {}};
        puzzle.across[0].clue = u"\u0160koda \u2122 &lt;b&gt;"_s;
        QCOMPARE(puzUnstorableCharacters(puzzle), QStringList());
        QVERIFY(puzBytes(puzzle).endsWith(bytesOf("AB--Caf\xe9 \x93\x85\x94\0\0\0\x8akoda \x99 <b>\0\0")));
    }

    // A table that no longer fits the grid gives no word a clue of another.
    void takesOnlyTheClueOfTheSameWord()
    {
        Puzzle puzzle = catPuzzle();
        puzzle.across[0].word = u"COT"_s; // 1 Across is CAT in the grid
        puzzle.down[1].number = u"3"_s; // TOW is 2 Down
        const PuzOpened opened = readPuz(puzBytes(puzzle), u"stale.puz"_s);
        QCOMPARE(opened.puzzle.across[0].clue, QString());
        QCOMPARE(opened.puzzle.across[1].clue, u"Archer\u2019s weapon"_s);
        QCOMPARE(opened.puzzle.down[0].clue, u"Taxi &amp; co"_s);
        QCOMPARE(opened.puzzle.down[1].clue, QString());
    }

    void refusesAnEmptyGrid()
    {
        QCOMPARE(
            errorOf([] { puzBytes(Puzzle()); }), u"The grid holds no letters, so there is no crossword to export"_s);
    }

    void reportsWhatCannotBeWrittenOrRead()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath(u"no/such/folder/cat.puz"_s);
        QCOMPARE(errorOf([&] { writePuzFile(missing, catPuzzle()); }), ioError(ENOENT, missing));
        const auto cannotOpen = [](const QString& path) {
            try {
                openPuzzleFile(path);
            } catch (const FileError& error) {
                return std::pair(error.error(), error.message());
            }
            return std::pair(0, QString());
        };
        const auto reason = [](int error) { return QString::fromLocal8Bit(std::strerror(error)); };
        QCOMPARE(cannotOpen(missing), std::pair(ENOENT, u"Cannot open "_s + missing + u": "_s + reason(ENOENT) + u'.'));
        QCOMPARE(cannotOpen(dir.path()),
            std::pair(EISDIR, u"Cannot open "_s + dir.path() + u": "_s + reason(EISDIR) + u'.'));
        QCOMPARE(entries(dir.path()), QStringList());

        const QString path = dir.filePath(u"cat.puz"_s);
        writeBytes(path, fixture(u"cat.puz"_s));
        QVERIFY(openPuzzleFile(path).puzzle == catAsRead());
    }
};

QTEST_GUILESS_MAIN(TestPuzWriter)
#include "test_puzwriter.moc"
