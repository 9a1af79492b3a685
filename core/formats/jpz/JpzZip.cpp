#include "core/formats/jpz/JpzZip.h"

#include "core/Error.h"
#include "core/formats/FileKinds.h"
#include "core/formats/Refusals.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <zlib.h>

#include <cstdint>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
// the records of a zip archive, by their signatures ("PK" and two bytes)
constexpr std::uint32_t EndOfDirectory = 0x06054b50;
constexpr std::uint32_t DirectoryEntry = 0x02014b50;
constexpr std::uint32_t LocalHeader = 0x04034b50;
constexpr qsizetype EndOfDirectorySize = 22;
constexpr qsizetype DirectoryEntrySize = 46;
constexpr qsizetype LocalHeaderSize = 30;
constexpr std::uint16_t Encrypted = 0x0001; // general purpose flag: the entry is locked with a password
constexpr std::uint16_t Utf8Names = 0x0800; // general purpose flag: names are UTF-8, else code page 437
constexpr std::uint16_t Stored = 0;
constexpr std::uint16_t Deflated = 8;

/* One file of the archive's directory. */
struct Entry {
    QString name;
    std::uint16_t flags = 0;
    std::uint16_t method = 0;
    std::uint32_t crc = 0;
    std::uint32_t packedSize = 0;
    std::uint32_t size = 0;
    std::uint32_t localOffset = 0;
};

/* Reads little-endian numbers of the archive; a read past its end gives nothing. */
class Bytes {
public:
    explicit Bytes(QByteArrayView bytes)
        : m_bytes(bytes)
    {
    }
    qsizetype size() const { return m_bytes.size(); }
    bool holds(qsizetype at, qsizetype count) const { return at >= 0 && count >= 0 && at <= size() - count; }
    std::optional<std::uint32_t> number(qsizetype at, int width) const
    {
        if (!holds(at, width))
            return std::nullopt;
        std::uint32_t value = 0;
        for (int i = width - 1; i >= 0; --i)
            value = (value << 8) | static_cast<std::uint8_t>(m_bytes[at + i]);
        return value;
    }
    std::uint16_t u16(qsizetype at) const { return static_cast<std::uint16_t>(number(at, 2).value_or(0)); }
    std::uint32_t u32(qsizetype at) const { return number(at, 4).value_or(0); }
    QByteArrayView slice(qsizetype at, qsizetype count) const { return m_bytes.sliced(at, count); }

private:
    QByteArrayView m_bytes;
};

[[noreturn]] void refuse(const QString& path, const QString& reason)
{
    throw Error(QFileInfo(path).fileName() + u' ' + reason);
}

[[noreturn]] void damaged(const QString& path, const QString& detail)
{
    refuse(path, damagedReason(detail));
}

QString cutShort()
{
    return QCoreApplication::translate("JpzZip", "its zip directory is cut short");
}

/* the archive's directory, read from the record that ends it */
std::vector<Entry> directoryOf(const Bytes& zip, const QString& path)
{
    // the end record stands last, followed by a comment of up to 0xFFFF bytes
    qsizetype end = -1;
    for (qsizetype at = zip.size() - EndOfDirectorySize; at >= 0 && at >= zip.size() - EndOfDirectorySize - 0xFFFF;
         --at) {
        if (zip.u32(at) == EndOfDirectory) {
            end = at;
            break;
        }
    }
    if (end < 0)
        damaged(path, cutShort());
    if (zip.u16(end + 4) != 0 || zip.u16(end + 6) != 0) {
        refuse(path,
            QCoreApplication::translate("JpzZip",
                "is a zip archive spread over several disks, which Velmora does not read. Unpack it and open the "
                ".jpz file it holds."));
    }
    const std::uint16_t count = zip.u16(end + 10);
    const std::uint32_t offset = zip.u32(end + 16);
    if (count == 0xFFFF || offset == 0xFFFFFFFF) {
        refuse(path,
            QCoreApplication::translate("JpzZip",
                "is a zip archive of the large kind (ZIP64), which Velmora does not read; no crossword needs one. "
                "Unpack it and open the .jpz file it holds."));
    }
    std::vector<Entry> entries;
    qsizetype at = offset;
    for (int i = 0; i < count; ++i) {
        if (!zip.holds(at, DirectoryEntrySize) || zip.u32(at) != DirectoryEntry)
            damaged(path, cutShort());
        Entry entry;
        entry.flags = zip.u16(at + 8);
        entry.method = zip.u16(at + 10);
        entry.crc = zip.u32(at + 16);
        entry.packedSize = zip.u32(at + 20);
        entry.size = zip.u32(at + 24);
        const std::uint16_t nameLength = zip.u16(at + 28);
        const qsizetype skipped = qsizetype(zip.u16(at + 30)) + zip.u16(at + 32);
        entry.localOffset = zip.u32(at + 42);
        if (!zip.holds(at + DirectoryEntrySize, nameLength + skipped))
            damaged(path, cutShort());
        const QByteArrayView name = zip.slice(at + DirectoryEntrySize, nameLength);
        entry.name = (entry.flags & Utf8Names) != 0 ? QString::fromUtf8(name) : QString::fromLatin1(name);
        entries.push_back(entry);
        at += DirectoryEntrySize + nameLength + skipped;
    }
    return entries;
}

