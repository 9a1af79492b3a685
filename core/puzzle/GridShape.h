#pragma once

#include "core/puzzle/LetterGrid.h"
#include "core/puzzle/Puzzle.h"
#include "core/puzzle/Symmetry.h"

namespace velmora {

/* What File > New asks: the grid's size, its kind and the symmetry of its blocks. */
struct GridShape {
    int width = LetterGrid::Size;
    int height = LetterGrid::Size;
    GridKind kind = GridKind::FreeForm;
    Symmetry symmetry = Symmetry::None;

    bool operator==(const GridShape&) const = default;
};

/* the sizes File > New offers first */
inline constexpr int PresetSizes[] = {5, 10, 13, 15, 21};

/* a puzzle with an empty grid of the shape (its size kept within the limits; free-form grids have no symmetry, and
   one the size cannot have is None) */
inline Puzzle emptyPuzzle(const GridShape& shape)
{
    Puzzle puzzle;
    puzzle.grid = LetterGrid(shape.width, shape.height, shape.kind);
    const bool fits = symmetryFits(shape.symmetry, puzzle.grid.width(), puzzle.grid.height());
    puzzle.symmetry = shape.kind == GridKind::Blocked && fits ? shape.symmetry : Symmetry::None;
    return puzzle;
}

} // namespace velmora
