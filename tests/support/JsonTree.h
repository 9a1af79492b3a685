#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <algorithm>

// JSON trees compared part by part, for tests of files that must come back as they were.
namespace velmora::testing {

/* One place where two JSON trees differ. */
struct JsonDifference {
    QStringList path; // the keys and indexes from the root, e.g. {"puzzle", "3", "4", "cell"}
    QJsonValue before; // undefined where the first tree has nothing
    QJsonValue after; // undefined where the second tree has nothing
};

/* the value as compact JSON text, for messages */
inline QString jsonText(const QJsonValue& value)
{
    if (value.isUndefined())
        return QStringLiteral("(nothing)");
    const QJsonDocument document = value.isObject() ? QJsonDocument(value.toObject())
        : value.isArray()                           ? QJsonDocument(value.toArray())
                                                    : QJsonDocument(QJsonArray {value});
    QString text = QString::fromUtf8(document.toJson(QJsonDocument::Compact));
    if (!value.isObject() && !value.isArray())
        text = text.mid(1, text.size() - 2);
    return text;
}

/* every place where before and after differ, deepest first found: objects key by key, arrays index by index */
inline void jsonDifferences(
    const QJsonValue& before, const QJsonValue& after, const QStringList& path, QList<JsonDifference>& differences)
{
    if (before.isObject() && after.isObject()) {
        const QJsonObject a = before.toObject();
        const QJsonObject b = after.toObject();
        QStringList keys = a.keys() + b.keys();
        keys.removeDuplicates();
        std::sort(keys.begin(), keys.end());
        for (const QString& key : keys)
            jsonDifferences(a.value(key), b.value(key), path + QStringList {key}, differences);
        return;
    }
    if (before.isArray() && after.isArray() && before.toArray().size() == after.toArray().size()) {
        const QJsonArray a = before.toArray();
        const QJsonArray b = after.toArray();
        for (qsizetype i = 0; i < a.size(); ++i)
            jsonDifferences(a.at(i), b.at(i), path + QStringList {QString::number(i)}, differences);
        return;
    }
    if (before != after)
        differences.append({path, before, after});
}

inline QList<JsonDifference> jsonDifferences(const QJsonObject& before, const QJsonObject& after)
{
    QList<JsonDifference> differences;
    jsonDifferences(before, after, {}, differences);
    return differences;
}

/* "puzzle/3/4: 12 -> 11" */
inline QString describe(const JsonDifference& difference)
{
    return difference.path.join(u'/') + QStringLiteral(": ") + jsonText(difference.before) + QStringLiteral(" -> ")
        + jsonText(difference.after);
}

} // namespace velmora::testing
