// .xd files as File > Open reads them (sections in their implicit order, or under "## " headings) and as Export as
// .xd writes them: what the file holds becomes the puzzle, the written file reads back as the same puzzle, and what
// cannot be read or written is refused by name.
#include "core/Error.h"
#include "core/formats/xd/XdReader.h"
#include "core/formats/xd/XdWriter.h"
#include "support/Errors.h"
#include "support/Files.h"

#include <QTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {
XdRead read(const QByteArray& bytes)
{
    return readXd(bytes, u"/home/ann/puzzle.xd"_s);
}

QStringList cluesOf(const ClueTable& table)
{
    QStringList clues;
    for (const ClueRow& row : table)
        clues.append(row.clue);
    return clues;
}
} // namespace

class TestXd : public QObject {
    Q_OBJECT
private Q_SLOTS:
    /* implicit.xd: the header, a grid with rebus keys and a circled letter, clues with mark-up and a line break, the
       notes */
    void readsTheImplicitSections()
    {
        const XdRead xd = read(dataFile(u"implicit.xd"_s));
        const Puzzle& puzzle = xd.puzzle;
        QCOMPARE(puzzle.grid.picture(), (QStringList {u"C[AT]S#"_s, u"A#EN"_s, u"RUN[ON]"_s}));
        QCOMPARE(puzzle.styles.cellsWith(CellMark::Circle), (std::vector<QPoint> {{0, 1}}));
        QCOMPARE(cluesOf(puzzle.across), (QStringList {u"Big <i>cats</i>"_s, u"Ending"_s, u"Sprints <br> races"_s}));
        QCOMPARE(cluesOf(puzzle.down), (QStringList {u"Auto &amp; more"_s, u"Old coin"_s, u"Toward"_s}));
        QVERIFY(xd.unloaded.empty());
        QCOMPARE(puzzle.properties.title, u"Fierce & Fabulous"_s);
        QCOMPARE(puzzle.properties.author, u"Ann Lee"_s);
        QCOMPARE(puzzle.properties.copyright, u"\u00a9 2026 Ann Lee"_s);
        QCOMPARE(puzzle.properties.notes, u"For class 4."_s);
    }

    /* headed.xd: the sections under headings, "." a block in a grid without "#", and a Design section's circle and
       bar */
    void readsHeadedSections()
    {
        const Puzzle puzzle = read(dataFile(u"headed.xd"_s)).puzzle;
        QCOMPARE(puzzle.grid.picture(), (QStringList {u"AB=C"_s, u"D#E"_s, u"FGH"_s}));
        QCOMPARE(puzzle.styles.cellsWith(CellMark::Circle), (std::vector<QPoint> {{0, 0}}));
        QCOMPARE(cluesOf(puzzle.across), (QStringList {u"First"_s, u"Last"_s}));
        QCOMPARE(cluesOf(puzzle.down), (QStringList {u"Left"_s, u"Right"_s}));
        QCOMPARE(puzzle.properties.title, u"Headed"_s);
        QCOMPARE(puzzle.properties.notes, u"Made with a heading for each section."_s);
    }

    /* Export as .xd writes what Velmora holds: read back, it is the same puzzle; a clue whose number starts no word
       and a second clue of a word are told, not lost */
    void writtenFileReadsBack()
    {
        const Puzzle puzzle = read(dataFile(u"implicit.xd"_s)).puzzle;
        const QByteArray written = xdBytes(puzzle);
        const XdRead again = read(written);
        QCOMPARE(again.puzzle.grid.picture(), puzzle.grid.picture());
        QCOMPARE(again.puzzle.styles, puzzle.styles);
        QCOMPARE(cluesOf(again.puzzle.across), cluesOf(puzzle.across));
        QCOMPARE(cluesOf(again.puzzle.down), cluesOf(puzzle.down));
        QCOMPARE(again.puzzle.properties, puzzle.properties);
        QVERIFY(written.contains("A1. Big {/cats/} ~ CATS\n"));
        QVERIFY(written.contains("Rebus: 1=AT 2=ON\n"));

        // notes that look like clues, with blank lines and indents of their own, and a header with a carriage
        // return in it read back as they were written
        Puzzle noted = puzzle;
        noted.properties.notes = u"A9. Not a clue ~ NOTE\n\n\n    indented"_s;
        noted.properties.author = u"Ann\rLee"_s;
        const Puzzle readNoted = read(xdBytes(noted)).puzzle;
        QCOMPARE(readNoted.properties.notes, noted.properties.notes);
        QCOMPARE(readNoted.properties.author, u"Ann Lee"_s);
        QCOMPARE(cluesOf(readNoted.down), cluesOf(puzzle.down));

        const XdRead extra = read(QByteArray(written).replace(
            "D4. Toward ~ NON\n", "D4. Toward ~ NON\nD9. Nowhere ~ XYZ\nD1. Again ~ CAR\n"));
        QCOMPARE(extra.unloaded.size(), std::size_t(2));
        QCOMPARE(extra.unloaded.at(0).clue, u"Nowhere"_s);
        QCOMPARE(extra.unloaded.at(1).clue, u"Again"_s);
        QCOMPARE(cluesOf(extra.puzzle.down), cluesOf(puzzle.down));
    }

    /* a control character is no part of a clue, its mark-up read as if it were not there; a tab is a space */
    void controlCharactersInClues()
    {
        QCOMPARE(xdClueToMarkup(u"Big {\u0001/cats/}\tand\u0000 dogs"_s), u"Big <i>cats</i> and dogs"_s);
    }

    /* what Velmora holds that an .xd file cannot is refused before anything is written */
    void barsRefused()
    {
        const Puzzle puzzle = read(dataFile(u"headed.xd"_s)).puzzle;
        const QString refusal = u"An .xd file cannot hold the bars between squares, and this puzzle has 1 bar, so "
                                "nothing was exported. Save it as an .ipuz or .jpz file, which keep them."_s;
        QCOMPARE(xdRefusal(puzzle), refusal);
        QCOMPARE(errorOf([&] { xdBytes(puzzle); }), refusal.chopped(1));
    }

    void refusals_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("no grid") << QByteArray("Title: Empty\n\n\nA1. Clue ~ ABC\n")
                                 << u"holds no grid: it has no grid section."_s;
        QTest::newRow("a digit") << QByteArray("Title: Digit\n\n\nABC\nD7F\nGHI\n\n\nA1. Clue ~ ABC\n")
                                 << u"holds \"7\" in row 2, column 2; Velmora's grids hold the letters A to Z only."_s;
        QTest::newRow("rows of different widths")
            << QByteArray("Title: Ragged\n\n\nABC\nDE\nGHI\n\n\nA1. Clue ~ ABC\n")
            << u"is damaged: the rows of its grid are not all 3 squares wide. Open a copy saved before it was "
               "damaged, or ask its maker for the file again."_s;
        QTest::newRow("26 x 26") << QByteArray("Title: Large\n\n\n" + (QByteArray(26, 'A') + '\n').repeated(26))
                                 << u"is a 26 \u00d7 26 puzzle; Velmora's grids are at most 25 \u00d7 25."_s;
    }

    void refusals()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, refusal);
        QCOMPARE(errorOf([&] { read(bytes); }), u"puzzle.xd "_s + refusal);
    }
};

QTEST_GUILESS_MAIN(TestXd)
#include "test_xd.moc"
