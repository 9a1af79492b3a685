// The fault library: preloaded (LD_PRELOAD) into a child run of a test program (FaultInjection.h), it makes the
// calls named in FaultNames.h fail or race as a broken disk or another local program would, and passes every other
// call on to the C library. It uses the C library alone.
#undef _FORTIFY_SOURCE // its inline open64 would stand in the way of the one here

#include "support/FaultNames.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace velmora::testing;

namespace {

/* the C library's function of that name, which this library's stands in front of */
template <typename Function> Function next(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

/* whether fd is open on a file directly in folder, named or unnamed (O_TMPFILE: "<folder>/#123 (deleted)") */
bool isIn(int fd, const char* folder)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char name[4096];
    const ssize_t length = ::readlink(link, name, sizeof name - 1);
    if (length <= 0)
        return false;
    name[length] = '\0';
    const std::size_t size = std::strlen(folder);
    return std::strncmp(name, folder, size) == 0 && name[size] == '/' && !std::strchr(name + size + 1, '/');
}

bool failsSync(int fd)
{
    const char* folder = std::getenv(FailSyncIn);
    return folder && *folder && isIn(fd, folder);
}

bool planted = false;
bool removed = false;

void plantLink(const char* path)
{
    const char* at = std::getenv(LinkAt);
    const char* to = std::getenv(LinkTo);
    if (planted || !at || !to || !path || std::strcmp(path, at) != 0)
        return;
    planted = true;
    if (::symlink(to, at) == 0)
        ::setenv(LinkPlanted, "1", 1);
}

void removeLinkAfterCreating(int flags)
{
    const bool creates = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
    if (!planted || removed || !creates || !std::getenv(LinkGone))
        return;
    removed = true;
    const char* at = std::getenv(LinkAt);
    struct stat status { };
    if (::lstat(at, &status) == 0 && S_ISLNK(status.st_mode) && ::unlink(at) == 0)
        ::setenv(LinkRemoved, "1", 1);
}

} // namespace

extern "C" {

int fdatasync(int fd)
{
    if (failsSync(fd)) {
        errno = EIO;
        return -1;
    }
    static const auto real = next<int (*)(int)>("fdatasync");
    return real(fd);
}

int fsync(int fd)
{
    if (failsSync(fd)) {
        errno = EIO;
        return -1;
    }
    static const auto real = next<int (*)(int)>("fsync");
    return real(fd);
}

int statx(
    int dirfd, const char* __restrict path, int flags, unsigned int mask, struct statx* __restrict buffer) noexcept
{
    plantLink(path);
    static const auto real = next<int (*)(int, const char*, int, unsigned int, struct statx*)>("statx");
    return real(dirfd, path, flags, mask, buffer);
}

int open64(const char* path, int flags, ...)
{
    int mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, int);
        va_end(arguments);
    }
    static const auto real = next<int (*)(const char*, int, ...)>("open64");
    const int fd = real(path, flags, mode);
    if (fd >= 0)
        removeLinkAfterCreating(flags);
    return fd;
}

} // extern "C"
