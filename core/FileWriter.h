#pragma once

#include <QByteArrayView>
#include <QString>

namespace velmora {

/* What to do when the name to write is a symbolic link. */
enum class LinkAtName {
    Replace, // the link itself is replaced by a regular file; whatever it points to is left alone
    Follow, // the file the link points to is rewritten and the link kept
};

/* The outcome of writeFileWhole: 0 when the file was written, else the system's error number. */
struct WriteResult {
    int error = 0;

    explicit operator bool() const { return error == 0; }
};

/* Creates or replaces the file at path with the bytes of parts, one after the other, whole or not at all: the
   bytes go to a new file beside it (QSaveFile), which replaces the old one only when every write, the flush and
   the sync to disk succeeded. On any failure the file that was there before stays as it was and no temporary file
   is left. Never throws. */
WriteResult writeFileWhole(const QString& path, std::initializer_list<QByteArrayView> parts, LinkAtName links);

/* writeFileWhole with a symbolic link at the name replaced; throws FileError(ioErrorMessage(N, path), N) when the
   system refused with error number N */
void writeFileOrThrow(const QString& path, std::initializer_list<QByteArrayView> parts);

/* "I/O error N: <system text for N>: <path>", the message of a page that could not be written */
QString ioErrorMessage(int error, const QString& path);
/* the error number N of a message that ioErrorMessage(N, path) made; 0 for any other message */
int ioErrorNumber(const QString& message, const QString& path);

} // namespace velmora
