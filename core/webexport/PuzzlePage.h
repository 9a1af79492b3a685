#pragma once

#include "core/puzzle/ClueTables.h"
#include "core/puzzle/GridAnalysis.h"
#include "core/puzzle/LetterGrid.h"
#include "core/puzzle/PuzzleNumbers.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace velmora {

/* Builders of the puzzle page, the page of the bottom frame. Each returns ASCII text with CR LF line ends;
   the page as a whole comes without the final CR LF, which the writer adds. */

/* the script's answer array: its length line announces the count less one, then one line per letter */
QByteArray MakeLetterArray(const QStringList& letters);

/* the clue table: every word row of across, then of down, as number and clue (the word is never written); a row
   with neither number nor word is left out */
QByteArray MakeClueTable(const ClueTable& across, const ClueTable& down);

/* the answer grid over the bounding box of size: per cell a number column and a box column; word starts
   carry the numbers of the numbered scan (or, when ownNumbers is not empty, each square its own number), boxes are
   named 0, 1, ... in the order of size.LetterList, a rebus square's box as long as its letters; a block of a
   blocked grid is one black cell over both columns, any other cell without a letter two empty ones. A bar on a
   cell's right edge is a border on the right of its last column, one on its bottom edge a border under both. */
QByteArray MakeGridTable(const LetterGrid& grid, const GridSize& size, const CellNumbers& ownNumbers = {});

/* the whole page: head, letter array, script with the two feedback messages, clue table, grid table, tail. With
   gridAtTop (a blocked grid, beside clue lists far longer than it) the grid's cell is aligned to the top of the
   clues (VALIGN=TOP) rather than in their middle. */
QByteArray MakePage(const QByteArray& letterArrayText, const QByteArray& clueTableText, const QByteArray& gridTableText,
    const QString& incorrect, const QString& correct, bool gridAtTop = false);

} // namespace velmora
