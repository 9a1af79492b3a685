#include "core/Linux.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora::os {

int writeOpenError(const QByteArray& native)
{
    struct stat status { };
    if (::stat(native.constData(), &status) == 0) {
        if (S_ISDIR(status.st_mode))
            return EISDIR;
        if (::access(native.constData(), W_OK) != 0)
            return errno;
    }
    QByteArray probe = native + ".XXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0)
        return errno;
    ::close(fd);
    ::unlink(probe.constData());
    return 0;
}

bool isSymbolicLink(const QByteArray& native)
{
    struct stat status { };
    return ::lstat(native.constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

int removeSymbolicLink(const QByteArray& native)
{
    if (!isSymbolicLink(native))
        return 0;
    return ::unlink(native.constData()) == 0 || errno == ENOENT ? 0 : errno;
}

LinkTarget followLinks(const QByteArray& native)
{
    // as many links as the kernel follows in one path
    constexpr int MaximumLinks = 40;
    LinkTarget result;
    result.path = native;
    for (int links = 0; links <= MaximumLinks; ++links) {
        struct stat status { };
        if (::lstat(result.path.constData(), &status) != 0) {
            if (links > 0 && errno == ENOENT) {
                result.foreign = result.path;
                result.foreignKind = ForeignName::Nothing;
            } else if (errno != ENOENT) {
                result.error = errno;
            }
            return result;
        }
        if (!S_ISLNK(status.st_mode)) {
            if (links > 0 && status.st_uid != ::geteuid()) {
                result.foreign = result.path;
                result.foreignKind = ForeignName::File;
            }
            return result;
        }
        if (status.st_uid != ::geteuid()) {
            result.foreign = result.path;
            result.foreignKind = ForeignName::Link;
            return result;
        }
        char buffer[PATH_MAX];
        const ssize_t length = ::readlink(result.path.constData(), buffer, sizeof buffer);
        if (length <= 0 || static_cast<size_t>(length) >= sizeof buffer) {
            result.error = length < 0 ? errno : ENAMETOOLONG;
            return result;
        }
        QByteArray target(buffer, length);
        if (!target.startsWith('/')) {
            const qsizetype slash = result.path.lastIndexOf('/');
            if (slash >= 0)
                target.prepend(result.path.left(slash + 1));
        }
        result.path = target;
    }
    result.error = ELOOP;
    return result;
}

int renameWithoutReplacing(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL)
        return errno;
    // a file system that cannot rename so: a second name made where none is, then the first one removed
    if (::link(from.constData(), to.constData()) != 0)
        return errno;
    return ::unlink(from.constData()) == 0 ? 0 : errno;
}

QByteArray pathOfHandle(int fd)
{
    char buffer[4096];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t length = ::readlink(link.constData(), buffer, sizeof buffer);
    if (length <= 0 || static_cast<size_t>(length) >= sizeof buffer)
        return {};
    return QByteArray(buffer, length);
}

int syncData(int fd)
{
    return ::fdatasync(fd) == 0 ? 0 : errno;
}

bool canWriteIn(const QString& folder)
{
    return !folder.isEmpty() && ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

QByteArray executablePath()
{
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    if (length <= 0 || static_cast<size_t>(length) >= sizeof buffer)
        return {};
    return QByteArray(buffer, length);
}

int readAtMost(const QString& path, qsizetype limit, QByteArray& bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int error = 0;
    char buffer[65536];
    while (bytes.size() < limit) {
        const ssize_t got
            = ::read(fd, buffer, static_cast<size_t>(std::min<qsizetype>(sizeof buffer, limit - bytes.size())));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            error = errno;
        if (got <= 0)
            break;
        bytes.append(buffer, got);
    }
    ::close(fd);
    return error;
}

std::unique_ptr<QFile> openOwnRegularFile(const QString& path, qint64 maxSize)
{
    const int fd
        = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    auto file = std::make_unique<QFile>();
    if (!file->open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    struct stat status { };
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid()
        || status.st_size > maxSize)
        return nullptr;
    return file;
}

void shutdownSending(qintptr socket)
{
    ::shutdown(static_cast<int>(socket), SHUT_WR);
}

} // namespace velmora::os
