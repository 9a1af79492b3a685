// Fuzzes the options file of two running copies: the input is three parts, split at "\n--\n": the file as this copy
// reads it at start, the file as another copy (or a hand) wrote it after that, and this copy's changes (a JSON
// object: each member set in turn; anything else is one text option). Reading keeps an unreadable file aside byte for
// byte, a readable one as it is; each change writes a file that reads back as exactly what this copy then holds,
// which is the other copy's file with only this copy's change applied (arrays as sets of items); a write of the same
// options gives the same bytes; no lock file is left.
#include "Check.h"
#include "Files.h"

#include "core/shell/OptionsJson.h"
#include "core/shell/UserOptions.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <cstdint>

using namespace velmora;

namespace {
using fuzz::readBytes;
using fuzz::runFolder;
using fuzz::writeBytes;

QStringList entries()
{
    return QDir(runFolder())
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

/* the file's options when it holds a JSON object (a byte order mark before it, or nothing at all, allowed) */
std::optional<QJsonObject> objectOf(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    if (bytes.trimmed().isEmpty())
        return QJsonObject();
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray());
    if (!document.isObject())
        return std::nullopt;
    return plainJson(document.object()).toObject();
}

QSet<QByteArray> itemsOf(const QJsonValue& value)
{
    QSet<QByteArray> items;
    for (const QJsonValue item : value.toArray())
        items.insert(QJsonDocument(QJsonArray {item}).toJson(QJsonDocument::Compact));
    return items;
}

/* result is what merging mine (changed from base) into theirs must give, checked member by member */
void checkMerged(const QJsonObject& base, const QJsonObject& mine, const QJsonObject& theirs, const QJsonObject& result)
{
    if (mine == base) {
        FUZZ_CHECK(result == theirs);
        return;
    }
    if (theirs == base) {
        FUZZ_CHECK(result == mine);
        return;
    }
    QStringList names = base.keys() + mine.keys() + theirs.keys() + result.keys();
    names.removeDuplicates();
    for (const QString& name : names) {
        const QJsonValue before = base.value(name);
        const QJsonValue now = mine.value(name);
        const QJsonValue other = theirs.value(name);
        const QJsonValue merged = result.value(name);
        if (now == before) {
            FUZZ_CHECK(merged == other);
        } else if (now.isUndefined()) {
            FUZZ_CHECK(merged.isUndefined());
        } else if (now.isObject() && other.isObject()) {
            FUZZ_CHECK(merged.isObject());
            checkMerged(before.toObject(), now.toObject(), other.toObject(), merged.toObject());
        } else if (now.isArray() && other.isArray() && other.toArray() == before.toArray()) {
            FUZZ_CHECK(merged == now); // only this copy changed the list: its own, as it is
        } else if (now.isArray() && other.isArray() && now.toArray() == before.toArray()) {
            FUZZ_CHECK(merged == other); // the same items as base (which lacked it): the other copy's list
        } else if (now.isArray() && other.isArray()) {
            FUZZ_CHECK(merged.isArray());
            const QSet<QByteArray> was = itemsOf(before.isArray() ? before : QJsonArray());
            const QSet<QByteArray> is = itemsOf(now);
            const QSet<QByteArray> theirItems = itemsOf(other);
            const QSet<QByteArray> got = itemsOf(merged);
            FUZZ_CHECK(got.size() == merged.toArray().size()); // each item once
            FUZZ_CHECK(got.contains(is - was)); // mine's new items
            FUZZ_CHECK(!got.intersects(was - is)); // mine's removed ones
            FUZZ_CHECK(!got.intersects(was - theirItems)); // theirs' removed ones
            FUZZ_CHECK(got.contains(theirItems - was)); // theirs' new items
            FUZZ_CHECK(got.contains((is & was) & theirItems)); // those both kept
            FUZZ_CHECK((is | theirItems).contains(got));
        } else {
            FUZZ_CHECK(merged == now);
        }
    }
}

/* whether a file kept aside holds bytes */
bool keptAside(QByteArrayView bytes)
{
    for (const QString& name : entries()) {
        if (name.startsWith(QStringLiteral("options.json.unreadable-"))
            && readBytes(runFolder() + u'/' + name) == bytes)
            return true;
    }
    return false;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView input(data, static_cast<qsizetype>(size));
    QList<QByteArrayView> parts;
    for (qsizetype start = 0;;) {
        const qsizetype split = parts.size() < 2 ? input.indexOf("\n--\n", start) : -1;
        parts.append(input.sliced(start, (split < 0 ? input.size() : split) - start));
        if (split < 0)
            break;
        start = split + 4;
    }
    while (parts.size() < 3)
        parts.append(QByteArrayView());

    for (const QString& name : entries())
        QDir(runFolder()).remove(name);
    const QString path = runFolder() + QStringLiteral("/options.json");

    // this copy starts
    writeBytes(path, parts[0]);
    UserOptions options(path);
    const std::optional<QJsonObject> started = objectOf(parts[0]);
    if (started) {
        FUZZ_CHECK(options.values() == *started);
        FUZZ_CHECK(options.takeNotice().isEmpty());
        FUZZ_CHECK(readBytes(path) == parts[0]);
    } else {
        FUZZ_CHECK(options.values().isEmpty());
        FUZZ_CHECK(!options.takeNotice().isEmpty());
        FUZZ_CHECK(!QFile::exists(path));
        FUZZ_CHECK(keptAside(parts[0]));
    }

    // another copy writes
    writeBytes(path, parts[1]);
    const std::optional<QJsonObject> written = objectOf(parts[1]);

    // this copy's changes
    const std::optional<QJsonObject> asObject = objectOf(parts[2]);
    const QJsonObject changes = asObject && !parts[2].trimmed().isEmpty()
        ? *asObject
        : QJsonObject {{QStringLiteral("notes"), QString::fromUtf8(parts[2])}};
    bool first = true;
    for (auto change = changes.begin(); change != changes.end(); ++change) {
        const QJsonObject base = options.values();
        if (base.value(change.key()) == change.value())
            continue;
        QJsonObject mine = base;
        mine.insert(change.key(), change.value());
        options.setValue(change.key(), change.value());
        const std::optional<QJsonObject> file = objectOf(readBytes(path));
        FUZZ_CHECK(file && *file == options.values());
        if (first) {
            if (written)
                checkMerged(base, mine, *written, options.values());
            else
                FUZZ_CHECK(options.values() == mine && keptAside(parts[1]));
            first = false;
        } else {
            FUZZ_CHECK(options.values() == mine);
        }
    }
    if (first)
        return 0;
    // a write of the same options gives the same bytes
    const QByteArray text = readBytes(path);
    options.refresh();
    FUZZ_CHECK(objectOf(text) == options.values());
    const QString extra = QStringLiteral("\x01extra");
    const QJsonValue before = options.value(extra);
    options.setValue(extra, before.isUndefined() ? QJsonValue(1) : QJsonValue(QJsonValue::Undefined));
    options.setValue(extra, before);
    FUZZ_CHECK(readBytes(path) == text);
    FUZZ_CHECK(UserOptions(path).values() == options.values());
    for (const QString& name : entries())
        FUZZ_CHECK(
            name == QStringLiteral("options.json") || name.startsWith(QStringLiteral("options.json.unreadable-")));
    return 0;
}
