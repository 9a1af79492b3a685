#include "core/puzzle/Session.h"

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

} // namespace velmora
