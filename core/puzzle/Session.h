#pragma once

#include "core/puzzle/ClueTables.h"

namespace velmora {

/* What the windows share of the puzzle being made: the main window owns it, the clue editor fills and edits its
   two tables, and the export reads them with the two flags. */
struct Session {
    // Clues carried from one visit of the clue editor to the next.
    StoredClues Clues;
    // A character was typed into the grid since the clue editor last committed.
    bool GridModified = false;
    // At the last commit every word had a clue.
    bool CluesComplete = false;
    // The clue editor's tables: one row per word of each direction, with its clue.
    ClueTable across;
    ClueTable down;

    /* "Add Clues": clears CluesComplete and refills both tables from the grid, each word taking its stored clue */
    void addClues(const LetterGrid& grid);
    /* the clue editor closed: the tables' clues become the stored clues, CluesComplete records whether every
       word has one, GridModified is cleared */
    void commitClues();
};

} // namespace velmora
