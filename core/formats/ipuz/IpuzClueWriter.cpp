// The "clues" object Save writes: the clues Velmora shows over the lists of the file it opened.
#include "core/formats/ipuz/IpuzClueWriter.h"

#include "core/formats/ipuz/IpuzCells.h"
#include "core/formats/ipuz/IpuzClueLists.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace velmora::ipuz {

namespace {

/* a clue number as the entry gave its own: text where it gave text, or where the number is no whole number */
JsonValue numberLike(const JsonValue& given, const QString& number)
{
    bool whole = false;
    const int value = number.toInt(&whole);
    return given.isString() || !whole ? JsonValue(number) : JsonValue(value);
}

/* returns whether an entry's number may stay for the number: that number, or a label of the file's own that is no
   number of a square ("2-3", "F-7"), which Velmora leaves as it is */
bool givesNumber(const JsonValue& value, const QString& number)
{
    const QString given = cellText(value, QString()).value_or(QString()).trimmed();
    bool whole = false;
    given.toInt(&whole);
    return !whole || sameNumber(given, number);
}

/* the entry's "continued" with each word's number as the puzzle shows it now, where the link still names it */
void updateContinued(JsonObject& object, const CellNumbers& shown, const ClueLink* link)
{
    if (!link || !object.value(u"continued"_s).isArray())
        return;
    JsonArray parts = object.value(u"continued"_s).toArray();
    bool changed = false;
    for (qsizetype i = 0; i < parts.size() && i < static_cast<qsizetype>(link->continued.size()); ++i) {
        JsonObject part = parts.at(i).toObject();
        const WordRef& word = link->continued[static_cast<std::size_t>(i)];
        const QString number = shown.at(word.col, word.row);
        if (number.isEmpty() || sameNumber(cellText(part.value(u"number"_s), QString()).value_or(QString()), number))
            continue;
        part.insert(u"number"_s, numberLike(part.value(u"number"_s), number));
        parts.replace(i, part);
        changed = true;
    }
    if (changed)
        object.insert(u"continued"_s, parts);
}

/* the entry with its clue text, and its number where it gives one, set as given; all else kept, the clue's value
   too (a number, null, an object) while Velmora shows it as clue */
JsonValue updated(const JsonValue& entry, std::optional<QString> number, const QString& clue,
    const CellNumbers* shown = nullptr, const ClueLink* link = nullptr)
{
    if (entry.isString())
        return entry.toString() == clue ? entry : JsonValue(clue);
    if (entry.isArray()) {
        JsonArray pair = entry.toArray();
        if (number && !givesNumber(pair.at(0), *number))
            pair.replace(0, numberLike(pair.at(0), *number));
        if (clueTextOf(pair.at(1)) != clue) {
            while (pair.size() < 2)
                pair.append(QString());
            pair.replace(1, clue);
        }
        return pair;
    }
    JsonObject object = entry.toObject();
    if (number && object.contains(u"number"_s) && !givesNumber(object.value(u"number"_s), *number))
        object.insert(u"number"_s, numberLike(object.value(u"number"_s), *number));
    if (clueTextOf(object.value(u"clue"_s)) != clue)
        object.insert(u"clue"_s, clue);
    if (shown)
        updateContinued(object, *shown, link);
    return object;
}

/* a new entry for a word's clue in the form of the list's entries: an object with its number and clue in the order
   the first entry gives them, or a [number, clue] pair */
JsonValue newEntry(const JsonArray& list, const QString& number, const QString& clue)
{
    const JsonValue like = list.isEmpty() ? JsonValue() : list.first();
    if (!like.isObject())
        return JsonArray {numberLike(like.toArray().at(0), number), clue};
    const QStringList keys = like.toObject().keys();
    std::vector<JsonMember> members {
        {u"number"_s, numberLike(like.toObject().value(u"number"_s), number)}, {u"clue"_s, clue}};
    if (keys.indexOf(u"clue"_s) >= 0 && keys.indexOf(u"clue"_s) < keys.indexOf(u"number"_s))
        std::swap(members[0], members[1]);
    return JsonObject::fromMembers(std::move(members));
}

/* the number of an entry as written, for the order of new ones; nothing when it has none */
std::optional<int> entryNumber(const JsonValue& entry)
{
    bool whole = false;
    const int number = fileClueOf(entry, false).number.trimmed().toInt(&whole);
    return whole ? std::optional<int>(number) : std::nullopt;
}

/* the entries of one list of the file over the table's words (rows[i] is words[i]), each word written marked so */
JsonArray rewrittenList(const QString& key, const JsonArray& entries, const Puzzle& saved, const CellNumbers& shown,
    const ClueTable& table, const std::vector<Slot>& words, const WriteBase& base, std::vector<bool>& written)
{
    // where the reader put each entry of this list, by its index
    std::vector<const PlacedEntry*> places(static_cast<std::size_t>(entries.size()), nullptr);
    for (const PlacedEntry& entry : base.opened->entries) {
        if (entry.list == key && entry.index < entries.size())
            places[static_cast<std::size_t>(entry.index)] = &entry;
    }
    JsonArray out;
    for (qsizetype index = 0; index < entries.size(); ++index) {
        const PlacedEntry* placed = places[static_cast<std::size_t>(index)];
        if (!placed || !placed->word) {
            out.append(entries.at(index)); // a clue no word took is kept as it came
            continue;
        }
        const auto word = std::find_if(words.begin(), words.end(),
            [&](const Slot& s) { return s.col == placed->word->col && s.row == placed->word->row; });
        if (word == words.end())
            continue; // its word is gone from the grid
        const std::size_t row = static_cast<std::size_t>(word - words.begin());
        written[row] = true;
        const Slot& slot = words[row];
        // the number its square shows, or the standard number where the entry gives that one (as the reader takes)
        QString number = shown.at(slot.col, slot.row);
        if (sameNumber(fileClueOf(entries.at(index), false).number, QString::number(slot.number)))
            number = QString::number(slot.number);
        out.append(updated(entries.at(index), number, table[row].clue, &shown, clueLinkOf(saved, wordRefOf(slot))));
    }
    return out;
}

/* the lists of one direction: the file's entries over the table's words (rows[i] is words[i]), and the clues no
   entry held in the first of them; a value of the direction that is no list stays unless those clues need its place
   (then it is listed in replaced) */
void writeDirection(Direction direction, const Puzzle& saved, const ClueTable& table, const std::vector<Slot>& words,
    const WriteBase& base, JsonObject& lists, QList<ReplacedValue>& replaced)
{
    const CellNumbers shown = shownNumbers(saved);
    const QString defaultKey = direction == Direction::Across ? u"Across"_s : u"Down"_s;
    if (!base.opened) {
        JsonArray clues;
        for (std::size_t row = 0; row < table.size() && row < words.size(); ++row)
            clues.append(newEntry({}, shown.at(words[row].col, words[row].row), table[row].clue));
        lists.insert(defaultKey, clues);
        return;
    }
    const JsonObject given = base.file.value(u"clues"_s).toObject();
    QString listKey; // the direction's first list
    QString otherKey; // its first value that is no list
    std::vector<bool> written(table.size(), false);
    for (const QString& key : given.keys()) {
        if (listDirection(key) != direction)
            continue;
        const JsonValue value = given.value(key);
        if (!value.isArray()) {
            if (otherKey.isEmpty())
                otherKey = key;
            continue;
        }
        if (listKey.isEmpty())
            listKey = key;
        lists.insert(key, rewrittenList(key, value.toArray(), saved, shown, table, words, base, written));
    }

    // the clues of words no entry held: a word that had no clue in the file and still has none gets no entry
    std::vector<Slot> before;
    for (const Slot& slot : wordSlots(base.opened->puzzle.grid)) {
        if (slot.direction == direction)
            before.push_back(slot);
    }
    JsonArray out = listKey.isEmpty() ? JsonArray() : lists.value(listKey).toArray();
    const qsizetype kept = out.size();
    for (std::size_t row = 0; row < table.size(); ++row) {
        const bool stood = std::any_of(before.begin(), before.end(),
            [&](const Slot& s) { return s.col == words[row].col && s.row == words[row].row; });
        if (written[row] || (stood && table[row].clue.isEmpty()))
            continue;
        const QString number = shown.at(words[row].col, words[row].row);
        qsizetype at = 0;
        while (at < out.size() && entryNumber(out.at(at)).value_or(0) <= number.toInt())
            ++at;
        out.insert(at, newEntry(out, number, table[row].clue));
    }
    if (out.size() == kept)
        return;
    const QString key = !listKey.isEmpty() ? listKey : !otherKey.isEmpty() ? otherKey : defaultKey;
    if (listKey.isEmpty() && !otherKey.isEmpty())
        replaced.append({otherKey, given.value(otherKey)});
    lists.insert(key, out);
}

} // namespace

