#include "core/puzzle/PuzzleDocument.h"

#include "core/puzzle/ClueCount.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
const QString TypingStep = u"Typing"_s;
const QString DeleteStep = u"Delete"_s;

/* commits the state's clue tables to its stored clues; returns whether the clues are complete: every word has one, a
   word that a linked clue goes on in ("See 8 Across") counting as clued */
bool committedClues(PuzzleState& state)
{
    const bool complete = commitClues(state.puzzle.across, state.puzzle.down, state.Clues);
    return complete || (!state.puzzle.links.empty() && clueCount(state.puzzle).missing == 0);
}
} // namespace

PuzzleDocument::PuzzleDocument(QObject* parent)
    : QObject(parent)
{
}

void PuzzleDocument::load(const Puzzle& puzzle, const QString& path, bool saveable)
{
    const bool wasModified = isModified();
    m_beforeClues.reset();
    PuzzleState state {puzzle, {}, false, false};
    state.CluesComplete = committedClues(state);
    // a new puzzle starts as the program does: no commit of the clue editor yet
    if (path.isEmpty() && puzzle.across.empty() && puzzle.down.empty())
        state.CluesComplete = false;
    m_history = PuzzleHistory(state);
    m_filePath = saveable ? path : QString();
    m_openedPath = path;
    m_numbersKept = false;
    m_cursor = firstCursor(grid());
    Q_EMIT loaded();
    announce(wasModified);
    Q_EMIT cursorChanged();
}

void PuzzleDocument::saved(const QString& path)
{
    const bool wasModified = isModified();
    m_filePath = path;
    m_openedPath = path;
    m_history.markClean();
    announce(wasModified);
}

void PuzzleDocument::setCursor(const GridCursor& cursor)
{
    m_history.endMerge();
    if (cursor == m_cursor)
        return;
    m_cursor = cursor;
    keepCursorInside();
    Q_EMIT cursorChanged();
}

void PuzzleDocument::keepCursorInside()
{
    m_cursor.col = std::clamp(m_cursor.col, 0, grid().width() - 1);
    m_cursor.row = std::clamp(m_cursor.row, 0, grid().height() - 1);
}

void PuzzleDocument::typeCharacter(QChar ch)
{
    if (grid().isBlocked()) {
        if (!cellAfterKey(ch).isEmpty())
            pressKey(GridKey::Letter, ch);
        return;
    }
    PuzzleState next = state();
    const KeyOutcome outcome = freeFormCharacter(next.puzzle.grid, m_cursor, ch, m_moveOn);
    if (outcome.grid == grid()) {
        // Return, a space on an empty cell, a letter over itself: the export still hears of it, but there is
        // nothing to undo or to save
        m_history.setGridModified();
    } else {
        next.puzzle.grid = outcome.grid;
        next.GridModified = true;
        apply(next, TypingStep, true);
    }
    if (outcome.cursor != m_cursor) {
        m_cursor = outcome.cursor;
        Q_EMIT cursorChanged();
    }
}

bool PuzzleDocument::pressKey(GridKey key, QChar letter)
{
    KeyOutcome outcome;
    if (grid().isBlocked()) {
        outcome = blockedKey(grid(), m_cursor, puzzle().symmetry, key, letter);
    } else {
        const bool arrow = key == GridKey::Left || key == GridKey::Right || key == GridKey::Up || key == GridKey::Down;
        if (!arrow)
            return false;
        outcome = {grid(), freeFormArrow(grid(), m_cursor, key), true};
    }
    if (!outcome.taken)
        return false;
    if (outcome.grid != grid()) {
        PuzzleState next = state();
        next.puzzle.grid = outcome.grid;
        next.GridModified = true;
        if (!numbersAllow(next))
            return true; // the author kept the grid as it was
        const bool typing = key == GridKey::Letter;
        const bool erasing = key == GridKey::Backspace || key == GridKey::Delete;
        const QString label = typing ? TypingStep : erasing ? DeleteStep : key == GridKey::Bar ? u"Bar"_s : u"Block"_s;
        apply(next, label, typing || erasing);
    }
    if (key != GridKey::Letter && key != GridKey::Backspace)
        m_history.endMerge();
    if (outcome.cursor != m_cursor) {
        m_cursor = outcome.cursor;
        Q_EMIT cursorChanged();
    }
    return true;
}

bool PuzzleDocument::pressKey(const GridKeystroke& keystroke)
{
    if (grid().isBlocked()) {
        const std::optional<std::vector<GridKeyPress>> keys = blockedKeys(keystroke, puzzle().properties.language);
        if (!keys)
            return false;
        bool taken = true;
        for (const GridKeyPress& press : *keys)
            taken = pressKey(press.key, press.letter) && taken;
        return taken;
    }
    const std::optional<FreeFormKeys> keys = freeFormKeys(keystroke);
    if (!keys)
        return false;
    if (keys->arrow)
        return pressKey(*keys->arrow);
    for (const QChar ch : keys->characters)
        typeCharacter(ch);
    return true;
}

