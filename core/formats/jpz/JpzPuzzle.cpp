// The puzzle of a .jpz file's parts: its grid, its numbers, its clues given to the grid's words.
#include "core/Error.h"
#include "core/formats/Refusals.h"
#include "core/formats/jpz/JpzContent.h"
#include "core/puzzle/ClueMarkup.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace velmora::jpz {

namespace {
/* the direction of a list by its title: Across when it says "across", Down when it says "down" (in any case, as
   "<b>Across</b>" and "ACROSS" do), else none */
std::optional<Direction> directionOf(const QString& title)
{
    if (title.contains(u"across"_s, Qt::CaseInsensitive))
        return Direction::Across;
    if (title.contains(u"down"_s, Qt::CaseInsensitive))
        return Direction::Down;
    return std::nullopt;
}

/* the grid's words by their first cell, (column, row) */
using WordsByStart = std::multimap<std::pair<int, int>, Slot>;

/* the words of the grid whose cells, one after the other, are the cells given (a linked clue's word runs over
   several); nothing when they are not */
std::optional<std::vector<Slot>> wordsOver(const std::vector<QPoint>& cells, const WordsByStart& slots)
{
    std::vector<Slot> words;
    std::size_t at = 0;
    while (at < cells.size()) {
        const auto fits = [&](const Slot& slot) {
            const std::vector<QPoint> own = slotCells(slot);
            return at + own.size() <= cells.size()
                && std::equal(own.begin(), own.end(), cells.begin() + static_cast<std::ptrdiff_t>(at));
        };
        const auto [from, to] = slots.equal_range({cells[at].x(), cells[at].y()});
        const auto found = std::find_if(from, to, [&](const auto& entry) { return fits(entry.second); });
        if (found == to)
            return std::nullopt;
        words.push_back(found->second);
        at += static_cast<std::size_t>(found->second.length);
    }
    if (words.empty())
        return std::nullopt;
    return words;
}

/* the file's numbers of the word cells where they differ from the standard numbering (every one it gives), else
   none */
CellNumbers ownNumbersOf(const CellNumbers& given, const LetterGrid& grid)
{
    CellNumbers numbers;
    for (const auto& [cell, number] : given.squares()) {
        if (grid.isWordCell(cell.x(), cell.y()))
            numbers.set(cell.x(), cell.y(), number);
    }
    return numbers.squares() == standardNumbers(grid).squares() ? CellNumbers() : numbers;
}

/* the clue's text with its format after it: "Tsar (4)" */
QString clueText(const FileClue& clue)
{
    if (clue.format.isEmpty())
        return clue.text;
    return clue.text + u" ("_s + clueTextToMarkup(clue.format) + u')';
}
} // namespace

