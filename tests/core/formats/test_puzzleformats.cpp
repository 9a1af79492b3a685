// File > Open's reading of a file, whichever its format: one sentence for each reason it is refused, naming the
// file, and what it tells after opening.
#include "core/formats/PuzzleFormats.h"
#include "core/formats/Refusals.h"
#include "core/formats/ipuz/IpuzWriter.h"
#include "support/BlockedPuzzles.h"
#include "support/Errors.h"
#include "support/Files.h"
#include "support/IpuzText.h"
#include "support/PuzFixtures.h"
#include "support/Zip.h"

#include <QTemporaryDir>
#include <QTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {
/* another tool's .ipuz file of the solution drawn by rows ("#" a block) */
QByteArray ipuzOf(const QStringList& rows)
{
    QJsonArray puzzle;
    QJsonArray solution;
    for (const QString& line : rows) {
        QJsonArray cells;
        QJsonArray letters;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QString cell = line.mid(i, 1);
            cells.append(cell == u"#" ? QJsonValue(cell) : QJsonValue(0));
            letters.append(cell);
        }
        puzzle.append(cells);
        solution.append(letters);
    }
    return QJsonDocument(QJsonObject {{u"version"_s, u"http://ipuz.org/v2"_s},
                             {u"kind"_s, QJsonArray {u"http://ipuz.org/crossword#1"_s}}, {u"puzzle"_s, puzzle},
                             {u"solution"_s, solution}})
        .toJson();
}
} // namespace