void PuzzleDocument::toggleBlock(int col, int row)
{
    if (!grid().isBlocked())
        return;
    PuzzleState next = state();
    next.puzzle.grid = toggledBlock(grid(), puzzle().symmetry, col, row);
    next.GridModified = true;
    apply(next, u"Block"_s);
}

void PuzzleDocument::toggleBar(int col, int row, Side side)
{
    if (!grid().isBlocked())
        return;
    PuzzleState next = state();
    next.puzzle.grid = toggledBar(grid(), puzzle().symmetry, col, row, side);
    if (next.puzzle.grid == grid())
        return;
    next.GridModified = true;
    apply(next, u"Bar"_s);
}

bool PuzzleDocument::enterSquare(const QString& entry)
{
    const KeyOutcome outcome = enteredSquare(grid(), m_cursor, puzzle().symmetry, entry);
    if (!outcome.taken)
        return false;
    m_history.endMerge();
    if (outcome.grid != grid()) {
        PuzzleState next = state();
        next.puzzle.grid = outcome.grid;
        next.GridModified = true;
        if (!numbersAllow(next))
            return true;
        apply(next, u"Rebus"_s);
    }
    if (outcome.cursor != m_cursor) {
        m_cursor = outcome.cursor;
        Q_EMIT cursorChanged();
    }
    return true;
}

void PuzzleDocument::setDiagramless(bool diagramless)
{
    PuzzleState next = state();
    next.puzzle.grid.setDiagramless(diagramless);
    apply(next, u"Diagramless"_s);
}

void PuzzleDocument::numberStandardWay()
{
    if (!hasOwnNumbers(puzzle()))
        return;
    PuzzleState next = state();
    next.puzzle.numbers = {};
    apply(next, u"Numbers"_s);
}

bool PuzzleDocument::numbersAllow(PuzzleState& next)
{
    if (!hasOwnNumbers(next.puzzle) || sameNumbering(grid(), next.puzzle.grid))
        return true;
    if (!m_numbersKept) {
        switch (m_numbersQuestion ? m_numbersQuestion() : NumbersChoice::KeepOnUnchangedSquares) {
        case NumbersChoice::Cancel:
            return false;
        case NumbersChoice::NumberStandardWay:
            next.puzzle.numbers = {};
            return true;
        case NumbersChoice::KeepOnUnchangedSquares:
            m_numbersKept = true;
            break;
        }
    }
    next.puzzle.numbers = numbersOnUnchangedSquares(next.puzzle.numbers, grid(), next.puzzle.grid);
    return true;
}

void PuzzleDocument::setSymmetry(Symmetry symmetry)
{
    if (!symmetryFits(symmetry, grid().width(), grid().height()))
        return;
    PuzzleState next = state();
    next.puzzle.symmetry = symmetry;
    apply(next, u"Symmetry"_s);
}

void PuzzleDocument::resize(int width, int height)
{
    PuzzleState next = state();
    next.puzzle.grid = grid().resized(width, height);
    next.puzzle.styles = next.puzzle.styles.within(next.puzzle.grid.width(), next.puzzle.grid.height());
    if (!symmetryFits(next.puzzle.symmetry, next.puzzle.grid.width(), next.puzzle.grid.height()))
        next.puzzle.symmetry = Symmetry::None;
    if (next.puzzle.grid != grid())
        next.GridModified = true;
    apply(next, u"Size"_s);
    keepCursorInside();
    Q_EMIT cursorChanged();
}

void PuzzleDocument::toggleMark(CellMark mark, const QRect& cells)
{
    const LetterGrid& shown = grid();
    std::vector<QPoint> words;
    for (int row = cells.top(); row <= cells.bottom(); ++row) {
        for (int col = cells.left(); col <= cells.right(); ++col) {
            if (shown.isWordCell(col, row))
                words.emplace_back(col, row);
        }
    }
    const bool all = std::all_of(
        words.begin(), words.end(), [&](const QPoint& cell) { return puzzle().styles.has(cell.x(), cell.y(), mark); });
    PuzzleState next = state();
    for (const QPoint& cell : words)
        next.puzzle.styles.set(cell.x(), cell.y(), mark, !all);
    apply(next, mark == CellMark::Circle ? u"Circle"_s : u"Shade"_s);
}

void PuzzleDocument::placeLetters(const std::vector<std::pair<QPoint, QChar>>& letters, const QString& label)
{
    PuzzleState next = state();
    for (const auto& [cell, letter] : letters) {
        if (next.puzzle.grid.kindAt(cell.x(), cell.y()) == CellKind::Open
            && !next.puzzle.grid.isLetter(cell.x(), cell.y()))
            next.puzzle.grid.setCell(cell.x(), cell.y(), cellAfterKey(letter));
    }
    if (next.puzzle.grid != grid())
        next.GridModified = true;
    apply(next, label);
}

