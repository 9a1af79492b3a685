#include "core/puzzle/PuzzleHistory.h"

namespace velmora {

PuzzleHistory::PuzzleHistory(PuzzleState initial)
{
    m_states.push_back(std::move(initial));
    m_labels.emplace_back();
}

bool PuzzleHistory::record(const PuzzleState& state, const QString& label, bool mergeable)
{
    if (state == current())
        return false;
    m_states.resize(static_cast<std::size_t>(m_index + 1));
    m_labels.resize(static_cast<std::size_t>(m_index + 1));
    if (m_clean > m_index)
        m_clean = -1;
    const bool merge = mergeable && m_mergeOpen && m_index > 0 && m_labels[static_cast<std::size_t>(m_index)] == label
        && m_clean != m_index;
    if (merge) {
        m_states.back() = state;
        // the state before the run, with the flag the run set: the run came back there when it is the run's state
        PuzzleState& before = m_states[static_cast<std::size_t>(m_index - 1)];
        const bool wasModified = before.GridModified;
        before.GridModified = wasModified || state.GridModified;
        if (state == before) {
            // the run of typing came back to where it began: no step at all, but the grid was typed into
            m_states.pop_back();
            m_labels.pop_back();
            --m_index;
            m_mergeOpen = false;
        } else {
            before.GridModified = wasModified;
        }
        return true;
    }
    m_states.push_back(state);
    m_labels.push_back(label);
    ++m_index;
    if (m_states.size() > static_cast<std::size_t>(Limit) + 1) {
        m_states.pop_front();
        m_labels.pop_front();
        --m_index;
        m_clean = m_clean > 0 ? m_clean - 1 : -1;
    }
    m_mergeOpen = mergeable;
    return true;
}

QString PuzzleHistory::undoLabel() const
{
    return canUndo() ? m_labels[static_cast<std::size_t>(m_index)] : QString();
}

QString PuzzleHistory::redoLabel() const
{
    return canRedo() ? m_labels[static_cast<std::size_t>(m_index + 1)] : QString();
}

void PuzzleHistory::undo()
{
    if (canUndo())
        --m_index;
    m_mergeOpen = false;
}

void PuzzleHistory::redo()
{
    if (canRedo())
        ++m_index;
    m_mergeOpen = false;
}

void PuzzleHistory::markClean()
{
    m_clean = m_index;
    m_mergeOpen = false;
}

} // namespace velmora
