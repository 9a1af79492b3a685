#pragma once

#include "core/Error.h"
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

/* A write refused by LinkAtName::Follow (a FileError with EPERM for the name written): refused is the link or the
   file that belongs to another user, or the name where the link leads to no file, and kind says which. */
class LinkRefused : public FileError {
public:
    LinkRefused(QString path, QString refused, os::ForeignName kind);
    const QString& refused() const noexcept { return m_refused; }
    os::ForeignName kind() const noexcept { return m_kind; }
    /* why it was refused, for a message: linkRefusal */
    QString reason() const;

private:
    QString m_refused;
    os::ForeignName m_kind;
};

/* Creates or replaces the file at path with the bytes of parts, one after the other, whole or not at all: the
   bytes go to a new file beside it (QSaveFile), which replaces the old one only when every write, the flush and
   the sync to disk succeeded. On any failure the file that was there before stays as it was and no temporary file
   is left, and it throws FileError(N, path) for the system's error number N (LinkRefused for a link that Follow
   does not follow), whichever name the links led to. */
void writeFileWhole(
    const QString& path, std::initializer_list<QByteArrayView> parts, LinkAtName links = LinkAtName::Replace);

/* why a write to the link at path was refused for refused, of that kind: "it is a link to X, which belongs to
   another user", "... which does not exist", "it leads through X, a link that belongs to another user" or "it is a
   link that belongs to another user" */
QString linkRefusal(const QString& path, const QString& refused, os::ForeignName kind);
/* the rule that linkRefusal names a breach of, as a sentence to follow it */
QString linkRule();

} // namespace velmora