void PuzzleDocument::replaceLetters(const std::vector<std::pair<QPoint, QChar>>& letters, const QString& label)
{
    PuzzleState next = state();
    for (const auto& [cell, letter] : letters) {
        if (next.puzzle.grid.kindAt(cell.x(), cell.y()) == CellKind::Open)
            next.puzzle.grid.setCell(cell.x(), cell.y(), cellAfterKey(letter));
    }
    if (next.puzzle.grid != grid())
        next.GridModified = true;
    apply(next, label);
}

void PuzzleDocument::replaceCells(const LetterGrid& grid, const QString& label)
{
    if (grid.width() != this->grid().width() || grid.height() != this->grid().height()
        || grid.kind() != this->grid().kind() || grid == this->grid())
        return;
    PuzzleState next = state();
    next.puzzle.grid = grid;
    next.GridModified = true;
    apply(next, label);
}

void PuzzleDocument::setProperties(const PuzzleProperties& properties)
{
    PuzzleState next = state();
    next.puzzle.properties = properties;
    apply(next, u"Properties"_s);
}

void PuzzleDocument::addClues()
{
    const PuzzleState before = m_history.current();
    m_beforeClues = before;
    m_editing = before;
    m_editing.CluesComplete = false;
    if (grid().isBlocked())
        m_editing.puzzle = withTablesFromGrid(m_editing.puzzle);
    else
        GenerateClues(m_editing.puzzle.grid, m_editing.puzzle.across, m_editing.puzzle.down, m_editing.Clues);
    Q_EMIT changed();
}

void PuzzleDocument::setClue(Direction direction, std::size_t index, const QString& clue)
{
    PuzzleState next = state();
    ClueTable& table = direction == Direction::Across ? next.puzzle.across : next.puzzle.down;
    if (index >= table.size() || table[index].clue == clue)
        return;
    table[index].clue = clue;
    if (!m_beforeClues) {
        apply(next, u"Clue"_s);
        return;
    }
    m_editing = std::move(next);
    Q_EMIT changed();
}

void PuzzleDocument::storeClue(Direction direction, std::size_t index, const QString& clue)
{
    if (m_beforeClues) {
        setClue(direction, index, clue);
        return;
    }
    PuzzleState next = state();
    next.puzzle = filePuzzle();
    ClueTable& table = direction == Direction::Across ? next.puzzle.across : next.puzzle.down;
    if (index >= table.size() || table[index].clue == clue)
        return;
    table[index].clue = clue;
    next.CluesComplete = committedClues(next);
    next.GridModified = false;
    apply(next, u"Clue"_s);
}

void PuzzleDocument::setExtraClue(std::size_t list, std::size_t index, const QString& clue)
{
    PuzzleState next = state();
    ExtraClueLists& lists = next.puzzle.extraClues;
    if (list >= lists.size() || index >= lists[list].clues.size() || lists[list].clues[index].clue == clue)
        return;
    lists[list].clues[index].clue = clue;
    if (!m_beforeClues) {
        apply(next, u"Clue"_s);
        return;
    }
    m_editing = std::move(next);
    Q_EMIT changed();
}

void PuzzleDocument::commitClues()
{
    if (!m_beforeClues)
        return;
    PuzzleState next = m_editing;
    m_beforeClues.reset();
    next.CluesComplete = committedClues(next);
    next.GridModified = false;
    // a commit that changed nothing still ends what the clue editor showed
    if (!apply(next, u"Clues"_s))
        Q_EMIT changed();
}

void PuzzleDocument::undo()
{
    if (!canUndo())
        return;
    const bool wasModified = isModified();
    m_history.undo();
    keepCursorInside();
    announce(wasModified);
}

void PuzzleDocument::redo()
{
    if (!canRedo())
        return;
    const bool wasModified = isModified();
    m_history.redo();
    keepCursorInside();
    announce(wasModified);
}

bool PuzzleDocument::apply(const PuzzleState& state, const QString& label, bool mergeable)
{
    PuzzleState next = state;
    if (!numbersAllow(next))
        return false;
    const bool wasModified = isModified();
    if (!m_history.record(withCluesInStep(next), label, mergeable))
        return false;
    announce(wasModified);
    return true;
}

PuzzleState PuzzleDocument::withCluesInStep(const PuzzleState& state) const
{
    if (!state.puzzle.grid.isBlocked() || state.puzzle.grid == grid())
        return state;
    // the tables of the grid before the change, whatever they held (a new grid has none yet)
    const Puzzle before = filePuzzle();
    PuzzleState next = state;
    next.puzzle.across = before.across;
    next.puzzle.down = before.down;
    GenerateCluesBySlot(before.grid, next.puzzle.grid, next.puzzle.across, next.puzzle.down);
    return next;
}

void PuzzleDocument::announce(bool wasModified)
{
    Q_EMIT changed();
    Q_EMIT historyChanged();
    if (wasModified != isModified())
        Q_EMIT modifiedChanged(isModified());
}

} // namespace velmora
