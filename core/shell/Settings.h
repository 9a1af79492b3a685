#pragma once

#include "core/shell/Messages.h"

#include <QString>

namespace velmora {

/* the settings file in folder: folder + "/velmora.ini" */
QString settingsPathFor(const QString& folder);

/* Where the messages are read from and saved to. */
struct SettingsFiles {
    SettingsFiles() = default;
    /* one file, read and written */
    SettingsFiles(const QString& path)
        : readPath(path)
        , writePath(path)
    {
    }
    SettingsFiles(QString read, QString write)
        : readPath(std::move(read))
        , writePath(std::move(write))
    {
    }

    QString readPath;
    QString writePath;

    bool operator==(const SettingsFiles&) const = default;
};

/* velmora.ini beside the executable, in executableFolder, when that folder is writable. Otherwise (an installed
   copy, or no folder: "") the per-user file velmora/velmora.ini in userConfigFolder, which is read once it exists;
   until then the file beside the executable is read, as an administrator's defaults. */
SettingsFiles settingsFilesFor(const QString& executableFolder, const QString& userConfigFolder);

/* the folder of the running executable, from its real path; "" when it cannot be found or its name cannot be
   given as a QString that leads back to it */
QString executableFolder();

/* settingsFilesFor the running executable and the user's configuration folder */
SettingsFiles settingsFiles();

/* Reads "Intro", "Incorrect" and "Correct" of section "Strings" (names matched without regard to case).
   Never throws: a missing, unreadable or garbled file, or a path that is not a regular file, gives the
   built-in default for every key it does not hold. */
Messages loadMessages(const QString& path);

/* Sets the three messages in section "Strings", every other byte of the file as it was; creates the file (and
   its folder) when needed. A link at path is followed: the file it points to is rewritten. The file is replaced
   whole or left as it was; throws Error("Unable to write to <path>") on failure. */
void saveMessages(const QString& path, const Messages& messages);

} // namespace velmora
