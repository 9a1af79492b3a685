/*
 * Turns keystrokes into changes of a letter grid and its cursor. A keystroke is first translated,
 * by blockedKeys for a blocked grid or freeFormKeys for a free-form one, into grid keys or
 * characters; blockedKey, freeFormCharacter and freeFormArrow then apply these one at a time. No
 * state is kept here: the functions return changed copies, so the result of one key has to be
 * passed in for the next. Edits under a symmetry read the new state from the one cell or edge the
 * key meant and give it to the partners.
 */
#include "core/puzzle/GridEditing.h"

#include "core/language/LetterFolding.h"

#include <algorithm>

namespace velmora {

namespace {
Direction other(Direction direction)
{
    return direction == Direction::Across ? Direction::Down : Direction::Across;
}

/* the cursor moved one cell by the arrow, not past the grid's edge, with the arrow's direction */
GridCursor arrowed(const LetterGrid& grid, GridCursor cursor, GridKey arrow)
{
    // The direction turns even where the edge stops the move: at column 4 of a grid 5 wide, Right
    // gives min(4, 5) = 4 and the cursor is across. Blocks are not skipped, so the cursor can come
    // to stand on one.
    switch (arrow) {
    case GridKey::Left:
        cursor.col = std::max(0, cursor.col - 1);
        cursor.direction = Direction::Across;
        break;
    case GridKey::Right:
        cursor.col = std::min(grid.width() - 1, cursor.col + 1);
        cursor.direction = Direction::Across;
        break;
    case GridKey::Up:
        cursor.row = std::max(0, cursor.row - 1);
        cursor.direction = Direction::Down;
        break;
    case GridKey::Down:
        cursor.row = std::min(grid.height() - 1, cursor.row + 1);
        cursor.direction = Direction::Down;
        break;
    default:
        break;
    }
    return cursor;
}

/* the cursor on the cell step places along its word from where it is; unchanged past the word's ends */
GridCursor alongWord(const LetterGrid& grid, GridCursor cursor, int step)
{
    // cursorSlot may give the word of the other direction, and a moved cursor then takes that
    // direction. In a word of 4 cells from column 2, column 3 is position 1 and step 1 leads to
    // column 4; from column 5 the next position would be 4, the length, so the cursor stays.
    const std::optional<Slot> slot = cursorSlot(grid, cursor);
    if (!slot)
        return cursor;
    const int next = slot->indexOf(cursor.col, cursor.row) + step;
    if (next < 0 || next >= slot->length)
        return cursor;
    return {slot->colAt(next), slot->rowAt(next), slot->direction};
}

/* the position of the slot in the list of the grid's words when the cursor is on no word: Tab goes to the first
   across word that starts after the cursor in reading order (or, past the last of them, the first down word) and
   Shift+Tab to the last across word that starts before it */
qsizetype wordAfter(const std::vector<Slot>& slots, const GridCursor& cursor, int step)
{
    const auto before = [&cursor](const Slot& slot) {
        return slot.row < cursor.row || (slot.row == cursor.row && slot.col < cursor.col);
    };
    qsizetype firstDown = 0;
    while (firstDown < static_cast<qsizetype>(slots.size())
        && slots[static_cast<std::size_t>(firstDown)].direction == Direction::Across)
        ++firstDown;
    qsizetype after = 0;
    while (after < firstDown && before(slots[static_cast<std::size_t>(after)]))
        ++after;
    // With three across words, two of them before the cursor, after is 2: Tab goes to index 2,
    // Shift+Tab to 1. With none before it Shift+Tab gives -1, which nextWord reports as not taken.
    return step > 0 ? after : after - 1;
}

KeyOutcome nextWord(const LetterGrid& grid, const GridCursor& cursor, int step)
{
    const std::vector<Slot> slots = wordSlots(grid);
    const std::optional<Slot> current = cursorSlot(grid, cursor);
    qsizetype target = -1;
    if (current) {
        const auto found = std::find(slots.begin(), slots.end(), *current);
        target = (found - slots.begin()) + step;
    } else {
        target = wordAfter(slots, cursor, step);
    }
    if (target < 0 || target >= static_cast<qsizetype>(slots.size()))
        return {grid, cursor, false};
    const Slot& slot = slots[static_cast<std::size_t>(target)];
    return {grid, {slot.col, slot.row, slot.direction}, true};
}
} // namespace

GridCursor firstCursor(const LetterGrid& grid)
{
    for (int row = 0; row < grid.height(); ++row) {
        for (int col = 0; col < grid.width(); ++col) {
            if (!grid.isBlock(col, row))
                return {col, row, Direction::Across};
        }
    }
    return {};
}

std::optional<Slot> cursorSlot(const LetterGrid& grid, const GridCursor& cursor)
{
    if (std::optional<Slot> slot = slotAt(grid, cursor.col, cursor.row, cursor.direction))
        return slot;
    return slotAt(grid, cursor.col, cursor.row, other(cursor.direction));
}

LetterGrid toggledBlock(const LetterGrid& grid, Symmetry symmetry, int col, int row)
{
    if (!grid.contains(col, row) || grid.kindAt(col, row) == CellKind::Void)
        return grid;
    // Decided once, before the loop, so partners that differ are made alike instead of each
    // flipping: an open cell whose partner is already a block leaves both as blocks.
    const CellKind becomes = grid.kindAt(col, row) == CellKind::Block ? CellKind::Open : CellKind::Block;
    LetterGrid result = grid;
    for (const QPoint& cell : symmetricCells(symmetry, grid.width(), grid.height(), {col, row})) {
        if (result.kindAt(cell.x(), cell.y()) != CellKind::Void)
            result.setKindAt(cell.x(), cell.y(), becomes);
    }
    return result;
}

namespace {
/* the images of a cell under each turn and mirror of the symmetry, the cell itself first; duplicates kept, so that
   the images of two cells at the same place in the list come of the same turn */
std::vector<QPoint> imagesOf(Symmetry symmetry, int width, int height, QPoint cell)
{
    const int c = cell.x();
    const int r = cell.y();
    const int w = width - 1;
    const int h = height - 1;
    // A quarter turn and the diagonal exchange columns and rows, so their images are sure to stay
    // inside only in a square grid. A symmetry that does not fit acts like None here.
    if (!symmetryFits(symmetry, width, height))
        return {cell};
    switch (symmetry) {
    case Symmetry::None:
        break;
    case Symmetry::Rotational:
        return {cell, {w - c, h - r}};
    case Symmetry::QuarterTurn:
        return {cell, {w - r, c}, {w - c, h - r}, {r, h - c}};
    case Symmetry::MirrorLeftRight:
        return {cell, {w - c, r}};
    case Symmetry::MirrorTopBottom:
        return {cell, {c, h - r}};
    case Symmetry::Diagonal:
        return {cell, {r, c}};
    }
    return {cell};
}
} // namespace

std::vector<std::pair<QPoint, Side>> symmetricEdges(Symmetry symmetry, int width, int height, QPoint cell, Side side)
{
    // the two cells the edge lies between
    QPoint first = cell;
    // An edge has two names, one from either side; this brings both to the same pair of cells.
    // Left of (3, 2) and Right of (2, 2) both give first (2, 2) and second (3, 2).
    if (side == Side::Left)
        first = cell - QPoint(1, 0);
    else if (side == Side::Top)
        first = cell - QPoint(0, 1);
    const bool across = side == Side::Left || side == Side::Right;
    const QPoint second = first + (across ? QPoint(1, 0) : QPoint(0, 1));
    const auto inside = [&](QPoint p) { return p.x() >= 0 && p.y() >= 0 && p.x() < width && p.y() < height; };
    if (!inside(first) || !inside(second))
        return {};
    // Both cells go through the same turn or mirror, so the pair at one index is again two
    // neighbours with the edge between them. In a 5 by 5 grid under Rotational, Right of (1, 0)
    // has the images (3, 4) and (2, 4), which makes it Right of (2, 4).
    const std::vector<QPoint> firsts = imagesOf(symmetry, width, height, first);
    const std::vector<QPoint> seconds = imagesOf(symmetry, width, height, second);
    std::vector<std::pair<QPoint, Side>> edges;
    for (std::size_t i = 0; i < firsts.size(); ++i) {
        const QPoint a = firsts[i];
        const QPoint b = seconds[i];
        // the cell left of or above the edge, and the edge as its own
        const std::pair<QPoint, Side> edge = a.y() == b.y() ? std::pair {a.x() < b.x() ? a : b, Side::Right}
                                                            : std::pair {a.y() < b.y() ? a : b, Side::Bottom};
        // An edge on the axis is its own partner: in a grid 4 wide mirrored left to right, Right
        // of column 1 lies between columns 1 and 2, which swap and give the same edge again.
        if (std::find(edges.begin(), edges.end(), edge) == edges.end())
            edges.push_back(edge);
    }
    return edges;
}

LetterGrid toggledBar(const LetterGrid& grid, Symmetry symmetry, int col, int row, Side side)
{
    if (!grid.isBlocked())
        return grid;
    const std::vector<std::pair<QPoint, Side>> edges
        = symmetricEdges(symmetry, grid.width(), grid.height(), {col, row}, side);
    if (edges.empty())
        return grid;
    // The first edge is the one asked for, since imagesOf puts the cell itself first; its present
    // state settles what all of them become.
    const bool becomes = !grid.hasBar(edges.front().first.x(), edges.front().first.y(), edges.front().second);
    LetterGrid result = grid;
    for (const auto& [cell, edge] : edges)
        result.setBar(cell.x(), cell.y(), edge, becomes);
    return result;
}

KeyOutcome enteredSquare(const LetterGrid& grid, const GridCursor& cursor, Symmetry symmetry, const QString& entry)
{
    const int col = cursor.col;
    const int row = cursor.row;
    KeyOutcome outcome {grid, cursor, false};
    // No value means an entry that is refused, an empty string one that clears the square, so the
    // two must be told apart below.
    const std::optional<QString> letters = squareEntry(entry);
    if (!grid.isBlocked() || grid.kindAt(col, row) == CellKind::Void || !letters)
        return outcome;
    outcome.taken = true;
    if (letters->isEmpty()) {
        outcome.grid.setCell(col, row, QString());
        return outcome;
    }
    // toggledBlock works from the unchanged grid and replaces the outcome's, so the letters can be
    // written only after it.
    if (grid.kindAt(col, row) == CellKind::Block)
        outcome.grid = toggledBlock(grid, symmetry, col, row);
    outcome.grid.setCell(col, row, *letters);
    // Looked up in the new grid, as an opened block can create or lengthen words. The turn has to
    // happen here because alongWord keeps the cursor's own direction when it cannot move, as at a
    // word's last cell.
    if (!slotAt(outcome.grid, col, row, cursor.direction) && slotAt(outcome.grid, col, row, other(cursor.direction)))
        outcome.cursor.direction = other(cursor.direction);
    outcome.cursor = alongWord(outcome.grid, outcome.cursor, 1);
    return outcome;
}

namespace {
std::optional<GridKey> arrowOf(const GridKeystroke& keystroke)
{
    switch (keystroke.key) {
    case GridKeystroke::Key::Left:
        return GridKey::Left;
    case GridKeystroke::Key::Right:
        return GridKey::Right;
    case GridKeystroke::Key::Up:
        return GridKey::Up;
    case GridKeystroke::Key::Down:
        return GridKey::Down;
    default:
        return std::nullopt;
    }
}
/* the grid's letters that typed text stands for in language: its letters folded (German Ä is A and E, É is E), a
   letter typed decomposed (E and a combining accent) as the composed one; nothing of a character that is no letter */
QByteArray typedLetters(QStringView text, Language language)
{
    // A combining mark is not passed over, so it reaches the fold together with its letter;
    // digits, spaces and punctuation are.
    const auto passedOver = [](QChar ch) { return !ch.isLetter() && !ch.isMark(); };
    if (const std::optional<QByteArray> whole = foldToGrid(text, language, passedOver))
        return *whole;
    // When the text as a whole cannot be folded, the parts that can be are still kept, one UTF-16
    // unit at a time.
    QByteArray letters;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (const std::optional<QByteArray> one = foldToGrid(text.sliced(at, 1), language))
            letters += *one;
    }
    return letters;
}
} // namespace

