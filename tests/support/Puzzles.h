#pragma once

#include "core/puzzle/ClueTables.h"
#include "core/puzzle/LetterGrid.h"
#include "core/shell/Messages.h"
#include "core/webexport/WebExport.h"

#include <QString>
#include <QStringList>

// The puzzles the tests, the benchmarks and the browser test's exporter work on, built from grids drawn as rows of
// letters and dots.
namespace velmora::testing {

/* the export of the grid drawn by rows: its tables as "Add Clues" fills them, clue i of each direction's list on
   row i of its table (rows past the list's end keep no clue) */
inline ExportInput puzzle(const QStringList& rows, const QStringList& acrossClues, const QStringList& downClues,
    const Messages& messages = Messages::defaults())
{
    ExportInput input;
    input.grid = LetterGrid::fromRows(rows);
    StoredClues none;
    GenerateClues(input.grid, input.across, input.down, none);
    for (std::size_t i = 0; i < input.across.size(); ++i)
        input.across[i].clue = acrossClues.value(static_cast<qsizetype>(i));
    for (std::size_t i = 0; i < input.down.size(); ++i)
        input.down[i].clue = downClues.value(static_cast<qsizetype>(i));
    input.messages = messages;
    return input;
}

/* the same with a clue of a typical length for every word */
inline ExportInput puzzleWithEveryClue(const LetterGrid& grid, const Messages& messages = Messages::defaults())
{
    ExportInput input;
    input.grid = grid;
    StoredClues none;
    GenerateClues(input.grid, input.across, input.down, none);
    for (ClueTable* table : {&input.across, &input.down}) {
        for (ClueRow& row : *table)
            row.clue = QStringLiteral("A clue of a typical length for the word ") + row.word;
    }
    input.messages = messages;
    return input;
}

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

/* the most crowded grid: three short words in every row, 30 across words, and 8 down words of ten letters */
inline LetterGrid crowdedGrid()
{
    return LetterGrid::fromRows({QStringLiteral("ABC.DE.FGH"), QStringLiteral("IJK.LM.NOP"),
        QStringLiteral("QRS.TU.VWX"), QStringLiteral("YZA.BC.DEF"), QStringLiteral("GHI.JK.LMN"),
        QStringLiteral("OPQ.RS.TUV"), QStringLiteral("WXY.ZA.BCD"), QStringLiteral("EFG.HI.JKL"),
        QStringLiteral("MNO.PQ.RST"), QStringLiteral("UVW.XY.ZAB")});
}

/* every cell a letter: 10 across and 10 down words of ten letters */
inline LetterGrid fullGrid()
{
    QStringList rows;
    for (int r = 0; r < LetterGrid::Size; ++r) {
        QString row;
        for (int c = 0; c < LetterGrid::Size; ++c)
            row += QChar(u'A' + (r * 7 + c * 3) % 26);
        rows << row;
    }
    return LetterGrid::fromRows(rows);
}

/* a crossword as an author would type it: 9 across and 6 down words of four to seven letters */
inline LetterGrid typicalGrid()
{
    return LetterGrid::fromRows({QStringLiteral("SPARE.TOAD"), QStringLiteral("H..A..I..R"),
        QStringLiteral("ORBIT.MAZE"), QStringLiteral("P..S..E..A"), QStringLiteral("..CANDLE.."),
        QStringLiteral("B..I......"), QStringLiteral("RAVEN.PEAR"), QStringLiteral("A......N.."),
        QStringLiteral("TRUCK.ONYX"), QStringLiteral("S......Y..")});
}

} // namespace velmora::testing
