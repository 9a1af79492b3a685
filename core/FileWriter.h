#pragma once

#include "core/Linux.h"

#include <QByteArrayView>
#include <QString>

namespace velmora {

/* What to do when the name to write is a symbolic link. */
enum class LinkAtName {
    Replace, // the link itself is replaced by a regular file; whatever it points to is left alone
    /* the file the link points to is rewritten and the link kept, when the link (and every link it leads
       through) and that file belong to the user; otherwise nothing is written (a link of another user, or to a
       file of another user or to none, could make the user write where someone else chose) */
    Follow,
};

/* The outcome of writeFileWhole: 0 when the file was written, else the system's error number. */
struct WriteResult {
    WriteResult() = default;
    WriteResult(int error) // implicit: a result is its error number
        : error(error)
    {
    }
    WriteResult(int error, QString refused, os::ForeignName refusedKind)
        : error(error)
        , refused(std::move(refused))
        , refusedKind(refusedKind)
    {
    }

    int error = 0;
    /* with EPERM, when LinkAtName::Follow refused to write: the link or the file that belongs to another user, or
       the name where the link leads to no file (refusedKind says which); "" otherwise */
    QString refused;
    os::ForeignName refusedKind = os::ForeignName::None;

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

/* why a write was refused for the link at path, for a message: "it is a link to X, which belongs to another
   user", "... which does not exist", "it leads through X, a link that belongs to another user" or "it is a link that
   belongs to another user"; "" when written was not refused so */
QString linkRefusal(const QString& path, const WriteResult& written);
/* the rule that linkRefusal names a breach of, as a sentence to follow it */
inline constexpr char16_t LinkRule[]
    = u"Velmora writes through a link only when the link and the file it leads to are yours.";

/* "I/O error N: <system text for N>: <path>", the message of a page that could not be written */
QString ioErrorMessage(int error, const QString& path);
/* the error number N of a message that ioErrorMessage(N, path) made; 0 for any other message */
int ioErrorNumber(const QString& message, const QString& path);

} // namespace velmora
