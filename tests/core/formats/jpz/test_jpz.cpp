// .jpz files as File > Open reads them (plain XML and zipped) and as Export as .jpz writes them: what the file holds
// becomes the puzzle, the written file reads back as the same puzzle, and what cannot be read is refused by name.
#include "core/Error.h"
#include "core/formats/jpz/JpzReader.h"
#include "core/formats/jpz/JpzWriter.h"
#include "support/Errors.h"
#include "support/Files.h"
#include "support/Zip.h"

#include <QTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {
/* everything.jpz: a 4 x 3 crossword of every kind of thing a .jpz file gives: a circle, a rebus square, a bar, a block,
   shading, own numbers (7 where the standard numbering has 4), a clue with mark-up and a format, a clue no word takes,
   another list, and the four texts */
QByteArray everything()
{
    return dataFile(u"everything.jpz"_s);
}

JpzRead read(const QByteArray& bytes)
{
    // Nothing is opened at this path. The refusals expected below begin with its last part,
    // puzzle.jpz, and leave the folder out.
    return readJpz(bytes, u"/home/ann/puzzle.jpz"_s);
}

QStringList cluesOf(const ClueTable& table)
{
    // A word without a clue gives an empty string and is not skipped, so the place in the list
    // stays the row in the table.
    QStringList clues;
    for (const ClueRow& row : table)
        clues.append(row.clue);
    return clues;
}
} // namespace

// The first two tests compare contents, the two tables compare refusals word for word, so a change
// to a message in the reader has to be made here as well.
class TestJpz : public QObject {
    Q_OBJECT
private Q_SLOTS:
    /* every part of the file is in the puzzle */
    void readsWhatTheFileHolds()
    {
        const JpzRead jpz = read(everything());
        const Puzzle& puzzle = jpz.puzzle;
        // In a picture, brackets hold a square of several letters, | is a bar and # a block. The
        // top row is thus four squares, C, AT, S and O, and the bar ends the word CATS before O.
        QCOMPARE(puzzle.grid.picture(), (QStringList {u"C[AT]S|O"_s, u"A#EN"_s, u"RUNS"_s}));
        QCOMPARE(puzzle.styles.cellsWith(CellMark::Circle), (std::vector<QPoint> {{0, 0}}));
        // Points are column, then row, counted from 0: {2, 1} is the E of EN in the second row.
        QCOMPARE(puzzle.styles.cellsWith(CellMark::Shade), (std::vector<QPoint> {{2, 1}}));
        // The 7 is at the start of RUNS and comes from the file; squareNumber gives what the file
        // says, not a fresh count.
        QCOMPARE(squareNumber(puzzle, 0, 2), u"7"_s);
        QCOMPARE(squareNumber(puzzle, 3, 0), u"3"_s);
        // EN (row 2) is a word the file gives no clue and no number
        QCOMPARE(cluesOf(puzzle.across), (QStringList {u"Big <i>cats</i> (4)"_s, QString(), u"Races"_s}));
        // E starts a word, but the file's own numbering leaves it out, and the reader does not
        // make a number up.
        QCOMPARE(squareNumber(puzzle, 2, 1), QString());
        // Clues are kept as mark-up, so the ampersand stays escaped and the italics above keep
        // their tags. The title further down is plain text, with a bare &.
        QCOMPARE(cluesOf(puzzle.down), (QStringList {u"Auto &amp; more"_s, u"Old coin"_s, u"Puts on"_s}));
        // A clue that belongs to no word is handed back beside the puzzle instead of being
        // dropped.
        QCOMPARE(jpz.unloaded.size(), std::size_t(1));
        QCOMPARE(jpz.unloaded.front().clue, u"A clue without its word"_s);
        QCOMPARE(puzzle.extraClues.size(), std::size_t(1));
        QCOMPARE(puzzle.extraClues.front().key, u"Extras"_s);
        // These are the squares of RUNS, which already has the clue Races. The clue stays in its
        // own list all the same and does not touch the across word.
        QCOMPARE(puzzle.extraClues.front().clues,
            (std::vector<ExtraClue> {{u"E1"_s, {{0, 2}, {1, 2}, {2, 2}, {3, 2}}, u"Sprints"_s}}));
        QCOMPARE(puzzle.properties.title, u"Fierce & Fabulous"_s);
        QCOMPARE(puzzle.properties.author, u"Ann Lee"_s);
        QCOMPARE(puzzle.properties.copyright, u"\u00a9 2026 Ann Lee"_s);
        QCOMPARE(puzzle.properties.notes, u"For class 4"_s);
    }

