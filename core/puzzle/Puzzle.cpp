#include "core/puzzle/Puzzle.h"

#include "core/Error.h"
#include "core/puzzle/GridAnalysis.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace velmora {

Puzzle withTablesFromGrid(const Puzzle& puzzle)
{
    Puzzle result = puzzle;
    result.across.clear();
    result.down.clear();
    StoredClues none;
    GenerateClues(result.grid, result.across, result.down, none);
    const auto sameWords = [](const ClueTable& a, const ClueTable& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
            [](const ClueRow& x, const ClueRow& y) { return x.number == y.number && x.word == y.word; });
    };
    if (sameWords(result.across, puzzle.across) && sameWords(result.down, puzzle.down)) {
        // The tables are the grid's: kept as they are, so that a word that stands twice keeps each clue where it is.
        result.across = puzzle.across;
        result.down = puzzle.down;
        return result;
    }
    StoredClues carried;
    commitClues(puzzle.across, puzzle.down, carried);
    RefillClues(result.grid, puzzle.across, puzzle.down, result.across, result.down, carried);
    return result;
}

QString unfinishedGridReason(const LetterGrid& grid, QStringView action)
{
    if (const int white = grid.whiteSquareCount(); white > 0) {
        return white == 1 ? u"1 white square has no letter yet."_s
                          : u"%1 white squares have no letter yet."_s.arg(white);
    }
    if (FindGridSize(grid).isEmpty())
        return noLettersReason(action) + u". Type the answers into the grid first."_s;
    return {};
}

QString noLettersReason(QStringView action)
{
    return u"The grid holds no letters, so there is no crossword to "_s.append(action);
}

void requireLetters(const LetterGrid& grid)
{
    if (FindGridSize(grid).isEmpty())
        throw Error(noLettersReason(u"export"));
}

bool everyWordHasClue(const Puzzle& puzzle)
{
    const Puzzle current = withTablesFromGrid(puzzle);
    const auto hasClue = [](const ClueRow& row) { return !row.clue.isEmpty(); };
    return std::all_of(current.across.begin(), current.across.end(), hasClue)
        && std::all_of(current.down.begin(), current.down.end(), hasClue);
}

} // namespace velmora
