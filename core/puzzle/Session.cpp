#include "core/puzzle/Session.h"

#include "core/puzzle/Puzzle.h"

namespace velmora {

void Session::addClues(const LetterGrid& grid)
{
    CluesComplete = false;
    GenerateClues(grid, across, down, Clues);
}

void Session::commitClues()
{
    CluesComplete = velmora::commitClues(across, down, Clues);
    GridModified = false;
}

Puzzle Session::puzzleFor(const LetterGrid& grid) const
{
    return withTablesFromGrid({grid, across, down, properties});
}

void Session::clear()
{
    *this = Session();
}

void Session::load(const Puzzle& puzzle, const QString& path, bool saveable)
{
    across = puzzle.across;
    down = puzzle.down;
    properties = puzzle.properties;
    commitClues();
    filePath = saveable ? path : QString();
    openedPath = path;
    savedPuzzle = puzzle;
}

void Session::saved(const Puzzle& puzzle, const QString& path)
{
    filePath = path;
    openedPath = path;
    savedPuzzle = puzzle;
}

} // namespace velmora