std::optional<std::vector<GridKeyPress>> blockedKeys(const GridKeystroke& keystroke, Language language)
{
    using Key = GridKeystroke::Key;
    if (const std::optional<GridKey> arrow = arrowOf(keystroke))
        return std::vector<GridKeyPress> {{*arrow, QChar()}};
    // Handled before the text checks, so a committed "." or "|" toggles nothing. Text without a
    // usable letter gives an empty list, which is not the same as no value: the keystroke is the
    // grid's but does nothing.
    if (keystroke.key == Key::Committed) {
        std::vector<GridKeyPress> letters;
        for (const char letter : typedLetters(keystroke.text, language))
            letters.push_back({GridKey::Letter, QChar::fromLatin1(letter)});
        return letters;
    }
    if (keystroke.control || keystroke.alt)
        return std::nullopt;
    const auto one = [](GridKey key, QChar letter = QChar()) { return std::vector<GridKeyPress> {{key, letter}}; };
    switch (keystroke.key) {
    case Key::Tab:
        return one(GridKey::NextWord);
    case Key::ShiftTab:
        return one(GridKey::PreviousWord);
    case Key::Backspace:
        return one(GridKey::Backspace);
    case Key::Delete:
        return one(GridKey::Delete);
    case Key::Space:
        return one(GridKey::SwitchDirection);
    case Key::Period:
        return one(GridKey::Block);
    case Key::Bar:
        return one(GridKey::Bar);
    default:
        break;
    }
    // "." and "|" from a key of another name (a keypad, another keyboard layout)
    if (keystroke.text == u".")
        return one(GridKey::Block);
    if (keystroke.text == u"|")
        return one(GridKey::Bar);
    // Only a single UTF-16 unit counts as a typed key here, though it may yield several presses:
    // in German, Ä gives A and then E, each applied as a letter of its own.
    if (keystroke.text.size() == 1) {
        if (const QByteArray typed = typedLetters(keystroke.text, language); !typed.isEmpty()) {
            std::vector<GridKeyPress> letters;
            for (const char letter : typed)
                letters.push_back({GridKey::Letter, QChar::fromLatin1(letter)});
            return letters;
        }
    }
    return std::nullopt;
}

