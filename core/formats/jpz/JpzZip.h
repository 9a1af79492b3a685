#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Zipped .jpz files: Crossword Compiler and the tools that follow it pack a puzzle's XML alone into a zip archive.
namespace velmora {

/* The XML of the one puzzle a zip archive holds: its one entry named *.jpz or *.xml, folders and the resource forks a
   Mac adds (__MACOSX/) passed over. Only the archive's directory and that entry are read, the entry stored or
   deflated (zlib), its size bounded by MaximumPuzzleFileSize before it is unpacked and while it is: an archive
   whose entry says or turns out to be larger is refused, as is one whose entry is locked with a password or packed
   another way, whose entry's checksum (CRC-32) or size does not match, that spans several disks or needs ZIP64.
   Throws Error("<file name of path> <reason>"): otherZipReason for an archive without such an entry, a reason of its
   own for each other case, damagedReason for a directory or an entry cut short. */
QByteArray unzippedJpz(QByteArrayView zip, const QString& path);

} // namespace velmora