JpzRead puzzleOf(const FileJpz& file, const QString& path)
{
    const auto refuse = [&path](const QString& reason) { throw Error(QFileInfo(path).fileName() + u' ' + reason); };
    JpzRead read;
    Puzzle& puzzle = read.puzzle;
    LetterGrid grid = blockedGridOfSize(file.width, file.height);
    CellNumbers given;
    // a cell the file leaves out is no part of the puzzle
    for (int row = 0; row < file.height; ++row) {
        for (int col = 0; col < file.width; ++col) {
            if (file.cells.count({col + 1, row + 1}) == 0)
                grid.setKindAt(col, row, CellKind::Void);
        }
    }
    for (const auto& [place, cell] : file.cells) {
        const int col = place.first - 1;
        const int row = place.second - 1;
        if (cell.type == u"block") {
            grid.setKindAt(col, row, CellKind::Block);
        } else if (cell.type == u"void") {
            grid.setKindAt(col, row, CellKind::Void);
        } else if (cell.type == u"clue") {
            refuse(QCoreApplication::translate("JpzReader",
                "holds clues written in its squares (row %1, column %2), as an arrowword does; Velmora's grids hold "
                "letters and blocks only.")
                       .arg(row + 1)
                       .arg(col + 1));
        } else {
            if (!cell.solution.isEmpty()) {
                // one letter, or several in one square (a rebus); a to z as A to Z
                std::optional<QString> entry = squareEntry(cell.solution);
                if (!entry || entry->isEmpty()) {
                    // an accented letter the grid holds without its accent, if the author agrees (openPuzzleFile)
                    const std::optional<QChar> folded = letterWithoutAccent(cell.solution);
                    if (!folded)
                        refuse(letterReason(cell.solution, row, col));
                    read.folded.push_back({cell.solution, *folded, row, col});
                    entry = QString(*folded);
                }
                grid.setCell(col, row, *entry);
            }
            puzzle.styles.set(col, row, CellMark::Circle, cell.circle);
            puzzle.styles.set(col, row, CellMark::Shade, cell.shaded);
            if (!cell.number.isEmpty())
                given.set(col, row, cell.number);
        }
    }
    for (const auto& [place, cell] : file.cells) {
        for (const Side side : {Side::Top, Side::Right, Side::Bottom, Side::Left}) {
            if (cell.bars[static_cast<int>(side)])
                grid.setBar(place.first - 1, place.second - 1, side, true);
        }
    }
    puzzle.grid = grid;
    puzzle.symmetry = symmetryOfBlocks(grid);
    puzzle.numbers = ownNumbersOf(given, grid);
    puzzle.properties = file.properties;
    StoredClues none;
    GenerateClues(grid, puzzle.across, puzzle.down, none);

    const std::vector<Slot> slots = wordSlots(grid);
    std::vector<Slot> across;
    std::vector<Slot> down;
    WordsByStart starts;
    for (const Slot& slot : slots) {
        (slot.direction == Direction::Across ? across : down).push_back(slot);
        starts.emplace(std::pair {slot.col, slot.row}, slot);
    }
    // the numbers the squares show, looked up for every clue
    std::map<std::pair<int, int>, QString> shown;
    for (const auto& [cell, number] : squareNumbers(puzzle))
        shown.emplace(std::pair {cell.x(), cell.y()}, number);
    std::vector<bool> takenAcross(across.size(), false);
    std::vector<bool> takenDown(down.size(), false);
    for (const FileList& list : file.lists) {
        const std::optional<Direction> direction = directionOf(list.title);
        if (!direction) {
            ExtraClueList extra {list.title, {}};
            for (const FileClue& clue : list.clues) {
                const auto word = file.words.find(clue.word);
                extra.clues.push_back(
                    {clue.number, word == file.words.end() ? std::vector<QPoint>() : word->second, clueText(clue)});
            }
            puzzle.extraClues.push_back(std::move(extra));
            continue;
        }
        for (const FileClue& clue : list.clues) {
            std::optional<std::vector<Slot>> words;
            if (const auto word = file.words.find(clue.word); word != file.words.end())
                words = wordsOver(word->second, starts);
            else if (const std::optional<Slot> numbered = wordNumbered(puzzle, *direction, clue.number))
                words = std::vector<Slot> {*numbered};
            const Slot* first = words ? &words->front() : nullptr;
            const bool isAcross = first && first->direction == Direction::Across;
            const std::vector<Slot>& table = isAcross ? across : down;
            std::vector<bool>& taken = isAcross ? takenAcross : takenDown;
            const auto row = first ? std::find(table.begin(), table.end(), *first) : table.end();
            if (row == table.end() || taken[static_cast<std::size_t>(row - table.begin())]) {
                read.unloaded.push_back(
                    {cluePlace(clue.number, *direction == Direction::Across), clueMarkupToText(clueText(clue))});
                continue;
            }
            const auto index = static_cast<std::size_t>(row - table.begin());
            taken[index] = true;
            (isAcross ? puzzle.across : puzzle.down)[index].clue = clueText(clue);
            ClueLink link {wordRefOf(*first), {}, {}};
            const auto number = shown.find({first->col, first->row});
            if (!clue.number.isEmpty() && clue.number != (number == shown.end() ? QString() : number->second))
                link.label = clue.number;
            for (std::size_t i = 1; i < words->size(); ++i)
                link.continued.push_back(wordRefOf((*words)[i]));
            if (!link.label.isEmpty() || !link.continued.empty())
                puzzle.links.push_back(std::move(link));
        }
    }
    // a word that goes on from a linked clue reads "See 8 Across" where the file wants a clue for every word: that is
    // the link's, not a clue of its own
    for (const ClueLink& link : puzzle.links) {
        const QString see = clueTextToMarkup(seeClue(puzzle, link.word));
        for (const WordRef& next : link.continued) {
            ClueTable& table = next.direction == Direction::Across ? puzzle.across : puzzle.down;
            const std::vector<Slot>& words = next.direction == Direction::Across ? across : down;
            for (std::size_t i = 0; i < words.size(); ++i) {
                if (wordRefOf(words[i]) == next && table[i].clue == see)
                    table[i].clue.clear();
            }
        }
    }
    return read;
}

} // namespace velmora::jpz
