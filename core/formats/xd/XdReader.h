#pragma once

#include "core/formats/Refusals.h"
#include "core/puzzle/Puzzle.h"

#include <QByteArrayView>
#include <QString>

#include <vector>

// .xd files: the plain text crossword format of the xd corpus (github.com/century-arcade/xd, doc/xd-format.md),
// its sections in their implicit order (metadata, grid, clues, notes, apart by blank lines) or under "## Metadata",
// "## Grid", "## Clues" and "## Notes" headings, as Puzzmo's and Kotwords' files have them, with their "## Design".
namespace velmora {

/* What reading an .xd file gives. */
struct XdRead {
    /* a blocked grid of the file's size: "#" a block, "_" a cell that is no part of the puzzle, "A" to "Z" a letter,
       "a" to "z" a letter in a special square (circled, or shaded when the header says "Special: shaded"), a key of
       the "Rebus" header ("Rebus: 1=HEART 2=DIAMOND") a rebus square, special when the key is a lower-case letter;
       "." a block in a grid without "#" (as Puzzmo's and Kotwords' files write blocks), else a white square without
       its letter. The circles, shading and bars of a "## Design" section (background: circle, a background colour,
       bar-top, bar-left, bar-right, bar-bottom) too. The tables as GenerateClues fills them, each Across (A) and Down
       (D) clue in the row of the word of its number, its mark-up ({/italic/}, {*bold*}, {_underline_},
       {-strike-}, {~sub~}, {^super^}) as HTML tags and a backslash as a line break; other groups of clues are extra
       lists. Title, Author, Copyright become the properties, the notes section (else a Notes or Description header)
       the notes. The symmetry symmetryOfBlocks finds. */
    Puzzle puzzle;
    /* the Across and Down clues no word takes (a number that starts no word, a second clue of a word) */
    std::vector<UnloadedClue> unloaded;
    /* the accented letters of its grid (É, or é in a special square), held without their accents */
    std::vector<FoldedLetter> folded;
};

/* reads the .xd file whose bytes are read from path (path names it in refusals). Throws Error("<file name of path>
   <reason>"): noGridReason for a file without a grid, tooLargeReason, letterReason for a cell that is no letter, key
   or block, damagedReason for grid rows of different widths. */
XdRead readXd(QByteArrayView bytes, const QString& path);

/* the clue's mark-up of an .xd clue text: its {/.../}, {*...*}, {_..._}, {-...-}, {~...~} and {^...^} as <i>, <b>,
   <u>, <s>, <sub> and <sup>, "\" as <br>, "&", "<" and ">" as character references */
QString xdClueToMarkup(QStringView text);

} // namespace velmora
