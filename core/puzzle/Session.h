#pragma once

#include "core/puzzle/ClueTables.h"
#include "core/puzzle/Puzzle.h"

#include <QString>

namespace velmora {

/* What the windows share of the puzzle being made: the main window owns it, the clue editor fills and edits its
   two tables, the export reads them with the two flags, and the puzzle files keep it with its properties. */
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
    // File > Properties.
    PuzzleProperties properties;
    // The .ipuz file Save writes to: the one last opened or saved; "" before any, and after opening a .puz file.
    QString filePath;
    // The puzzle file last opened or saved, .ipuz or .puz: it names the puzzle; "" before any.
    QString openedPath;
    // What that file holds (before any file: the empty puzzle); the puzzle has unsaved changes when it differs.
    Puzzle savedPuzzle;

    /* "Add Clues": clears CluesComplete and refills both tables from the grid, each word taking its stored clue */
    void addClues(const LetterGrid& grid);
    /* the clue editor closed: the tables' clues become the stored clues, CluesComplete records whether every
       word has one, GridModified is cleared */
    void commitClues();

    /* the puzzle as a file holds it now, with grid as the letter grid shows it */
    Puzzle puzzleFor(const LetterGrid& grid) const;
    /* returns whether the puzzle with grid differs from what was last opened or saved */
    bool hasUnsavedChanges(const LetterGrid& grid) const { return puzzleFor(grid) != savedPuzzle; }

    /* File > New: no clues, tables, properties or file, both flags clear */
    void clear();
    /* a puzzle opened from path: its tables, clues and properties, the clue editor's commit done, GridModified
       clear; Save writes back to path when saveable (an .ipuz file) */
    void load(const Puzzle& puzzle, const QString& path, bool saveable);
    /* the puzzle was saved to path */
    void saved(const Puzzle& puzzle, const QString& path);
};

} // namespace velmora
