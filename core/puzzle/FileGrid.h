#pragma once

#include "core/puzzle/LetterGrid.h"
#include "core/puzzle/Symmetry.h"

#include <QString>

// What the readers of .ipuz and .puz files share: the size Velmora holds, the grid a file's cells go into, the
// symmetry a file without Velmora's own note of it keeps, and the sentences that refuse a file. Each refusal
// follows the file's name ("cat.puz is damaged: ..."), one sentence for each reason whatever the format.
namespace velmora {

/* a mebibyte, in bytes */
inline constexpr qsizetype MiB = qsizetype(1024) * 1024;
/* the largest puzzle file Velmora opens, and so the largest it saves, in bytes: 16 MiB, as large as a page the
   preview serves */
inline constexpr qsizetype MaximumPuzzleFileSize = 16 * MiB;

/* returns whether a file's grid of width x height cells is larger than Velmora holds (MaximumSize each way) */
bool tooLargeForVelmora(double width, double height);
/* "is a 30 × 30 puzzle; Velmora's grids are at most 25 × 25.", each size as the file gives it */
QString tooLargeReason(const QString& width, const QString& height);

/* "is not a crossword file Velmora reads: it is not an .ipuz (JSON), Across Lite .puz, .jpz (Crossword Compiler) or
   .xd file." */
QString notACrosswordFileReason();
/* "is not a crossword file Velmora reads: it is larger than 16 MiB, far larger than any crossword." (the size
   MaximumPuzzleFileSize) */
QString fileTooLargeReason();
/* "holds "É" in row 3, column 4; Velmora's grids hold the letters A to Z only." (row and col from 0) */
QString letterReason(const QString& text, int row, int col);
/* "holds no grid: <detail>." */
QString noGridReason(const QString& detail);
/* "is damaged: <detail>. Open a copy saved before it was damaged, or ask its maker for the file again." */
QString damagedReason(const QString& detail);

/* a blocked grid for a file's width x height cells (each 1 to MaximumSize), every cell open and empty; where the file
   is narrower or lower than MinimumSize, the cells past its own are void (no part of the puzzle) */
LetterGrid blockedGridOfSize(int width, int height);

/* Rotational when every block and void cell has a block or void cell where a half turn puts it (a grid without any
   has), else None: the symmetry of a blocked grid read from a file that does not name one */
Symmetry symmetryOfBlocks(const LetterGrid& grid);

} // namespace velmora
