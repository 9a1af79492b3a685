#include "core/FileWriter.h"

#include "core/Linux.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

int errnoOr(int code, int fallback)
{
    return code != 0 ? code : (fallback != 0 ? fallback : EIO);
}

/* returns whether the open QSaveFile will replace path itself and not the target of a link that stood there
   when it was opened (QSaveFile follows such a link): no link is at path now, and the temporary file is in
   path's own folder. QSaveFile writes it there, unnamed (O_TMPFILE) or as "<name>.XXXXXX". */
bool replacesPathItself(const QSaveFile& file, const QByteArray& native)
{
    if (os::isSymbolicLink(native))
        return false;
    const QByteArray temporary = os::pathOfHandle(file.handle());
    if (temporary.isEmpty())
        return false;
    const QString folder = QFileInfo(QFile::decodeName(native)).absolutePath();
    const QByteArray expected = QFile::encodeName(QFileInfo(folder).canonicalFilePath());
    return temporary.left(temporary.lastIndexOf('/')) == (expected == "/" ? QByteArray() : expected);
}

/* one attempt; sets retry when a link appeared at the name while QSaveFile opened it */
int writeOnce(const QString& path, std::initializer_list<QByteArrayView> parts, LinkAtName links, bool& retry)
{
    const QByteArray native = QFile::encodeName(path);
    if (links == LinkAtName::Replace) {
        if (const int error = os::removeSymbolicLink(native))
            return error;
    }

    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        const int openErrno = errno;
        return errnoOr(os::writeOpenError(native), openErrno);
    }
    const auto fail = [&file](int error) {
        file.cancelWriting();
        file.commit(); // discards the temporary file
        return error;
    };
    if (links == LinkAtName::Replace && !replacesPathItself(file, native)) {
        retry = true;
        return fail(ELOOP);
    }

    errno = 0;
    for (const QByteArrayView part : parts) {
        if (file.write(part.data(), part.size()) != part.size())
            return fail(errnoOr(errno, 0));
    }
    // QSaveFile::commit() closes the file without looking at the outcome of the flush that closing does, so the
    // buffered bytes are pushed out and synced here, where a failure can still be seen.
    if (!file.flush())
        return fail(errnoOr(errno, 0));
    if (const int error = os::syncData(file.handle()); error != 0 && error != EINVAL && error != EROFS)
        return fail(error);
    if (!file.commit()) {
        const int renameErrno = errno;
        return errnoOr(renameErrno, os::writeOpenError(native));
    }
    return 0;
}

/* writes path whole with a link at the name replaced; 0 or the error number */
int writeReplacing(const QString& path, std::initializer_list<QByteArrayView> parts)
{
    // Another process may put a link at the name again between its removal and QSaveFile's open; a few tries
    // are plenty for anything but a deliberate race, which then fails safely.
    for (int attempt = 0; attempt < 5; ++attempt) {
        bool retry = false;
        const int error = writeOnce(path, parts, LinkAtName::Replace, retry);
        if (!retry)
            return error;
    }
    return ELOOP;
}

} // namespace

LinkRefused::LinkRefused(QString path, QString refused, os::ForeignName kind)
    : FileError(EPERM, std::move(path))
    , m_refused(std::move(refused))
    , m_kind(kind)
{
}

QString LinkRefused::reason() const
{
    return linkRefusal(path(), m_refused, m_kind);
}

void writeFileWhole(const QString& path, std::initializer_list<QByteArrayView> parts, LinkAtName links)
{
    QString written = path;
    if (links == LinkAtName::Follow) {
        // The links are followed here, and their end written as a name of its own: no link found now is followed
        // later, whoever changes it in between.
        const os::LinkTarget target = os::followLinks(QFile::encodeName(path));
        if (target.error != 0)
            throw FileError(target.error, path);
        if (!target.foreign.isEmpty())
            throw LinkRefused(path, QFile::decodeName(target.foreign), target.foreignKind);
        written = QFile::decodeName(target.path);
    }
    if (const int error = writeReplacing(written, parts))
        throw FileError(error, path);
}

QString linkRule()
{
    return QCoreApplication::translate(
        "FileWriter", "Velmora writes through a link only when the link and the file it leads to are yours.");
}

QString linkRefusal(const QString& path, const QString& refused, os::ForeignName kind)
{
    switch (kind) {
    case os::ForeignName::None:
        break;
    case os::ForeignName::Link:
        if (refused == path)
            return QCoreApplication::translate("FileWriter", "it is a link that belongs to another user");
        return QCoreApplication::translate("FileWriter", "it leads through %1, a link that belongs to another user")
            .arg(refused);
    case os::ForeignName::File:
        return QCoreApplication::translate("FileWriter", "it is a link to %1, which belongs to another user")
            .arg(refused);
    case os::ForeignName::Nothing:
        return QCoreApplication::translate("FileWriter", "it is a link to %1, which does not exist").arg(refused);
    }
    return QString();
}

} // namespace velmora
