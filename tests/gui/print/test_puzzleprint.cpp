#include "core/print/PageFlow.h"
#include "core/puzzle/GridAnalysis.h"
#include "gui/print/PrintCommand.h"
#include "gui/print/PrintedClues.h"
#include "gui/print/PuzzlePrint.h"
#include "support/BlockedPuzzles.h"
#include "support/KindsPuzzles.h"
#include "support/Pdf.h"
#include "support/Puzzles.h"
#include "support/SchoolPuzzle.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <numeric>
#include <tuple>

using namespace Qt::StringLiterals;

using namespace velmora;
using namespace velmora::testing;

namespace {
const QString A4Size = u"595 x 842 pts (A4)"_s;
const QString LetterSize = u"612 x 792 pts (letter)"_s;

LetterGrid gridNamed(const QString& name)
{
    if (name == u"small")
        return smallGrid();
    if (name == u"typical")
        return typicalGrid();
    if (name == u"full")
        return fullGrid();
    if (name == u"crowded")
        return crowdedGrid();
    return thirtyAcrossWords();
}

/* the puzzle of gridNamed(name) with a clue for every word, or one of the blocked puzzles: "blocked-5",
   "blocked-15", "blocked-21", "diamond", a 5 x 5 whose corners are void, "kinds", a 5 x 5 with rebus squares and
   bars, or "diagramless", a 4 x 3 */
Puzzle puzzleNamed(const QString& name)
{
    if (name == u"kinds")
        return kindsPuzzle();
    if (name == u"diagramless")
        return diagramlessPuzzle();
    for (const NamedBlocked& named : blockedPuzzles()) {
        if (named.name == name)
            return named.puzzle;
    }
    if (name == u"diamond")
        return blockedPuzzle({u"__A__"_s, u"_BCD_"_s, u"EF#GH"_s, u"_IJK_"_s, u"__L__"_s});
    return asPuzzle(puzzleWithEveryClue(gridNamed(name)));
}

/* A puzzle printed into a PDF file as Export PDF writes it, and what went where. */
struct Printed {
    QString path;
    PrintedPages pages;
};

Printed print(const QTemporaryDir& dir, const Puzzle& puzzle, PrintParts parts, PaperSize paper, bool nameLine = false)
{
    Printed printed {dir.filePath(u"puzzle.pdf"_s), {}};
    writePuzzlePdf(printed.path, puzzle, parts, pageLayoutFor(paper), nameLine);
    // The same pages once more, for where they put the grid.
    QByteArray again;
    QBuffer buffer(&again);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(pageLayoutFor(paper));
    printed.pages = PuzzlePrint(puzzle, parts, nameLine).paint(writer);
    return printed;
}

/* the first word on the page whose text is text; a null box when there is none */
PdfWord wordOf(const QList<PdfWord>& words, const QString& text)
{
    for (const PdfWord& word : words) {
        if (word.text == text)
            return word;
    }
    return {};
}

/* the size of one cell of the grid on page */
double cellOf(const QRectF& grid, const LetterGrid& letters)
{
    const GridSize size = FindGridSize(letters);
    return grid.width() / (size.RightCol - size.LeftCol + 1);
}

/* every row's letters, left to right, without its empty cells ("SPARE.TOAD" is "SPARETOAD"); rows without any left
   out */
QStringList letterRows(const LetterGrid& grid)
{
    QStringList rows;
    for (int row = 0; row < grid.height(); ++row) {
        QString letters;
        for (int col = 0; col < grid.width(); ++col)
            letters += grid.cell(col, row);
        if (!letters.isEmpty())
            rows.append(letters);
    }
    return rows;
}

/* the lines of text that hold capital letters only, their spaces dropped: the answer key's rows */
QStringList capitalLines(const QString& text)
{
    static const QRegularExpression capitals(u"^[A-Z ]+$"_s);
    QStringList lines;
    for (const QString& line : text.split(u'\n')) {
        if (capitals.match(line.trimmed()).hasMatch())
            lines.append(QString(line).remove(u' '));
    }
    return lines;
}
} // namespace

