#pragma once

// Zip archives as the tests need them, made byte by byte from the format's published layout (PKWARE's APPNOTE):
// entries stored or deflated (with Qt's zlib), and the faults a damaged or unusual archive has.
#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <cstdint>
#include <vector>

namespace velmora::testing {

/* One entry of an archive. */
struct ZipEntry {
    QString name;
    QByteArray content;
    bool deflated = true;
    quint16 flags = 0; // 1: locked with a password
    qint64 crcChange = 0; // added to the entry's true CRC-32, to damage it
    qint64 declaredSize = -1; // the unpacked size the archive claims, -1 for the true one
};

/* the CRC-32 of the bytes, as zip archives and gzip files have it */
inline quint32 crc32Of(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

/* the archive of the entries, each with its local header, then the central directory and its end record */
inline QByteArray zipOf(const std::vector<ZipEntry>& entries)
{
    const auto u16 = [](QByteArray& out, quint16 value) { out.append(char(value & 0xFF)).append(char(value >> 8)); };
    const auto u32 = [&](QByteArray& out, quint32 value) {
        u16(out, quint16(value & 0xFFFF));
        u16(out, quint16(value >> 16));
    };
    QByteArray archive;
    QByteArray directory;
    for (const ZipEntry& entry : entries) {
        // qCompress gives a 4-byte size, the 2-byte zlib header, the raw deflate stream and a 4-byte checksum
        const QByteArray packed = entry.deflated ? qCompress(entry.content).mid(6).chopped(4) : entry.content;
        const QByteArray name = entry.name.toUtf8();
        const auto crc = quint32(qint64(crc32Of(entry.content)) + entry.crcChange);
        const auto size = quint32(entry.declaredSize < 0 ? entry.content.size() : entry.declaredSize);
        const auto offset = quint32(archive.size());
        const auto header = [&](QByteArray& out, bool central) {
            u32(out, central ? 0x02014b50u : 0x04034b50u);
            if (central)
                u16(out, 20); // made by
            u16(out, 20); // needed to extract
            u16(out, entry.flags);
            u16(out, entry.deflated ? 8 : 0);
            u32(out, 0); // time and date
            u32(out, crc);
            u32(out, quint32(packed.size()));
            u32(out, size);
            u16(out, quint16(name.size()));
            u16(out, 0); // extra field
            if (central) {
                u16(out, 0); // comment
                u16(out, 0); // disk
                u16(out, 0); // internal attributes
                u32(out, 0); // external attributes
                u32(out, offset);
            }
            out.append(name);
        };
        header(archive, false);
        archive.append(packed);
        header(directory, true);
    }
    const auto directoryStart = quint32(archive.size());
    archive.append(directory);
    u32(archive, 0x06054b50u);
    u16(archive, 0);
    u16(archive, 0);
    u16(archive, quint16(entries.size()));
    u16(archive, quint16(entries.size()));
    u32(archive, quint32(directory.size()));
    u32(archive, directoryStart);
    u16(archive, 0);
    return archive;
}

} // namespace velmora::testing
