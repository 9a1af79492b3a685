/*
 * Lays out a printed puzzle: the grid on the first page and its clue blocks in columns under it
 * and on further pages. planPuzzle tries cell sizes from large to small, and for each takes the
 * page's geometry from gridPage, has the blocks measured at that column width and lets flowColumns
 * place them. A try succeeds when pagesOf gives one page; otherwise the clues run on and the last
 * page is balanced. The places stay in step with the blocks, one for each in the same order, and
 * balancing relies on that.
 */
#include "core/print/PageFlow.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

namespace velmora {

std::vector<FlowPlace> flowColumns(
    const std::vector<FlowBlock>& blocks, double firstHeight, double nextHeight, int columns)
{
    std::vector<FlowPlace> places;
    places.reserve(blocks.size());
    FlowPlace at;
    double height = firstHeight;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        double need = blocks[i].height;
        // A heading looks one block ahead: 5 mm with a clue of 8 mm needs 13, so at 20 in a column
        // of 30 it moves on. As the last block it needs its own height alone.
        if (blocks[i].keepWithNext && i + 1 < blocks.size())
            need += blocks[i + 1].height;
        // A fresh column as tall as a next page's is the best there is: the block goes there even when too tall.
        bool advance = at.top > 0 && blocks[i].startsColumn;
        // An empty first-page column that is shorter than a next page's is passed over too: with
        // heights 50 and 200, a block of 80 lands on page 1. The loop ends there at the latest, as
        // height is then nextHeight.
        while (advance || (at.top + need > height && !(at.top == 0 && height >= nextHeight))) {
            advance = false;
            at.top = 0;
            if (++at.column == columns) {
                at.column = 0;
                ++at.page;
                height = nextHeight;
            }
        }
        places.push_back(at);
        // Its own height alone is added; the next block adds its own in turn.
        at.top += blocks[i].height;
    }
    return places;
}

double balancedHeight(const std::vector<FlowBlock>& blocks, double height, int columns)
{
    // Next pages taller than any column, so that a block too tall for the one tried moves on instead of running over.
    const double taller = std::numeric_limits<double>::max();
    const auto fits = [&](double tried) { return pagesOf(flowColumns(blocks, tried, taller, columns)) == 1; };
    if (!fits(height))
        return height;
    double low = 0;
    double high = height;
    // Halves the range while high stays a height that fits, so the result fits and is at most 0.01
    // mm above one that failed or 0. Four blocks of 10 in two columns come out at about 20.
    while (high - low > 0.01) {
        const double middle = (low + high) / 2;
        (fits(middle) ? high : low) = middle;
    }
    return high;
}

int pagesOf(const std::vector<FlowPlace>& places)
{
    // Places run in page order, so the last one has the highest page.
    return places.empty() ? 1 : places.back().page + 1;
}

double columnWidth(double width, int columns)
{
    // A width of 208 in two columns gives (208 - 8) / 2 = 100 each.
    return std::max(0.0, (width - paper::ColumnGap * (columns - 1)) / columns);
}

GridPage gridPage(const PageSpace& space, QSize cells, double cell, ClueArea area)
{
    GridPage page;
    page.cell = cell;
    const QSizeF size(cells.width() * cell, cells.height() * cell);
    page.grid = QRectF(QPointF((space.area.width() - size.width()) / 2, space.heading + paper::Gap), size);
    const double cluesTop = page.grid.bottom() + paper::Gap;
    // On an area 180 wide, a grid of 96 gets clues 120 wide, starting at 30.
    const double width = area == ClueArea::FullWidth
        ? space.area.width()
        : std::min(space.area.width(), std::max(size.width(), paper::NarrowestClues));
    page.clues = QRectF((space.area.width() - width) / 2, cluesTop, width,
        std::max(0.0, space.area.height() - space.footer - cluesTop));
    return page;
}

double largestCell(const PageSpace& space, QSize cells)
{
    const double width = space.area.width() / std::max(1, cells.width());
    // Two gaps are taken off, above and below the grid. No room is kept for clues, so their area
    // can come out with height 0.
    const double height
        = (space.area.height() - space.heading - space.footer - 2 * paper::Gap) / std::max(1, cells.height());
    return std::max(0.0, std::min({paper::LargestCell, width, height}));
}

