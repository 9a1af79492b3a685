#pragma once

#include "core/puzzle/Puzzle.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace velmora {

/* Writing Across Lite .puz files (PuzReader.h reads them). Velmora writes version 1.3: all integers little-endian,
   the text in Windows-1252, the grid as the bounding box of FindGridSize (a free-form 5 x 4 crossword is a 5 x 4
   puzzle; a blocked grid is its whole size but for rows and columns at its edges without a white cell), blocks and
   void cells as ".", then the strings title, author, copyright, the clue of every word (for each numbered cell in
   reading order its across clue, then its down clue, each as plain text: clueMarkupToText), notes, the GRBS and
   RTBL sections of the rebus squares and a GEXT section of the circled cells when there are any. Shading, bars, a
   puzzle's own numbers, clue labels and extra clue lists have no place in the format. */

/* the characters of the texts a .puz file of the puzzle holds that it cannot store (Windows-1252 has no byte for
   them, or NUL), each once in order of first appearance: the properties and the words' clues as plain text */
QStringList puzUnstorableCharacters(const Puzzle& puzzle);

/* These characters cannot be stored in a .puz file and will be written as "?": <characters, comma separated> */
QString puzUnstorableWarning(const QStringList& characters);

/* why the puzzle cannot be a .puz file at all, "" when it can: "A .puz file cannot hold the bars between squares,
   and this puzzle has 12 bars, so nothing was exported. Save it as an .ipuz file, which keeps them." */
QString puzRefusal(const Puzzle& puzzle);

/* the .puz file of the puzzle. A word takes the clue of the row of its table with its number and its letters, an
   empty clue when there is none, or "See 8 Across" when it goes on from a linked clue (numbered the standard way,
   as the format is); each unstorable character is written as one "?". A rebus square's first letter stands in the
   solution, its letters in GRBS and RTBL ("0:HEART;", each string once); a diagramless grid is type 0x0401. Throws
   Error for a grid with bars (puzRefusal), without letters, or with white squares that have none yet
   (unfinishedGridReason). */
QByteArray puzBytes(const Puzzle& puzzle);

/* creates or replaces the file at path with puzBytes(puzzle), whole or not at all (writeFileWhole, a link at the
   name replaced); throws FileError when it cannot, and Error as puzBytes does */
void writePuzFile(const QString& path, const Puzzle& puzzle);

} // namespace velmora
