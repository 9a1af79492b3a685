#pragma once

#include "puzzle/ClueTables.h"
#include "puzzle/LetterGrid.h"
#include "webexport/WebExport.h"

#include <QString>
#include <QStringList>

// The grids the benchmarks run on.
namespace bench {

/* the most crowded grid: three short words in every row, 30 across words, and 8 down words of ten letters */
inline velmora::LetterGrid crowdedGrid()
{
    return velmora::LetterGrid::fromRows({QStringLiteral("ABC.DE.FGH"), QStringLiteral("IJK.LM.NOP"),
        QStringLiteral("QRS.TU.VWX"), QStringLiteral("YZA.BC.DEF"), QStringLiteral("GHI.JK.LMN"),
        QStringLiteral("OPQ.RS.TUV"), QStringLiteral("WXY.ZA.BCD"), QStringLiteral("EFG.HI.JKL"),
        QStringLiteral("MNO.PQ.RST"), QStringLiteral("UVW.XY.ZAB")});
}

/* every cell a letter: 10 across and 10 down words of ten letters */
inline velmora::LetterGrid fullGrid()
{
    QStringList rows;
    for (int r = 0; r < velmora::LetterGrid::Size; ++r) {
        QString row;
        for (int c = 0; c < velmora::LetterGrid::Size; ++c)
            row += QChar(u'A' + (r * 7 + c * 3) % 26);
        rows << row;
    }
    return velmora::LetterGrid::fromRows(rows);
}

/* a crossword as an author would type it: 9 across and 6 down words of four to seven letters */
inline velmora::LetterGrid typicalGrid()
{
    return velmora::LetterGrid::fromRows({QStringLiteral("SPARE.TOAD"), QStringLiteral("H..A..I..R"),
        QStringLiteral("ORBIT.MAZE"), QStringLiteral("P..S..E..A"), QStringLiteral("..CANDLE.."),
        QStringLiteral("B..I......"), QStringLiteral("RAVEN.PEAR"), QStringLiteral("A......N.."),
        QStringLiteral("TRUCK.ONYX"), QStringLiteral("S......Y..")});
}

/* the stored clues a commit of the clue editor leaves for grid, with a clue for every word */
inline velmora::StoredClues storedCluesFor(const velmora::LetterGrid& grid)
{
    velmora::ClueTable across;
    velmora::ClueTable down;
    velmora::StoredClues stored;
    velmora::GenerateClues(grid, across, down, stored);
    for (velmora::ClueTable* table : {&across, &down}) {
        for (velmora::ClueRow& row : *table)
            row.clue = QStringLiteral("A clue of a typical length for the word ") + row.word;
    }
    velmora::commitClues(across, down, stored);
    return stored;
}

/* everything an export of grid reads, with a clue for every word and the built-in messages */
inline velmora::ExportInput exportInputFor(const velmora::LetterGrid& grid)
{
    velmora::ExportInput input;
    input.grid = grid;
    velmora::StoredClues stored = storedCluesFor(grid);
    velmora::GenerateClues(grid, input.across, input.down, stored);
    input.messages = velmora::Messages::defaults();
    return input;
}

} // namespace bench
