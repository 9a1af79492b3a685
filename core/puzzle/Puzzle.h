#pragma once

#include "core/puzzle/ClueTables.h"
#include "core/puzzle/LetterGrid.h"

#include <QString>

namespace velmora {

/* What the author tells about a puzzle (File > Properties): each is plain text, "" when not set. */
struct PuzzleProperties {
    QString title;
    QString author;
    QString copyright;
    QString notes;

    bool operator==(const PuzzleProperties&) const = default;
};

/* A puzzle as its files hold it: the grid, its clue tables as "Add Clues" fills them (a clue of each word, as the
   author typed it: HTML mark-up), and its properties. */
struct Puzzle {
    LetterGrid grid;
    ClueTable across;
    ClueTable down;
    PuzzleProperties properties;

    bool operator==(const Puzzle&) const = default;
};

} // namespace velmora
