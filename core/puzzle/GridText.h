#pragma once

#include "core/puzzle/GridAnalysis.h"
#include "core/puzzle/LetterGrid.h"
#include "core/puzzle/Symmetry.h"

#include <QPoint>
#include <QString>

#include <optional>

namespace velmora {

/* The cells of a grid as text, the form Edit > Copy puts on the clipboard so that it pastes into other programs:
   one line a row, joined by "\n" (no line break after the last), "." for a block or a cell that is no part of the
   puzzle, a space for a cell without a letter, a letter as itself, a rebus square's letters in brackets ("[ONE]"). */
QString cellsText(const LetterGrid& grid, const CellRect& cells);
/* the word's cells as one line of that form, in its direction */
QString slotText(const LetterGrid& grid, const Slot& word);

/* the grid with the letters of cells taken out (blocks stay where they are): what Edit > Cut leaves */
LetterGrid withoutLetters(const LetterGrid& grid, const CellRect& cells);
LetterGrid withoutLetters(const LetterGrid& grid, const Slot& word);

/* Where a paste goes: text of one line along word from its cell at, stopping at the word's end; without a word,
   from at in direction, stopping at the grid's edge. Text of several lines goes from at downwards, each line from
   at's column rightwards, stopping at the grid's edges. */
struct PastePlace {
    QPoint at;
    std::optional<Slot> word;
    Direction direction = Direction::Across;
};

/* The grid after text is pasted (Edit > Paste). Lines end at "\n", "\r\n" or "\r"; a line with tabs (as a
   spreadsheet copies) holds one cell a field. A letter "a" to "z" or "A" to "Z" becomes the upper-case letter, letters
   in brackets a rebus square (in a free-form grid its first letter); "."
   or "#" a block (in a free-form grid, a gap); any other character, a space among them, an empty cell (in a
   blocked grid a white square: a block there opens). A cell that is no part of the puzzle stays so. In a blocked
   grid a block made or taken away takes its partners under symmetry along, unless the paste itself reaches them. */
LetterGrid pastedGrid(const LetterGrid& grid, Symmetry symmetry, const QString& text, const PastePlace& place);

} // namespace velmora
