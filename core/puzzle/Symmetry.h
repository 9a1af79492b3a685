#pragma once

#include "core/puzzle/LetterGrid.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <cstdint>

namespace velmora {

/* Which cells a block brings with it. */
enum class Symmetry : std::uint8_t {
    None,
    Rotational, // half a turn: (c, r) and (w-1-c, h-1-r)
    QuarterTurn, // four quarter turns; square grids only
    MirrorLeftRight, // (c, r) and (w-1-c, r)
    MirrorTopBottom, // (c, r) and (c, h-1-r)
    Diagonal, // (c, r) and (r, c); square grids only
};

/* every symmetry, in the order the Grid menu offers them */
inline constexpr Symmetry AllSymmetries[] = {Symmetry::None, Symmetry::Rotational, Symmetry::QuarterTurn,
    Symmetry::MirrorLeftRight, Symmetry::MirrorTopBottom, Symmetry::Diagonal};

/* returns whether a width x height grid can have the symmetry (quarter turn and diagonal need a square) */
bool symmetryFits(Symmetry symmetry, int width, int height);

/* the cell itself and its partners under the symmetry in a width x height grid, each once, the cell first */
QList<QPoint> symmetricCells(Symmetry symmetry, int width, int height, QPoint cell);

/* the menu's name of the symmetry ("&Rotational"), and the name stored in files ("rotational") */
QString symmetryCaption(Symmetry symmetry);
QString symmetryName(Symmetry symmetry);
/* the symmetry stored under name; None for an unknown name */
Symmetry symmetryNamed(const QString& name);

/* Rotational when every block and void cell has a block or void cell where a half turn puts it (a grid without any
   has), else None: the symmetry of a blocked grid read from a file that does not name one */
Symmetry symmetryOfBlocks(const LetterGrid& grid);

} // namespace velmora
