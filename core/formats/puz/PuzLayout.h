#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <cstdint>

// The layout and the checksums of a .puz file, shared by its writer and its reader.
namespace velmora::puz {

constexpr QByteArrayView Magic("ACROSS&DOWN\0", 12);
constexpr qsizetype MagicAt = 0x02; // from the start of the header
constexpr qsizetype HeaderChecksumAt = 0x0E;
constexpr qsizetype MaskedAt = 0x10;
constexpr qsizetype VersionAt = 0x18;
constexpr qsizetype ScrambledChecksumAt = 0x1E; // of the solution's letters before they were scrambled
constexpr qsizetype InfoAt = 0x2C; // width, height, number of clues, puzzle type, solution state: the CIB
constexpr qsizetype InfoSize = 8;
constexpr qsizetype HeaderSize = 0x34;
constexpr std::uint16_t NormalType = 0x0001;
constexpr std::uint16_t DiagramlessType = 0x0401; // the solver is shown no blocks
constexpr std::uint16_t NoSolutionState = 0x0002; // the file holds no answer: a placeholder in every white cell
constexpr std::uint16_t ScrambledState = 0x0004;

/* for each byte: c = (c >> 1) | ((c & 1) << 15); c = (c + byte) & 0xFFFF */
std::uint16_t checksum(QByteArrayView data, std::uint16_t c = 0);

/* The strings of a file as stored, each without its NUL. */
struct Strings {
    QByteArray title;
    QByteArray author;
    QByteArray copyright;
    QList<QByteArray> clues;
    QByteArray notes;
};

/* adds title, author, copyright (each with its NUL, each only when not empty), each clue without its NUL, and
   the notes with their NUL when not empty and withNotes (files before version 1.3 leave them out) */
std::uint16_t textChecksum(const Strings& strings, bool withNotes, std::uint16_t c = 0);

/* The checksums a header holds. */
struct Checksums {
    std::uint16_t header = 0; // CIB: the InfoSize bytes at InfoAt
    std::uint16_t solution = 0;
    std::uint16_t grid = 0;
    std::uint16_t text = 0; // textChecksum from 0
    std::uint16_t file = 0; // textChecksum from checksum(grid, checksum(solution, header))
};

Checksums checksumsOf(
    QByteArrayView info, QByteArrayView solution, QByteArrayView grid, const Strings& strings, bool withNotes);

/* the 8 bytes at MaskedAt: "ICHE"[i] ^ low byte, "ATED"[i] ^ high byte of [header, solution, grid, text][i] */
QByteArray maskedChecksums(const Checksums& sums);

inline void appendUint16(QByteArray& out, std::uint16_t value)
{
    out.append(static_cast<char>(value & 0xFF)).append(static_cast<char>(value >> 8));
}

inline std::uint16_t uint16At(QByteArrayView bytes, qsizetype at)
{
    return static_cast<std::uint16_t>(
        static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8);
}

} // namespace velmora::puz
