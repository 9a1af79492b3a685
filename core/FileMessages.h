#pragma once

#include "core/Error.h"

#include <QString>

namespace velmora {

/* The sentence for the author when action on the file at path failed with the system's error number error: what
   happened and why, what they can do, then the system's own words, e.g. "Velmora could not save test.ipuz in
   /home/ann/shared: you may not write in that folder. Choose a folder of your own, such as your Documents folder.
   (I/O error 13: Permission denied)". An error it has no words for gets what happened and the system's words. */
QString plainFileMessage(FileAction action, int error, const QString& path);

/* Runs work, which saves, writes or opens the file at path: a FileError it throws for path is thrown again as an Error
   of plainFileMessage for its error number; any other Error goes on as it is. */
template <typename Work> void withPlainFileMessage(FileAction action, const QString& path, Work&& work)
{
    try {
        work();
    } catch (const FileError& error) {
        if (error.path() == path)
            throw Error(plainFileMessage(action, error.error(), path));
        throw;
    }
}

} // namespace velmora
