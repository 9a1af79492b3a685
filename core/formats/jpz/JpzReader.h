#pragma once

#include "core/formats/Refusals.h"
#include "core/puzzle/Puzzle.h"

#include <QByteArrayView>
#include <QString>

#include <vector>

// .jpz files: Crossword Compiler's XML (its rectangular-puzzle schema), as that program, Crossword Nexus's tools,
// Kotwords and many web solvers write them, plain or zipped.
namespace velmora {

/* What reading a .jpz file gives. */
struct JpzRead {
    /* a blocked grid of the file's size (padded with void cells to LetterGrid::MinimumSize): its blocks, void cells
       (and cells the file leaves out), letters and rebus squares (a solution of several letters), white squares
       where it gives no solution; bars (top-bar, right-bar, bottom-bar, left-bar), circles (background-shape
       "circle") and shading (a background-color other than white); the file's own numbers where they differ from the
       standard numbering; the symmetry symmetryOfBlocks finds. The tables as GenerateClues fills them, each clue of
       an Across or Down list in the row of the word whose cells its word's are, as mark-up (its b, i, u, s, sub, sup,
       em, strong and span elements kept as tags), its format (the enumeration) after it in brackets: "Tsar (4)". A
       clue whose word runs over several words of the grid in turn is a linked clue: it goes to the first, the
       others continue it (Puzzle::links); a clue whose number differs from the number of its word's square keeps
       it as its label. Every other list (its title neither Across nor Down: "Rows", "Bands") is an extra list with
       its clues and their cells. Title, creator, copyright and description become the properties, as plain text. */
    Puzzle puzzle;
    /* the clues of Across and Down lists that no word of the grid takes, in the file's order */
    std::vector<UnloadedClue> unloaded;
    /* the accented letters of its solution, held without their accents */
    std::vector<FoldedLetter> folded;
};

/* whether the bytes are the XML of a .jpz file: its outermost element is crossword-compiler-applet,
   crossword-compiler or rectangular-puzzle */
bool looksLikeJpz(QByteArrayView bytes);

/* reads the .jpz file whose bytes are read from path (path names it in refusals): its XML, or a zip archive holding
   it (unzippedJpz). Throws Error("<file name of path> <reason>"): otherPuzzleKindReason for a puzzle of another kind
   (acrostic, coded, ...), a reason of FileGrid.h for a grid Velmora cannot hold (too large, letters other than A to Z,
   clues written in squares), damagedReason for XML that breaks off or a grid without a size. */
JpzRead readJpz(QByteArrayView bytes, const QString& path);

} // namespace velmora
