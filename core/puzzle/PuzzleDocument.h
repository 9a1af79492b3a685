#pragma once

#include "core/puzzle/GridEditing.h"
#include "core/puzzle/PuzzleHistory.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace velmora {

/* The author's answer to "This puzzle has its own numbers.", asked at the first change to the grid that would
   renumber a puzzle with its own numbers. */
enum class NumbersChoice : std::uint8_t {
    KeepOnUnchangedSquares, // the change is made; squares it left as they were keep their numbers, the others none
    NumberStandardWay, // the change is made and the puzzle is numbered the standard way from then on
    Cancel, // the change is not made
};

/* The puzzle being made, behind every window: its grid, clue tables, carried clues, flags and properties (the
   state an undo step restores), the file it came from, the state last saved, and the cursor the views share.
   Windows read it and edit it only through it; every change is an undo step and is signalled. */
class PuzzleDocument : public QObject {
    Q_OBJECT
public:
    explicit PuzzleDocument(QObject* parent = nullptr);

    /* the puzzle now (while the clue editor is open, with the clues typed there) */
    const PuzzleState& state() const { return m_beforeClues ? m_editing : m_history.current(); }
    const Puzzle& puzzle() const { return state().puzzle; }
    const LetterGrid& grid() const { return state().puzzle.grid; }
    /* the puzzle as a file or an export holds it now: the grid with its words' clues (withTablesFromGrid) */
    Puzzle filePuzzle() const { return withTablesFromGrid(puzzle()); }

    /* The .ipuz file Save writes to: the one last opened or saved; "" before any, and after opening a .puz file. */
    const QString& filePath() const { return m_filePath; }
    /* The puzzle file last opened or saved, .ipuz or .puz: it names the puzzle; "" before any. */
    const QString& openedPath() const { return m_openedPath; }
    /* returns whether the puzzle differs from the state last opened or saved, as the history tells */
    bool isModified() const { return !m_history.isClean(); }

    /* New (path "") or Open: puzzle replaces everything, the clue editor's commit done (a new puzzle without words
       has none: CluesComplete clear), with a fresh history; Save writes back to path when saveable (an .ipuz file) */
    void load(const Puzzle& puzzle, const QString& path = QString(), bool saveable = false);
    /* the puzzle was saved to path: it is the state the title's "*" is measured from */
    void saved(const QString& path);

    const GridCursor& cursor() const { return m_cursor; }
    /* puts the cursor on a cell of the grid (kept inside it); ends a run of typing */
    void setCursor(const GridCursor& cursor);

    /* a typed letter moves the cursor on in a free-form grid (the user's option) */
    bool moveOnAfterLetter() const { return m_moveOn; }
    void setMoveOnAfterLetter(bool moveOn) { m_moveOn = moveOn; }

    /* a character typed into the current cell of a free-form grid: the key rule (cellAfterKey); sets GridModified,
       and makes a step only when it changed the cell */
    void typeCharacter(QChar ch);
    /* a key of the grid (see blockedKey); in a free-form grid only the arrows are keys, a letter or Backspace comes
       as typeCharacter. Returns whether the grid takes the key. */
    bool pressKey(GridKey key, QChar letter = QChar());
    /* a key pressed in the grid, as the grid control read it: the rule of the grid's kind (blockedKeys with
       pressKey, freeFormKeys with typeCharacter). Returns whether the grid takes the key. */
    bool pressKey(const GridKeystroke& keystroke);
    /* toggles the block at (col, row) and its partners under the symmetry (blocked grids) */
    void toggleBlock(int col, int row);
    /* toggles the bar on the side of (col, row) and its partners under the symmetry (toggledBar; blocked grids): a
       click on a square's edge; one step "Bar" */
    void toggleBar(int col, int row, Side side);
    /* Insert's entry for the current square (enteredSquare: several letters make a rebus square, "" empties it):
       one step "Rebus", the cursor moved on as after a letter. Returns whether the grid took it: a free-form grid,
       a void cell or text that is no letters does not, and nothing changes. */
    bool enterSquare(const QString& entry);
    /* marks the blocked grid diagramless or not (its solvers are shown no blocks); one step "Diagramless" */
    void setDiagramless(bool diagramless);
    /* the puzzle's own numbers go: it is numbered the standard way (one step "Numbers"); nothing for a puzzle with
       standard numbers */
    void numberStandardWay();
    /* what asks "This puzzle has its own numbers." (the window's box): called before the first change to the grid
       that would renumber a puzzle with its own numbers, its answer applied to that change. After
       KeepOnUnchangedSquares later changes keep the numbers of the squares they leave alone without asking, until
       the next New or Open. Without a question, numbers are kept on unchanged squares. */
    void setNumbersQuestion(std::function<NumbersChoice()> question) { m_numbersQuestion = std::move(question); }
    /* the symmetry new blocks keep; one that the grid's shape cannot have is refused (None is kept) */
    void setSymmetry(Symmetry symmetry);
    /* the grid becomes width x height, each cell kept where it still fits */
    void resize(int width, int height);
    /* Grid > Circle and Shade: the word cells of cells (inclusive, column x and row y) all get the mark, or all lose
       it when every one has it already; one step ("Circle", "Shade") */
    void toggleMark(CellMark mark, const QRect& cells);
    /* letters placed into open cells (a suggestion, a fill), one step named label; a letter already there stays */
    void placeLetters(const std::vector<std::pair<QPoint, QChar>>& letters, const QString& label);
    /* letters put into open cells over what they hold (Fill Again), one step named label */
    void replaceLetters(const std::vector<std::pair<QPoint, QChar>>& letters, const QString& label);
    /* Edit > Cut and Paste: grid (of the same size and kind) replaces the grid's cells, one step named label;
       GridModified when a cell changed */
    void replaceCells(const LetterGrid& grid, const QString& label);
    /* File > Properties OK */
    void setProperties(const PuzzleProperties& properties);

