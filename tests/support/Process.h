#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

#include <cstddef>

#include <arpa/inet.h>
#include <malloc.h>
#include <netinet/in.h>
#include <sys/socket.h>

#ifdef __SANITIZE_ADDRESS__
// AddressSanitizer's own count (sanitizer/allocator_interface.h, which comes with clang but not with GCC).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

// What this process holds: its memory and its connections.
namespace velmora::testing {

/* the bytes this process has taken with malloc() and not given back: what its objects hold now, unlike the
   memory the system counts for it (under AddressSanitizer, which keeps freed memory a while, its own count) */
inline qint64 heapInUse()
{
#ifdef __SANITIZE_ADDRESS__
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = ::mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
#endif
}

/* the connections to a server of this process on port that the process holds open (the server's side of each,
   taken from the system): its sockets of that local port that do not listen, as the system names them */
inline int serverSideConnections(quint16 port)
{
    using namespace Qt::StringLiterals;
    int count = 0;
    const QDir fds(u"/proc/self/fd"_s);
    for (const QString& name : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const int fd = name.toInt();
        sockaddr_in address {};
        socklen_t length = sizeof address;
        int listens = 0;
        socklen_t size = sizeof listens;
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0 && address.sin_family == AF_INET
            && ntohs(address.sin_port) == port && ::getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listens, &size) == 0
            && !listens)
            ++count;
    }
    return count;
}

} // namespace velmora::testing