std::optional<FreeFormKeys> freeFormKeys(const GridKeystroke& keystroke)
{
    using Key = GridKeystroke::Key;
    if (const std::optional<GridKey> arrow = arrowOf(keystroke))
        return FreeFormKeys {arrow, QString()};
    if (keystroke.key == Key::Committed)
        return FreeFormKeys {std::nullopt, keystroke.text};
    // Ctrl is not tested, unlike in blockedKeys, so the control character it types passes on as
    // text at the end.
    if (keystroke.alt)
        return std::nullopt;
    switch (keystroke.key) {
    // These keys are settled by name before the text is looked at; otherwise a Delete that carries
    // "\x7f" would type that character into the cell.
    case Key::Delete:
        return FreeFormKeys {};
    case Key::Backspace:
        return FreeFormKeys {std::nullopt, QString(QChar(u'\b'))};
    case Key::Return:
        return FreeFormKeys {std::nullopt, QString(QChar(u'\r'))};
    case Key::Escape:
        return FreeFormKeys {std::nullopt, QString(QChar(u'\x1b'))};
    case Key::Tab:
    case Key::ShiftTab:
        return std::nullopt;
    default:
        break;
    }
    if (keystroke.text.isEmpty())
        return std::nullopt;
    return FreeFormKeys {std::nullopt, keystroke.text};
}

