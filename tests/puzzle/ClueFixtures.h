#pragma once

#include "puzzle/LetterGrid.h"

#include <QStringList>

namespace velmora::testing {

/* Across CAT (1) and DOG (2), down COW (1) and DOE (2). */
inline LetterGrid smallGrid()
{
    return LetterGrid::fromRows({QStringLiteral("CAT.DOG"), QStringLiteral("O...O"), QStringLiteral("W...E")});
}

/* Ten rows of three two-letter across words each: 30 different across words ("AK", "AL", "AM", "BK", ... "JM"),
   numbered 1 to 33, and six down words of ten letters. */
inline LetterGrid thirtyAcrossWords()
{
    QStringList rows;
    for (int row = 0; row < LetterGrid::Size; ++row) {
        const QChar first(u'A' + row);
        rows.append(QString(first) + u'K' + u'.' + first + u'L' + u'.' + first + u'M');
    }
    return LetterGrid::fromRows(rows);
}

} // namespace velmora::testing
