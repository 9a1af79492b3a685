/*
 * Keeps a puzzle's own cell numbers and decides what of them, and of the clue links, survives a
 * change of the grid. Numbers are keyed (row, col) although callers pass (col, row), so the map's
 * order is reading order. The functions that carry numbers or links over build new collections and
 * leave their inputs alone.
 */
#include "core/puzzle/PuzzleNumbers.h"

#include <algorithm>

namespace velmora {

QString CellNumbers::at(int col, int row) const
{
    const auto found = m_numbers.find({row, col});
    return found == m_numbers.end() ? QString() : found->second;
}

void CellNumbers::set(int col, int row, const QString& number)
{
    // Erasing instead of storing "" keeps isEmpty(), size() and comparison about real numbers
    // only.
    if (number.isEmpty())
        m_numbers.erase({row, col});
    else
        m_numbers[{row, col}] = number;
}

std::vector<std::pair<QPoint, QString>> CellNumbers::squares() const
{
    std::vector<std::pair<QPoint, QString>> squares;
    squares.reserve(m_numbers.size());
    // The key is swapped back here: (2, 5) becomes the point x 5, y 2.
    for (const auto& [cell, number] : m_numbers)
        squares.emplace_back(QPoint(cell.second, cell.first), number);
    return squares;
}

CellNumbers standardNumbers(const LetterGrid& grid)
{
    CellNumbers numbers;
    for (const WordStart& start : numberedScan(grid))
        numbers.set(start.col, start.row, QString::number(start.number));
    return numbers;
}

namespace {
/* returns whether (col, row) is the same square in both grids for its number: its kind and the bars of its edges */
bool sameSquare(const LetterGrid& before, const LetterGrid& after, int col, int row)
{
    // The kind alone is not enough: in a free-form grid a letter and a gap are both open, and only
    // isWordCell tells them apart.
    if (before.kindAt(col, row) != after.kindAt(col, row) || before.isWordCell(col, row) != after.isWordCell(col, row))
        return false;
    for (const Side side : {Side::Top, Side::Right, Side::Bottom, Side::Left}) {
        if (before.hasBar(col, row, side) != after.hasBar(col, row, side))
            return false;
    }
    return true;
}
} // namespace

bool sameNumbering(const LetterGrid& before, const LetterGrid& after)
{
    // Equal sizes come first, so the loops below visit the same squares in both grids.
    if (before.width() != after.width() || before.height() != after.height() || before.kind() != after.kind())
        return false;
    for (int row = 0; row < after.height(); ++row) {
        for (int col = 0; col < after.width(); ++col) {
            // a free-form grid's words are its letters: there a letter is the square's kind
            if (!sameSquare(before, after, col, row))
                return false;
        }
    }
    return true;
}

CellNumbers numbersOnUnchangedSquares(const CellNumbers& numbers, const LetterGrid& before, const LetterGrid& after)
{
    CellNumbers kept;
    for (const auto& [cell, number] : numbers.squares()) {
        const int col = cell.x();
        const int row = cell.y();
        // The grids may differ in size. A square outside either one is no word cell, so its number
        // is dropped.
        if (after.isWordCell(col, row) && before.isWordCell(col, row) && sameSquare(before, after, col, row))
            kept.set(col, row, number);
    }
    return kept;
}

ClueLinks linksWithin(const ClueLinks& links, const LetterGrid& grid)
{
    // Finding a slot is not enough: it must also start at the reference's own cell, so a word that
    // now begins elsewhere no longer matches.
    const auto isWord = [&grid](const WordRef& word) {
        const std::optional<Slot> slot = slotAt(grid, word.col, word.row, word.direction);
        return slot && slot->col == word.col && slot->row == word.row;
    };
    ClueLinks kept;
    for (const ClueLink& link : links) {
        if (!isWord(link.word))
            continue;
        ClueLink fitting {link.word, link.label, {}};
        std::copy_if(link.continued.begin(), link.continued.end(), std::back_inserter(fitting.continued), isWord);
        // A link labelled "2-3" stays even when all its continued words are gone; without a label
        // it goes.
        if (!fitting.label.isEmpty() || !fitting.continued.empty())
            kept.push_back(std::move(fitting));
    }
    return kept;
}

} // namespace velmora