class TestPuzzleFormats : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void refusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("refusal");

        const QString notRead = u"is not a crossword file Velmora reads: it is not an .ipuz (JSON), Across Lite .puz, "
                                ".jpz (Crossword Compiler) or .xd file."_s;
        QTest::newRow("a picture named .puz")
            << u"photo.puz"_s << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << notRead;
        QTest::newRow("a picture named .ipuz")
            << u"photo.ipuz"_s << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << notRead;
        QTest::newRow("JSON of something else") << u"list.ipuz"_s << QByteArray("[1, 2, 3]") << notRead;

        // the formats of other tools are named, with what Velmora reads instead
        const QString instead = u" Velmora reads .ipuz, Across Lite .puz, .jpz (Crossword Compiler) and .xd files."_s;
        const QString other = u"is not a crossword file Velmora reads: it is "_s;
        QTest::newRow("Exolve") << u"grid.txt"_s
                                << QByteArray("exolve-begin\n  exolve-width: 3\n  exolve-height: 3\nexolve-end\n")
                                << other + u"an Exolve text file."_s + instead;
        QTest::newRow("Exolve in a web page")
            << u"grid.html"_s << QByteArray("<!DOCTYPE html>\n<script>createExolve(`\nexolve-begin\n`)</script>")
            << other + u"an Exolve text file."_s + instead;
        QTest::newRow("a .cfp file") << u"grid.cfp"_s
                                     << QByteArray("<?xml version=\"1.0\"?>\n<CROSSFIRE version=\"1\"></CROSSFIRE>")
                                     << other + u"a .cfp file (CrossFire's own format)."_s + instead;
        QTest::newRow("newspaper XML") << u"daily.xml"_s
                                       << QByteArray("<?xml version=\"1.0\"?><Puzzles><Puzzle/></Puzzles>")
                                       << other
                + u"an XML file that is not a crossword Velmora reads (its outermost element is <Puzzles>)."_s
                + instead;
        QTest::newRow("a zip archive of photos")
            << u"holiday.zip"_s
            << zipOf({{u"a.png"_s, "1"}, {u"b.png"_s, "2"}, {u"c.png"_s, "3"}, {u"d.png"_s, "4"}, {u"e.png"_s, "5"}})
            << other + u"a zip archive holding a.png, b.png, c.png and 2 more files, and no .jpz puzzle."_s + instead;

        const QString tooLarge = u"is a 30 \u00d7 30 puzzle; Velmora's grids are at most 25 \u00d7 25."_s;
        QTest::newRow(".ipuz 30 x 30") << u"big.ipuz"_s << ipuzOf(QStringList(30, QString(30, u'A'))) << tooLarge;
        QTest::newRow(".puz 30 x 30") << u"big.puz"_s << puzOfSize(30, 30) << tooLarge;

        const QString digit = u"holds \"7\" in row 2, column 1; Velmora's grids hold the letters A to Z only."_s;
        QTest::newRow(".ipuz digit") << u"digit.ipuz"_s << ipuzOf({u"CAT"_s, u"7#O"_s, u"BOW"_s}) << digit;
        QTest::newRow(".puz digit") << u"digit.puz"_s << puzOf({u"CAT"_s, u"7#O"_s, u"BOW"_s}) << digit;

        QTest::newRow(".ipuz without cells")
            << u"none.ipuz"_s << ipuzOf({}) << u"holds no grid: its \"puzzle\" has no cells."_s;
        QTest::newRow(".puz without cells")
            << u"none.puz"_s << puzOfSize(0, 5) << u"holds no grid: it is 0 \u00d7 5."_s;

        const QString huge
            = u"is not a crossword file Velmora reads: it is larger than 16 MiB, far larger than any crossword."_s;
        const QByteArray ipuz = ipuzOf({u"AB"_s});
        QTest::newRow(".ipuz over 16 MiB")
            << u"huge.ipuz"_s << ipuz + QByteArray(MaximumPuzzleFileSize + 1 - ipuz.size(), ' ') << huge;
        const QByteArray puz = dataFile(u"cat.puz"_s);
        QTest::newRow(".puz over 16 MiB")
            << u"huge.puz"_s << puz + QByteArray(MaximumPuzzleFileSize + 1 - puz.size(), '\0') << huge;

        QTest::newRow(".puz cut short")
            << u"cut.puz"_s << dataFile(u"cat.puz"_s).left(0x40)
            << u"is damaged: it is cut short inside its player grid. Open a copy saved before "
               "it was damaged, or ask its maker for the file again."_s;
        QTest::newRow(".puz scrambled, no key")
            << u"locked.puz"_s << dataFile(u"scrambled-damaged.puz"_s)
            << u"is scrambled, and none of the 10 000 four-digit keys unscrambles it; it may be damaged."_s;
    }

    /* the refusal names the file, says what it is or is not, and is the same sentence in both formats */
    void refusals()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, refusal);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        writeBytes(path, bytes);
        QCOMPARE(errorOf([&] { openPuzzleFile(path); }), name + u' ' + refusal);
    }

    void openTakesWhatSaveWrites_data()
    {
        QTest::addColumn<qint64>("size"); // the file's size, its notes making it up; -1: as its clues make it
        QTest::addColumn<bool>("saved");
        QTest::newRow("15 x 15 with 1 MB of clues") << qint64(-1) << true;
        QTest::newRow("16 MiB to the byte") << qint64(MaximumPuzzleFileSize) << true;
        QTest::newRow("a byte over 16 MiB") << qint64(MaximumPuzzleFileSize + 1) << false;
    }

    /* what Save writes, Open opens; a puzzle too large for Open is told before anything is written */
    void openTakesWhatSaveWrites()
    {
        QFETCH(qint64, size);
        QFETCH(bool, saved);
        Puzzle puzzle = blockedPuzzle(filled(blocks15()));
        const qsizetype words = static_cast<qsizetype>(puzzle.across.size() + puzzle.down.size());
        for (ClueTable* table : {&puzzle.across, &puzzle.down}) {
            for (ClueRow& row : *table)
                row.clue = QString(1024 * 1024 / words, u'x');
        }
        if (size >= 0) {
            puzzle.properties.notes = u"n"_s;
            const qsizetype withOne = ipuzBytes(puzzle, u"Velmora test"_s).size();
            puzzle.properties.notes = QString(1 + size - withOne, u'n');
        }
        const QByteArray bytes = ipuzBytes(puzzle, u"Velmora test"_s);
        QVERIFY(size >= 0 ? bytes.size() == size : bytes.size() > 1024 * 1024);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"large.ipuz"_s);
        writeBytes(path, "as it was");
        const QString error = errorOf([&] { writeIpuzFile(path, puzzle, u"Velmora test"_s); });
        if (!saved) {
            QCOMPARE(error,
                u"large.ipuz cannot be saved: it would take 16.1 MiB, and Velmora opens puzzle files of up to 16 MiB. "
                "Make the longest clues or notes shorter, then save again."_s);
            QCOMPARE(readBytes(path), QByteArray("as it was"));
            return;
        }
        QCOMPARE(error, QString());
        QCOMPARE(readBytes(path), bytes);
        const OpenedPuzzle opened = openPuzzleFile(path);
        QCOMPARE(opened.puzzle.across, puzzle.across);
        QCOMPARE(opened.puzzle.properties.notes, puzzle.properties.notes);
    }

    void afterOpening_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("unscrambled");
        QTest::newRow("key 1234")
            << u"scrambled.puz"_s
            << u"scrambled.puz was scrambled: Velmora found its four-digit key, 1234, and unscrambled the solution. "
               "Exports of it are not scrambled."_s;
        QTest::newRow("key 0042")
            << u"scrambled-large.puz"_s
            << u"scrambled-large.puz was scrambled: Velmora found its four-digit key, 0042, and unscrambled the "
               "solution. Exports of it are not scrambled."_s;
        QTest::newRow("not scrambled") << u"cat.puz"_s << QString();
    }

    /* a scrambled file is told of after opening, with its key as four digits */
    void afterOpening()
    {
        QFETCH(QString, name);
        QFETCH(QString, unscrambled);
        const OpenedPuzzle opened = openPuzzleFile(QString::fromUtf8(VELMORA_TEST_DATA "/") + name);
        QCOMPARE(opened.unscrambled, unscrambled);
        QVERIFY(opened.damaged.isEmpty() && opened.unmatched.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPuzzleFormats)
#include "test_puzzleformats.moc"
