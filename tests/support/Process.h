#pragma once

#include "support/Files.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

// What the system says about this process: its memory and the connections it holds.
namespace velmora::testing {

/* the memory of this process in RAM (VmRSS of /proc/self/status), in KiB; -1 when it cannot be read */
inline qint64 residentKiB()
{
    using namespace Qt::StringLiterals;
    for (const QByteArray& line : readBytes(u"/proc/self/status"_s).split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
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
