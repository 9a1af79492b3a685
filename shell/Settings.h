#pragma once

#include "shell/Messages.h"

#include <QString>

namespace velmora {

/* the settings file beside the executable: executableDir + "/velmora.ini" */
QString settingsPathFor(const QString& executableDir);

/* Reads "Intro", "Incorrect" and "Correct" of section "Strings" (names matched without regard to case).
   Never throws: a missing, unreadable or garbled file, or a path that is not a regular file, gives the
   built-in default for every key it does not hold. */
Messages loadMessages(const QString& path);

/* Writes the three messages into section "Strings", keeping the file's other sections, keys and comments.
   The file is replaced whole or left as it was; throws Error("Unable to write to <path>") on failure. */
void saveMessages(const QString& path, const Messages& messages);

} // namespace velmora