    /* Export as .jpz writes what Velmora holds: read back, it is the same puzzle */
    void writtenFileReadsBack()
    {
        Puzzle puzzle = read(everything()).puzzle;
        // a linked clue: Races goes on in Puts on's word
        puzzle.links.push_back({{0, 2, Direction::Across}, u"7/3"_s, {{3, 0, Direction::Down}}});
        // down[2] is the word at column 3, row 0, in which the link goes on. Its clue is emptied
        // before writing, so reading back must leave it empty too, and not fill it with Races or
        // the link's 7/3.
        puzzle.down[2].clue.clear();
        const QByteArray written = jpzBytes(puzzle);
        const Puzzle again = read(written).puzzle;
        QCOMPARE(again.grid.picture(), puzzle.grid.picture());
        QCOMPARE(again.styles, puzzle.styles);
        QCOMPARE(squareNumbers(again), squareNumbers(puzzle));
        QCOMPARE(cluesOf(again.across), cluesOf(puzzle.across));
        QCOMPARE(cluesOf(again.down), cluesOf(puzzle.down));
        QCOMPARE(again.links, puzzle.links);
        QCOMPARE(again.extraClues, puzzle.extraClues);
        QCOMPARE(again.properties, puzzle.properties);
        // The one bar between S and O is written on both squares, as the right side of one and the
        // left side of the other. The file counts from 1, so column 2, row 0 becomes x 3, y 1. The
        // bytes are compared, so the order of the attributes matters as well.
        QVERIFY(written.contains("<cell x=\"3\" y=\"1\" solution=\"S\" number=\"2\" right-bar=\"true\"/>"));
        QVERIFY(written.contains("<cell x=\"4\" y=\"1\" solution=\"O\" number=\"3\" left-bar=\"true\"/>"));
    }

    /* a zipped file is read from its one .jpz entry, however it is packed; a damaged or odd archive is refused */
    void zipped_data()
    {
        QTest::addColumn<QByteArray>("zip");
        QTest::addColumn<QString>("refusal"); // "" when it opens

        QTest::newRow("deflated") << zipOf({{u"puzzle.jpz"_s, everything()}}) << QString();
        // false as the third value puts the entry in the archive without compressing it.
        QTest::newRow("stored") << zipOf({{u"puzzle.jpz"_s, everything(), false}}) << QString();
        // The fork's name ends in .jpz too, so the ending alone cannot choose the entry. The
        // puzzle itself is named .xml here and still has to be found.
        QTest::newRow("beside a Mac's resource fork")
            << zipOf({{u"__MACOSX/._puzzle.jpz"_s, "fork"}, {u"puzzle.xml"_s, everything()}}) << QString();
        QTest::newRow("no puzzle in it")
            << zipOf({{u"notes.txt"_s, "hello"}, {u"photo.png"_s, "png"}})
            << u"puzzle.jpz is not a crossword file Velmora reads: it is a zip archive holding notes.txt and "
               "photo.png, and no .jpz puzzle. Velmora reads .ipuz, Across Lite .puz, .jpz (Crossword Compiler) and "
               ".xd files."_s;
        QTest::newRow("empty") << zipOf({})
                               << u"puzzle.jpz is not a crossword file Velmora reads: it is a zip archive holding "
                                  "nothing, and no .jpz puzzle. Velmora reads .ipuz, Across Lite .puz, .jpz (Crossword "
                                  "Compiler) and .xd files."_s;
        // The last value makes the recorded checksum wrong while the packed data stay whole, so
        // the puzzle unpacks and only the comparison fails.
        QTest::newRow("checksum wrong")
            << zipOf({{u"puzzle.jpz"_s, everything(), true, 0, 1}})
            << u"puzzle.jpz is damaged: the checksum of the puzzle it holds does not match. Open a copy saved before "
               "it was damaged, or ask its maker for the file again."_s;
        // The directory claims ten bytes more than the data unpack to. The refusal speaks of the
        // size, not of the checksum, which is right in this row.
        QTest::newRow("size wrong")
            << zipOf({{u"puzzle.jpz"_s, everything(), true, 0, 0, everything().size() + 10}})
            << u"puzzle.jpz is damaged: the puzzle it holds does not unpack to the size its directory says. Open a "
               "copy saved before it was damaged, or ask its maker for the file again."_s;
        // A zip archive has its directory at the end, so keeping the first 200 bytes loses it,
        // whatever is left of the entry.
        QTest::newRow("cut short") << zipOf({{u"puzzle.jpz"_s, everything()}}).left(200)
                                   << u"puzzle.jpz is damaged: its zip directory is cut short. Open a copy saved "
                                      "before it was damaged, or ask its maker for the file again."_s;
        // Archive and entry are sound here. The refusal comes from the XML inside, and names its
        // outermost element.
        QTest::newRow("XML of something else")
            << zipOf({{u"puzzle.jpz"_s, "<Puzzles><Puzzle/></Puzzles>"}})
            << u"puzzle.jpz is not a crossword file Velmora reads: it is an XML file that is not a crossword Velmora "
               "reads (its outermost element is <Puzzles>). Velmora reads .ipuz, Across Lite .puz, .jpz (Crossword "
               "Compiler) and .xd files."_s;
        // The 1 marks the entry as encrypted. The message names puzzle.jpz twice: first the
        // archive, then the entry in it.
        QTest::newRow("locked with a password")
            << zipOf({{u"puzzle.jpz"_s, everything(), true, 1}})
            << u"puzzle.jpz is a zip archive whose puzzle puzzle.jpz is locked with a password, which Velmora cannot "
               "unlock. Unpack it with its password and open the .jpz file it holds."_s;
        // refused on what the directory says, before anything is unpacked
        QTest::newRow("says it unpacks to 17 MiB")
            << zipOf({{u"puzzle.jpz"_s, everything(), true, 0, 0, qint64(17) * 1024 * 1024}})
            << u"puzzle.jpz is a zip archive whose puzzle unpacks to more than 16 MiB, far larger than any "
               "crossword."_s;
        // With two candidates the reader does not pick the first; it names both and opens neither.
        QTest::newRow("two puzzles")
            << zipOf({{u"one.jpz"_s, everything()}, {u"two.jpz"_s, everything()}})
            << u"puzzle.jpz is a zip archive holding 2 puzzles (one.jpz, two.jpz); Velmora opens one puzzle at a "
               "time. Unpack it and open them one by one."_s;
    }

