#pragma once

#include "core/Error.h"
#include "core/FileWriter.h"

#include <QString>

namespace velmora {

/* What the program was doing with a file when the system refused. */
enum class FileAction {
    Save, // File > Save and Save As: the puzzle's own file
    Write, // an export or a print to a file
    Open, // File > Open
};

/* The sentence for the author when action on the file at path failed with the system's error number error: what
   happened and why, what they can do, then the system's own words, e.g. "Velmora could not save test.ipuz in
   /home/ann/shared: you may not write in that folder. Choose a folder of your own, such as your Documents folder.
   (I/O error 13: Permission denied)". An error it has no words for gets what happened and the system's words. */
QString plainFileMessage(FileAction action, int error, const QString& path);

/* Runs work, which saves, writes or opens the file at path: an Error it throws whose message ioErrorMessage made for
   path is thrown again as plainFileMessage; any other goes on as it is. */
template <typename Work> void withPlainFileMessage(FileAction action, const QString& path, Work&& work)
{
    try {
        work();
    } catch (const Error& error) {
        if (const int code = ioErrorNumber(error.message(), path))
            throw Error(plainFileMessage(action, code, path));
        throw;
    }
}

} // namespace velmora
