#pragma once

#include <QRectF>
#include <QSize>
#include <QSizeF>

#include <functional>
#include <vector>

namespace velmora {

/* The measures of a printed puzzle, in millimetres. */
namespace paper {
inline constexpr double Margin = 15; // on every side of the sheet
inline constexpr double SmallestCell = 8;
inline constexpr double LargestCell = 12;
inline constexpr double CellStep = 0.5;
inline constexpr double Gap = 6; // under the heading, and between the grid and the clues
inline constexpr double ColumnGap = 8;
inline constexpr int ClueColumns = 2;
inline constexpr double NarrowestClues = 120; // the clue columns and their gaps together, unless the page is narrower
} // namespace paper

/* One block of the clue lists, measured at the column width: a heading ("Across", "Down") or one clue. */
struct FlowBlock {
    double height = 0;
    bool keepWithNext = false; // a heading: it goes into a column only together with the block after it
    bool startsColumn = false; // a heading: where it can, it begins a column of its own
};

/* Where a block goes: its page (0 is the page with the grid), its column, and its top from the top of that page's
   clue area. */
struct FlowPlace {
    int page = 0;
    int column = 0;
    double top = 0;

    bool operator==(const FlowPlace&) const = default;
};

/* Places the blocks in order down the columns, left to right, of the first page's clue area (firstHeight tall),
   then of as many next pages (clue areas nextHeight tall) as they need. A block never splits; a block that starts a
   column goes to the top of the next one; a heading moves on with the block after it when that does not fit under
   it; a block that no column can hold stands alone at the top of a column of a next page and runs over its end. */
std::vector<FlowPlace> flowColumns(
    const std::vector<FlowBlock>& blocks, double firstHeight, double nextHeight, int columns = paper::ClueColumns);

/* the shortest column height, at most height, at which the blocks fit into the columns of one page (the columns
   then come out balanced); height itself when they do not fit into it */
double balancedHeight(const std::vector<FlowBlock>& blocks, double height, int columns = paper::ClueColumns);

/* how many pages the places take: 1 for none */
int pagesOf(const std::vector<FlowPlace>& places);

/* the width of each of columns side by side across width, ColumnGap apart */
double columnWidth(double width, int columns = paper::ClueColumns);

/* A page's printable area and the heights of the text at its top and at its foot. */
struct PageSpace {
    QSizeF area;
    double heading = 0;
    double footer = 0;
};

/* The places on a page with a grid: its cell size, the grid centred across the area Gap under the heading, and the
   clue area under it, Gap below, down to the footer. Coordinates from the top left of the printable area. */
struct GridPage {
    double cell = 0;
    QRectF grid;
    QRectF clues;
};

/* How wide the clue area is: under the grid (as wide as the grid, but NarrowestClues at least and the page's width at
   most, centred as the grid is), or the page's whole width. */
enum class ClueArea { UnderGrid, FullWidth };

/* the page for a grid of cells (columns, rows) at cell mm a cell */
GridPage gridPage(const PageSpace& space, QSize cells, double cell, ClueArea area = ClueArea::UnderGrid);

/* the largest cell, at most LargestCell, at which a grid of cells fits into space */
double largestCell(const PageSpace& space, QSize cells);

/* The puzzle's pages: the first with the grid, the width of each clue column (the next pages' columns stand where
   the first page's do), and where each clue block goes. */
struct PuzzlePlan {
    GridPage first;
    double columnWidth = 0;
    std::vector<FlowPlace> places;
    int pages = 1;
};

/* the clue blocks measured for columns of the width given, in mm: every block, or only the first ones, as many as
   their heights add up to more than enough (the rest cannot matter then) */
using MeasureBlocks = std::function<std::vector<FlowBlock>(double columnWidth, double enough)>;

/* the plan with the largest cell, from largestCell down to SmallestCell in steps of CellStep, at which the grid and
   every block, measured for that cell's clue columns, fit on the first page with the clues under the grid: with each
   block that starts a column at the top of one where they fit so, else in balanced columns regardless of those
   starts. When none does, the same with the clues across the page's width. When that fails too, the largest cell,
   with the clues across the page's width flowing on over the next pages, whose clue areas are nextHeight tall, and
   balanced on the last. A width is measured once however many cells it serves; a width tried for the first page is
   asked for no more blocks than can fill that page's columns, and only the plan's own width for every block. */
PuzzlePlan planPuzzle(const PageSpace& first, double nextHeight, QSize cells, const MeasureBlocks& measure);

/* the same for blocks whose heights are the same at any column width */
PuzzlePlan planPuzzle(const PageSpace& first, double nextHeight, QSize cells, const std::vector<FlowBlock>& blocks);

} // namespace velmora
