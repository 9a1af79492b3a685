#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <optional>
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

/* A side of a square. A bar is a thick line on the edge between two squares that ends the words across it; the
   edge below a square is the top edge of the square under it, its right edge the left edge of the square beside it. */
enum class Side : std::uint8_t { Top, Right, Bottom, Left };

/* The crossword's answer: width x height cells addressed (column, row), each open (empty, one letter "A" to "Z", or,
   in a blocked grid, a rebus square: several letters), a block or void; in a blocked grid, bars on the edges between
   cells (a barred grid may have no block at all), and the diagramless mark (the solver is shown no blocks). Free-form
   grids hold open cells of one letter only, without bars. */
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

    /* returns the cell's entry: its letter, a rebus square's letters, "" for none; cells outside the grid (such as
       row or column width) read as empty */
    QString cell(int col, int row) const;
    /* returns whether (col, row) holds a letter (or several); outside the grid it never does */
    bool isLetter(int col, int row) const { return !letterAt(col, row).isNull(); }
    /* the letter, a rebus square's first letter, or a null QChar */
    QChar letterAt(int col, int row) const { return contains(col, row) ? m_letters[index(col, row)] : QChar(); }
    /* returns whether (col, row) is a rebus square: an open cell of more than one letter */
    bool isRebus(int col, int row) const { return contains(col, row) && m_rebus.count(index(col, row)) != 0; }
    /* returns whether any cell is a rebus square */
    bool hasRebus() const { return !m_rebus.empty(); }
    /* sets the entry of an open cell inside the grid: "", one upper-case letter "A" to "Z", or, in a blocked grid,
       several (a rebus square). Returns whether it did: a block, a void cell, any other text, or several letters
       in a free-form grid leave the cell as it was. */
    bool setCell(int col, int row, const QString& text);

    /* Open outside the grid would make a word run past the edge, so outside reads as Void */
    CellKind kindAt(int col, int row) const { return contains(col, row) ? m_kinds[index(col, row)] : CellKind::Void; }
    /* makes the cell open, a block or void; a cell that is not open loses its letter */
    void setKindAt(int col, int row, CellKind kind);
    /* returns whether (col, row) is a block or void */
    bool isBlock(int col, int row) const { return kindAt(col, row) != CellKind::Open; }

    /* returns whether a bar stands on the edge of (col, row): Right and Bottom are the cell's own, Left the right
       edge of the cell to its left, Top the bottom edge of the cell above; an edge on the grid's outline has none */
    bool hasBar(int col, int row, Side side) const;
    /* puts a bar on the edge of (col, row) or takes it away; an edge on the grid's outline, or of a free-form grid,
       stays without */
    void setBar(int col, int row, Side side, bool on);
    /* returns whether any edge has a bar */
    bool hasBars() const;
    /* the number of edges with a bar */
    int barCount() const;

    /* returns whether the grid is diagramless: a blocked grid whose solvers are shown every square as a box */
    bool isDiagramless() const { return m_diagramless; }
    /* marks a blocked grid diagramless or not; a free-form grid never is */
    void setDiagramless(bool diagramless) { m_diagramless = diagramless && m_kind == GridKind::Blocked; }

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

    /* the same cells in a width x height grid: each kept where it still fits (its bars with it, where the cell
       beyond them fits too), new ones empty and open */
    LetterGrid resized(int width, int height) const;
    /* the same cells as a grid of the other kind: a blocked grid's blocks and void cells become gaps, its bars and
       its diagramless mark go, and a rebus square keeps its first letter */
    LetterGrid withKind(GridKind kind) const;

    /* builds a free-form Size x Size grid from up to Size strings, one a row: a letter is a cell, any other
       character an empty one */
    static LetterGrid fromRows(const QStringList& rows);
    /* builds a grid as wide as its widest row and as high as its rows (at least MinimumSize each): "#" a block,
       "_" a void cell, a letter a letter, "[ONE]" a rebus square, any other character an empty cell (a white square
       when blocked); after a cell, "|" puts a bar on its right edge and "=" one on its bottom edge ("A|=" both) */
    static LetterGrid fromPicture(const QStringList& rows, GridKind kind = GridKind::Blocked);
    /* the grid as fromPicture reads it */
    QStringList picture() const;

    bool operator==(const LetterGrid&) const = default;

private:
    std::size_t index(int col, int row) const { return static_cast<std::size_t>(row * m_width + col); }

    int m_width = Size;
    int m_height = Size;
    GridKind m_kind = GridKind::FreeForm;
    std::vector<QChar> m_letters; // a rebus square's first letter
    std::vector<CellKind> m_kinds;
    std::map<std::size_t, QString> m_rebus; // every letter of each rebus square, by index
    std::vector<std::uint8_t> m_bars; // BarRight and BarBelow of each cell
    bool m_diagramless = false;
};

/* The key rule: what the current cell holds after the character ch was typed into it.
   "a" to "z" become upper case; any character but a letter "A" to "Z" empties the cell. */
QString cellAfterKey(QChar ch);

/* the entry of a square that the author typed as text (a rebus entry): its letters "a" to "z" in upper case, with
   white space around it left out; "" for none; nothing when it holds any other character */
std::optional<QString> squareEntry(QStringView text);

/* a blocked grid for a puzzle file's width x height cells (each 1 to MaximumSize), every cell open and empty; where the
   file is narrower or lower than MinimumSize, the cells past its own are void (no part of the puzzle) */
LetterGrid blockedGridOfSize(int width, int height);

} // namespace velmora
