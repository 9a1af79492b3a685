#include "core/shell/UserOptions.h"

#include "core/Error.h"
#include "core/FileWriter.h"
#include "core/Linux.h"
#include "core/shell/OptionsJson.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLockFile>
#include <QStandardPaths>

#include <cerrno>
#include <utility>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
// how long a change waits for another copy's write to end; a write takes milliseconds
constexpr int LockWait = 5000;
constexpr qint64 MiB = qint64(1024) * 1024;

/* What the options file holds. */
struct OptionsFile {
    enum class State { Missing, Read, Unreadable };
    State state = State::Missing;
    QJsonObject values;
    QString reason; // why it is Unreadable: "it is not valid JSON (...)" and the like
};

OptionsFile readOptionsFile(const QString& path)
{
    OptionsFile file;
    const QFileInfo info(path);
    if (!info.exists())
        return file;
    file.state = OptionsFile::State::Unreadable;
    // a pipe or a device would hold the read up, a folder cannot be read
    if (!info.isFile()) {
        file.reason = QCoreApplication::translate("UserOptions", "it is not a file");
        return file;
    }
    QByteArray bytes;
    if (const int error = os::readAtMost(path, MaximumOptionsSize + 1, bytes); error != 0) {
        file.reason = QCoreApplication::translate("UserOptions", "it cannot be read (%1)").arg(systemErrorText(error));
        return file;
    }
    if (bytes.size() > MaximumOptionsSize) {
        file.reason = QCoreApplication::translate(
            "UserOptions", "it is larger than %1 MiB, far larger than the options Velmora writes")
                          .arg(MaximumOptionsSize / MiB);
        return file;
    }
    // an editor's byte order mark is no part of the JSON
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    if (bytes.trimmed().isEmpty()) {
        file.state = OptionsFile::State::Read;
        return file;
    }
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        const QByteArrayView before = QByteArrayView(bytes).first(std::clamp<qsizetype>(error.offset, 0, bytes.size()));
        file.reason = QCoreApplication::translate("UserOptions", "it is not valid JSON (line %1: %2)")
                          .arg(QString::number(before.count('\n') + 1), error.errorString());
        return file;
    }
    if (!document.isObject()) {
        file.reason = document.isArray()
            ? QCoreApplication::translate(
                "UserOptions", "it holds a JSON array ([\u2026]), not the object ({\u2026}) of options")
            : QCoreApplication::translate("UserOptions", "it holds no JSON object ({\u2026}) of options");
        return file;
    }
    file.state = OptionsFile::State::Read;
    file.values = plainJson(document.object()).toObject();
    return file;
}

/* the file's text. Qt's JSON reader drops a U+FEFF that begins a string, so it is written as an escape, which that
   reader keeps; in JSON text its UTF-8 bytes stand for nothing else. */
QByteArray optionsText(const QJsonObject& values)
{
    return QJsonDocument(values).toJson().replace("\xEF\xBB\xBF", "\\ufeff");
}

/* renames the unreadable file at path (the file a link of the user's leads to) to "<its name>.unreadable-DATE",
   or "-DATE-2" and so on when that is taken, never over another file; returns the notice */
QString keepAside(const QString& path, const QString& reason)
{
    const QString start = QCoreApplication::translate("UserOptions", "Velmora could not read its options file %1: %2. ")
                              .arg(QDir::toNativeSeparators(path), reason);
    const os::LinkTarget target = os::followLinks(QFile::encodeName(path));
    QString failure;
    if (target.error != 0) {
        failure = systemErrorText(target.error);
    } else if (target.foreignKind != os::ForeignName::None) {
        failure = linkRefusal(path, QFile::decodeName(target.foreign), target.foreignKind);
    } else {
        const QString stem
            = QFile::decodeName(target.path) + u".unreadable-"_s + QDate::currentDate().toString(Qt::ISODate);
        for (int number = 1; failure.isEmpty(); ++number) {
            const QString aside = number == 1 ? stem : stem + u'-' + QString::number(number);
            const int error = os::renameWithoutReplacing(target.path, QFile::encodeName(aside));
            if (error == 0) {
                return start
                    + QCoreApplication::translate("UserOptions",
                        "It is kept as %1, and Velmora goes on with its default options: the word lists, the words "
                        "never to suggest and the other choices in that file are not used. Mend it and put it back "
                        "in place of %2 to use them again.")
                          .arg(QDir::toNativeSeparators(aside), QFileInfo(path).fileName());
            }
            if (error != EEXIST || number >= 1000)
                failure = systemErrorText(error);
        }
    }
    return start
        + QCoreApplication::translate("UserOptions",
            "It could not be kept aside (%1), so Velmora leaves it as it is, goes on with its default options and "
            "keeps the options you change for this run only.")
              .arg(failure);
}
} // namespace

