/*
 * Chooses the paths of the settings file and loads and saves the messages kept in it. The paths
 * come from the folder of the executable and the user's configuration folder, depending on which
 * can be written and what exists. Loading falls back to the built-in texts when it fails, while
 * saving reports failure as an error, since it has to carry over what the file already holds.
 */
#include "core/shell/Settings.h"

#include "core/Error.h"
#include "core/FileWriter.h"
#include "core/Linux.h"
#include "core/shell/SettingsText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <optional>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

/* the bytes of an existing regular file; nothing when there is no such file or it cannot be read */
std::optional<QByteArray> readFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray data = file.readAll();
    // After a failed read readAll still returns the bytes it got, so without this check part of a
    // file would pass for the whole.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return data;
}

} // namespace

QString settingsPathFor(const QString& folder)
{
    if (folder.endsWith(u'/'))
        return folder + u"velmora.ini"_s;
    return folder + u"/velmora.ini"_s;
}

SettingsFiles settingsFilesFor(const QString& executableFolder, const QString& userConfigFolder)
{
    if (os::canWriteIn(executableFolder))
        return {settingsPathFor(executableFolder), settingsPathFor(executableFolder)};
    const QString user = settingsPathFor(userConfigFolder + u"/velmora"_s);
    // An empty folder would give the path "/velmora.ini", at the root of the file system, so the
    // user's path fills both places.
    if (executableFolder.isEmpty() || QFileInfo::exists(user))
        return {user, user};
    // The two paths differ only here, while the user has no settings file yet; once one exists,
    // the branch above returns it twice.
    return {settingsPathFor(executableFolder), user};
}

QString executableFolder()
{
    QByteArray native = os::executablePath();
    if (native.isEmpty())
        return {};
    // Cuts the file name off: "/opt/app/run" becomes "/opt/app". For "/run" nothing is left, and
    // the root is put back below.
    native.truncate(native.lastIndexOf('/'));
    if (native.isEmpty())
        native = "/";
    const QString folder = QFile::decodeName(native);
    // A name that is not valid in the locale's encoding decodes to a different name.
    return QFile::encodeName(folder) == native ? folder : QString();
}

SettingsFiles settingsFiles()
{
    return settingsFilesFor(
        executableFolder(), QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

Messages loadMessages(const QString& path)
{
    // An unreadable file and an exception while parsing both end at the defaults, so a caller gets
    // usable messages either way.
    try {
        if (const std::optional<QByteArray> data = readFile(path))
            return SettingsText(*data).messages();
    } catch (const std::exception&) {
    }
    return Messages::defaults();
}

void saveMessages(const QString& path, const Messages& messages)
{
    const auto fail
        = [&path] { return Error(QCoreApplication::translate("Settings", "Unable to write to %1").arg(path)); };
    std::optional<QByteArray> out;
    try {
        std::optional<QByteArray> existing;
        if (QFileInfo::exists(path)) {
            // never replace a file whose other content could not be kept
            existing = readFile(path);
            if (!existing)
                throw fail();
        }
        out = SettingsText(existing.value_or(QByteArray())).withMessages(messages);
    } catch (const std::bad_alloc&) {
        throw fail();
    }
    if (!out)
        throw fail();
    const QString folder = QFileInfo(path).absolutePath();
    // The folder may not exist before the first save; mkpath also makes its missing parents.
    if (!QFileInfo::exists(folder) && !QDir().mkpath(folder))
        throw fail();
    try {
        writeFileWhole(path, {*out}, LinkAtName::Follow);
    } catch (const FileError&) {
        throw fail();
    }
}

} // namespace velmora
