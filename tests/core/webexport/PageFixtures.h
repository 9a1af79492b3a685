#pragma once

#include "core/webexport/WebExport.h"
#include "support/Files.h"
#include "support/KindsPuzzles.h"
#include "support/Puzzles.h"

#include <QString>
#include <QStringList>

// The puzzles of the golden pages in data/.
namespace fixtures {

using namespace Qt::StringLiterals;

using velmora::testing::puzzle;

// Only CAT, in row 0, columns 0 to 2; the built-in messages.
inline velmora::ExportInput catInput()
{
    return puzzle({u"CAT......."_s}, {u"Feline pet"_s}, {}, velmora::Messages::defaults());
}

// Letters in rows 2 to 4 and columns 3 to 7: HOTEL and TIMED across, HAT and LAD down. Clues with mark-up,
// a non-ASCII letter and one left empty; messages with a line break, quotes and a non-ASCII letter.
inline velmora::ExportInput boxInput()
{
    return puzzle({u".........."_s, u".........."_s, u"...HOTEL.."_s, u"...A...A.."_s, u"...TIMED.."_s},
        {u"Place to stay <i>overnight</i>"_s, u"Measured with a clock"_s},
        {u"Head cover, like a b\u00e9ret"_s, QString()},
        {u"Bienvenue!\r\nFill in the grid."_s, u"Not yet!\r\nWrong letters are \"blanked\"."_s,
            u"  C'est r\u00e9ussi!\r\n"_s});
}

// Every cell a letter: ten across words (1, 11 to 19) and ten down words (1 to 10).
inline velmora::ExportInput fullInput()
{
    QStringList rows;
    for (int r = 0; r < 10; ++r) {
        QString row;
        for (int c = 0; c < 10; ++c)
            row += QChar(u'A' + (r * 10 + c) % 26);
        rows << row;
    }
    QStringList across;
    QStringList down;
    for (int i = 1; i <= 10; ++i) {
        across << u"Row %1"_s.arg(i);
        down << u"Column %1"_s.arg(i);
    }
    return puzzle(rows, across, down, velmora::Messages::defaults());
}

// The 5 x 5 of tests/support/KindsPuzzles.h with its rebus squares, bars, own numbers and linked clue.
inline velmora::ExportInput kindsInput()
{
    return velmora::testing::exportInputOf(
        velmora::testing::ownNumbersPuzzle(), {u"Welcome to the kinds"_s, u"Not yet"_s, u"All right"_s});
}

inline QByteArray readFile(const QString& path)
{
    return velmora::testing::readBytes(path);
}

inline QByteArray golden(const QString& name)
{
    return velmora::testing::dataFile(name);
}

} // namespace fixtures
