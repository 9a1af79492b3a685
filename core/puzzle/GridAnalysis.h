#pragma once

#include "core/puzzle/LetterGrid.h"

#include <QStringList>

#include <vector>

namespace velmora {

enum class Direction { Across, Down };

/* a letter cell whose row is 0 or has an empty cell above, with a letter below */
bool isDownStart(const LetterGrid& grid, int col, int row);
/* a letter cell whose column is 0 or has an empty cell to its left, with a letter to its right */
bool isAcrossStart(const LetterGrid& grid, int col, int row);
/* the letters read from (col, row) in the direction until the first empty cell or the grid's edge */
QString wordText(const LetterGrid& grid, int col, int row, Direction direction);

/* One numbered word start met by the numbered scan. */
struct WordStart {
    int col = 0;
    int row = 0;
    int number = 0;
    bool down = false;
    bool across = false;
};

/* Inclusive rectangle of cells. */
struct CellRect {
    int left = 0;
    int top = 0;
    int right = LetterGrid::Size - 1;
    int bottom = LetterGrid::Size - 1;
};

/* Visits the rectangle row by row, left to right, and numbers every word start from 1 in that order. */
std::vector<WordStart> numberedScan(const LetterGrid& grid, const CellRect& rect = {});

/* The letters of the grid in row-major order and the smallest rectangle holding them;
   each bound is -1 when the grid holds no letter. */
struct GridSize {
    QStringList LetterList;
    int TopRow = -1;
    int BottomRow = -1;
    int LeftCol = -1;
    int RightCol = -1;

    bool isEmpty() const { return LetterList.isEmpty(); }
    CellRect rect() const { return {LeftCol, TopRow, RightCol, BottomRow}; }
};

GridSize FindGridSize(const LetterGrid& grid);

} // namespace velmora
