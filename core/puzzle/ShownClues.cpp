/*
 * Works on copies of the two clue tables, so the puzzle itself is not changed. Each row's number
 * is looked up in a numbered scan of the grid to find the square where its word starts, and that
 * square with the table's direction gives the word whose label and reference are filled in.
 */
#include "core/puzzle/ShownClues.h"

#include "core/puzzle/GridAnalysis.h"

#include <map>
#include <optional>

namespace velmora {

std::pair<ClueTable, ClueTable> shownClueTables(const Puzzle& puzzle)
{
    std::pair<ClueTable, ClueTable> shown {puzzle.across, puzzle.down};
    if (!hasOwnNumbers(puzzle) && puzzle.links.empty())
        return shown;
    Puzzle linked = puzzle;
    linked.links = linksWithin(puzzle.links, puzzle.grid);
    // a row's number is the standard one: the numbered scan's start of that number is its word
    std::map<int, WordStart> starts;
    for (const WordStart& start : numberedScan(puzzle.grid))
        starts.emplace(start.number, start);
    for (auto [table, direction] :
        {std::pair {&shown.first, Direction::Across}, std::pair {&shown.second, Direction::Down}}) {
        for (ClueRow& row : *table) {
            // The lookup must come before the row gets its new label below. A row whose number the
            // scan lacks keeps its number and clue.
            const auto start = starts.find(row.number.toInt());
            if (start == starts.end())
                continue;
            const WordRef word {start->second.col, start->second.row, direction};
            row.number = clueLabel(linked, word);
            if (const std::optional<WordRef> first = continuedFrom(linked, word); first && row.clue.trimmed().isEmpty())
                row.clue = seeClue(linked, *first);
        }
    }
    return shown;
}

} // namespace velmora
