#pragma once

#include "core/puzzle/LetterGrid.h"
#include "core/puzzle/Puzzle.h"
#include "core/puzzle/Symmetry.h"

namespace velmora {

/* What File > New asks: the grid's size, its kind, the symmetry of its blocks, the blocks it starts with and the
   puzzle's language. */
struct GridShape {
    int width = LetterGrid::Size;
    int height = LetterGrid::Size;
    GridKind kind = GridKind::FreeForm;
    Symmetry symmetry = Symmetry::None;
    /* a starter pattern, as rows of "#" (a block) and "." (a white square); empty for none */
    QStringList pattern {};
    /* "Bars (cryptic)": a blocked grid without blocks, for the bars the author places (no pattern) */
    bool bars = false;
    Language language = Language::English;

    bool operator==(const GridShape&) const = default;
};

/* the sizes File > New offers first */
inline constexpr int PresetSizes[] = {5, 10, 13, 15, 21};

/* a puzzle with an empty grid of the shape (its size kept within the limits; free-form grids have no symmetry, and
   one the size cannot have is None), a blocked grid with the blocks of its pattern (a barred one with none) */
inline Puzzle emptyPuzzle(const GridShape& shape)
{
    Puzzle puzzle;
    puzzle.grid = LetterGrid(shape.width, shape.height, shape.kind);
    if (shape.kind == GridKind::Blocked && !shape.bars) {
        for (int row = 0; row < puzzle.grid.height() && row < shape.pattern.size(); ++row) {
            for (int col = 0; col < puzzle.grid.width() && col < shape.pattern[row].size(); ++col) {
                if (shape.pattern[row][col] == u'#')
                    puzzle.grid.setKindAt(col, row, CellKind::Block);
            }
        }
    }
    const bool fits = symmetryFits(shape.symmetry, puzzle.grid.width(), puzzle.grid.height());
    puzzle.symmetry = shape.kind == GridKind::Blocked && fits ? shape.symmetry : Symmetry::None;
    puzzle.properties.language = shape.language;
    return puzzle;
}

} // namespace velmora
