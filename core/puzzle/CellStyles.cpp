/*
 * Keeps the marks as a sparse map from (row, col) to a byte with one bit for each mark. Callers
 * pass column first, so lookups swap the pair, and cellsWith() swaps it back. set() erases an
 * entry once its last bit goes, which lets isEmpty() and the defaulted equality look at the map
 * alone.
 */
#include "core/puzzle/CellStyles.h"

namespace velmora {

namespace {
std::uint8_t bit(CellMark mark)
{
    return static_cast<std::uint8_t>(mark);
}
} // namespace

bool CellStyles::has(int col, int row, CellMark mark) const
{
    const auto found = m_marks.find({row, col});
    return found != m_marks.end() && (found->second & bit(mark)) != 0;
}

void CellStyles::set(int col, int row, CellMark mark, bool on)
{
    if (!on && m_marks.find({row, col}) == m_marks.end())
        return;
    std::uint8_t& marks = m_marks[{row, col}];
    // With both marks the byte is 1 | 2 = 3; taking Circle away leaves 3 & ~1 = 2, so Shade stays.
    marks = static_cast<std::uint8_t>(on ? marks | bit(mark) : marks & ~bit(mark));
    if (marks == 0)
        m_marks.erase({row, col});
}

bool CellStyles::any(CellMark mark) const
{
    for (const auto& [cell, marks] : m_marks) {
        if ((marks & bit(mark)) != 0)
            return true;
    }
    return false;
}

std::vector<QPoint> CellStyles::cellsWith(CellMark mark) const
{
    std::vector<QPoint> cells;
    for (const auto& [cell, marks] : m_marks) {
        if ((marks & bit(mark)) != 0)
            cells.emplace_back(cell.second, cell.first);
    }
    return cells;
}

CellStyles CellStyles::within(int width, int height) const
{
    CellStyles kept;
    for (const auto& [cell, marks] : m_marks) {
        if (cell.first < height && cell.second < width)
            kept.m_marks.insert({cell, marks});
    }
    return kept;
}

} // namespace velmora
