/*
 * Merges three states of JSON options and turns JSON values into ones with plain strings. The
 * merge goes down through objects by recursion and hands a pair of changed arrays to an item
 * merge, which compares items by their compact JSON text. Nothing is shared between calls: each
 * returns its result and leaves its arguments as they were.
 */
#include "core/shell/OptionsJson.h"

#include <QHash>
#include <QJsonDocument>
#include <QSet>
#include <QString>

namespace velmora {

namespace {
/* an item as text that is the same for equal items: a set of them is looked up in constant time */
QByteArray itemKey(const QJsonValue& item)
{
    // The item is wrapped because a JSON document has an array or an object at its top: 5 gives
    // "[5]". A key is therefore never empty, which leaves the empty key free to mean "before the
    // first kept item" in mergeItems.
    return QJsonDocument(QJsonArray {item}).toJson(QJsonDocument::Compact);
}

QSet<QByteArray> keysOf(const QJsonArray& items)
{
    QSet<QByteArray> keys;
    keys.reserve(items.size());
    for (const QJsonValue item : items)
        keys.insert(itemKey(item));
    return keys;
}
} // namespace

QJsonValue plainJson(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    if (value.isArray()) {
        QJsonArray items;
        for (const QJsonValue item : value.toArray())
            items.append(plainJson(item));
        return items;
    }
    if (!value.isObject())
        return value;
    const QJsonObject members = value.toObject();
    QJsonObject result;
    for (auto member = members.begin(); member != members.end(); ++member)
        result.insert(member.key(), plainJson(member.value()));
    return result;
}

QJsonArray mergeItems(const QJsonArray& base, const QJsonArray& mine, const QJsonArray& theirs)
{
    if (mine == base)
        return theirs;
    if (theirs == base)
        return mine;
    const QSet<QByteArray> inBase = keysOf(base);
    const QSet<QByteArray> inTheirs = keysOf(theirs);
    QList<std::pair<QJsonValue, QByteArray>> kept; // mine's items that stay, with their keys
    QSet<QByteArray> keptKeys;
    for (const QJsonValue item : mine) {
        QByteArray key = itemKey(item);
        // With base [a, b], mine [a, b, c] and theirs [b, d], a is dropped because theirs removed
        // it, while b and c stay. Then d is filed under b, and the result is [b, d, c].
        if (keptKeys.contains(key) || (inBase.contains(key) && !inTheirs.contains(key)))
            continue;
        keptKeys.insert(key);
        kept.append({item, std::move(key)});
    }
    // theirs' new items, each after the nearest item before it in theirs that stays ("" when none: first)
    const QSet<QByteArray> inMine = keysOf(mine);
    QHash<QByteArray, QJsonArray> added;
    QSet<QByteArray> addedKeys;
    QByteArray after;
    for (const QJsonValue item : theirs) {
        QByteArray key = itemKey(item);
        if (keptKeys.contains(key)) {
            after = std::move(key);
            continue;
        }
        // An item of theirs that base has but that was not kept is one mine removed, so it must
        // not come back. Skipping it leaves the anchor where it was, and later new items still
        // follow a kept one.
        if (addedKeys.contains(key) || inBase.contains(key) || inMine.contains(key))
            continue;
        addedKeys.insert(key);
        added[after].append(item);
    }
    QJsonArray result = added.value(QByteArray());
    for (const auto& [item, key] : kept) {
        result.append(item);
        for (const QJsonValue next : added.value(key))
            result.append(next);
    }
    return result;
}

QJsonObject mergeOptions(const QJsonObject& base, const QJsonObject& mine, const QJsonObject& theirs)
{
    if (mine == base)
        return theirs;
    if (theirs == base)
        return mine;
    QJsonObject result = theirs;
    // Names from base are needed to notice removals, and mine's extra names to notice additions. A
    // name that only theirs has is not visited and stays in the result.
    QStringList names = base.keys();
    for (const QString& name : mine.keys()) {
        if (!base.contains(name))
            names.append(name);
    }
    for (const QString& name : names) {
        const QJsonValue before = base.value(name);
        // A name mine lacks reads as undefined, which differs from a stored null, so a removal
        // counts as a change.
        const QJsonValue now = mine.value(name);
        if (now == before)
            continue;
        const QJsonValue other = theirs.value(name);
        if (now.isUndefined())
            result.remove(name);
        else if (now.isObject() && other.isObject())
            result.insert(name, mergeOptions(before.toObject(), now.toObject(), other.toObject()));
        else if (now.isArray() && other.isArray())
            result.insert(name, mergeItems(before.toArray(), now.toArray(), other.toArray()));
        else
            result.insert(name, now);
    }
    return result;
}

} // namespace velmora
