#include "core/puzzle/Puzzle.h"

#include "core/Error.h"
#include "core/language/Language.h"
#include "core/puzzle/GridAnalysis.h"

#include <QCoreApplication>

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
        return countedText("Puzzle", QT_TRANSLATE_N_NOOP("Puzzle", "%n white squares have no letter yet."),
            "1 white square has no letter yet.", white);
    }
    if (FindGridSize(grid).isEmpty())
        return QCoreApplication::translate("Puzzle", "%1. Type the answers into the grid first.")
            .arg(noLettersReason(action));
    return {};
}

QString noLettersReason(QStringView action)
{
    if (action == u"print")
        return QCoreApplication::translate("Puzzle", "The grid holds no letters, so there is no crossword to print");
    if (action == u"export")
        return QCoreApplication::translate("Puzzle", "The grid holds no letters, so there is no crossword to export");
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
