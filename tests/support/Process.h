#pragma once

#include "support/Files.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QSet>

#include <unistd.h>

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

/* the connections to a server of this process on 127.0.0.1:port that the process holds open (the server's side of
   each, accepted from the system): its sockets of that local port that do not listen */
inline int serverSideConnections(quint16 port)
{
    using namespace Qt::StringLiterals;
    QSet<QByteArray> held; // inodes of the sockets among this process's open files
    const QDir fds(u"/proc/self/fd"_s);
    for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[64] = {};
        const ssize_t length = ::readlink(QFile::encodeName(fds.filePath(fd)).constData(), target, sizeof target - 1);
        const QByteArray link(target, length > 0 ? length : 0);
        if (link.startsWith("socket:[") && link.endsWith(']'))
            held.insert(link.mid(8).chopped(1));
    }
    const QByteArray local = "0100007F:" + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
    int count = 0;
    for (const QByteArray& line : readBytes(u"/proc/net/tcp"_s).split('\n')) {
        const QByteArrayList columns = line.simplified().split(' ');
        if (columns.size() > 9 && columns[1] == local && columns[3] != "0A" && held.contains(columns[9]))
            ++count;
    }
    return count;
}

} // namespace velmora::testing
