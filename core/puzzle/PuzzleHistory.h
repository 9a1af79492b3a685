#pragma once

#include "core/puzzle/ClueTables.h"
#include "core/puzzle/Puzzle.h"

#include <QString>

#include <deque>

namespace velmora {

/* Everything an undo step restores: the puzzle with the clue editor's tables, the clues carried from one visit of
   the clue editor to the next, and the two flags the exports warn from. */
struct PuzzleState {
    Puzzle puzzle {};
    // Clues carried from one visit of the clue editor to the next.
    StoredClues Clues {};
    // The grid changed since the clue editor last committed.
    bool GridModified = false;
    // At the last commit every word had a clue.
    bool CluesComplete = false;

    bool operator==(const PuzzleState&) const = default;
};

/* The undo history as whole snapshots of the puzzle (a crossword is small): a list of states, the current one, and
   the one last saved. Each step has a name ("Typing", "Block"). */
class PuzzleHistory {
public:
    // the most steps kept; older ones are dropped
    static constexpr int Limit = 1000;

    explicit PuzzleHistory(PuzzleState initial = {});

    const PuzzleState& current() const { return m_states[static_cast<std::size_t>(m_index)]; }

    /* makes state the current one as a new step named label, dropping the steps that could be redone. A state equal
       to the current one is no step. When mergeable, the last step has the same name, nothing was undone, saved or
       ended since, the state replaces that step's result instead; a run that comes back to the state before it,
       but for GridModified set, is no step at all (GridModified is set there). Returns whether the state changed. */
    bool record(const PuzzleState& state, const QString& label, bool mergeable = false);
    /* sets GridModified in the current state, as no step and no change from the state saved: a key that changed no
       cell still counts for the export's warning */
    void setGridModified() { m_states[static_cast<std::size_t>(m_index)].GridModified = true; }
    /* the next record starts a step of its own */
    void endMerge() { m_mergeOpen = false; }

    bool canUndo() const { return m_index > 0; }
    bool canRedo() const { return m_index + 1 < static_cast<qsizetype>(m_states.size()); }
    /* the name of the step that undo or redo would take back or do again; "" when there is none */
    QString undoLabel() const;
    QString redoLabel() const;
    void undo();
    void redo();

    /* the current state is the one saved */
    void markClean();
    bool isClean() const { return m_clean == m_index; }

private:
    std::deque<PuzzleState> m_states; // m_states[i] follows from m_states[i - 1] by step m_labels[i]
    std::deque<QString> m_labels;
    qsizetype m_index = 0;
    qsizetype m_clean = 0; // -1 once the saved state is no longer in the history
    bool m_mergeOpen = false;
};

} // namespace velmora