/* The printed puzzle as a PDF reader sees it: pages, paper, text, fonts and the grid's pixels. */
class TestPuzzlePrint : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pagesAndPaper_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("paper");
        QTest::addColumn<int>("parts");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("size");
        const int a4 = int(PaperSize::A4);
        const int letter = int(PaperSize::Letter);
        const int both = int(PrintParts::Both);
        QTest::newRow("small A4") << "small" << a4 << both << 2 << A4Size;
        QTest::newRow("small Letter") << "small" << letter << both << 2 << LetterSize;
        QTest::newRow("typical A4 puzzle") << "typical" << a4 << int(PrintParts::Puzzle) << 1 << A4Size;
        QTest::newRow("typical Letter answer key")
            << "typical" << letter << int(PrintParts::AnswerKey) << 1 << LetterSize;
        // Any 10 x 10 puzzle with clues of a normal length goes on one page, its answer key on another.
        for (const char* grid : {"full", "crowded", "thirty"}) {
            QTest::addRow("%s A4", grid) << grid << a4 << both << 2 << A4Size;
            QTest::addRow("%s Letter", grid) << grid << letter << both << 2 << LetterSize;
        }
    }

    void pagesAndPaper()
    {
        QFETCH(QString, grid);
        QFETCH(int, paper);
        QFETCH(int, parts);
        QFETCH(int, pages);
        QFETCH(QString, size);
        QTemporaryDir dir;
        const Puzzle puzzle = asPuzzle(puzzleWithEveryClue(gridNamed(grid)));
        const Printed printed = print(dir, puzzle, PrintParts(parts), PaperSize(paper));

        const QMap<QString, QString> info = pdfInfo(printed.path);
        QCOMPARE(info.value(u"Pages"_s), QString::number(pages));
        for (int page = 1; page <= pages; ++page)
            QCOMPARE(info.value(u"Page %1 size"_s.arg(page)), size);
        QCOMPARE(info.value(u"Title"_s), u"Crossword"_s);
        QCOMPARE(info.value(u"Creator"_s), u"Velmora"_s);
        QCOMPARE(printed.pages.pages(), pages);
        if (printsPuzzle(PrintParts(parts))) {
            QCOMPARE(printed.pages.puzzlePages, 1);
            const double cell = cellOf(printed.pages.puzzleGrid, puzzle.grid);
            QVERIFY2(cell >= 8 && cell <= 12, qPrintable(QString::number(cell)));
        }
        if (printsAnswerKey(PrintParts(parts)))
            QCOMPARE(cellOf(printed.pages.answerGrid, puzzle.grid), 12.0);
    }

    void texts_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("across");
        QTest::addColumn<QStringList>("down");
        QTest::addColumn<QStringList>("properties"); // title, author, copyright
        QTest::addColumn<QStringList>("shown"); // the clues as they read on paper
        QTest::addColumn<QString>("title");
        const QStringList small {u"CAT.DOG"_s, u"O...O"_s, u"W...E"_s};
        QTest::newRow("plain") << small << QStringList {u"Feline pet"_s, u"Hound"_s}
                               << QStringList {u"Cattle"_s, u"Female deer"_s}
                               << QStringList {u"Monday Puzzle"_s, u"Jane Roe"_s, u"© 2024 Jane Roe"_s}
                               << QStringList {u"Feline pet"_s, u"Hound"_s, u"Cattle"_s, u"Female deer"_s}
                               << u"Monday Puzzle"_s;
        const QStringList foreignAcross {u"Café au lait, très bien"_s, u"Straße in München"_s};
        const QStringList foreignDown {u"Ζεύς, a Greek god"_s, u"Москва, a capital"_s};
        QTest::newRow("non-ASCII") << small << foreignAcross << foreignDown
                                   << QStringList {u"Grüße aus Köln"_s, u"Zoë Ørsted"_s, u"© 2025 Łukasz Żółw"_s}
                                   << foreignAcross + foreignDown << u"Grüße aus Köln"_s;
        QTest::newRow("mark-up") << small << QStringList {u"<i>Hamlet</i> &amp; co"_s, u"A <b>bold</b> &lt;dog&gt;"_s}
                                 << QStringList {u"Fish &amp; chips"_s, u"It&#39;s a <i>deer</i>"_s}
                                 << QStringList {QString(), QString(), QString()}
                                 << QStringList {u"Hamlet & co"_s, u"A bold <dog>"_s, u"Fish & chips"_s,
                                        u"It's a deer"_s}
                                 << u"Crossword"_s;
        QStringList typicalAcross;
        QStringList typicalDown;
        for (int i = 1; i <= 9; ++i)
            typicalAcross.append(u"Across clue %1 of a typical length for its word"_s.arg(i));
        for (int i = 1; i <= 6; ++i)
            typicalDown.append(u"Down clue %1 of a typical length for its word"_s.arg(i));
        QTest::newRow("typical") << QStringList {u"SPARE.TOAD"_s, u"H..A..I..R"_s, u"ORBIT.MAZE"_s, u"P..S..E..A"_s,
            u"..CANDLE.."_s, u"B..I......"_s, u"RAVEN.PEAR"_s, u"A......N.."_s, u"TRUCK.ONYX"_s, u"S......Y.."_s}
                                 << typicalAcross << typicalDown << QStringList {u"Puzzle 12"_s, QString(), QString()}
                                 << typicalAcross + typicalDown << u"Puzzle 12"_s;
    }

    void texts()
    {
        QFETCH(QStringList, rows);
        QFETCH(QStringList, across);
        QFETCH(QStringList, down);
        QFETCH(QStringList, properties);
        QFETCH(QStringList, shown);
        QFETCH(QString, title);
        const Puzzle printable
            = asPuzzle(puzzle(rows, across, down), {properties[0], properties[1], properties[2], {}});
        QTemporaryDir dir;
        const Printed printed = print(dir, printable, PrintParts::Both, PaperSize::A4);

        QCOMPARE(pdfInfo(printed.path).value(u"Title"_s), title);
        const QString page = pdfText(printed.path, 1, 1);
        // in reading order, each column whole: a clue wrapped in its column reads as one
        const QString words = pdfText(printed.path, 1, 1, false).simplified();
        for (const QString& expected :
            QStringList {title, properties[1], properties[2], u"Across"_s, u"Down"_s} + shown)
            QVERIFY2(words.contains(expected), qPrintable(expected + u" is not in:\n"_s + page));
        // Mark-up is rendered, never shown.
        for (const QString& tag : {u"<i>"_s, u"<b>"_s, u"&amp;"_s, u"&#39;"_s})
            QVERIFY2(!page.contains(tag), qPrintable(page));
        // The answer key holds every letter, in its row and its order; the puzzle page none.
        QCOMPARE(capitalLines(pdfText(printed.path, 2, 2)), letterRows(printable.grid));
        QCOMPARE(capitalLines(page), QStringList());
    }

    void longCluesGoOnToASecondPage_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("paper");
        for (const char* grid : {"crowded", "thirty"}) {
            QTest::addRow("%s A4", grid) << grid << int(PaperSize::A4);
            QTest::addRow("%s Letter", grid) << grid << int(PaperSize::Letter);
        }
    }

    void longCluesGoOnToASecondPage()
    {
        QFETCH(QString, grid);
        QFETCH(int, paper);
        // 30 across words, and every clue 60 characters long.
        Puzzle printable = asPuzzle(puzzleWithEveryClue(gridNamed(grid)));
        QCOMPARE(printable.across.size(), std::size_t(30));
        QStringList clues;
        for (ClueTable* table : {&printable.across, &printable.down}) {
            for (ClueRow& row : *table) {
                row.clue
                    = u"Clue %1 of %2 for the word %3, sixty characters in all, give or take"_s.arg(clues.size() + 1)
                          .arg(table == &printable.across ? u"across"_s : u"down"_s, row.word)
                          .left(60);
                QCOMPARE(row.clue.size(), 60);
                clues.append(row.clue.simplified());
            }
        }
        QTemporaryDir dir;
        const Printed printed = print(dir, printable, PrintParts::Both, PaperSize(paper));

        QVERIFY2(printed.pages.puzzlePages <= 2, qPrintable(QString::number(printed.pages.puzzlePages)));
        QCOMPARE(pdfInfo(printed.path).value(u"Pages"_s), QString::number(printed.pages.pages()));
        // Every clue is there whole, on one page or the other, each column read whole.
        const QString text = pdfText(printed.path, 1, printed.pages.puzzlePages, false).simplified();
        for (const QString& clue : clues)
            QVERIFY2(text.contains(clue), qPrintable(clue + u" is not in:\n"_s + text));
    }

    /* each clue is read at its first measure and laid out once for each width: a width measured before is not laid
       out again, a measure asked for no more than a height stops after the blocks that fill it (the rest not even
       read), and a clue's height at a width is the same however the widths were gone through */
    void cluesMeasuredOncePerWidth()
    {
        Puzzle puzzle = puzzleNamed(u"blocked-15"_s);
        int n = 0;
        for (ClueTable* table : {&puzzle.across, &puzzle.down}) {
            for (ClueRow& row : *table) {
                ++n;
                row.clue
                    = u"A <i>long</i> clue, number %1, that wraps over several lines of a column. "_s.arg(n).repeated(
                        1 + n % 4);
            }
        }
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(pageLayoutFor(PaperSize::A4));
        const printing::Sheet sheet(writer, Language::English);
        const auto heights = [](const std::vector<FlowBlock>& blocks) {
            QList<double> list;
            for (const FlowBlock& block : blocks)
                list.append(block.height);
            return list;
        };
        const auto sum = [](const QList<double>& list) { return std::accumulate(list.begin(), list.end(), 0.0); };

        std::vector<printing::ClueBlock> blocks = printing::clueBlocks(puzzle);
        const QList<double> wide = heights(printing::measureBlocks(blocks, sheet, 86));
        const QList<double> narrow = heights(printing::measureBlocks(blocks, sheet, 56));
        QCOMPARE(wide.size(), qsizetype(blocks.size()));
        for (qsizetype i = 0; i < wide.size(); ++i)
            QVERIFY(narrow[i] >= wide[i]);
        QVERIFY(sum(narrow) > sum(wide));
        // back to a width measured before: its heights, and nothing laid out again
        QCOMPARE(heights(printing::measureBlocks(blocks, sheet, 86)), wide);
        for (const printing::ClueBlock& block : blocks) {
            if (block.heading.isEmpty())
                QCOMPARE(block.laidOut, 56.0);
        }

        std::vector<printing::ClueBlock> fresh = printing::clueBlocks(puzzle);
        const QList<double> some = heights(printing::measureBlocks(fresh, sheet, 56, 100));
        QVERIFY(some.size() < wide.size());
        QVERIFY(sum(some) > 100);
        QVERIFY(sum(some.mid(0, some.size() - 1)) <= 100);
        QCOMPARE(some, narrow.mid(0, some.size()));
        QVERIFY(!fresh[static_cast<std::size_t>(some.size())].text);
    }

    void blocksWhereTheGridHasEmptyCells_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("paper");
        QTest::newRow("typical A4") << "typical" << int(PaperSize::A4);
        QTest::newRow("crowded Letter") << "crowded" << int(PaperSize::Letter);
        QTest::newRow("small A4") << "small" << int(PaperSize::A4);
        QTest::newRow("blocked 15 x 15 Letter") << "blocked-15" << int(PaperSize::Letter);
        QTest::newRow("blocked 21 x 21 A4") << "blocked-21" << int(PaperSize::A4);
        QTest::newRow("void corners A4") << "diamond" << int(PaperSize::A4);
        QTest::newRow("rebus squares and bars A4") << "kinds" << int(PaperSize::A4);
        QTest::newRow("diagramless Letter") << "diagramless" << int(PaperSize::Letter);
    }

    /* every cell without a letter is black, every white cell white (its letter in the answer key, a rebus square's
       letters too), a void cell white and without a line between it and another void cell; a diagramless puzzle's
       page shows its blocks white, its answer key black */
    void blocksWhereTheGridHasEmptyCells()
    {
        QFETCH(QString, grid);
        QFETCH(int, paper);
        const Puzzle printable = puzzleNamed(grid);
        QTemporaryDir dir;
        const Printed printed = print(dir, printable, PrintParts::Both, PaperSize(paper));
        const int dpi = 100;
        const GridSize used = FindGridSize(printable.grid);
        for (const auto& [page, place, letters] : {std::tuple {1, printed.pages.puzzleGrid, false},
                 std::tuple {printed.pages.puzzlePages + 1, printed.pages.answerGrid, true}}) {
            const QImage picture = pdfPicture(printed.path, page, dpi).convertToFormat(QImage::Format_Grayscale8);
            QVERIFY(!picture.isNull());
            const double cell = cellOf(place, printable.grid);
            auto px = [dpi](double mm) { return static_cast<int>(mm / 25.4 * dpi); };
            for (int row = used.TopRow; row <= used.BottomRow; ++row) {
                for (int col = used.LeftCol; col <= used.RightCol; ++col) {
                    const double left = place.left() + (col - used.LeftCol) * cell;
                    const double top = place.top() + (row - used.TopRow) * cell;
                    // the middle of the cell, clear of its number in the corner and of the lines around it
                    const QRect middle(QPoint(px(left + 0.35 * cell), px(top + 0.35 * cell)),
                        QPoint(px(left + 0.85 * cell), px(top + 0.85 * cell)));
                    int dark = 0;
                    for (int y = middle.top(); y <= middle.bottom(); ++y) {
                        for (int x = middle.left(); x <= middle.right(); ++x)
                            dark += qGray(picture.pixel(x, y)) < 128 ? 1 : 0;
                    }
                    const int all = middle.width() * middle.height();
                    const QString where
                        = u"page %1, cell %2,%3: %4 of %5 dark"_s.arg(page).arg(col).arg(row).arg(dark).arg(all);
                    const bool isVoid = printable.grid.kindAt(col, row) == CellKind::Void;
                    const bool hidden = printable.grid.isDiagramless() && !letters;
                    if (isVoid)
                        QVERIFY2(dark == 0, qPrintable(where)); // no box
                    else if (!printable.grid.isLetter(col, row) && !hidden)
                        QVERIFY2(dark == all, qPrintable(where)); // a black block
                    else if (letters)
                        QVERIFY2(dark > 0 && dark < all / 2, qPrintable(where)); // its letter
                    else
                        QVERIFY2(dark == 0, qPrintable(where)); // white, for the solver's letter
                    // the line on the left of the cell, halfway down: there between two boxes and where a box meets a
                    // void cell, not between two void cells
                    if (col > used.LeftCol) {
                        const bool leftVoid = printable.grid.kindAt(col - 1, row) == CellKind::Void;
                        const int x = px(left);
                        int lineDark = 0;
                        for (int dx = -1; dx <= 1; ++dx)
                            lineDark += qGray(picture.pixel(x + dx, px(top + 0.5 * cell))) < 128 ? 1 : 0;
                        QVERIFY2((lineDark > 0) == !(isVoid && leftVoid), qPrintable(where + u", its left line"_s));
                    }
                }
            }
        }
    }

    /* shaded cells print grey and circled ones with a circle, on both pages; the other lists follow Down under their
       names */
    void marksAndOtherLists()
    {
        Puzzle printable = blockedPuzzle({u"STARE"_s, u"H#L#V"_s, u"AROSE"_s, u"R#N#N"_s, u"EIGHT"_s});
        for (ClueTable* table : {&printable.across, &printable.down}) {
            for (ClueRow& row : *table)
                row.clue = u"Clue of "_s + row.word;
        }
        printable.styles.set(2, 2, CellMark::Circle, true);
        printable.styles.set(0, 4, CellMark::Shade, true);
        printable.extraClues
            = {{u"Hidden flower"_s, {{u"❀"_s, {{3, 0}, {2, 2}, {3, 2}, {4, 2}}, u"The <i>circled</i> squares"_s}}},
                {u"Diagonal:Southeast"_s, {{u"1"_s, {}, u"Down the slope"_s}}}};
        QTemporaryDir dir;
        const Printed printed = print(dir, printable, PrintParts::Both, PaperSize::A4);

        const QString words = pdfText(printed.path, 1, 1, false).simplified(); // in the order the page draws them
        const qsizetype down = words.indexOf(u"Down"_s);
        const qsizetype flower = words.indexOf(u"Hidden flower"_s);
        QVERIFY2(down >= 0 && flower > down && words.indexOf(u"The circled squares"_s) > flower, qPrintable(words));
        QVERIFY2(words.indexOf(u"Southeast"_s) > flower && words.contains(u"Down the slope"_s), qPrintable(words));

        const int dpi = 150;
        auto px = [dpi](double mm) { return static_cast<int>(mm / 25.4 * dpi); };
        for (const auto& [page, place] : {std::pair {1, printed.pages.puzzleGrid},
                 std::pair {printed.pages.puzzlePages + 1, printed.pages.answerGrid}}) {
            const QImage picture = pdfPicture(printed.path, page, dpi).convertToFormat(QImage::Format_Grayscale8);
            const double cell = cellOf(place, printable.grid);
            const auto gray = [&](int col, int row, double x, double y) {
                return qGray(picture.pixel(px(place.left() + (col + x) * cell), px(place.top() + (row + y) * cell)));
            };
            const QString where = u"page %1"_s.arg(page);
            // a shaded cell's corner below its number, a plain cell's, and a circled cell's side and middle
            QVERIFY2(gray(0, 4, 0.15, 0.85) > 170 && gray(0, 4, 0.15, 0.85) < 235, qPrintable(where));
            QVERIFY2(gray(1, 4, 0.15, 0.85) > 245, qPrintable(where));
            int side = 255;
            for (double x = 0.02; x <= 0.12; x += 0.01)
                side = std::min(side, gray(2, 2, x, 0.5));
            QVERIFY2(side < 160, qPrintable(where + u": no circle"_s));
            int plainSide = 255;
            for (double x = 0.04; x <= 0.12; x += 0.01)
                plainSide = std::min(plainSide, gray(1, 2, x, 0.5));
            QVERIFY2(plainSide > 245, qPrintable(where + u": a circle in a plain cell"_s));
        }
    }

    void largeGridsOnOnePage_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("paper");
        QTest::newRow("21 x 21 A4") << "blocked-21" << int(PaperSize::A4);
        QTest::newRow("21 x 21 Letter") << "blocked-21" << int(PaperSize::Letter);
        QTest::newRow("15 x 15 Letter") << "blocked-15" << int(PaperSize::Letter);
    }

    /* the grid whole on the first page, as large as fits; the clues flow on over the next pages, every one whole;
       the answer key the same grid with every letter */
    void largeGridsOnOnePage()
    {
        QFETCH(QString, grid);
        QFETCH(int, paper);
        const Puzzle printable = puzzleNamed(grid);
        QTemporaryDir dir;
        const Printed printed = print(dir, printable, PrintParts::Both, PaperSize(paper));
        const QRectF sheet = pageLayoutFor(PaperSize(paper)).paintRect(QPageLayout::Millimeter);
        QVERIFY(sheet.contains(printed.pages.puzzleGrid));
        const double cell = cellOf(printed.pages.puzzleGrid, printable.grid);
        QVERIFY2(cell >= 7 && cell <= 12, qPrintable(QString::number(cell)));
        QVERIFY2(cell * printable.grid.width() > sheet.width() - 20 || cell == 12, qPrintable(QString::number(cell)));
        QCOMPARE(pdfInfo(printed.path).value(u"Pages"_s), QString::number(printed.pages.pages()));

        const QString text = pdfText(printed.path, 1, printed.pages.puzzlePages, false).simplified();
        for (const ClueTable* table : {&printable.across, &printable.down}) {
            for (const ClueRow& row : *table)
                QVERIFY2(text.contains(row.clue), qPrintable(row.clue + u" is not in:\n"_s + text));
        }
        const int key = printed.pages.puzzlePages + 1;
        QCOMPARE(capitalLines(pdfText(printed.path, key, key)), letterRows(printable.grid));
    }

    void cluesStandUnderTheGrid_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("paper");
        QTest::addColumn<bool>("underGrid"); // else across the page, where under the grid would need another page
        QTest::newRow("school A4") << "school" << int(PaperSize::A4) << true;
        QTest::newRow("school Letter") << "school" << int(PaperSize::Letter) << true;
        QTest::newRow("typical A4") << "typical" << int(PaperSize::A4) << true;
        QTest::newRow("small: as wide as two columns need") << "small" << int(PaperSize::A4) << true;
        QTest::newRow("21 x 21: the page's width") << "blocked-21" << int(PaperSize::A4) << true;
        QTest::newRow("crowded: across the page") << "crowded" << int(PaperSize::A4) << false;
    }

    /* the "Across" list begins where the grid does and the "Down" list ends where it ends (as wide as the grid, but
       wide enough for two columns); a puzzle whose clues would need a second page so takes the page's width */
    void cluesStandUnderTheGrid()
    {
        QFETCH(QString, grid);
        QFETCH(int, paper);
        QFETCH(bool, underGrid);
        const Puzzle printable = grid == u"school" ? schoolPuzzle() : puzzleNamed(grid);
        QTemporaryDir dir;
        const Printed printed = print(dir, printable, PrintParts::Puzzle, PaperSize(paper));
        const QRectF gridBox = printed.pages.puzzleGrid;
        const QRectF clues = printed.pages.clues;
        const QRectF sheet = pageLayoutFor(PaperSize(paper)).paintRect(QPageLayout::Millimeter);
        QVERIFY(qAbs(clues.center().x() - gridBox.center().x()) < 0.01);
        if (!underGrid) {
            QCOMPARE(clues.width(), sheet.width());
        } else if (gridBox.width() >= velmora::paper::NarrowestClues) {
            QVERIFY(qAbs(clues.left() - gridBox.left()) < 0.01 && qAbs(clues.right() - gridBox.right()) < 0.01);
        } else {
            QCOMPARE(clues.width(), velmora::paper::NarrowestClues);
        }
        // where a reader finds the headings and the clues
        const QList<PdfWord> words = pdfWords(printed.path, 1);
        const PdfWord across = wordOf(words, u"Across"_s);
        const PdfWord down = wordOf(words, u"Down"_s);
        QVERIFY2(!across.box.isNull(), "no heading");
        QVERIFY2(qAbs(across.box.left() - clues.left()) < 0.5, qPrintable(QString::number(across.box.left())));
        QVERIFY(across.box.top() > gridBox.bottom());
        QVERIFY(down.box.isNull() || down.box.top() > gridBox.bottom()); // "Down" may stand on the next page
        for (const PdfWord& word : words) {
            if (word.box.top() > gridBox.bottom())
                QVERIFY2(word.box.left() >= clues.left() - 0.5 && word.box.right() <= clues.right() + 0.5,
                    qPrintable(word.text));
        }
    }

    /* the notes, when there are any, follow the clues under the heading "Notes", a line as the author broke it */
    void notesAfterTheClues()
    {
        QTemporaryDir dir;
        const Puzzle school = schoolPuzzle();
        const Printed printed = print(dir, school, PrintParts::Both, PaperSize::A4);
        QCOMPARE(printed.pages.pages(), 2);
        const QString text = pdfText(printed.path, 1, 1, false).simplified();
        const qsizetype notes = text.indexOf(u"Notes"_s);
        QVERIFY2(notes > text.indexOf(schoolDown().last()), qPrintable(text));
        QVERIFY2(text.indexOf(u"Every answer is a word about nature. Stuck? Cheat gives you one letter."_s) > notes,
            qPrintable(text));
        QVERIFY(!pdfText(printed.path, 2, 2).contains(u"Notes"_s)); // the answer key has none

        Puzzle without = school;
        without.properties.notes = u" \n "_s;
        const Printed plain = print(dir, without, PrintParts::Puzzle, PaperSize::A4);
        QVERIFY(!pdfText(plain.path, 1, 1).contains(u"Notes"_s));
    }

    /* a worksheet's line for the name and the date, under the heading of the puzzle page alone, the grid below it */
    void nameAndDateLine()
    {
        QTemporaryDir dir;
        const Printed plain = print(dir, schoolPuzzle(), PrintParts::Both, PaperSize::A4);
        QVERIFY(!pdfText(plain.path, 1, 2).contains(u"Name:"_s));
        const Printed worksheet = print(dir, schoolPuzzle(), PrintParts::Both, PaperSize::A4, true);
        const QList<PdfWord> words = pdfWords(worksheet.path, 1);
        const PdfWord name = wordOf(words, u"Name:"_s);
        const PdfWord date = wordOf(words, u"Date:"_s);
        const PdfWord author = wordOf(words, u"Rivera,"_s);
        QVERIFY2(!name.box.isNull() && !date.box.isNull() && !author.box.isNull(), "no name line");
        QVERIFY(name.box.top() > author.box.bottom() && qAbs(name.box.top() - date.box.top()) < 0.01);
        QVERIFY(worksheet.pages.puzzleGrid.top() > name.box.bottom());
        QVERIFY(worksheet.pages.puzzleGrid.top() > plain.pages.puzzleGrid.top());
        QCOMPARE(worksheet.pages.pages(), 2);
        QVERIFY(!pdfText(worksheet.path, 2, 2).contains(u"Name:"_s));
        // the lines to write on: dark pixels right of each label, on its baseline
        const QImage page = pdfPicture(worksheet.path, 1, 100).convertToFormat(QImage::Format_Grayscale8);
        const auto px = [](double mm) { return static_cast<int>(mm / 25.4 * 100); };
        for (const PdfWord& label : {name, date}) {
            int dark = 0;
            for (int dy = -6; dy <= 1; ++dy) {
                for (int x = px(label.box.right() + 5); x < px(label.box.right() + 40); ++x)
                    dark += qGray(page.pixel(x, px(label.box.bottom()) + dy)) < 160 ? 1 : 0;
            }
            QVERIFY2(dark > px(30), qPrintable(label.text + u": "_s + QString::number(dark)));
        }
    }

    /* the frame of the grid is as thick on the right and at the bottom as on the left and at the top, with white
       paper outside it and the white of the letter cells inside; so at any scale factor the test runs at */
    void frameIsEvenOnEverySide()
    {
        QTemporaryDir dir;
        const Puzzle school = schoolPuzzle(); // row 4 and column 5 have letter cells at both ends
        const Printed printed = print(dir, school, PrintParts::Puzzle, PaperSize::A4);
        const int dpi = 300;
        const QImage page = pdfPicture(printed.path, 1, dpi).convertToFormat(QImage::Format_Grayscale8);
        const QRectF grid = printed.pages.puzzleGrid;
        const double cell = cellOf(grid, school.grid);
        const auto px = [dpi](double mm) { return qRound(mm / 25.4 * dpi); };
        // from a point 3 mm outside the frame inwards: white paper, then the dark frame, then a white cell
        const auto frameAt = [&](QPoint from, QPoint step) {
            QPoint at = from;
            int paper = 0;
            int frame = 0;
            int inside = 0;
            for (; qGray(page.pixel(at)) > 200; at += step)
                ++paper;
            for (; qGray(page.pixel(at)) <= 200; at += step)
                ++frame;
            for (; inside < px(cell / 2) && qGray(page.pixel(at)) > 200; at += step)
                ++inside;
            // no strip of another shade outside the frame nor between it and the cell
            const bool clean = paper >= px(2.5) && inside >= px(cell / 3);
            return clean ? frame : -1;
        };
        const int row = px(grid.top() + 4.5 * cell);
        const int col = px(grid.left() + 5.5 * cell);
        const int left = frameAt({px(grid.left() - 3), row}, {1, 0});
        const int right = frameAt({px(grid.right() + 3), row}, {-1, 0});
        const int top = frameAt({col, px(grid.top() - 3)}, {0, 1});
        const int bottom = frameAt({col, px(grid.bottom() + 3)}, {0, -1});
        const QString widths = u"left %1, right %2, top %3, bottom %4 px (-1: a strip beside the frame)"_s.arg(left)
                                   .arg(right)
                                   .arg(top)
                                   .arg(bottom);
        QVERIFY2(left >= px(0.5) && left <= px(0.7), qPrintable(widths)); // the frame line is 0.6 mm
        QVERIFY2(qAbs(right - left) <= 1 && qAbs(bottom - top) <= 1 && qAbs(top - left) <= 1, qPrintable(widths));
    }

    /* the answer key holds a rebus square's letters as one word inside its square; on both pages a bar is a thick
       stroke on its squares' edge, and every other edge between two squares a thin line */
    void rebusSquaresAndBars()
    {
        const Puzzle printable = kindsPuzzle();
        const LetterGrid& grid = printable.grid;
        QTemporaryDir dir;
        const Printed printed = print(dir, printable, PrintParts::Both, PaperSize::A4);
        QCOMPARE(printed.pages.pages(), 2);
        QCOMPARE(capitalLines(pdfText(printed.path, 2, 2)), letterRows(grid)); // CATONN, HEARTAE, ...
        const QList<PdfWord> words = pdfWords(printed.path, 2);
        const double keyCell = cellOf(printed.pages.answerGrid, grid);
        for (const auto& [text, col, row] : {std::tuple {u"HEART"_s, 0, 1}, std::tuple {u"ON"_s, 3, 0}}) {
            const QRectF square(
                printed.pages.answerGrid.topLeft() + QPointF(col * keyCell, row * keyCell), QSizeF(keyCell, keyCell));
            const PdfWord word = wordOf(words, text);
            QVERIFY2(!word.box.isNull() && square.contains(word.box), qPrintable(text));
        }

        const int dpi = 300;
        const auto px = [dpi](double mm) { return qRound(mm / 25.4 * dpi); };
        for (const auto& [page, place] :
            {std::pair {1, printed.pages.puzzleGrid}, std::pair {2, printed.pages.answerGrid}}) {
            const QImage picture = pdfPicture(printed.path, page, dpi).convertToFormat(QImage::Format_Grayscale8);
            const double cell = cellOf(place, grid);
            // the dark pixels across an edge within 0.9 mm of a point on it (0.6 of the way along, clear of numbers)
            const auto stroke = [&](double x, double y, QPoint step) {
                const QPoint on(px(place.left() + x * cell), px(place.top() + y * cell));
                int dark = 0;
                for (int i = -px(0.9); i <= px(0.9); ++i)
                    dark += qGray(picture.pixel(on + i * step)) < 128 ? 1 : 0;
                return dark;
            };
            QStringList thick;
            QStringList unlined;
            for (int row = 0; row < grid.height(); ++row) {
                for (int col = 0; col < grid.width(); ++col) {
                    const std::tuple<bool, QString, int> edges[] = {
                        {grid.isLetter(col, row) && grid.isLetter(col + 1, row), u"right of %1,%2"_s,
                            stroke(col + 1, row + 0.6, {1, 0})},
                        {grid.isLetter(col, row) && grid.isLetter(col, row + 1), u"under %1,%2"_s,
                            stroke(col + 0.6, row + 1, {0, 1})},
                    };
                    for (const auto& [between, name, run] : edges) {
                        if (!between)
                            continue;
                        if (run >= px(0.8))
                            thick.append(name.arg(col).arg(row));
                        else if (run == 0 || run > px(0.45))
                            unlined.append(name.arg(col).arg(row) + u": "_s + QString::number(run));
                    }
                }
            }
            QCOMPARE(thick, (QStringList {u"right of 2,0"_s, u"under 2,2"_s}));
            QCOMPARE(unlined, QStringList());
        }
    }

    /* a puzzle's own numbers stand in their squares' corners, and no standard number; the clues read after their
       labels, and a linked clue's second word "See E Across" */
    void ownNumbersAndLabels()
    {
        const Puzzle printable = ownNumbersPuzzle();
        QTemporaryDir dir;
        const Printed printed = print(dir, printable, PrintParts::Puzzle, PaperSize::A4);
        const QRectF place = printed.pages.puzzleGrid;
        const double cell = cellOf(place, printable.grid);
        QStringList numbers;
        for (const PdfWord& word : pdfWords(printed.path, 1)) {
            if (!place.contains(word.box.center()))
                continue;
            const int col = int((word.box.center().x() - place.left()) / cell);
            const int row = int((word.box.center().y() - place.top()) / cell);
            const QRectF corner(place.left() + col * cell, place.top() + row * cell, cell / 2, cell / 2);
            QVERIFY2(corner.contains(word.box), qPrintable(word.text));
            QCOMPARE(word.text, squareNumber(printable, col, row));
            numbers.append(word.text);
        }
        numbers.sort();
        QCOMPARE(numbers, (QStringList {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s, u"G"_s}));
        const QString text = pdfText(printed.path, 1, 1, false).simplified();
        for (const QString& clue : {u"A cat, going across"_s, u"E/F alert, going across"_s, u"G tongs, going across"_s,
                 u"A cheartart, going down"_s, u"F See E Across"_s})
            QVERIFY2(text.contains(clue), qPrintable(clue + u" is not in:\n"_s + text));

        // a label too long for the numbers' room pushes its clue on, the others stay where they were
        const double catBefore = wordOf(pdfWords(printed.path, 1), u"cat,"_s).box.left();
        Puzzle longer = printable;
        longer.links[0].label = u"E/F/G/H/I/J/K"_s;
        const Printed pushed = print(dir, longer, PrintParts::Puzzle, PaperSize::A4);
        const QList<PdfWord> words = pdfWords(pushed.path, 1);
        const PdfWord label = wordOf(words, u"E/F/G/H/I/J/K"_s);
        const PdfWord alert = wordOf(words, u"alert,"_s);
        const PdfWord cat = wordOf(words, u"cat,"_s);
        QVERIFY2(!label.box.isNull() && !alert.box.isNull() && !cat.box.isNull(), "a clue is missing");
        QVERIFY2(label.box.right() < alert.box.left() && alert.box.left() > cat.box.left() + 5,
            qPrintable(u"%1 %2 %3"_s.arg(label.box.right()).arg(alert.box.left()).arg(cat.box.left())));
        QVERIFY2(catBefore > 0 && qAbs(cat.box.left() - catBefore) < 0.01, qPrintable(QString::number(catBefore)));
    }

    /* a diagramless puzzle's page is a blank grid of its size without numbers (its blocks white:
       blocksWhereTheGridHasEmptyCells), with every clue under its number; its answer key is numbered */
    void diagramlessBlankGrid()
    {
        const Puzzle printable = diagramlessPuzzle();
        QTemporaryDir dir;
        const Printed printed = print(dir, printable, PrintParts::Both, PaperSize::A4);
        QCOMPARE(printed.pages.pages(), 2);
        QCOMPARE(printed.pages.puzzleGrid.width() * 3, printed.pages.puzzleGrid.height() * 4);
        const auto wordsIn = [&](int page, const QRectF& place) {
            QStringList inside;
            for (const PdfWord& word : pdfWords(printed.path, page)) {
                if (place.intersects(word.box))
                    inside.append(word.text);
            }
            return inside;
        };
        QCOMPARE(wordsIn(1, printed.pages.puzzleGrid), QStringList());
        const QStringList key = wordsIn(2, printed.pages.answerGrid);
        for (const QString& number : {u"1"_s, u"2"_s, u"3"_s, u"4"_s})
            QVERIFY2(key.contains(number), qPrintable(key.join(u' ')));
        const QString text = pdfText(printed.path, 1, 1, false).simplified();
        for (const QString& clue : {u"1 cab, going across"_s, u"3 or, going across"_s, u"4 toe, going across"_s,
                 u"1 cat, going down"_s, u"2 boe, going down"_s})
            QVERIFY2(text.contains(clue), qPrintable(clue + u" is not in:\n"_s + text));
    }

    void vectorTextAndEmbeddedFonts()
    {
        Puzzle printable
            = asPuzzle(puzzle({u"CAT.DOG"_s, u"O...O"_s, u"W...E"_s}, {u"<i>Hamlet</i> &amp; co"_s}, {u"Cattle"_s}));
        QTemporaryDir dir;
        const Printed printed = print(dir, printable, PrintParts::Both, PaperSize::A4);
        QCOMPARE(pdfImages(printed.path), QStringList()); // no pictures: lines, blocks and text are drawn as such
        const QStringList fonts = pdfFonts(printed.path);
        QVERIFY(!fonts.isEmpty());
        static const QRegularExpression embedded(u"\\s(yes|no)\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+$"_s);
        for (const QString& font : fonts)
            QVERIFY2(embedded.match(font).captured(1) == u"yes", qPrintable(font));
        // The italic clue is set in the italic face; without one the file needs none.
        QVERIFY2(fonts.filter(u"Italic"_s).size() == 1, qPrintable(fonts.join(u'\n')));
        printable.across[0].clue = u"Hamlet and co"_s;
        const Printed plain = print(dir, printable, PrintParts::Both, PaperSize::A4);
        QCOMPARE(pdfFonts(plain.path).filter(u"Italic"_s), QStringList());
    }
};

QTEST_MAIN(TestPuzzlePrint)
#include "test_puzzleprint.moc"
