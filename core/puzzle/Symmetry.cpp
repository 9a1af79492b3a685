#include "core/puzzle/Symmetry.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace velmora {

bool symmetryFits(Symmetry symmetry, int width, int height)
{
    return (symmetry != Symmetry::QuarterTurn && symmetry != Symmetry::Diagonal) || width == height;
}

QList<QPoint> symmetricCells(Symmetry symmetry, int width, int height, QPoint cell)
{
    QList<QPoint> cells {cell};
    const auto add = [&cells](QPoint partner) {
        if (!cells.contains(partner))
            cells.append(partner);
    };
    const int c = cell.x();
    const int r = cell.y();
    const int w = width - 1;
    const int h = height - 1;
    if (!symmetryFits(symmetry, width, height))
        return cells;
    switch (symmetry) {
    case Symmetry::None:
        break;
    case Symmetry::Rotational:
        add({w - c, h - r});
        break;
    case Symmetry::QuarterTurn:
        add({w - r, c});
        add({w - c, h - r});
        add({r, h - c});
        break;
    case Symmetry::MirrorLeftRight:
        add({w - c, r});
        break;
    case Symmetry::MirrorTopBottom:
        add({c, h - r});
        break;
    case Symmetry::Diagonal:
        add({r, c});
        break;
    }
    return cells;
}

QString symmetryCaption(Symmetry symmetry)
{
    switch (symmetry) {
    case Symmetry::None:
        return QCoreApplication::translate("Symmetry", "&None");
    case Symmetry::Rotational:
        return QCoreApplication::translate("Symmetry", "&Rotational (Half Turn)");
    case Symmetry::QuarterTurn:
        return QCoreApplication::translate("Symmetry", "&Quarter Turn");
    case Symmetry::MirrorLeftRight:
        return QCoreApplication::translate("Symmetry", "&Left\u2013Right Mirror");
    case Symmetry::MirrorTopBottom:
        return QCoreApplication::translate("Symmetry",
            "&Top\u2013"
            "Bottom Mirror");
    case Symmetry::Diagonal:
        return QCoreApplication::translate("Symmetry", "&Diagonal");
    }
    return {};
}

QString symmetryName(Symmetry symmetry)
{
    switch (symmetry) {
    case Symmetry::None:
        return u"none"_s;
    case Symmetry::Rotational:
        return u"rotational"_s;
    case Symmetry::QuarterTurn:
        return u"quarter-turn"_s;
    case Symmetry::MirrorLeftRight:
        return u"left-right"_s;
    case Symmetry::MirrorTopBottom:
        return u"top-bottom"_s;
    case Symmetry::Diagonal:
        return u"diagonal"_s;
    }
    return {};
}

Symmetry symmetryNamed(const QString& name)
{
    for (const Symmetry symmetry : AllSymmetries) {
        if (symmetryName(symmetry) == name)
            return symmetry;
    }
    return Symmetry::None;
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
