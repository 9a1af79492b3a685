#pragma once

#include "core/language/Language.h"
#include "core/puzzle/GridAnalysis.h"
#include "core/puzzle/LetterGrid.h"
#include "core/puzzle/Symmetry.h"

#include <QChar>
#include <QPoint>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace velmora {

/* Where the author types: the current cell and the direction a typed letter moves on in. */
struct GridCursor {
    int col = 0;
    int row = 0;
    Direction direction = Direction::Across;

    bool operator==(const GridCursor&) const = default;
};

/* the cursor after New and Open: on the first white square or letter in reading order (in a free-form grid the
   first cell), across */
GridCursor firstCursor(const LetterGrid& grid);

/* The keys of the grid besides the letters, as the grid control reports them. */
enum class GridKey {
    Letter, // a letter "A" to "Z" (either case)
    Backspace,
    Delete,
    Block, // "." in a blocked grid
    Bar, // "|" in a blocked grid: the bar after the current square in the cursor's direction
    SwitchDirection, // Space, or a second click on the current cell
    Left,
    Right,
    Up,
    Down,
    NextWord, // Tab
    PreviousWord, // Shift+Tab
};

/* A key pressed in the grid as the grid control reads it, before the rule of either kind sees it: the key by its
   name where a rule knows it (the control decides by the key first, then by the text: X11 gives Delete the text
   "\x7f"), else Other with the text it types; text an input method committed comes as Committed. */
struct GridKeystroke {
    enum class Key {
        Other,
        Committed,
        Left,
        Right,
        Up,
        Down,
        Tab,
        ShiftTab, // Shift+Tab (Backtab)
        Backspace,
        Delete,
        Return, // Return or Enter
        Escape,
        Space,
        Period,
        Bar, // "|"
    };

    Key key = Key::Other;
    QString text;
    bool control = false; // Ctrl held
    bool alt = false; // Alt or Meta held: the menus' keys

    bool operator==(const GridKeystroke&) const = default;
};

/* A key of the grid with the letter it types (GridKey::Letter). */
struct GridKeyPress {
    GridKey key = GridKey::Letter;
    QChar letter;

    bool operator==(const GridKeyPress&) const = default;
};

/* What a keystroke is to a blocked grid: the keys it stands for, in order; none when the grid takes no such key.
   The arrows move whatever is held with them; any other key with Ctrl, Alt or Meta is a menu's shortcut. Tab and
   Shift+Tab go from word to word, Space switches across and down, "." (the key, or a key typing it) toggles a
   block, "|" likewise the bar after the current square; a key typing one letter types it as language folds it to
   the grid's A to Z (foldToGrid: German Ä types A and E, French É types E), and of committed text each letter is
   typed so (the rest is passed over); Return, Escape, a digit and every other key are not the grid's. */
std::optional<std::vector<GridKeyPress>> blockedKeys(
    const GridKeystroke& keystroke, Language language = Language::English);

/* What a keystroke is to a free-form grid: an arrow (moved with whatever is held), else the characters it types
   into the current cell, in order (freeFormCharacter); none when the grid takes no such key. Backspace, Return and
   Escape type their control characters, Delete types nothing but is the grid's, every other key the text it
   carries (Ctrl+C its control character, Space and "." theirs); Tab, Shift+Tab, a key with Alt or Meta and a key
   without text are not the grid's. */
struct FreeFormKeys {
    std::optional<GridKey> arrow;
    QString characters;
};
std::optional<FreeFormKeys> freeFormKeys(const GridKeystroke& keystroke);

/* What a key does to the grid and the cursor. */
struct KeyOutcome {
    LetterGrid grid;
    GridCursor cursor;
    bool taken = true; // false: the key is not the grid's (Tab past the last word leaves the grid)
};

/* The key rule of a blocked grid: a letter fills the current cell and moves on to the next cell of the current word
   (at its last cell it stays); a letter typed on a block opens it and its partners first. Backspace empties the
   current cell and moves back, or, on an empty cell, moves back and empties that one. Delete empties. Block toggles
   a block on the current cell and its partners under the symmetry (their letters go); Bar toggles the bar after the
   current cell in the cursor's direction (its right edge across, its bottom edge down) with its partners (toggledBar;
   at the grid's edge there is none, and the key changes nothing). SwitchDirection turns the
   cursor across/down. The arrows move one cell and set the direction. NextWord and PreviousWord go to the first
   cell of the next or previous word (across words, then down words; from a cell of no word, the across word that
   starts next after it or last before it in reading order); past either end they are not taken. */
KeyOutcome blockedKey(
    const LetterGrid& grid, const GridCursor& cursor, Symmetry symmetry, GridKey key, QChar letter = QChar());

/* The key rule of a free-form grid for one typed character (cellAfterKey), with the cursor that stays; when
   moveOn is set, a letter moves the cursor to the next cell in the cursor's direction (at the edge it stays). */
KeyOutcome freeFormCharacter(const LetterGrid& grid, const GridCursor& cursor, QChar ch, bool moveOn);
/* an arrow in a free-form grid: moves one cell (not past the edge) and sets the direction */
GridCursor freeFormArrow(const LetterGrid& grid, const GridCursor& cursor, GridKey arrow);

/* toggles the block at (col, row) with its partners: each partner becomes what the cell becomes; a cell that
   becomes a block loses its letter. Void cells stay void. */
LetterGrid toggledBlock(const LetterGrid& grid, Symmetry symmetry, int col, int row);

/* the edges that go with the side of (col, row) under the symmetry: the edge itself first, then each edge the
   symmetry's turns and mirrors put it on (each once), every one as (cell, Right or Bottom); none for an edge on the
   grid's outline */
std::vector<std::pair<QPoint, Side>> symmetricEdges(Symmetry symmetry, int width, int height, QPoint cell, Side side);

/* toggles the bar on the side of (col, row) with its partner edges: each becomes what the edge becomes (blocked
   grids; an edge on the outline stays without) */
LetterGrid toggledBar(const LetterGrid& grid, Symmetry symmetry, int col, int row, Side side);

/* An entry typed into the current square of a blocked grid as text (Insert's rebus entry, squareEntry): entry
   becomes the square's letters (one or several; "" empties it), a block opens with its partners first as a typed
   letter opens it, and the cursor moves on along its word as after a letter. Not taken, the grid as it was, in a
   free-form grid (one letter a square) or on a void cell. */
KeyOutcome enteredSquare(const LetterGrid& grid, const GridCursor& cursor, Symmetry symmetry, const QString& entry);

/* the word of the cursor's direction through its cell; when none runs that way, the word of the other direction */
std::optional<Slot> cursorSlot(const LetterGrid& grid, const GridCursor& cursor);

} // namespace velmora
