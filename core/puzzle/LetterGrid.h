#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace velmora {

/* How a grid's cells without a letter count. */
enum class GridKind : std::uint8_t {
    FreeForm, // letters typed into an empty grid: a cell without a letter is a gap between words
    Blocked, // blocks between words: a cell that is no block belongs to its words, with a letter or without one
};

/* What a cell is, besides its letter. */
enum class CellKind : std::uint8_t {
    Open, // a letter cell, or a white square while it has no letter (a gap in a free-form grid)
    Block, // a dark square between words
    Void, // no part of the puzzle (no box at all); counts as a block for the words
};

/* The crossword's answer: width x height cells addressed (column, row), each open (empty or one letter "A" to
   "Z"), a block or void. Free-form grids hold open cells only. */
class LetterGrid {
public:
    // the size of the free-form grid Velmora starts with
    static constexpr int Size = 10;
    // the smallest and the largest width and height of a grid
    static constexpr int MinimumSize = 3;
    static constexpr int MaximumSize = 25;

    /* a free-form Size x Size grid, every cell empty */
    LetterGrid();
    /* width x height empty open cells; both are kept within MinimumSize..MaximumSize */
    LetterGrid(int width, int height, GridKind kind);

    int width() const { return m_width; }
    int height() const { return m_height; }
    GridKind kind() const { return m_kind; }
    bool isBlocked() const { return m_kind == GridKind::Blocked; }
    /* returns whether (col, row) is a cell of the grid */
    bool contains(int col, int row) const { return col >= 0 && col < m_width && row >= 0 && row < m_height; }

    /* returns the cell's letter, "" for none; cells outside the grid (such as row or column width) read as empty */
    QString cell(int col, int row) const;
    /* returns whether (col, row) holds a letter; outside the grid it never does */
    bool isLetter(int col, int row) const { return !letterAt(col, row).isNull(); }
    /* the letter, or a null QChar */
    QChar letterAt(int col, int row) const { return contains(col, row) ? m_letters[index(col, row)] : QChar(); }
    /* sets the letter of an open cell inside the grid to "" or one upper-case letter; a block keeps none */
    void setCell(int col, int row, const QString& text);

    /* Open outside the grid would make a word run past the edge, so outside reads as Void */
    CellKind kindAt(int col, int row) const { return contains(col, row) ? m_kinds[index(col, row)] : CellKind::Void; }
    /* makes the cell open, a block or void; a cell that is not open loses its letter */
    void setKindAt(int col, int row, CellKind kind);
    /* returns whether (col, row) is a block or void */
    bool isBlock(int col, int row) const { return kindAt(col, row) != CellKind::Open; }

    /* returns whether the cell belongs to the words: in a free-form grid a letter, in a blocked grid an open cell */
    bool isWordCell(int col, int row) const
    {
        return m_kind == GridKind::FreeForm ? isLetter(col, row) : kindAt(col, row) == CellKind::Open;
    }
    /* returns whether the cell is an open cell of a blocked grid without a letter yet */
    bool isWhiteSquare(int col, int row) const
    {
        return m_kind == GridKind::Blocked && kindAt(col, row) == CellKind::Open && !isLetter(col, row);
    }
    /* the number of white squares (blocked grids only) */
    int whiteSquareCount() const;

    /* the same cells in a width x height grid: each kept where it still fits, new ones empty and open */
    LetterGrid resized(int width, int height) const;
    /* the same cells as a grid of the other kind: a blocked grid's blocks and void cells become gaps */
    LetterGrid withKind(GridKind kind) const;

    /* builds a free-form Size x Size grid from up to Size strings, one a row: a letter is a cell, any other
       character an empty one */
    static LetterGrid fromRows(const QStringList& rows);
    /* builds a grid as wide as its longest row and as high as its rows (at least MinimumSize each): "#" a block,
       "_" a void cell, a letter a letter, any other character an empty cell (a white square when blocked) */
    static LetterGrid fromPicture(const QStringList& rows, GridKind kind = GridKind::Blocked);
    /* the grid as fromPicture reads it */
    QStringList picture() const;

    bool operator==(const LetterGrid&) const = default;

private:
    std::size_t index(int col, int row) const { return static_cast<std::size_t>(row * m_width + col); }

    int m_width = Size;
    int m_height = Size;
    GridKind m_kind = GridKind::FreeForm;
    std::vector<QChar> m_letters;
    std::vector<CellKind> m_kinds;
};

/* The key rule: what the current cell holds after the character ch was typed into it.
   "a" to "z" become upper case; any character but a letter "A" to "Z" empties the cell. */
QString cellAfterKey(QChar ch);

/* a blocked grid for a puzzle file's width x height cells (each 1 to MaximumSize), every cell open and empty; where the
   file is narrower or lower than MinimumSize, the cells past its own are void (no part of the puzzle) */
LetterGrid blockedGridOfSize(int width, int height);

} // namespace velmora
