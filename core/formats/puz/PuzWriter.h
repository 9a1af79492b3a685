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
   reading order its across clue, then its down clue, each as plain text: clueMarkupToText), notes, and a GEXT
   section of the circled cells when there are any. Shading and extra clue lists have no place in the format. */

/* the characters of the texts a .puz file of the puzzle holds that it cannot store (Windows-1252 has no byte for
   them, or NUL), each once in order of first appearance: the properties and the words' clues as plain text */
QStringList puzUnstorableCharacters(const Puzzle& puzzle);

/* These characters cannot be stored in a .puz file and will be written as "?": <characters, comma separated> */
QString puzUnstorableWarning(const QStringList& characters);

/* the .puz file of the puzzle. A word takes the clue of the row of its table with its number and its letters, an
   empty clue when there is none; each unstorable character is written as one "?". Throws Error for a grid without
   letters or with white squares that have none yet (unfinishedGridReason). */
QByteArray puzBytes(const Puzzle& puzzle);

/* creates or replaces the file at path with puzBytes(puzzle), whole or not at all (writeFileWhole, a link at the
   name replaced); throws FileError when it cannot, and Error as puzBytes does */
void writePuzFile(const QString& path, const Puzzle& puzzle);

} // namespace velmora
