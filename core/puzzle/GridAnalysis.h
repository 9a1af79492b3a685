#pragma once

#include "core/puzzle/LetterGrid.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace velmora {

enum class Direction { Across, Down };

/* returns whether a word of the direction goes on from (col, row) to the next cell: that cell is a word cell and no
   bar stands between them */
bool continuesAfter(const LetterGrid& grid, int col, int row, Direction direction);
/* returns whether a word of the direction reaches (col, row) from the cell before it (continuesAfter that one) */
bool continuesBefore(const LetterGrid& grid, int col, int row, Direction direction);

/* a word cell whose row is 0, or has a cell above that is no word cell or a bar above it, and that a word goes on
   from downwards (a word cell below, no bar between) */
bool isDownStart(const LetterGrid& grid, int col, int row);
/* likewise across: no word reaches it from the left, and one goes on from it to the right */
bool isAcrossStart(const LetterGrid& grid, int col, int row);
/* the letters read from (col, row) in the direction until the word ends (a cell that is no word cell, a bar or the
   grid's edge), a rebus square's letters all of them; a white square reads as "." */
QString wordText(const LetterGrid& grid, int col, int row, Direction direction);
/* the number of cells from (col, row) in the direction up to where the word ends */
int wordLength(const LetterGrid& grid, int col, int row, Direction direction);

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
    int right = 0;
    int bottom = 0;

    bool contains(int col, int row) const { return col >= left && col <= right && row >= top && row <= bottom; }
};

/* the rectangle of all cells of the grid */
CellRect wholeGrid(const LetterGrid& grid);

/* Visits the rectangle row by row, left to right, and numbers every word start from 1 in that order. */
std::vector<WordStart> numberedScan(const LetterGrid& grid, const CellRect& rect);
/* the same over the whole grid */
std::vector<WordStart> numberedScan(const LetterGrid& grid);

/* One word of the grid: where it starts, its direction, its number and its length in cells. */
struct Slot {
    int col = 0;
    int row = 0;
    Direction direction = Direction::Across;
    int number = 0;
    int length = 0;

    /* the cell at position i of the word, 0 the start */
    int colAt(int i) const { return direction == Direction::Across ? col + i : col; }
    int rowAt(int i) const { return direction == Direction::Down ? row + i : row; }
    /* the position of (c, r) in the word, or -1 */
    int indexOf(int c, int r) const;
    bool operator==(const Slot&) const = default;
};

/* A word by its start cell and direction: it stays the same word while the grid is renumbered. */
struct WordRef {
    int col = 0;
    int row = 0;
    Direction direction = Direction::Across;

    auto operator<=>(const WordRef&) const = default;
};

/* the word a slot is */
inline WordRef wordRefOf(const Slot& slot)
{
    return {slot.col, slot.row, slot.direction};
}

/* the entries of a slot's squares from its start: a letter, a rebus square's letters, "" for a white square */
QStringList slotEntries(const LetterGrid& grid, const Slot& slot);

/* every word of the grid: the across words in the order of the numbered scan, then the down words */
std::vector<Slot> wordSlots(const LetterGrid& grid);
/* the word of the direction that (col, row) is part of; nothing when no word of that direction runs through it */
std::optional<Slot> slotAt(const LetterGrid& grid, int col, int row, Direction direction);

/* The letters of the grid in row-major order and the smallest rectangle holding them (in a blocked grid: holding
   its open cells and its blocks, so that only void cells are left out); each bound is -1 when there is none. */
struct GridSize {
    QStringList LetterList;
    int TopRow = -1;
    int BottomRow = -1;
    int LeftCol = -1;
    int RightCol = -1;

    bool isEmpty() const { return LetterList.isEmpty(); }
    CellRect rect() const { return {LeftCol, TopRow, RightCol, BottomRow}; }
    int width() const { return RightCol - LeftCol + 1; }
    int height() const { return BottomRow - TopRow + 1; }
};

GridSize FindGridSize(const LetterGrid& grid);

} // namespace velmora
