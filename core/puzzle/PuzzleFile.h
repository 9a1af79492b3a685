#pragma once

#include "core/puzzle/IpuzFile.h"
#include "core/puzzle/Puzzle.h"

#include <QString>

namespace velmora {

/* A puzzle file as File > Open reads it: an .ipuz, .puz, .jpz or .xd file, told apart by their content. */
struct OpenedPuzzle {
    Puzzle puzzle;
    QString damaged; // the question whether to open a damaged file anyway; "" when it is whole
    QString unmatched; // what to tell about the file's clues that matched no word; "" when every clue was loaded
    QString unscrambled; // what to tell about a scrambled solution Velmora unscrambled; "" for none
    bool ipuz = false; // an .ipuz file, which Save may write back to
};

/* reads the puzzle file at path with the reader its content calls for (fileKindOf: .puz, a .jpz file plain or
   zipped, .xd, else .ipuz); a file over MaximumPuzzleFileSize is refused before it is read. Throws Error with the
   file's name and a refusal ("cat.puz is damaged: ...", see FileGrid.h; an Exolve text file, a .cfp file, other XML
   and other zip archives are named, see FileKinds.h) when it cannot be opened, and FileError("Cannot open <path>:
   <the system's reason>.", the error number) when it cannot be read. Defined in core/formats/open/OpenPuzzleFile.cpp,
   beside the readers it chooses among. */
OpenedPuzzle openPuzzleFile(const QString& path);

/* "<name> was scrambled: Velmora found its four-digit key, 1234, and unscrambled the solution. Exports of it are
   not scrambled." */
QString unscrambledMessage(const QString& name, int key);

/* "2 clues match no word of the grid: 2 Down "Nowhere", 3 Down "Gone". Save keeps them in the file as they are;
   the clue editor and the exports leave them out." */
QString unplacedCluesMessage(const QList<UnmatchedClue>& clues);

/* "monday.ipuz had no list where the clues you typed go: "Across" held {}. Velmora saved them as a list in its
   place, so that they are kept and other tools read them." (name the opened file's) */
QString replacedValuesMessage(const QString& name, const QList<ReplacedValue>& replaced);

} // namespace velmora