KeyOutcome blockedKey(const LetterGrid& grid, const GridCursor& cursor, Symmetry symmetry, GridKey key, QChar letter)
{
    KeyOutcome outcome {grid, cursor, true};
    const int col = cursor.col;
    const int row = cursor.row;
    switch (key) {
    case GridKey::Letter: {
        const QString text = cellAfterKey(letter);
        if (text.isEmpty() || grid.kindAt(col, row) == CellKind::Void)
            return outcome;
        return enteredSquare(grid, cursor, symmetry, text);
    }
    case GridKey::Bar:
        outcome.grid
            = toggledBar(grid, symmetry, col, row, cursor.direction == Direction::Across ? Side::Right : Side::Bottom);
        return outcome;
    case GridKey::Backspace:
        // The step back is worked out on the grid before the change. At the first cell of a word
        // alongWord does not move, so an empty first cell is simply emptied again.
        if (grid.isLetter(col, row)) {
            outcome.grid.setCell(col, row, QString());
            outcome.cursor = alongWord(grid, cursor, -1);
        } else {
            outcome.cursor = alongWord(grid, cursor, -1);
            outcome.grid.setCell(outcome.cursor.col, outcome.cursor.row, QString());
        }
        return outcome;
    case GridKey::Delete:
        outcome.grid.setCell(col, row, QString());
        return outcome;
    case GridKey::Block:
        outcome.grid = toggledBlock(grid, symmetry, col, row);
        return outcome;
    case GridKey::SwitchDirection:
        outcome.cursor.direction = other(cursor.direction);
        return outcome;
    case GridKey::Left:
    case GridKey::Right:
    case GridKey::Up:
    case GridKey::Down:
        outcome.cursor = arrowed(grid, cursor, key);
        return outcome;
    case GridKey::NextWord:
        return nextWord(grid, cursor, 1);
    case GridKey::PreviousWord:
        return nextWord(grid, cursor, -1);
    }
    return outcome;
}

KeyOutcome freeFormCharacter(const LetterGrid& grid, const GridCursor& cursor, QChar ch, bool moveOn)
{
    KeyOutcome outcome {grid, cursor, true};
    const QString text = cellAfterKey(ch);
    outcome.grid.setCell(cursor.col, cursor.row, text);
    // A character that cellAfterKey turns into an empty text clears the cell and leaves the
    // cursor. The move uses arrowed and not alongWord, so word ends do not stop it, and the arrow
    // is picked to keep the direction.
    if (moveOn && !text.isEmpty()) {
        const GridKey step = cursor.direction == Direction::Across ? GridKey::Right : GridKey::Down;
        outcome.cursor = arrowed(grid, cursor, step);
    }
    return outcome;
}

GridCursor freeFormArrow(const LetterGrid& grid, const GridCursor& cursor, GridKey arrow)
{
    return arrowed(grid, cursor, arrow);
}

} // namespace velmora
