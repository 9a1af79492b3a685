/*
 * Wraps Linux file, link, library and socket calls so that a failure comes back as an errno value,
 * an empty result or a filled-in reason. No function keeps state between calls. Most stand alone,
 * but openTrustedFile resolves a path and walks it from the root, calling openTrusted for each
 * name, which passes what it opened to trusted(). The first refusal fills the Distrust and ends
 * the walk. Such an open handle is what loadLibrarySymbol takes, so the file is loaded by handle
 * and not looked up by name again.
 */
#include "core/Linux.h"

#include "core/Error.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace velmora::os {

// Tries the steps in order and stops at the first that fails. An existing file must pass both
// tests: being writable itself, and having a folder that accepts a new file beside it.
int writeOpenError(const QByteArray& native)
{
    struct stat status { };
    if (::stat(native.constData(), &status) == 0) {
        if (S_ISDIR(status.st_mode))
            return EISDIR;
        if (::access(native.constData(), W_OK) != 0)
            return errno;
    }
    // mkstemp replaces the six X in place, so probe afterwards holds the name to unlink.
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
    // ENOENT counts as success: the link went away between the check and the unlink, which is the
    // state asked for.
    return ::unlink(native.constData()) == 0 || errno == ENOENT ? 0 : errno;
}

LinkTarget followLinks(const QByteArray& native)
{
    // as many links as the kernel follows in one path
    constexpr int MaximumLinks = 40;
    LinkTarget result;
    result.path = native;
    // Forty links that end at a file still succeed: the pass with links at 40 looks at the file
    // itself. A forty-first link ends the loop with ELOOP.
    for (int links = 0; links <= MaximumLinks; ++links) {
        struct stat status { };
        if (::lstat(result.path.constData(), &status) != 0) {
            // links is 0 while native itself is examined, so a missing native is an ordinary end
            // with no error. A missing name counts as Nothing once a link has led to it.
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
        // Checked before the link is read, so path stays at the other user's link and its target
        // is not followed. This applies to native itself too, and root's links count as foreign
        // unless the program runs as root.
        if (status.st_uid != ::geteuid()) {
            result.foreign = result.path;
            result.foreignKind = ForeignName::Link;
            return result;
        }
        char buffer[PATH_MAX];
        const ssize_t length = ::readlink(result.path.constData(), buffer, sizeof buffer);
        // readlink cuts a long target without reporting it, so a completely filled buffer is taken
        // as too long.
        if (length <= 0 || static_cast<size_t>(length) >= sizeof buffer) {
            result.error = length < 0 ? errno : ENAMETOOLONG;
            return result;
        }
        QByteArray target(buffer, length);
        // A relative target counts from the link's folder: a link /a/b/l to ../c gives /a/b/../c.
        // When the link's own path has no slash, the target stays relative to the working
        // directory.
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
    // When the unlink fails, the file keeps both names and the error is returned.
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
    // Adding or removing a name in a folder takes both write and search permission on it.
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

// Appends to bytes, and what bytes already holds counts towards limit. After a failed read, the
// part read before it stays in bytes.
int readAtMost(const QString& path, qsizetype limit, QByteArray& bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int error = 0;
    char buffer[65536];
    while (bytes.size() < limit) {
        // Asks for no more than is left: with a limit of 100000 and full reads, 65536 bytes come
        // first, then 34464.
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
    // From here the QFile owns fd, so the later return of nullptr closes it as file is destroyed.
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

namespace {
/* whether the file or folder of status can only be this user's or root's doing; sets *why (path filled in) when not */
bool trusted(const struct stat& status, bool folder, Distrust* why)
{
    why->folder = folder;
    if (status.st_uid != ::geteuid() && status.st_uid != 0) {
        why->reason = Distrust::Reason::OtherOwner;
        // A user id without an account entry gives null, and the number is reported then.
        const passwd* owner = ::getpwuid(status.st_uid);
        why->owner = owner ? QString::fromLocal8Bit(owner->pw_name) : QString::number(status.st_uid);
        return false;
    }
    // In a folder with its sticky bit others may add names, but not rename or remove this user's or root's.
    const bool othersWrite = (status.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    // A folder of mode 1777 passes and one of 0775 does not. The sticky bit excuses folders alone,
    // so a file of mode 0664 is refused.
    if (othersWrite && !(folder && (status.st_mode & S_ISVTX) != 0)) {
        why->reason = Distrust::Reason::OthersMayChange;
        return false;
    }
    return true;
}

/* opens name in the folder open as at (a path handle when folder), without following a link, and checks what was
   opened; -1 with *why set when it cannot be opened or is not to be trusted */
int openTrusted(int at, const QByteArray& name, bool folder, Distrust* why)
{
    // O_PATH lets a folder be passed through without permission to list it. O_NONBLOCK keeps the
    // open from waiting on a pipe.
    const int flags = folder ? O_PATH | O_DIRECTORY : O_RDONLY | O_NONBLOCK | O_NOCTTY;
    const int fd = ::openat(at, name.constData(), flags | O_NOFOLLOW | O_CLOEXEC);
    struct stat status { };
    if (fd < 0 || ::fstat(fd, &status) != 0) {
        // Saved at once, since close may change errno.
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        why->folder = folder;
        why->error = error;
        // a link found where the resolved path had none, or a file where it had a folder: it changed meanwhile
        why->reason = error == ELOOP || error == ENOTDIR ? Distrust::Reason::NotPlainFile
            : error == ENOENT                            ? Distrust::Reason::Missing
                                                         : Distrust::Reason::Unreadable;
        return -1;
    }
    if ((folder ? S_ISDIR(status.st_mode) : S_ISREG(status.st_mode)) && trusted(status, folder, why))
        return fd;
    // trusted() runs after the kind matched and sets a reason when it refuses, so None here means
    // the wrong kind, such as a pipe. This relies on openTrustedFile having reset *why.
    if (why->reason == Distrust::Reason::None) {
        why->folder = folder;
        why->reason = Distrust::Reason::NotPlainFile;
    }
    ::close(fd);
    return -1;
}
} // namespace

int openTrustedFile(const QString& path, Distrust* why)
{
    *why = {};
    why->path = path;
    char resolved[PATH_MAX];
    if (!::realpath(QFile::encodeName(path).constData(), resolved)) {
        why->error = errno;
        why->reason = why->error == ENOENT ? Distrust::Reason::Missing : Distrust::Reason::Unreadable;
        return -1;
    }
    const QByteArray real(resolved);
    int at = openTrusted(AT_FDCWD, "/", true, why);
    if (at < 0) {
        why->path = u"/"_s;
        return -1;
    }
    QByteArray reached;
    const QList<QByteArray> names = real.mid(1).split('/');
    for (qsizetype i = 0; i < names.size(); ++i) {
        reached += '/' + names[i];
        // The last name is opened as a file, those before it as folders: /usr/lib/x.so gives usr
        // and lib, then x.so. The folder's handle can be closed once the next name is open.
        const int next = openTrusted(at, names[i], i + 1 < names.size(), why);
        ::close(at);
        if (next < 0) {
            why->path = QFile::decodeName(reached);
            return -1;
        }
        at = next;
    }
    return at;
}

QFunctionPointer loadLibrarySymbol(int fd, const QString& path, const char* symbol)
{
    const QByteArray name = "/proc/self/fd/" + QByteArray::number(fd);
    // RTLD_NOW makes an unresolved function fail here and not at its first call; RTLD_NODELETE
    // keeps the library, and so the returned pointer, in place.
    void* library = ::dlopen(name.constData(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!library)
        ::close(fd);
    void* found = library ? ::dlsym(library, symbol) : nullptr;
    if (!found) {
        // dlerror gives null when the symbol exists with a null address, hence the second message.
        const char* reason = ::dlerror();
        throw Error(reason ? QString::fromLocal8Bit(reason).replace(QString::fromLatin1(name), path)
                           : QString::fromLatin1(symbol) + u" is missing"_s);
    }
    return reinterpret_cast<QFunctionPointer>(found);
}

// The outcome of shutdown is not reported to the caller.
void shutdownSending(qintptr socket)
{
    ::shutdown(static_cast<int>(socket), SHUT_WR);
}

} // namespace velmora::os
