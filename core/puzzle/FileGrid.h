#pragma once

#include "core/puzzle/LetterGrid.h"
#include "core/puzzle/Symmetry.h"

#include <QString>

// What the readers of .ipuz and .puz files share: the size Velmora holds, the grid a file's cells go into, and the
// symmetry a file without Velmora's own note of it keeps.
namespace velmora {

/* returns whether a file's grid of width x height cells is larger than Velmora holds (MaximumSize each way) */
bool tooLargeForVelmora(double width, double height);
/* "This puzzle is 30 × 30; Velmora's grids are at most 25 × 25.", each size as the file gives it */
QString tooLargeReason(const QString& width, const QString& height);

/* a blocked grid for a file's width x height cells (each 1 to MaximumSize), every cell open and empty; where the file
   is narrower or lower than MinimumSize, the cells past its own are void (no part of the puzzle) */
LetterGrid blockedGridOfSize(int width, int height);

/* Rotational when every block and void cell has a block or void cell where a half turn puts it (a grid without any
   has), else None: the symmetry of a blocked grid read from a file that does not name one */
Symmetry symmetryOfBlocks(const LetterGrid& grid);

} // namespace velmora
