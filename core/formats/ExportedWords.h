#pragma once

#include "core/puzzle/GridAnalysis.h"
#include "core/puzzle/Puzzle.h"

#include <QString>

#include <vector>

// What the .jpz and .xd writers share: the part of the grid a file holds and the clue each of its words carries.
namespace velmora {

/* A word of the grid as an exported file gives it. */
struct ExportedWord {
    Slot slot; // its cells in the grid (not the area)
    QString label; // what its clue shows in place of a number: clueLabel, "" for none
    QString clue; // as mark-up: its clue, else "See 8 Across" for a word that goes on from a linked clue, else ""
    std::vector<Slot> continued; // the words its linked clue goes on in, in the answer's order
};

/* The puzzle as a file holds it. */
struct ExportedPuzzle {
    Puzzle puzzle; // its tables from its grid (withTablesFromGrid), its links those within its grid
    CellRect area; // the cells written: a blocked grid's all, a free-form grid's letters' (FindGridSize)
    std::vector<ExportedWord> across;
    std::vector<ExportedWord> down;
};

/* the puzzle's words and their clues as a file writes them; numbered the standard way, or with the puzzle's own
   numbers and labels when ownNumbers (a format that holds them). Throws Error(noLettersReason) for a free-form grid
   without a letter, which has no area. */
ExportedPuzzle exportedPuzzle(const Puzzle& puzzle, bool ownNumbers);

/* The inline mark-up of a clue, as a format with a few kinds of it writes it: its text and its tags in order. */
struct MarkupPiece {
    enum Kind { Text, Open, Close, Break } kind = Text;
    QString text; // Text: the characters shown (character references decoded); Open, Close: the tag's name in lower
                  // case (b, i, u, s, sub, sup, span; em as i, strong as b, strike and del as s)
};

/* the clue's mark-up as pieces: every tag but those named and <br> left out, each closed before its outer one
   closes (an unclosed tag closed at the end, a stray closing tag passed over), characters XML cannot hold (control
   characters but tab, line feed and carriage return) left out */
std::vector<MarkupPiece> markupPieces(QStringView markup);

} // namespace velmora
