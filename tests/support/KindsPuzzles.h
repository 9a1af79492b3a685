#pragma once

#include "core/puzzle/Puzzle.h"
#include "core/webexport/WebExport.h"
#include "support/BlockedPuzzles.h"

#include <QStringList>

// Puzzles of the kinds other tools make, for the outputs' tests: rebus squares, bars, a puzzle's own numbers with a
// clue's label and a linked clue, and a diagramless grid.
namespace velmora::testing {

using namespace Qt::StringLiterals;

/* A 5 x 5 of blocks and bars with two rebus squares, HEART and ON:
     C  A  T| [ON] N          CAT ends at the bar after T; ON N across
     [HEART] #  A  #  E
     A  L  E= R  T            the bar under E ends TAE (3 Down)
     R  #  M  #  A
     T  O  N  G  S
   Across: 1 CAT, 3 ONN, 5 ALERT, 7 TONGS; Down: 1 CHEARTART, 2 TAE, 4 NETAS, 6 MN. */
inline QStringList kindsPicture()
{
    return {u"CAT|[ON]N"_s, u"[HEART]#A#E"_s, u"ALE=RT"_s, u"R#M#A"_s, u"TONGS"_s};
}

/* the 5 x 5 with clues that name their words */
inline Puzzle kindsPuzzle()
{
    return blockedPuzzle(kindsPicture(), Symmetry::None, {u"Kinds"_s, u"Ann Setter"_s, {}, {}});
}

/* the 5 x 5 with its own numbers, the letters A to G where the standard ones are 1 to 7, and the clue of 5 Across
   ("E" here) labelled "E/F" and linked on into 6 Down ("F"), which has no clue of its own */
inline Puzzle ownNumbersPuzzle()
{
    Puzzle puzzle = kindsPuzzle();
    const std::pair<QPoint, QString> numbers[] = {{{0, 0}, u"A"_s}, {{2, 0}, u"B"_s}, {{3, 0}, u"C"_s},
        {{4, 0}, u"D"_s}, {{0, 2}, u"E"_s}, {{2, 3}, u"F"_s}, {{0, 4}, u"G"_s}};
    for (const auto& [square, number] : numbers)
        puzzle.numbers.set(square.x(), square.y(), number);
    puzzle.links = {{{0, 2, Direction::Across}, u"E/F"_s, {{2, 3, Direction::Down}}}};
    for (ClueRow& row : puzzle.down) {
        if (row.word == u"MN")
            row.clue.clear();
    }
    return puzzle;
}

/* A 4 x 3 diagramless grid:
     C A B #
     A # O R
     T O E #
   Across: 1 CAB, 3 OR, 4 TOE; Down: 1 CAT, 2 BOE. */
inline Puzzle diagramlessPuzzle()
{
    Puzzle puzzle = blockedPuzzle({u"CAB#"_s, u"A#OR"_s, u"TOE#"_s}, Symmetry::None, {u"No diagram"_s, {}, {}, {}});
    puzzle.grid.setDiagramless(true);
    return puzzle;
}

/* what an export reads of the puzzle */
inline ExportInput exportInputOf(const Puzzle& puzzle, const Messages& messages = Messages::defaults())
{
    return {puzzle.grid, puzzle.across, puzzle.down, messages, puzzle.numbers, puzzle.links};
}

} // namespace velmora::testing
