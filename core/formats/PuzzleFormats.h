#pragma once

#include "core/formats/Refusals.h"
#include "core/puzzle/Puzzle.h"

#include <QString>

#include <vector>

// The formats of the puzzle files Velmora opens, and the choice among their readers.
namespace velmora {

/* A puzzle file as File > Open reads it: an .ipuz, .puz, .jpz or .xd file, told apart by their content. */
struct OpenedPuzzle {
    Puzzle puzzle;
    QString damaged; // the question whether to open a damaged file anyway; "" when it is whole
    QString unmatched; // what to tell about the file's clues that matched no word; "" when every clue was loaded
    QString unscrambled; // what to tell about a scrambled solution Velmora unscrambled; "" for none
    std::vector<FoldedLetter> folded; // the accented letters held without their accents: ask before opening
    bool ipuz = false; // an .ipuz file, which Save may write back to
};

/* reads the puzzle file at path with the reader its content calls for (fileKindOf: readPuz for a .puz file's
   header, readJpz for a .jpz file plain or zipped, readXd for an .xd file, else readIpuz); a file over
   MaximumPuzzleFileSize is refused before it is read. Throws Error with the file's name and a refusal ("cat.puz is
   damaged: ...", see Refusals.h; an Exolve text file, a .cfp file, other XML and other zip archives are named, see
   FileKinds.h) when it cannot be opened, and FileError(N, path, FileAction::Open) when the system refuses to read it
   with error number N. */
OpenedPuzzle openPuzzleFile(const QString& path);

} // namespace velmora
