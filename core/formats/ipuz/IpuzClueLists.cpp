// The clue lists of an .ipuz file as Velmora reads them.
#include "core/formats/ipuz/IpuzClueLists.h"

#include "core/formats/ipuz/IpuzCells.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace velmora::ipuz {

namespace {

/* the [column, row] pairs of a clue's "cells" as given, or nothing when it is not a list of such pairs */
std::optional<std::vector<QPoint>> givenCells(const JsonValue& value)
{
    if (!value.isArray() || value.toArray().isEmpty())
        return std::nullopt;
    std::vector<QPoint> cells;
    for (const JsonValue& cell : value.toArray()) {
        const JsonArray pair = cell.toArray();
        if (pair.size() != 2 || !pair.at(0).isNumber() || !pair.at(1).isNumber())
            return std::nullopt;
        cells.emplace_back(pair.at(0).toInt(-1000), pair.at(1).toInt(-1000));
    }
    return cells;
}

/* the link of a clue entry: its "label" where it is not its number, and the words of its "continued", each
   {"direction", "number"} a word of the puzzle as its numbers show; nothing for an entry without either */
std::optional<ClueLink> linkOf(const JsonValue& entry, const Puzzle& puzzle, const WordRef& word, const QString& number)
{
    const JsonObject object = entry.toObject();
    ClueLink link {word, {}, {}};
    const JsonValue label = object.value(u"label"_s);
    if (label.isString() && object.contains(u"number"_s) && !sameNumber(label.toString(), number))
        link.label = label.toString();
    for (const JsonValue& part : object.value(u"continued"_s).toArray()) {
        const JsonObject next = part.toObject();
        const std::optional<Direction> direction = listDirection(next.value(u"direction"_s).toString());
        const std::optional<QString> numbered = cellText(next.value(u"number"_s), QString());
        if (!direction || !numbered)
            continue;
        if (const std::optional<Slot> slot = wordNumbered(puzzle, *direction, *numbered))
            link.continued.push_back(wordRefOf(*slot));
    }
    if (link.label.isEmpty() && link.continued.empty())
        return std::nullopt;
    return link;
}

/* the cells of a word, from its start */
std::vector<QPoint> cellsOf(const Slot& slot)
{
    std::vector<QPoint> cells;
    cells.reserve(static_cast<std::size_t>(slot.length));
    for (int i = 0; i < slot.length; ++i)
        cells.emplace_back(slot.colAt(i), slot.rowAt(i));
    return cells;
}

/* gives the entries of one Across or Down list to the words of table, whose row i is the word slots[i] */
void placeList(const QString& key, const JsonArray& entries, Direction direction, const std::vector<Slot>& slots,
    ClueTable& table, std::vector<bool>& given, bool zeroBased, Content& content)
{
    // each word by the number its start square shows (the puzzle's own, or the standard one), and by its standard
    // number: the first word of each
    const CellNumbers numbers = shownNumbers(content.puzzle);
    QHash<QString, std::size_t> shown;
    QHash<QString, std::size_t> standard;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        for (const auto& [table, key] : {std::pair {&shown, numberKey(numbers.at(slots[i].col, slots[i].row))},
                 std::pair {&standard, QString::number(slots[i].number)}}) {
            if (!table->contains(key))
                table->insert(key, i);
        }
    }
    for (qsizetype place = 0; place < entries.size(); ++place) {
        const JsonValue entry = entries.at(place);
        const FileClue clue = fileClueOf(entry, zeroBased);
        std::optional<std::size_t> row;
        if (clue.cells) {
            const auto slot = std::find_if(
                slots.begin(), slots.end(), [&clue](const Slot& s) { return cellsOf(s) == *clue.cells; });
            if (slot != slots.end())
                row = static_cast<std::size_t>(slot - slots.begin());
        } else if (entry.isString()) {
            // a clue without a number belongs to the word at its place in the list
            if (static_cast<std::size_t>(place) < table.size())
                row = static_cast<std::size_t>(place);
        } else if (!clue.number.trimmed().isEmpty()) {
            // the word whose start square shows the clue's number; in a puzzle with its own numbers, else the word of
            // that standard number (a file may number its clues so while its cells show other numbers)
            const QString key = numberKey(clue.number);
            if (const auto found = shown.constFind(key); found != shown.constEnd())
                row = found.value();
            else if (const auto other = standard.constFind(key); other != standard.constEnd())
                row = other.value();
        }
        if (!row || given[*row]) {
            content.unmatched.append({clue.number, direction, clue.text});
            content.entries.push_back({key, place, std::nullopt});
            continue;
        }
        given[*row] = true;
        table[*row].clue = clue.text;
        const Slot& slot = slots[*row];
        content.entries.push_back({key, place, WordPlace {slot.col, slot.row, direction}});
        if (std::optional<ClueLink> link = linkOf(entry, content.puzzle, wordRefOf(slot), clue.number))
            content.puzzle.links.push_back(std::move(*link));
    }
}

} // namespace