/* whether the entry is one of the archive's files: no folder, no resource fork of a Mac */
bool isFile(const Entry& entry)
{
    return !entry.name.endsWith(u'/') && !entry.name.startsWith(u"__MACOSX/"_s)
        && !entry.name.section(u'/', -1).startsWith(u"._"_s);
}

/* the entry's bytes as packed, from its local header */
QByteArrayView packedBytes(const Bytes& zip, const Entry& entry, const QString& path)
{
    const qsizetype at = entry.localOffset;
    if (!zip.holds(at, LocalHeaderSize) || zip.u32(at) != LocalHeader)
        damaged(path, cutShort());
    const qsizetype data = at + LocalHeaderSize + zip.u16(at + 26) + zip.u16(at + 28);
    if (!zip.holds(data, entry.packedSize))
        damaged(path, QCoreApplication::translate("JpzZip", "the puzzle it holds is cut short"));
    return zip.slice(data, entry.packedSize);
}

/* the entry's bytes unpacked, no more than entry.size of them */
QByteArray unpacked(QByteArrayView packed, const Entry& entry, const QString& path)
{
    const QString wrongSize
        = QCoreApplication::translate("JpzZip", "the puzzle it holds does not unpack to the size its directory says");
    if (entry.method == Stored) {
        if (packed.size() != qsizetype(entry.size))
            damaged(path, wrongSize);
        return packed.toByteArray();
    }
    QByteArray out(qsizetype(entry.size), Qt::Uninitialized);
    z_stream stream {};
    // raw deflate, as zip archives hold it (no zlib header)
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        damaged(path, wrongSize);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data())); // NOLINT(*-const-cast): zlib's API
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = inflate(&stream, Z_FINISH);
    const uLong written = stream.total_out;
    inflateEnd(&stream);
    // more data than the directory said stops the output when it is full: never past entry.size
    if (status != Z_STREAM_END || written != entry.size)
        damaged(path, wrongSize);
    return out;
}
} // namespace

QByteArray unzippedJpz(QByteArrayView zipBytes, const QString& path)
{
    const Bytes zip(zipBytes);
    std::vector<Entry> files;
    for (const Entry& entry : directoryOf(zip, path)) {
        if (isFile(entry))
            files.push_back(entry);
    }
    std::vector<Entry> puzzles;
    QStringList names;
    for (const Entry& entry : files) {
        names.append(entry.name);
        if (entry.name.endsWith(u".jpz"_s, Qt::CaseInsensitive) || entry.name.endsWith(u".xml"_s, Qt::CaseInsensitive))
            puzzles.push_back(entry);
    }
    if (puzzles.empty())
        refuse(path, otherZipReason(names));
    if (puzzles.size() > 1) {
        refuse(path,
            QCoreApplication::translate("JpzZip",
                "is a zip archive holding %1 puzzles (%2); Velmora opens one puzzle at a time. Unpack it and open "
                "them one by one.")
                .arg(puzzles.size())
                .arg(names.join(u", "_s)));
    }
    const Entry& entry = puzzles.front();
    if ((entry.flags & Encrypted) != 0) {
        refuse(path,
            QCoreApplication::translate("JpzZip",
                "is a zip archive whose puzzle %1 is locked with a password, which Velmora cannot unlock. Unpack it "
                "with its password and open the .jpz file it holds.")
                .arg(entry.name));
    }
    if (entry.method != Stored && entry.method != Deflated) {
        refuse(path,
            QCoreApplication::translate("JpzZip",
                "is a zip archive that packs its puzzle %1 in a way Velmora does not read (method %2). Unpack it and "
                "open the .jpz file it holds.")
                .arg(entry.name)
                .arg(entry.method));
    }
    if (qsizetype(entry.size) > MaximumPuzzleFileSize) {
        refuse(path,
            QCoreApplication::translate(
                "JpzZip", "is a zip archive whose puzzle unpacks to more than %1 MiB, far larger than any crossword.")
                .arg(MaximumPuzzleFileSize / MiB));
    }
    QByteArray xml = unpacked(packedBytes(zip, entry, path), entry, path);
    if (crc32(0, reinterpret_cast<const Bytef*>(xml.constData()), static_cast<uInt>(xml.size())) != entry.crc)
        damaged(path, QCoreApplication::translate("JpzZip", "the checksum of the puzzle it holds does not match"));
    return xml;
}

} // namespace velmora
