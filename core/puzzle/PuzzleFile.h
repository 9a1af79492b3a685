#pragma once

#include "core/puzzle/Puzzle.h"

#include <QString>

#include <optional>

namespace velmora {

/* A puzzle file as File > Open reads it: an .ipuz or a .puz file, told apart by their content. */
struct OpenedPuzzle {
    std::optional<Puzzle> puzzle;
    QString error; // why it cannot be opened: "Cannot open <path>: <reason>"; "" when it can
    int ioError = 0; // the system's error number when the file could not be read, else 0
    QString damaged; // the question whether to open a damaged file anyway; "" when it is whole
    QString unmatched; // what to tell about the file's clues that matched no word; "" when every clue was loaded
    bool ipuz = false; // an .ipuz file, which Save may write back to
};

/* reads the puzzle file at path; a file over 1 MB is refused before it is read */
OpenedPuzzle openPuzzleFile(const QString& path);

} // namespace velmora