std::optional<Direction> listDirection(const QString& key)
{
    const QString direction = key.section(u':', 0, 0).trimmed();
    if (direction.compare(u"Across"_s, Qt::CaseInsensitive) == 0)
        return Direction::Across;
    if (direction.compare(u"Down"_s, Qt::CaseInsensitive) == 0)
        return Direction::Down;
    return std::nullopt;
}

QString clueTextOf(const JsonValue& clue)
{
    return clue.isNumber() ? clue.numberText() : clue.toString();
}

FileClue fileClueOf(const JsonValue& entry, bool zeroBased)
{
    FileClue clue;
    if (entry.isString()) {
        clue.text = entry.toString();
    } else if (entry.isArray()) {
        clue.number = cellText(entry.toArray().at(0), QString()).value_or(QString());
        clue.text = clueTextOf(entry.toArray().at(1));
    } else if (entry.isObject()) {
        const JsonObject object = entry.toObject();
        clue.text = clueTextOf(object.value(u"clue"_s));
        if (const std::optional<QString> number = cellText(object.value(u"number"_s), QString()))
            clue.number = *number;
        else if (object.value(u"label"_s).isString())
            clue.number = object.value(u"label"_s).toString();
        else if (object.value(u"numbers"_s).isArray()) {
            QStringList numbers;
            for (const JsonValue& number : object.value(u"numbers"_s).toArray())
                numbers.append(cellText(number, QString()).value_or(QString()));
            clue.number = numbers.join(u", "_s);
        }
        clue.cells = givenCells(object.value(u"cells"_s));
        if (clue.cells && !zeroBased) {
            for (QPoint& cell : *clue.cells)
                cell -= QPoint(1, 1);
        }
    }
    return clue;
}

bool countsCellsFromZero(const JsonObject& file, int width, int height)
{
    bool zero = false;
    const JsonObject lists = file.value(u"clues"_s).toObject();
    for (const QString& key : lists.keys()) {
        for (const JsonValue& entry : lists.value(key).toArray()) {
            const std::optional<std::vector<QPoint>> cells = givenCells(entry.toObject().value(u"cells"_s));
            for (const QPoint& cell : cells.value_or(std::vector<QPoint>())) {
                if (cell.x() < 0 || cell.y() < 0 || cell.x() >= width || cell.y() >= height)
                    return false;
                zero = zero || cell.x() == 0 || cell.y() == 0;
            }
        }
    }
    return zero;
}

void readClues(const JsonObject& file, int width, int height, Content& content)
{
    Puzzle& puzzle = content.puzzle;
    const bool zeroBased = countsCellsFromZero(file, width, height);
    std::vector<Slot> across;
    std::vector<Slot> down;
    for (const Slot& slot : wordSlots(puzzle.grid))
        (slot.direction == Direction::Across ? across : down).push_back(slot);
    std::vector<bool> givenAcross(puzzle.across.size(), false);
    std::vector<bool> givenDown(puzzle.down.size(), false);

    const JsonObject lists = file.value(u"clues"_s).toObject();
    for (const QString& key : lists.keys()) {
        const JsonArray entries = lists.value(key).toArray();
        if (const std::optional<Direction> direction = listDirection(key)) {
            if (*direction == Direction::Across)
                placeList(key, entries, *direction, across, puzzle.across, givenAcross, zeroBased, content);
            else
                placeList(key, entries, *direction, down, puzzle.down, givenDown, zeroBased, content);
            continue;
        }
        ExtraClueList extra {key, {}};
        for (const JsonValue& entry : entries) {
            FileClue clue = fileClueOf(entry, zeroBased);
            std::vector<QPoint> cells = clue.cells.value_or(std::vector<QPoint>());
            if (std::any_of(cells.begin(), cells.end(), [&](const QPoint& cell) {
                    return cell.x() < 0 || cell.y() < 0 || cell.x() >= width || cell.y() >= height;
                }))
                cells.clear();
            extra.clues.push_back({clue.number, std::move(cells), clue.text});
        }
        puzzle.extraClues.push_back(std::move(extra));
    }
}

} // namespace velmora::ipuz
