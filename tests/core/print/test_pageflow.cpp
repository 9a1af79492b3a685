#include "core/print/PageFlow.h"
#include "core/print/PrintChoice.h"

#include <QTest>

#include <cmath>
#include <set>

using namespace Qt::StringLiterals;

using namespace velmora;

namespace {
std::vector<FlowBlock> clues(int count, double height)
{
    return std::vector<FlowBlock>(static_cast<std::size_t>(count), FlowBlock {height});
}

/* a heading of 8 mm followed by count clues of height */
std::vector<FlowBlock> list(int count, double height)
{
    std::vector<FlowBlock> blocks {FlowBlock {8, true, true}};
    const std::vector<FlowBlock> more = clues(count, height);
    blocks.insert(blocks.end(), more.begin(), more.end());
    return blocks;
}

std::vector<FlowBlock> operator+(std::vector<FlowBlock> a, const std::vector<FlowBlock>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const PageSpace A4 {QSizeF(180, 267), 12, 6};
} // namespace

/* The arithmetic of the printed page: where the grid goes, how the clue lists flow down the columns and over the
   pages, and the paper a locale prints on. */
class TestPageFlow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void blocksFillColumnsThenPages()
    {
        // Columns of 25 mm hold two clues of 10 mm; the third starts the next column, the fifth the next page.
        const std::vector<FlowPlace> places = flowColumns(clues(6, 10), 25, 40);
        const std::vector<FlowPlace> expected {{0, 0, 0}, {0, 0, 10}, {0, 1, 0}, {0, 1, 10}, {1, 0, 0}, {1, 0, 10}};
        QCOMPARE(places, expected);
        QCOMPARE(pagesOf(places), 2);
        QCOMPARE(pagesOf({}), 1);
    }

    void headingStaysWithItsFirstClue()
    {
        // Under three clues a heading (8 mm) would fit into the 35 mm column, but not with its clue.
        const std::vector<FlowPlace> places = flowColumns(clues(3, 9) + list(1, 9), 35, 100);
        QCOMPARE(places[3], (FlowPlace {0, 1, 0}));
        QCOMPARE(places[4], (FlowPlace {0, 1, 8}));
    }

    void headingStartsAColumn()
    {
        const std::vector<FlowPlace> places = flowColumns(list(2, 5) + list(2, 5), 100, 100);
        QCOMPARE(places[0], (FlowPlace {0, 0, 0}));
        QCOMPARE(places[3], (FlowPlace {0, 1, 0}));
        QCOMPARE(places[5], (FlowPlace {0, 1, 13}));
        // Past the last column of the first page the second list goes on to the next page.
        QCOMPARE(flowColumns(list(2, 5) + list(2, 5), 100, 100, 1)[3], (FlowPlace {1, 0, 0}));
    }

