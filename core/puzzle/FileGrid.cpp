#include "core/puzzle/FileGrid.h"

using namespace Qt::StringLiterals;

namespace velmora {

bool tooLargeForVelmora(double width, double height)
{
    return width > LetterGrid::MaximumSize || height > LetterGrid::MaximumSize;
}

QString tooLargeReason(const QString& width, const QString& height)
{
    return u"This puzzle is %1 \u00d7 %2; Velmora's grids are at most %3 \u00d7 %3."_s.arg(width, height)
        .arg(LetterGrid::MaximumSize);
}

LetterGrid blockedGridOfSize(int width, int height)
{
    LetterGrid grid(width, height, GridKind::Blocked);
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
    for (int row = 0; row <= h; ++row) {
        for (int col = 0; col <= w; ++col) {
            if (grid.isBlock(col, row) != grid.isBlock(w - col, h - row))
                return Symmetry::None;
        }
    }
    return Symmetry::Rotational;
}

} // namespace velmora
