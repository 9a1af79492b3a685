#include "core/puzzle/GridAnalysis.h"

namespace velmora {

bool isDownStart(const LetterGrid& grid, int col, int row)
{
    return grid.isLetter(col, row) && (row == 0 || !grid.isLetter(col, row - 1)) && grid.isLetter(col, row + 1);
}

bool isAcrossStart(const LetterGrid& grid, int col, int row)
{
    return grid.isLetter(col, row) && (col == 0 || !grid.isLetter(col - 1, row)) && grid.isLetter(col + 1, row);
}

QString wordText(const LetterGrid& grid, int col, int row, Direction direction)
{
    const int dc = direction == Direction::Across ? 1 : 0;
    const int dr = direction == Direction::Down ? 1 : 0;
    QString word;
    for (int c = col, r = row; grid.isLetter(c, r); c += dc, r += dr)
        word += grid.cell(c, r);
    return word;
}

std::vector<WordStart> numberedScan(const LetterGrid& grid, const CellRect& rect)
{
    std::vector<WordStart> starts;
    int next = 1;
    for (int row = rect.top; row <= rect.bottom; ++row) {
        for (int col = rect.left; col <= rect.right; ++col) {
            const bool down = isDownStart(grid, col, row);
            const bool across = isAcrossStart(grid, col, row);
            if (down || across)
                starts.push_back({col, row, next++, down, across});
        }
    }
    return starts;
}

GridSize FindGridSize(const LetterGrid& grid)
{
    GridSize size;
    for (int row = 0; row < LetterGrid::Size; ++row) {
        for (int col = 0; col < LetterGrid::Size; ++col) {
            if (!grid.isLetter(col, row))
                continue;
            size.LetterList.append(grid.cell(col, row));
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