UserOptions::UserOptions(QString path)
    : m_path(std::move(path))
{
    take(readKeepingAside());
}

QString UserOptions::userFile()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return config.isEmpty() ? QString() : QDir(config).filePath(u"velmora/options.json"_s);
}

void UserOptions::setValue(QStringView name, const QJsonValue& value)
{
    if (m_values.value(name) == value)
        return;
    // an undefined value removes the name
    m_values.insert(name, value);
    write();
    changed();
}

void UserOptions::refresh()
{
    take(readKeepingAside());
    changed();
}

QString UserOptions::takeNotice()
{
    return std::exchange(m_notice, QString());
}

void UserOptions::take(QJsonObject file)
{
    m_values = mergeOptions(m_base, m_values, file);
    m_base = std::move(file);
}

QJsonObject UserOptions::readKeepingAside()
{
    if (m_path.isEmpty())
        return {};
    OptionsFile file = readOptionsFile(m_path);
    if (file.state != OptionsFile::State::Unreadable)
        return file.values;
    // Another copy may be writing a good file in its place: under the lock, the file is looked at again. The file is
    // kept aside without the lock too, when none can be had: it is renamed, not removed.
    QLockFile lock(m_path + u".lock"_s);
    (void)lock.tryLock(LockWait);
    file = readOptionsFile(m_path);
    if (file.state == OptionsFile::State::Unreadable)
        tell(keepAside(m_path, file.reason));
    return file.values;
}

void UserOptions::write()
{
    if (m_path.isEmpty())
        return;
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QLockFile lock(m_path + u".lock"_s);
    if (!lock.tryLock(LockWait))
        return;
    OptionsFile file = readOptionsFile(m_path);
    QJsonObject merged;
    if (file.state == OptionsFile::State::Unreadable) {
        // what this copy holds, whole, in place of a file that another hand garbled since this copy read it
        tell(keepAside(m_path, file.reason));
        if (readOptionsFile(m_path).state != OptionsFile::State::Missing)
            return;
        merged = m_values;
        file.values = QJsonObject();
    } else {
        merged = mergeOptions(m_base, m_values, file.values);
    }
    const QByteArray text = optionsText(merged);
    const QString where = QDir::toNativeSeparators(m_path);
    bool written = false;
    if (text.size() > MaximumOptionsSize) {
        tell(QCoreApplication::translate("UserOptions",
            "Velmora did not save your options in %1: they would take more than the %2 MiB an options file may "
            "hold. Your choices hold until Velmora ends.")
                 .arg(where, QString::number(MaximumOptionsSize / MiB)));
    } else {
        try {
            writeFileWhole(m_path, {text}, LinkAtName::Follow);
            written = true;
        } catch (const LinkRefused& refused) {
            tell(QCoreApplication::translate(
                "UserOptions", "Velmora did not save your options in %1: %2. %3 Your choices hold until Velmora ends.")
                     .arg(where, refused.reason(), linkRule()));
        } catch (const FileError&) {
            // not the author's work: the choice holds for this run, without a word
        }
    }
    m_base = written ? merged : file.values;
    m_values = std::move(merged);
}

void UserOptions::tell(const QString& notice)
{
    if (m_told.contains(notice))
        return;
    m_told.append(notice);
    m_notice += (m_notice.isEmpty() ? QString() : u"\n\n"_s) + notice;
}

void UserOptions::changed()
{
    if (m_changed)
        m_changed();
}

} // namespace velmora