    void zipped()
    {
        QFETCH(QByteArray, zip);
        QFETCH(QString, refusal);
        // Declared outside the lambda, so that what was read can still be compared after errorOf
        // returns.
        JpzRead jpz;
        QCOMPARE(errorOf([&] { jpz = read(zip); }), refusal);
        // An empty text means that nothing was refused. Only then was jpz filled in, and its
        // puzzle must equal the one read from the plain XML.
        if (refusal.isEmpty())
            QCOMPARE(jpz.puzzle, read(everything()).puzzle);
    }

    /* what a .jpz file holds that Velmora cannot is named */
    void refusals_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("refusal");
        // Each row puts only the part that matters between these two. The + binds tighter than <<,
        // so the joined bytes go into the table as one value.
        const QByteArray head = "<crossword-compiler><rectangular-puzzle>";
        const QByteArray tail = "</rectangular-puzzle></crossword-compiler>";
        QTest::newRow("acrostic") << head + "<acrostic><grid width=\"3\" height=\"3\"/></acrostic>" + tail
                                  << u"is a puzzle of another kind than a crossword: an acrostic. Velmora opens "
                                     "crosswords only."_s;
        QTest::newRow("coded") << head + "<coded/>" + tail
                               << u"is a puzzle of another kind than a crossword: a coded crossword (its squares hold "
                                  "numbers to decode). Velmora opens crosswords only."_s;
        // No cells are needed: the width and height alone are enough for the refusal.
        QTest::newRow("30 x 30") << head + "<crossword><grid width=\"30\" height=\"30\"/></crossword>" + tail
                                 << u"is a 30 \u00d7 30 puzzle; Velmora's grids are at most 25 \u00d7 25."_s;
        // x is the column and y the row, while the message names the row first: x 2, y 3 becomes
        // row 3, column 2.
        QTest::newRow("a digit") << head
                + "<crossword><grid width=\"3\" height=\"3\"><cell x=\"2\" y=\"3\" solution=\"7\"/></grid>"
                  "</crossword>"
                + tail << u"holds \"7\" in row 3, column 2; Velmora's grids hold the letters A to Z only."_s;
        QTest::newRow("clues in squares")
            << head
                + "<crossword><grid width=\"3\" height=\"3\"><cell x=\"1\" y=\"1\" type=\"clue\"/></grid>"
                  "</crossword>"
                + tail
            << u"holds clues written in its squares (row 1, column 1), as an arrowword does; Velmora's grids hold "
               "letters and blocks only."_s;
        QTest::newRow("no grid") << head + "<crossword></crossword>" + tail
                                 << u"holds no grid: its crossword has no <grid>."_s;
        QTest::newRow("XML breaks off")
            << head + "<crossword><grid width=\"3\" height=\"3\"><cell x=\"1\" y=\"1\"></grid>"
            << u"is damaged: its XML breaks off at line 1 (Opening and ending tag mismatch.). Open a copy saved "
               "before it was damaged, or ask its maker for the file again."_s;
    }

    void refusals()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, refusal);
        // The rows leave out the file name, which is put in front here. A file that opened would
        // give an empty text and fail the comparison.
        QCOMPARE(errorOf([&] { read(bytes); }), u"puzzle.jpz "_s + refusal);
    }
};

// This main makes a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestJpz)
#include "test_jpz.moc"