namespace {
/* flows the blocks of the last page again, in balanced columns */
void balanceLastPage(std::vector<FlowPlace>& places, const std::vector<FlowBlock>& blocks, double height)
{
    const int last = pagesOf(places) - 1;
    const auto first
        = std::find_if(places.begin(), places.end(), [last](const FlowPlace& at) { return at.page == last; });
    const auto from = first - places.begin();
    // From the first place on the last page to the end, the same indexes give that page's blocks.
    const std::vector<FlowBlock> rest(blocks.begin() + from, blocks.end());
    const std::vector<FlowPlace> again = flowColumns(rest, balancedHeight(rest, height), height);
    if (pagesOf(again) != 1)
        return;
    // The new flow counts from page 0, so the real page number is put back.
    for (std::size_t i = 0; i < again.size(); ++i)
        places[static_cast<std::size_t>(from) + i] = {last, again[i].column, again[i].top};
}

/* the blocks with no block starting a column */
std::vector<FlowBlock> anywhere(std::vector<FlowBlock> blocks)
{
    // Changes a copy: the caller's blocks keep their column starts, and headings still stay with
    // their next block.
    for (FlowBlock& block : blocks)
        block.startsColumn = false;
    return blocks;
}
} // namespace

PuzzlePlan planPuzzle(const PageSpace& first, double nextHeight, QSize cells, const MeasureBlocks& measure)
{
    const double largest = largestCell(first, cells);
    // Whole steps down from the largest cell, so that rounding never skips the smallest.
    const int steps = std::max(0, static_cast<int>((largest - paper::SmallestCell) / paper::CellStep + 1e-9));
    PuzzlePlan plan;
    // each width measured, how far it was asked for, and its blocks
    std::map<double, std::pair<double, std::vector<FlowBlock>>> measured;
    std::vector<FlowBlock> blocks;
    const auto planFor = [&](double cell, ClueArea area, double enough) {
        plan.first = gridPage(first, cells, cell, area);
        plan.columnWidth = columnWidth(plan.first.clues.width());
        auto& [asked, known] = measured[plan.columnWidth];
        // Different cells can share a width, as small grids do at NarrowestClues. The blocks are
        // measured again when more is asked for than before, since the list kept may stop short.
        if (known.empty() || enough > asked) {
            known = measure(plan.columnWidth, enough);
            asked = enough;
        }
        blocks = known;
    };
    const auto total = [&blocks] {
        double height = 0;
        for (const FlowBlock& block : blocks)
            height += block.height;
        return height;
    };
    // Each cell size is tried under the grid before the full width is, so a small cell there wins
    // over a larger one with wide clues.
    for (const ClueArea area : {ClueArea::UnderGrid, ClueArea::FullWidth}) {
        // From 12 mm this tries nine sizes down to 8; a largest cell already below SmallestCell is
        // tried once.
        for (int step = 0; step <= steps; ++step) {
            const double cell = largest - step * paper::CellStep;
            // the columns of the first page hold no more than this; blocks past it need not be measured
            const double room = paper::ClueColumns * gridPage(first, cells, cell, area).clues.height();
            planFor(cell, area, room);
            // Also drops lists that were cut short, as these add up to more than room; what passes
            // holds every block.
            if (total() > room)
                continue;
            const double height = plan.first.clues.height();
            plan.places = flowColumns(blocks, height, nextHeight);
            if (pagesOf(plan.places) == 1)
                return plan;
            const std::vector<FlowBlock> free = anywhere(blocks);
            if (pagesOf(flowColumns(free, height, nextHeight)) == 1) {
                plan.places = flowColumns(free, balancedHeight(free, height), nextHeight);
                return plan;
            }
        }
    }
    // No earlier try asked for this much, so the blocks are measured in full even at a width
    // already known.
    planFor(largest, ClueArea::FullWidth, std::numeric_limits<double>::infinity());
    const std::vector<FlowBlock> free = anywhere(blocks);
    plan.places = flowColumns(free, plan.first.clues.height(), nextHeight);
    plan.pages = pagesOf(plan.places);
    // Uses nextHeight, the height of the pages after the first; the page count stays the same.
    balanceLastPage(plan.places, free, nextHeight);
    return plan;
}

PuzzlePlan planPuzzle(const PageSpace& first, double nextHeight, QSize cells, const std::vector<FlowBlock>& blocks)
{
    return planPuzzle(first, nextHeight, cells, [&blocks](double, double) { return blocks; });
}

} // namespace velmora
