#pragma once

#include "core/Json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <algorithm>

// JSON trees compared part by part, for tests of files that must come back as they were: numbers by their text, keys
// by their characters, the members of an object in their order.
namespace velmora::testing {

/* One place where two JSON trees differ. */
struct JsonDifference {
    QStringList path; // the keys and indexes from the root, e.g. {"puzzle", "3", "4", "cell"}; "(order)" last where
                      // an object's keys stand in another order (before and after then list them)
    JsonValue before; // undefined where the first tree has nothing
    JsonValue after; // undefined where the second tree has nothing
};

/* the value as compact JSON text, for messages */
inline QString jsonText(const JsonValue& value)
{
    return value.isUndefined() ? QStringLiteral("(nothing)") : QString::fromUtf8(toJson(value, JsonLayout::Compact));
}

/* the keys of an object that are also keys of other, in the object's order */
inline JsonArray keysAlsoIn(const JsonObject& object, const JsonObject& other)
{
    JsonArray keys;
    for (const QString& key : object.keys()) {
        if (other.contains(key))
            keys.append(key);
    }
    return keys;
}

/* every place where before and after differ, deepest first found: objects key by key (and the order of the keys
   both have), arrays index by index */
inline void jsonDifferences(
    const JsonValue& before, const JsonValue& after, const QStringList& path, QList<JsonDifference>& differences)
{
    if (before.isObject() && after.isObject()) {
        const JsonObject a = before.toObject();
        const JsonObject b = after.toObject();
        if (keysAlsoIn(a, b) != keysAlsoIn(b, a))
            differences.append({path + QStringList {QStringLiteral("(order)")}, keysAlsoIn(a, b), keysAlsoIn(b, a)});
        QStringList keys = a.keys() + b.keys();
        keys.removeDuplicates();
        std::sort(keys.begin(), keys.end());
        for (const QString& key : keys)
            jsonDifferences(a.value(key), b.value(key), path + QStringList {key}, differences);
        return;
    }
    if (before.isArray() && after.isArray() && before.toArray().size() == after.toArray().size()) {
        const JsonArray a = before.toArray();
        const JsonArray b = after.toArray();
        for (qsizetype i = 0; i < a.size(); ++i)
            jsonDifferences(a.at(i), b.at(i), path + QStringList {QString::number(i)}, differences);
        return;
    }
    if (before != after)
        differences.append({path, before, after});
}

inline QList<JsonDifference> jsonDifferences(const JsonObject& before, const JsonObject& after)
{
    QList<JsonDifference> differences;
    jsonDifferences(before, after, {}, differences);
    return differences;
}

/* the JSON object of a file's text; {} for text that is none */
inline JsonObject jsonObjectOf(const QByteArray& text)
{
    return parseJson(text).value_or(JsonValue()).toObject();
}

/* a tree built with Qt's JSON classes, for the functions that take Velmora's (its numbers as QJsonDocument writes
   them) */
inline JsonValue jsonValueOf(const QJsonValue& value)
{
    const QByteArray text = QJsonDocument(QJsonArray {value}).toJson(QJsonDocument::Compact);
    return parseJson(text).value_or(JsonValue()).toArray().at(0);
}

/* "puzzle/3/4: 12 -> 11" */
inline QString describe(const JsonDifference& difference)
{
    return difference.path.join(u'/') + QStringLiteral(": ") + jsonText(difference.before) + QStringLiteral(" -> ")
        + jsonText(difference.after);
}

} // namespace velmora::testing
