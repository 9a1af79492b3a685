/*
 * Finds the words of a grid, numbers them and measures the area in use. Whether a word goes on
 * from one cell to the next is decided in continuesAfter alone; the start tests, texts and lengths
 * all rest on it, so they agree on where a word ends. numberedScan turns the starts into clue
 * numbers, and wordSlots and slotAt take their numbers from it. Nothing is kept between calls, so
 * a result describes the grid only until its cells or bars change.
 */
#include "core/puzzle/GridAnalysis.h"

#include <optional>

namespace velmora {

namespace {
int stepCol(Direction direction)
{
    return direction == Direction::Across ? 1 : 0;
}

int stepRow(Direction direction)
{
    return direction == Direction::Down ? 1 : 0;
}
} // namespace

bool continuesAfter(const LetterGrid& grid, int col, int row, Direction direction)
{
    const Side after = direction == Direction::Across ? Side::Right : Side::Bottom;
    // The next cell may lie one past the edge, so this relies on isWordCell being false there. The
    // cell (col, row) itself is not tested; callers do that first.
    return grid.isWordCell(col + stepCol(direction), row + stepRow(direction)) && !grid.hasBar(col, row, after);
}

bool continuesBefore(const LetterGrid& grid, int col, int row, Direction direction)
{
    const int c = col - stepCol(direction);
    const int r = row - stepRow(direction);
    // Asking the cell before whether it goes on means a bar between the two is looked up from the
    // same side in both directions.
    return grid.isWordCell(c, r) && continuesAfter(grid, c, r, direction);
}

bool isDownStart(const LetterGrid& grid, int col, int row)
{
    // A start needs a cell after it as well as none before it, so a single cell cut off on both
    // sides is no word and gets no number.
    return grid.isWordCell(col, row) && !continuesBefore(grid, col, row, Direction::Down)
        && continuesAfter(grid, col, row, Direction::Down);
}

bool isAcrossStart(const LetterGrid& grid, int col, int row)
{
    return grid.isWordCell(col, row) && !continuesBefore(grid, col, row, Direction::Across)
        && continuesAfter(grid, col, row, Direction::Across);
}

QString wordText(const LetterGrid& grid, int col, int row, Direction direction)
{
    QString word;
    if (!grid.isWordCell(col, row))
        return word;
    // The loop ends only through the return, at the last cell of the word.
    for (int c = col, r = row;; c += stepCol(direction), r += stepRow(direction)) {
        word += grid.isLetter(c, r) ? grid.cell(c, r) : QString(QChar(u'.'));
        if (!continuesAfter(grid, c, r, direction))
            return word;
    }
}

int wordLength(const LetterGrid& grid, int col, int row, Direction direction)
{
    if (!grid.isWordCell(col, row))
        return 0;
    // A lone word cell gives 1, not 0; slotAt uses this to turn it down.
    int length = 1;
    for (int c = col, r = row; continuesAfter(grid, c, r, direction); c += stepCol(direction), r += stepRow(direction))
        ++length;
    return length;
}

QStringList slotEntries(const LetterGrid& grid, const Slot& slot)
{
    QStringList entries;
    entries.reserve(slot.length);
    // Entry i belongs to cell i of the slot. Unlike in wordText, a cell without a letter is not
    // turned into ".".
    for (int i = 0; i < slot.length; ++i)
        entries.append(grid.cell(slot.colAt(i), slot.rowAt(i)));
    return entries;
}

CellRect wholeGrid(const LetterGrid& grid)
{
    return {0, 0, grid.width() - 1, grid.height() - 1};
}

std::vector<WordStart> numberedScan(const LetterGrid& grid, const CellRect& rect)
{
    std::vector<WordStart> starts;
    int next = 1;
    for (int row = rect.top; row <= rect.bottom; ++row) {
        for (int col = rect.left; col <= rect.right; ++col) {
            const bool down = isDownStart(grid, col, row);
            const bool across = isAcrossStart(grid, col, row);
            // A cell that starts both words uses up one number. In an open 3 by 3 grid the top row
            // gets 1 (down and across), 2 and 3 (down), and the rows below start with 4 and 5
            // (across). Counting begins at 1 in whatever rect is given.
            if (down || across)
                starts.push_back({col, row, next++, down, across});
        }
    }
    return starts;
}

std::vector<WordStart> numberedScan(const LetterGrid& grid)
{
    return numberedScan(grid, wholeGrid(grid));
}

int Slot::indexOf(int c, int r) const
{
    const int i = direction == Direction::Across ? c - col : r - row;
    // The offset comes from one axis only, so the cell is checked again on both. For an across
    // slot of length 4 from (2, 3), cell (4, 3) gives 2, while (4, 5) also has offset 2 but fails
    // on its row and gives -1.
    return i >= 0 && i < length && colAt(i) == c && rowAt(i) == r ? i : -1;
}

std::vector<Slot> wordSlots(const LetterGrid& grid)
{
    // Two lists keep the across words ahead of the down words, each in number order. clueCount
    // matches slots to clue rows by this order.
    std::vector<Slot> across;
    std::vector<Slot> down;
    for (const WordStart& start : numberedScan(grid)) {
        if (start.across) {
            across.push_back({start.col, start.row, Direction::Across, start.number,
                wordLength(grid, start.col, start.row, Direction::Across)});
        }
        if (start.down) {
            down.push_back({start.col, start.row, Direction::Down, start.number,
                wordLength(grid, start.col, start.row, Direction::Down)});
        }
    }
    across.insert(across.end(), down.begin(), down.end());
    return across;
}

std::optional<Slot> slotAt(const LetterGrid& grid, int col, int row, Direction direction)
{
    if (!grid.isWordCell(col, row))
        return std::nullopt;
    int c = col;
    int r = row;
    // Walking back to the first cell gives the same slot for every cell of a word.
    while (continuesBefore(grid, c, r, direction)) {
        c -= stepCol(direction);
        r -= stepRow(direction);
    }
    const int length = wordLength(grid, c, r, direction);
    if (length < 2)
        return std::nullopt;
    int number = 0;
    // Numbers depend only on the cells read earlier, so the scan can stop at row r but has to
    // begin at the top left. With a length of 2 or more, (c, r) is a start, so its number is
    // found.
    for (const WordStart& start : numberedScan(grid, {0, 0, grid.width() - 1, r})) {
        if (start.col == c && start.row == r)
            number = start.number;
    }
    return Slot {c, r, direction, number, length};
}

GridSize FindGridSize(const LetterGrid& grid)
{
    GridSize size;
    for (int row = 0; row < grid.height(); ++row) {
        for (int col = 0; col < grid.width(); ++col) {
            // In a blocked grid blocks and empty cells count towards the size, and only void cells
            // do not; in other grids only letters count. The letter list takes letters alone in
            // both cases.
            const bool counted = grid.isBlocked() ? grid.kindAt(col, row) != CellKind::Void : grid.isLetter(col, row);
            if (!counted)
                continue;
            if (grid.isLetter(col, row))
                size.LetterList.append(grid.cell(col, row));
            // An edge of -1 is one not set yet, so the first counted cell sets all four. If no
            // cell counts, none of them is touched.
            if (size.LeftCol == -1 || col < size.LeftCol)
                size.LeftCol = col;
            if (size.TopRow == -1 || row < size.TopRow)
                size.TopRow = row;
            if (size.RightCol == -1 || col > size.RightCol)
                size.RightCol = col;
            if (size.BottomRow == -1 || row > size.BottomRow)
                size.BottomRow = row;
        }
    }
    return size;
}

} // namespace velmora
