#pragma once

#include "core/puzzle/ClueTables.h"
#include "core/puzzle/LetterGrid.h"
#include "core/puzzle/Puzzle.h"
#include "core/shell/Messages.h"
#include "core/webexport/WebExport.h"

#include <QString>
#include <QStringList>

// The puzzles the tests, the benchmarks and the browser test's exporter work on, built from grids drawn as rows of
// letters and dots.
namespace velmora::testing {

using namespace Qt::StringLiterals;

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
            row.clue = u"A clue of a typical length for the word "_s + row.word;
    }
    input.messages = messages;
    return input;
}

/* Across CAT (1) and DOG (2), down COW (1) and DOE (2). */
inline LetterGrid smallGrid()
{
    return LetterGrid::fromRows({u"CAT.DOG"_s, u"O...O"_s, u"W...E"_s});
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
    return LetterGrid::fromRows({u"ABC.DE.FGH"_s, u"IJK.LM.NOP"_s, u"QRS.TU.VWX"_s, u"YZA.BC.DEF"_s, u"GHI.JK.LMN"_s,
        u"OPQ.RS.TUV"_s, u"WXY.ZA.BCD"_s, u"EFG.HI.JKL"_s, u"MNO.PQ.RST"_s, u"UVW.XY.ZAB"_s});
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
    return LetterGrid::fromRows({u"SPARE.TOAD"_s, u"H..A..I..R"_s, u"ORBIT.MAZE"_s, u"P..S..E..A"_s, u"..CANDLE.."_s,
        u"B..I......"_s, u"RAVEN.PEAR"_s, u"A......N.."_s, u"TRUCK.ONYX"_s, u"S......Y.."_s});
}

/* the puzzle of an export's grid and clue tables, with properties */
inline Puzzle asPuzzle(const ExportInput& input, const PuzzleProperties& properties = {})
{
    return Puzzle {input.grid, input.across, input.down, properties};
}

} // namespace velmora::testing
