#pragma once

#include "core/puzzle/IpuzFile.h"
#include "core/puzzle/Puzzle.h"

#include <QString>

#include <optional>

namespace velmora {

/* A puzzle file as File > Open reads it: an .ipuz or a .puz file, told apart by their content. */
struct OpenedPuzzle {
    std::optional<Puzzle> puzzle;
    /* why it cannot be opened: the file's name and a refusal ("cat.puz is damaged: ...", see FileGrid.h), or
       "Cannot open <path>: <the system's reason>." when it cannot be read; "" when it can */
    QString error;
    int ioError = 0; // the system's error number when the file could not be read, else 0
    QString damaged; // the question whether to open a damaged file anyway; "" when it is whole
    QString unmatched; // what to tell about the file's clues that matched no word; "" when every clue was loaded
    QString unscrambled; // what to tell about a scrambled solution Velmora unscrambled; "" for none
    bool ipuz = false; // an .ipuz file, which Save may write back to
};

/* reads the puzzle file at path; a file over 1 MB is refused before it is read */
OpenedPuzzle openPuzzleFile(const QString& path);

/* "<name> was scrambled: Velmora found its four-digit key, 1234, and unscrambled the solution. Exports of it are
   not scrambled." */
QString unscrambledMessage(const QString& name, int key);

/* "2 clues match no word of the grid: 2 Down "Nowhere", 3 Down "Gone". Save keeps them in the file as they are;
   the clue editor and the exports leave them out." */
QString unplacedCluesMessage(const QList<UnmatchedClue>& clues);

} // namespace velmora