    void blockTallerThanAnyColumnStandsAlone()
    {
        // 50 mm fits neither the first page's 20 mm columns nor a next page's 40 mm: it takes a next page's column.
        const std::vector<FlowPlace> places = flowColumns({FlowBlock {5}, FlowBlock {50}, FlowBlock {5}}, 20, 40);
        const std::vector<FlowPlace> expected {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
        QCOMPARE(places, expected);
    }

    void balancedColumns()
    {
        // Six clues of 10 mm in two columns: three in each, however tall the area.
        const std::vector<FlowBlock> six = clues(6, 10);
        QVERIFY(qAbs(balancedHeight(six, 200) - 30) < 0.02);
        const std::vector<FlowPlace> places = flowColumns(six, balancedHeight(six, 200), 200);
        QCOMPARE(places[3], (FlowPlace {0, 1, 0}));
        // Blocks that do not fit the area at all keep it.
        QCOMPARE(balancedHeight(six, 20), 20.0);
    }

    void gridCentredUnderHeading()
    {
        const GridPage page = gridPage(A4, QSize(7, 3), 12);
        QCOMPARE(page.grid, QRectF(48, 12 + paper::Gap, 84, 36));
        QCOMPARE(page.clues.top(), page.grid.bottom() + paper::Gap);
        QCOMPARE(page.clues.bottom(), 267.0 - 6);
        QCOMPARE(columnWidth(180), (180 - paper::ColumnGap) / 2);
    }

    /* the clue columns stand under the grid, as wide as it is, but never narrower than NarrowestClues nor wider
       than the page */
    void cluesUnderTheGrid_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<double>("cell");
        QTest::addColumn<int>("area");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("width");
        const int under = int(ClueArea::UnderGrid);
        QTest::newRow("10 x 10 of 12 mm: the grid's width") << 10 << 12.0 << under << 30.0 << 120.0;
        QTest::newRow("12 columns of 12 mm") << 12 << 12.0 << under << 18.0 << 144.0;
        QTest::newRow("7 columns: NarrowestClues, centred") << 7 << 12.0 << under << 30.0 << 120.0;
        QTest::newRow("10 x 10 of 8 mm: NarrowestClues") << 10 << 8.0 << under << 30.0 << 120.0;
        QTest::newRow("as wide as the page") << 15 << 12.0 << under << 0.0 << 180.0;
        QTest::newRow("across the page") << 10 << 12.0 << int(ClueArea::FullWidth) << 0.0 << 180.0;
    }
    void cluesUnderTheGrid()
    {
        QFETCH(int, columns);
        QFETCH(double, cell);
        QFETCH(int, area);
        QFETCH(double, left);
        QFETCH(double, width);
        const GridPage page = gridPage(A4, QSize(columns, 10), cell, ClueArea(area));
        QCOMPARE(page.clues.left(), left);
        QCOMPARE(page.clues.width(), width);
        QCOMPARE(page.clues.center().x(), page.grid.center().x());
    }

    /* clues measured for their columns: under the grid where they fit on the first page so at any cell, else across
       the page's width where they fit so, else flowing on at the largest cell across the page */
    void cluesWidenOnlyToFitTheFirstPage_data()
    {
        QTest::addColumn<double>("narrowHeight"); // a clue's height in columns under a 10 x 10 grid (56 mm)
        QTest::addColumn<double>("cell");
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("pages");
        // 40 clues and two headings; the columns under 12 mm cells are 117 mm tall, under 8 mm cells 157 mm.
        QTest::newRow("fits under the grid") << 5.0 << 12.0 << 120.0 << 1;
        QTest::newRow("under the grid, smaller cells") << 7.4 << 8.0 << 120.0 << 1;
        QTest::newRow("across the page") << 8.5 << 12.0 << 180.0 << 1;
        QTest::newRow("on over a second page") << 20.0 << 12.0 << 180.0 << 2;
    }
    void cluesWidenOnlyToFitTheFirstPage()
    {
        QFETCH(double, narrowHeight);
        QFETCH(double, cell);
        QFETCH(double, width);
        QFETCH(int, pages);
        const double narrow = columnWidth(paper::NarrowestClues);
        QList<double> measured;
        const PuzzlePlan plan = planPuzzle(A4, 230, QSize(10, 10), [&](double column, double) {
            measured.append(column);
            // a clue takes half as much height in the page's wider columns, a heading as much as ever
            const double height = column <= narrow + 1e-9 ? narrowHeight : narrowHeight / 2;
            std::vector<FlowBlock> blocks {FlowBlock {8, true, true}};
            blocks.insert(blocks.end(), 20, FlowBlock {height});
            blocks.push_back(FlowBlock {8, true, true});
            blocks.insert(blocks.end(), 20, FlowBlock {height});
            return blocks;
        });
        QCOMPARE(plan.first.cell, cell);
        QCOMPARE(plan.first.clues.width(), width);
        QCOMPARE(plan.columnWidth, columnWidth(width));
        QCOMPARE(plan.pages, pages);
        QVERIFY2(measured.first() == narrow, "the columns under the grid are tried first");
    }

    void largestCellFitsThePaper()
    {
        QCOMPARE(largestCell(A4, QSize(10, 10)), paper::LargestCell);
        // A narrow area: ten cells across 90 mm.
        QCOMPARE(largestCell(PageSpace {QSizeF(90, 267), 12, 6}, QSize(10, 10)), 9.0);
    }

