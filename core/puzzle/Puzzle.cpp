#include "core/puzzle/Puzzle.h"

#include "core/Error.h"
#include "core/language/Language.h"
#include "core/puzzle/ClueCount.h"
#include "core/puzzle/GridAnalysis.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace velmora {

Puzzle withTablesFromGrid(const Puzzle& puzzle)
{
    Puzzle result = puzzle;
    result.across.clear();
    result.down.clear();
    StoredClues none;
    GenerateClues(result.grid, result.across, result.down, none);
    const auto sameWords = [](const ClueTable& a, const ClueTable& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
            [](const ClueRow& x, const ClueRow& y) { return x.number == y.number && x.word == y.word; });
    };
    if (sameWords(result.across, puzzle.across) && sameWords(result.down, puzzle.down)) {
        // The tables are the grid's: kept as they are, so that a word that stands twice keeps each clue where it is.
        result.across = puzzle.across;
        result.down = puzzle.down;
        return result;
    }
    StoredClues carried;
    commitClues(puzzle.across, puzzle.down, carried);
    RefillClues(result.grid, puzzle.across, puzzle.down, result.across, result.down, carried);
    return result;
}

QString unfinishedGridReason(const LetterGrid& grid, QStringView action)
{
    if (const int white = grid.whiteSquareCount(); white > 0) {
        return countedText("Puzzle", QT_TRANSLATE_N_NOOP("Puzzle", "%n white squares have no letter yet."),
            "1 white square has no letter yet.", white);
    }
    if (FindGridSize(grid).isEmpty())
        return QCoreApplication::translate("Puzzle", "%1. Type the answers into the grid first.")
            .arg(noLettersReason(action));
    return {};
}

QString noLettersReason(QStringView action)
{
    if (action == u"print")
        return QCoreApplication::translate("Puzzle", "The grid holds no letters, so there is no crossword to print");
    if (action == u"export")
        return QCoreApplication::translate("Puzzle", "The grid holds no letters, so there is no crossword to export");
    return u"The grid holds no letters, so there is no crossword to "_s.append(action);
}

void requireLetters(const LetterGrid& grid)
{
    if (FindGridSize(grid).isEmpty())
        throw Error(noLettersReason(u"export"));
}

bool everyWordHasClue(const Puzzle& puzzle)
{
    return clueCount(puzzle).missing == 0;
}

QString squareNumber(const Puzzle& puzzle, int col, int row)
{
    if (!puzzle.grid.isWordCell(col, row))
        return {};
    if (hasOwnNumbers(puzzle))
        return puzzle.numbers.at(col, row);
    for (const WordStart& start : numberedScan(puzzle.grid, {0, 0, puzzle.grid.width() - 1, row})) {
        if (start.col == col && start.row == row)
            return QString::number(start.number);
    }
    return {};
}

CellNumbers shownNumbers(const Puzzle& puzzle)
{
    if (!hasOwnNumbers(puzzle))
        return standardNumbers(puzzle.grid);
    CellNumbers shown;
    for (const auto& [cell, number] : puzzle.numbers.squares()) {
        if (puzzle.grid.isWordCell(cell.x(), cell.y()))
            shown.set(cell.x(), cell.y(), number);
    }
    return shown;
}

std::vector<std::pair<QPoint, QString>> squareNumbers(const Puzzle& puzzle)
{
    if (!hasOwnNumbers(puzzle))
        return standardNumbers(puzzle.grid).squares();
    std::vector<std::pair<QPoint, QString>> shown = puzzle.numbers.squares();
    std::erase_if(
        shown, [&puzzle](const auto& square) { return !puzzle.grid.isWordCell(square.first.x(), square.first.y()); });
    return shown;
}

const ClueLink* clueLinkOf(const Puzzle& puzzle, const WordRef& word)
{
    const auto found = std::find_if(
        puzzle.links.begin(), puzzle.links.end(), [&word](const ClueLink& link) { return link.word == word; });
    return found == puzzle.links.end() ? nullptr : &*found;
}

QString clueLabel(const Puzzle& puzzle, const WordRef& word)
{
    if (const ClueLink* link = clueLinkOf(puzzle, word); link && !link->label.isEmpty())
        return link->label;
    return squareNumber(puzzle, word.col, word.row);
}

std::optional<WordRef> continuedFrom(const Puzzle& puzzle, const WordRef& word)
{
    for (const ClueLink& link : puzzle.links) {
        if (std::find(link.continued.begin(), link.continued.end(), word) != link.continued.end())
            return link.word;
    }
    return std::nullopt;
}

QString seeClue(const Puzzle& puzzle, const WordRef& first)
{
    return u"See %1 %2"_s.arg(
        squareNumber(puzzle, first.col, first.row), first.direction == Direction::Across ? u"Across"_s : u"Down"_s);
}

std::optional<Slot> wordNumbered(const Puzzle& puzzle, Direction direction, const QString& number)
{
    const QString wanted = number.trimmed();
    const CellNumbers shown = shownNumbers(puzzle);
    for (const Slot& slot : wordSlots(puzzle.grid)) {
        if (slot.direction == direction && shown.at(slot.col, slot.row) == wanted)
            return slot;
    }
    return std::nullopt;
}

std::vector<ShownClue> shownClues(const Puzzle& puzzle, Direction direction)
{
    const ClueTable& table = direction == Direction::Across ? puzzle.across : puzzle.down;
    std::vector<ShownClue> shown;
    shown.reserve(table.size());
    if (!hasOwnNumbers(puzzle) && puzzle.links.empty()) {
        for (const ClueRow& row : table)
            shown.push_back({row.number});
        return shown;
    }
    // each word of the direction by its standard number, which the table's rows carry
    QHash<QString, WordRef> words;
    for (const WordStart& start : numberedScan(puzzle.grid)) {
        if (direction == Direction::Across ? start.across : start.down)
            words.insert(QString::number(start.number), WordRef {start.col, start.row, direction});
    }
    for (const ClueRow& row : table) {
        const auto word = words.constFind(row.number);
        if (word == words.constEnd()) {
            shown.push_back({row.number});
            continue;
        }
        const std::optional<WordRef> first = continuedFrom(puzzle, *word);
        ShownClue clue {clueLabel(puzzle, *word)};
        if (first) {
            clue.seeNumber = squareNumber(puzzle, first->col, first->row);
            clue.seeDirection = first->direction;
        }
        shown.push_back(clue);
    }
    return shown;
}

} // namespace velmora
