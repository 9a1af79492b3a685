// The "clues" object Save writes: the clues Velmora shows over the lists of the file it opened.
#include "core/puzzle/IpuzContent.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace velmora::ipuz {

namespace {

/* the list key's direction, as the reader takes it */
std::optional<Direction> directionOfKey(const QString& key)
{
    const QString direction = key.section(u':', 0, 0).trimmed();
    if (direction.compare(u"Across"_s, Qt::CaseInsensitive) == 0)
        return Direction::Across;
    if (direction.compare(u"Down"_s, Qt::CaseInsensitive) == 0)
        return Direction::Down;
    return std::nullopt;
}

/* a clue number as the entry gave its own: text where it gave text */
QJsonValue numberLike(const QJsonValue& given, int number)
{
    return given.isString() ? QJsonValue(QString::number(number)) : QJsonValue(number);
}

/* returns whether an entry's number may stay for the number: that whole number, or a label of the file's own
   ("2-3", "F-7"), which Velmora leaves as it is */
bool givesNumber(const QJsonValue& value, int number)
{
    bool whole = false;
    const int given = cellText(value, QString()).value_or(QString()).trimmed().toInt(&whole);
    return !whole || given == number;
}

/* the entry with its clue text, and its number where it gives one, set as given; all else kept */
QJsonValue updated(const QJsonValue& entry, std::optional<int> number, const QString& clue)
{
    if (entry.isString())
        return entry.toString() == clue ? entry : QJsonValue(clue);
    if (entry.isArray()) {
        QJsonArray pair = entry.toArray();
        if (number && !givesNumber(pair.at(0), *number))
            pair.replace(0, numberLike(pair.at(0), *number));
        if (pair.at(1).toString() != clue || !pair.at(1).isString()) {
            while (pair.size() < 2)
                pair.append(QString());
            pair.replace(1, clue);
        }
        return pair;
    }
    QJsonObject object = entry.toObject();
    if (number && object.contains(u"number"_s) && !givesNumber(object.value(u"number"_s), *number))
        object.insert(u"number"_s, numberLike(object.value(u"number"_s), *number));
    if (object.value(u"clue"_s).toString() != clue || !object.value(u"clue"_s).isString())
        object.insert(u"clue"_s, clue);
    return object;
}

/* a new entry for a word's clue in the form of the list's entries: an object or a [number, clue] pair */
QJsonValue newEntry(const QJsonArray& list, int number, const QString& clue)
{
    const QJsonValue like = list.isEmpty() ? QJsonValue() : list.first();
    if (like.isObject())
        return QJsonObject {{u"number"_s, numberLike(like.toObject().value(u"number"_s), number)}, {u"clue"_s, clue}};
    return QJsonArray {numberLike(like.toArray().at(0), number), clue};
}

/* the number of an entry as written, for the order of new ones; nothing when it has none */
std::optional<int> entryNumber(const QJsonValue& entry)
{
    bool whole = false;
    const int number = fileClueOf(entry, false).number.trimmed().toInt(&whole);
    return whole ? std::optional<int>(number) : std::nullopt;
}

/* the lists of one direction: the file's entries over the table's words (rows[i] is words[i]) */
void writeDirection(Direction direction, const ClueTable& table, const std::vector<Slot>& words, const WriteBase& base,
    QJsonObject& lists)
{
    const QString defaultKey = direction == Direction::Across ? u"Across"_s : u"Down"_s;
    if (!base.opened) {
        QJsonArray clues;
        for (const ClueRow& row : table)
            clues.append(QJsonArray {row.number.toInt(), row.clue});
        lists.insert(defaultKey, clues);
        return;
    }
    const QJsonObject given = base.file.value(u"clues"_s).toObject();
    QString firstKey;
    std::vector<bool> written(table.size(), false);
    for (auto list = given.begin(); list != given.end(); ++list) {
        if (directionOfKey(list.key()) != direction)
            continue;
        if (firstKey.isEmpty())
            firstKey = list.key();
        if (!list.value().isArray())
            continue; // not a list: kept as it is
        const QJsonArray entries = list.value().toArray();
        // where the reader put each entry of this list, by its index
        std::vector<const PlacedEntry*> places(static_cast<std::size_t>(entries.size()), nullptr);
        for (const PlacedEntry& entry : base.opened->entries) {
            if (entry.list == list.key() && entry.index < entries.size())
                places[static_cast<std::size_t>(entry.index)] = &entry;
        }
        QJsonArray out;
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
            out.append(updated(entries.at(index), table[row].number.toInt(), table[row].clue));
        }
        lists.insert(list.key(), out);
    }

    // the clues of words no entry held: a word that had no clue in the file and still has none gets no entry
    std::vector<Slot> before;
    for (const Slot& slot : wordSlots(base.opened->puzzle.grid)) {
        if (slot.direction == direction)
            before.push_back(slot);
    }
    const QString key = firstKey.isEmpty() ? defaultKey : firstKey;
    QJsonArray out = lists.value(key).toArray();
    for (std::size_t row = 0; row < table.size(); ++row) {
        const bool stood = std::any_of(before.begin(), before.end(),
            [&](const Slot& s) { return s.col == words[row].col && s.row == words[row].row; });
        if (written[row] || (stood && table[row].clue.isEmpty()))
            continue;
        const int number = table[row].number.toInt();
        qsizetype at = 0;
        while (at < out.size() && entryNumber(out.at(at)).value_or(0) <= number)
            ++at;
        out.insert(at, newEntry(out, number, table[row].clue));
    }
    if ((!out.isEmpty() || given.contains(key)) && (!given.contains(key) || given.value(key).isArray()))
        lists.insert(key, out);
}

} // namespace

QJsonObject clueListsOf(const Puzzle& saved, const WriteBase& base)
{
    QJsonObject lists = base.file.value(u"clues"_s).toObject();
    std::vector<Slot> across;
    std::vector<Slot> down;
    for (const Slot& slot : wordSlots(saved.grid))
        (slot.direction == Direction::Across ? across : down).push_back(slot);
    writeDirection(Direction::Across, saved.across, across, base, lists);
    writeDirection(Direction::Down, saved.down, down, base, lists);

    for (const ExtraClueList& extra : saved.extraClues) {
        if (!lists.value(extra.key).isArray())
            continue;
        QJsonArray entries = lists.value(extra.key).toArray();
        for (std::size_t i = 0; i < extra.clues.size() && static_cast<qsizetype>(i) < entries.size(); ++i) {
            const QJsonValue entry = entries.at(static_cast<qsizetype>(i));
            if (fileClueOf(entry, false).text != extra.clues[i].clue)
                entries.replace(static_cast<qsizetype>(i), updated(entry, std::nullopt, extra.clues[i].clue));
        }
        lists.insert(extra.key, entries);
    }
    return lists;
}

} // namespace velmora::ipuz