JsonObject clueListsOf(const Puzzle& saved, const WriteBase& base, QList<ReplacedValue>& replaced)
{
    JsonObject lists = base.file.value(u"clues"_s).toObject();
    std::vector<Slot> across;
    std::vector<Slot> down;
    for (const Slot& slot : wordSlots(saved.grid))
        (slot.direction == Direction::Across ? across : down).push_back(slot);
    writeDirection(Direction::Across, saved, saved.across, across, base, lists, replaced);
    writeDirection(Direction::Down, saved, saved.down, down, base, lists, replaced);

    for (const ExtraClueList& extra : saved.extraClues) {
        if (!lists.value(extra.key).isArray())
            continue;
        JsonArray entries = lists.value(extra.key).toArray();
        for (std::size_t i = 0; i < extra.clues.size() && static_cast<qsizetype>(i) < entries.size(); ++i) {
            const JsonValue entry = entries.at(static_cast<qsizetype>(i));
            if (fileClueOf(entry, false).text != extra.clues[i].clue)
                entries.replace(static_cast<qsizetype>(i), updated(entry, std::nullopt, extra.clues[i].clue));
        }
        lists.insert(extra.key, entries);
    }
    // the lists of a puzzle opened from another format (a .jpz file's "Rows"), which the file has no place for yet
    for (const ExtraClueList& extra : saved.extraClues) {
        if (lists.contains(extra.key))
            continue;
        JsonArray entries;
        for (const ExtraClue& clue : extra.clues) {
            std::vector<JsonMember> members;
            bool whole = false;
            const int number = clue.number.toInt(&whole);
            if (!clue.number.isEmpty()) {
                members.push_back({u"number"_s,
                    whole && QString::number(number) == clue.number ? JsonValue(number) : JsonValue(clue.number)});
            }
            members.push_back({u"clue"_s, clue.clue});
            if (!clue.cells.empty()) {
                JsonArray cells;
                for (const QPoint& cell : clue.cells)
                    cells.append(JsonArray {cell.x() + 1, cell.y() + 1}); // from 1, as ipuz counts
                members.push_back({u"cells"_s, cells});
            }
            entries.append(JsonObject::fromMembers(std::move(members)));
        }
        lists.insert(extra.key, entries);
    }
    return lists;
}

} // namespace velmora::ipuz
