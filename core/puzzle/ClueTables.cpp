#include "core/puzzle/ClueTables.h"

#include "core/puzzle/GridAnalysis.h"

#include <map>
#include <tuple>

namespace velmora {

namespace {
void addWord(ClueTable& table, int number, const QString& word, StoredClues& stored)
{
    ClueRow row {QString::number(number), word, QString()};
    for (qsizetype i = 0; i < stored.ClueWords.size(); ++i) {
        if (stored.ClueWords[i].compare(word, Qt::CaseInsensitive) == 0) {
            row.clue = stored.ClueTexts.value(i);
            stored.ClueWords.removeAt(i);
            if (i < stored.ClueTexts.size())
                stored.ClueTexts.removeAt(i);
            break;
        }
    }
    table.push_back(std::move(row));
}

/* appends every row that holds a word; a row without one is skipped rather than taken for the end of the table,
   so that the stored clues and the completeness test always see the same words */
void appendTable(const ClueTable& table, StoredClues& stored)
{
    for (const ClueRow& row : table) {
        if (row.word.isEmpty())
            continue;
        stored.ClueWords.append(row.word);
        stored.ClueTexts.append(row.clue);
    }
}
/* returns whether a word is the other filled in or emptied: as long, the same letter wherever both have one */
bool filledIn(const QString& was, const QString& is)
{
    if (was.size() != is.size() || (!was.contains(u'.') && !is.contains(u'.')))
        return false;
    for (qsizetype i = 0; i < was.size(); ++i) {
        if (was[i] != u'.' && is[i] != u'.' && was[i].toUpper() != is[i].toUpper())
            return false;
    }
    return true;
}

/* the previous row of the word numbered number that word fills in, or nullptr */
const ClueRow* filledRow(const ClueTable& previous, int number, const QString& word)
{
    const QString text = QString::number(number);
    for (const ClueRow& row : previous) {
        if (row.number == text)
            return filledIn(row.word, word) ? &row : nullptr;
    }
    return nullptr;
}

/* takes the stored clue of word with that text out of stored, if there is one */
void takeStored(StoredClues& stored, const QString& word, const QString& clue)
{
    for (qsizetype i = 0; i < stored.ClueWords.size(); ++i) {
        if (stored.ClueWords[i].compare(word, Qt::CaseInsensitive) == 0 && stored.ClueTexts.value(i) == clue) {
            stored.ClueWords.removeAt(i);
            if (i < stored.ClueTexts.size())
                stored.ClueTexts.removeAt(i);
            return;
        }
    }
}
} // namespace

void RefillClues(const LetterGrid& grid, const ClueTable& previousAcross, const ClueTable& previousDown,
    ClueTable& across, ClueTable& down, StoredClues& stored)
{
    // the rows filled in take their clues first, so that no other word takes them by its letters
    const std::vector<WordStart> starts = numberedScan(grid);
    std::vector<std::pair<const ClueRow*, const ClueRow*>> kept; // (down, across) of each start
    for (const WordStart& start : starts) {
        const auto filled = [&](bool starts, Direction direction) -> const ClueRow* {
            if (!starts)
                return nullptr;
            const QString word = wordText(grid, start.col, start.row, direction);
            const ClueRow* row
                = filledRow(direction == Direction::Across ? previousAcross : previousDown, start.number, word);
            if (row)
                takeStored(stored, row->word, row->clue);
            return row;
        };
        kept.emplace_back(filled(start.down, Direction::Down), filled(start.across, Direction::Across));
    }
    down.clear();
    across.clear();
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const WordStart& start = starts[i];
        const std::pair<ClueTable*, const ClueRow*> words[]
            = {{start.down ? &down : nullptr, kept[i].first}, {start.across ? &across : nullptr, kept[i].second}};
        for (const auto& [table, row] : words) {
            if (!table)
                continue;
            const Direction direction = table == &down ? Direction::Down : Direction::Across;
            const QString word = wordText(grid, start.col, start.row, direction);
            if (row)
                table->push_back({QString::number(start.number), word, row->clue});
            else
                addWord(*table, start.number, word, stored);
        }
    }
}

void GenerateClues(const LetterGrid& grid, ClueTable& across, ClueTable& down, StoredClues& stored)
{
    down.clear();
    across.clear();
    for (const WordStart& start : numberedScan(grid)) {
        if (start.down)
            addWord(down, start.number, wordText(grid, start.col, start.row, Direction::Down), stored);
        if (start.across)
            addWord(across, start.number, wordText(grid, start.col, start.row, Direction::Across), stored);
    }
}

void GenerateCluesBySlot(const LetterGrid& before, const LetterGrid& grid, ClueTable& across, ClueTable& down)
{
    // the clue of each word of before by its start cell and direction, read off the tables in scan order
    std::map<std::tuple<int, int, Direction>, QString> byStart;
    std::size_t nextAcross = 0;
    std::size_t nextDown = 0;
    for (const WordStart& start : numberedScan(before)) {
        if (start.down && nextDown < down.size())
            byStart[{start.col, start.row, Direction::Down}] = down[nextDown++].clue;
        if (start.across && nextAcross < across.size())
            byStart[{start.col, start.row, Direction::Across}] = across[nextAcross++].clue;
    }
    StoredClues none;
    GenerateClues(grid, across, down, none);
    nextAcross = 0;
    nextDown = 0;
    const auto clueAt = [&byStart](const WordStart& start, Direction direction) {
        const auto found = byStart.find({start.col, start.row, direction});
        return found == byStart.end() ? QString() : found->second;
    };
    for (const WordStart& start : numberedScan(grid)) {
        if (start.down)
            down[nextDown++].clue = clueAt(start, Direction::Down);
        if (start.across)
            across[nextAcross++].clue = clueAt(start, Direction::Across);
    }
}

bool commitClues(const ClueTable& across, const ClueTable& down, StoredClues& stored)
{
    stored.ClueWords.clear();
    stored.ClueTexts.clear();
    appendTable(across, stored);
    appendTable(down, stored);
    for (const ClueTable* table : {&across, &down}) {
        for (const ClueRow& row : *table) {
            if (!row.word.isEmpty() && row.clue.isEmpty())
                return false;
        }
    }
    return true;
}

} // namespace velmora