    void cellShrinksUntilTheCluesFit_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("cell");
        QTest::addColumn<int>("pages");
        // The clue area under a 10 x 10 grid of 12 mm cells: 267 - 6 - (12 + 6 + 120 + 6) = 117 mm a column.
        QTest::newRow("few clues, largest cell") << 20 << 12.0 << 1;
        // Two lists of 20 clues of 5 mm each take 108 mm a column with their headings: still 12 mm.
        QTest::newRow("two columns full") << 40 << 12.0 << 1;
        // 50 clues in balanced columns need 133 mm: 10 rows x 10.0 mm leave 137 mm.
        QTest::newRow("shrunk cells") << 50 << 10.0 << 1;
        // 70 clues need more than 8 mm cells leave (157 mm a column): largest cells, on over a second page.
        QTest::newRow("second page") << 70 << 12.0 << 2;
    }

    void cellShrinksUntilTheCluesFit()
    {
        QFETCH(int, count);
        QFETCH(double, cell);
        QFETCH(int, pages);
        const std::vector<FlowBlock> blocks = list(count / 2, 5) + list(count - count / 2, 5);
        const PuzzlePlan plan = planPuzzle(A4, 230, QSize(10, 10), blocks);
        QCOMPARE(plan.first.cell, cell);
        QCOMPARE(plan.pages, pages);
        QCOMPARE(plan.places.size(), blocks.size());
        QCOMPARE(pagesOf(plan.places), pages);
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            const double height = plan.places[i].page == 0 ? plan.first.clues.height() : 230;
            QVERIFY2(plan.places[i].top + blocks[i].height <= height + 1e-9, qPrintable(QString::number(i)));
        }
    }

    void listsTakeAColumnEachWhereTheyFit()
    {
        const PuzzlePlan plan = planPuzzle(A4, 230, QSize(10, 10), list(10, 5) + list(3, 5));
        QCOMPARE(plan.places[11], (FlowPlace {0, 1, 0})); // "Down" at the top of the second column
        // Too many across clues for one column: the lists flow, balanced, and "Down" follows in the second column.
        const PuzzlePlan flowing = planPuzzle(A4, 230, QSize(10, 10), list(30, 5) + list(3, 5));
        QCOMPARE(flowing.first.cell, 12.0);
        QCOMPARE(flowing.places[1].column, 0);
        QCOMPARE(flowing.places[31], (FlowPlace {0, 1, flowing.places[31].top}));
        QVERIFY(flowing.places[31].top > 0);
        QCOMPARE(flowing.places[34].column, 1);
    }

    void measuredNoFurtherThanNeeded_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QSize>("cells");
        // heights of 5 mm in columns under the grid, 3 mm across the page, as wider columns make clues shorter
        QTest::newRow("fits under the grid") << 30 << QSize(10, 10);
        QTest::newRow("under a grid of shrinking width") << 60 << QSize(13, 13);
        QTest::newRow("across the page") << 90 << QSize(10, 10);
        QTest::newRow("on over many pages") << 600 << QSize(10, 10);
        QTest::newRow("on over many pages, a wide grid") << 600 << QSize(15, 15);
    }

    /* a width tried is asked for no more blocks than can fill the first page's columns, each width once for as far
       as it is needed, and only the plan's own width for every block; a measure that stops there gives the plan one
       that measures everything gives */
    void measuredNoFurtherThanNeeded()
    {
        QFETCH(int, count);
        QFETCH(QSize, cells);
        const double narrow = columnWidth(paper::NarrowestClues) + 1e-9;
        const auto everything = [count, narrow](double column) {
            return list(count / 2, column <= narrow ? 5 : 3) + list(count - count / 2, column <= narrow ? 5 : 3);
        };
        QList<std::pair<double, double>> asked;
        std::set<std::pair<double, std::size_t>> measured; // each block at each width
        const auto lazily = [&](double column, double enough) {
            asked.append({column, enough});
            std::vector<FlowBlock> blocks;
            double total = 0;
            for (const FlowBlock& block : everything(column)) {
                if (total > enough)
                    break;
                measured.insert({column, blocks.size()});
                blocks.push_back(block);
                total += block.height;
            }
            return blocks;
        };
        const PuzzlePlan plan = planPuzzle(A4, 230, cells, lazily);
        const PuzzlePlan eager = planPuzzle(A4, 230, cells, [&](double column, double) { return everything(column); });
        QCOMPARE(plan.first.cell, eager.first.cell);
        QCOMPARE(plan.columnWidth, eager.columnWidth);
        QCOMPARE(plan.places, eager.places);
        QCOMPARE(plan.pages, eager.pages);

        const std::size_t blocks = everything(plan.columnWidth).size();
        for (qsizetype i = 0; i < asked.size(); ++i) {
            const auto [column, enough] = asked[i];
            if (std::isinf(enough))
                QCOMPARE(column, plan.columnWidth); // only the plan's width is measured through
            // a width is asked again only for more than before
            for (qsizetype j = 0; j < i; ++j)
                QVERIFY(asked[j].first != column || asked[j].second < enough);
        }
        // a plan over many pages measures little more than its own width's blocks
        if (plan.pages > 2)
            QVERIFY2(measured.size() < 2 * blocks, qPrintable(QString::number(measured.size())));
    }

    void lastPageIsBalanced()
    {
        // 70 clues of 5 mm and two headings of 8 mm: the first page's columns of 117 mm hold 22 blocks each, the 28
        // left over go into the second page's two columns, 14 in each.
        const PuzzlePlan plan = planPuzzle(A4, 230, QSize(10, 10), list(35, 5) + list(35, 5));
        QCOMPARE(plan.pages, 2);
        int firstPage = 0;
        int left = 0;
        int right = 0;
        for (const FlowPlace& place : plan.places)
            ++(place.page == 0 ? firstPage : place.column == 0 ? left : right);
        QCOMPARE(firstPage, 44);
        QCOMPARE(left, 14);
        QCOMPARE(right, 14);
    }

    void paperOfTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("paper");
        const int letter = int(PaperSize::Letter);
        const int a4 = int(PaperSize::A4);
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << letter;
        QTest::newRow("es_US") << QLocale(QLocale::Spanish, QLocale::UnitedStates) << letter;
        QTest::newRow("en_CA") << QLocale(QLocale::English, QLocale::Canada) << letter;
        QTest::newRow("fr_CA") << QLocale(QLocale::French, QLocale::Canada) << letter;
        QTest::newRow("es_MX") << QLocale(QLocale::Spanish, QLocale::Mexico) << letter;
        QTest::newRow("fil_PH") << QLocale(QLocale::Filipino, QLocale::Philippines) << letter;
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << a4;
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << a4;
        QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France) << a4;
        QTest::newRow("pt_BR") << QLocale(QLocale::Portuguese, QLocale::Brazil) << a4;
        QTest::newRow("ja_JP") << QLocale(QLocale::Japanese, QLocale::Japan) << a4;
        QTest::newRow("C") << QLocale::c() << a4;
    }

    void paperOfTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, paper);
        QCOMPARE(int(defaultPaper(locale)), paper);
    }

    void defaultChoiceIsBothOnTheSystemPaper()
    {
        const PrintChoice choice = defaultPrintChoice();
        QCOMPARE(choice.parts, PrintParts::Both);
        QCOMPARE(choice.paper, defaultPaper(QLocale::system()));
        QVERIFY(printsPuzzle(PrintParts::Both) && printsAnswerKey(PrintParts::Both));
        QVERIFY(printsPuzzle(PrintParts::Puzzle) && !printsAnswerKey(PrintParts::Puzzle));
        QVERIFY(!printsPuzzle(PrintParts::AnswerKey) && printsAnswerKey(PrintParts::AnswerKey));
    }
};

QTEST_GUILESS_MAIN(TestPageFlow)
#include "test_pageflow.moc"
