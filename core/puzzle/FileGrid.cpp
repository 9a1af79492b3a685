/*
 * Gives the readers of puzzle files their size check, their refusal wording and the grid they
 * fill. The reason functions return only the end of a sentence, so the caller puts the file's name
 * in front. blockedGridOfSize expects sizes already checked, while symmetryOfBlocks reads the grid
 * as it stands and so belongs after the blocks are set.
 */
#include "core/puzzle/FileGrid.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace velmora {

bool tooLargeForVelmora(double width, double height)
{
    // Taking doubles lets a size beyond the range of int be compared before it is narrowed. Only
    // the upper bound is tested: MaximumSize itself passes, and so does zero or less.
    return width > LetterGrid::MaximumSize || height > LetterGrid::MaximumSize;
}

QString tooLargeReason(const QString& width, const QString& height)
{
    return u"is a %1 \u00d7 %2 puzzle; Velmora's grids are at most %3 \u00d7 %3."_s.arg(width, height)
        .arg(LetterGrid::MaximumSize);
}

QString notACrosswordFileReason()
{
    return QCoreApplication::translate("FileGrid",
        "is not a crossword file Velmora reads: it is not an .ipuz (JSON), Across Lite .puz, .jpz (Crossword "
        "Compiler) or .xd file.");
}

QString fileTooLargeReason()
{
    return u"is not a crossword file Velmora reads: it is larger than %1 MiB, far larger than any crossword."_s.arg(
        MaximumPuzzleFileSize / MiB);
}

QString letterReason(const QString& text, int row, int col)
{
    return u"holds \"%1\" in row %2, column %3; Velmora's grids hold the letters A to Z only."_s.arg(text)
        .arg(row + 1)
        .arg(col + 1);
}

QString noGridReason(const QString& detail)
{
    return u"holds no grid: "_s + detail + u'.';
}

QString damagedReason(const QString& detail)
{
    return u"is damaged: "_s + detail
        + u". Open a copy saved before it was damaged, or ask its maker for the file again."_s;
}

LetterGrid blockedGridOfSize(int width, int height)
{
    LetterGrid grid(width, height, GridKind::Blocked);
    // The loops run to the grid's own size, which can exceed the size asked for. If a width of 3
    // gave a grid 5 wide, columns 3 and 4 would become void.
    for (int row = 0; row < grid.height(); ++row) {
        for (int col = 0; col < grid.width(); ++col) {
            if (col >= width || row >= height)
                grid.setKindAt(col, row, CellKind::Void);
        }
    }
    return grid;
}

Symmetry symmetryOfBlocks(const LetterGrid& grid)
{
    const int w = grid.width() - 1;
    const int h = grid.height() - 1;
    // In a 15 by 15 grid w and h are 14, so (2, 0) is compared with (12, 14). One mismatch settles
    // the answer.
    for (int row = 0; row <= h; ++row) {
        for (int col = 0; col <= w; ++col) {
            if (grid.isBlock(col, row) != grid.isBlock(w - col, h - row))
                return Symmetry::None;
        }
    }
    return Symmetry::Rotational;
}

} // namespace velmora