    /* "Add Clues": clears CluesComplete and refills both tables from the grid, each word of a free-form grid taking
       its stored clue (a blocked grid's tables are kept in step with it: see apply). Until commitClues, the clue
       editor's changes (setClue) make no step of their own. */
    void addClues();
    /* the clue of word row index of a direction's table, as typed in the clue editor; outside "Add Clues" a step
       of its own */
    void setClue(Direction direction, std::size_t index, const QString& clue);
    /* a clue stored from the clue panel for word index of the direction's table of filePuzzle() (the grid's words
       now): one step "Clue", as a visit of the clue editor that changed this clue alone (the tables become the
       grid's, then the stored clues, CluesComplete and GridModified are what its commit makes them); while the clue
       editor is open, as setClue */
    void storeClue(Direction direction, std::size_t index, const QString& clue);
    /* the clue of entry index of the puzzle's extra list number list, as typed in the clue editor; like setClue */
    void setExtraClue(std::size_t list, std::size_t index, const QString& clue);
    /* the clue editor closed: the tables' clues become the stored clues, CluesComplete records whether every word
       has one, GridModified is cleared; with addClues one step */
    void commitClues();

    bool canUndo() const { return m_history.canUndo(); }
    bool canRedo() const { return m_history.canRedo(); }
    /* "Typing", "Block", ...: the step undo or redo would take back or do again; "" for none */
    QString undoText() const { return m_history.undoLabel(); }
    QString redoText() const { return m_history.redoLabel(); }
    void undo();
    void redo();

Q_SIGNALS:
    /* the puzzle changed (an edit, undo, redo, New, Open): views read it anew */
    void changed();
    void cursorChanged();
    /* isModified changed */
    void modifiedChanged(bool modified);
    /* what undo and redo offer changed */
    void historyChanged();
    /* New or Open replaced the puzzle and its history */
    void loaded();

private:
    /* makes state the current one as a step named label and tells the views; returns whether it changed. A blocked
       grid's tables follow its change: each clue stays with its word's start cell and direction. */
    bool apply(const PuzzleState& state, const QString& label, bool mergeable = false);
    /* state with a blocked grid's tables refilled for its grid from the current one's, by slot */
    PuzzleState withCluesInStep(const PuzzleState& state) const;
    /* the puzzle's own numbers after the change to state (asking the author the first time, see
       setNumbersQuestion); returns false when the author cancelled the change. Unchanged for a change that keeps the
       numbering, and for a puzzle without numbers of its own. */
    bool numbersAllow(PuzzleState& state);
    /* tells the views after the current state changed, from a state that was modified or not */
    void announce(bool wasModified);
    void keepCursorInside();

    PuzzleHistory m_history;
    QString m_filePath;
    QString m_openedPath;
    GridCursor m_cursor;
    bool m_moveOn = false;
    std::function<NumbersChoice()> m_numbersQuestion;
    bool m_numbersKept = false; // the author chose KeepOnUnchangedSquares since the last New or Open
    // between addClues and commitClues: the state before "Add Clues", and the state being edited
    std::optional<PuzzleState> m_beforeClues;
    PuzzleState m_editing;
};

} // namespace velmora
