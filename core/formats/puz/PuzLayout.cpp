#include "core/formats/puz/PuzLayout.h"

namespace velmora::puz {

std::uint16_t checksum(QByteArrayView data, std::uint16_t c)
{
    for (const char byte : data) {
        c = static_cast<std::uint16_t>((c >> 1) | ((c & 1) << 15));
        c = static_cast<std::uint16_t>(c + static_cast<std::uint8_t>(byte));
    }
    return c;
}

std::uint16_t textChecksum(const Strings& strings, bool withNotes, std::uint16_t c)
{
    static constexpr char Nul = 0;
    for (const QByteArray* text : {&strings.title, &strings.author, &strings.copyright}) {
        if (!text->isEmpty())
            c = checksum(QByteArrayView(&Nul, 1), checksum(*text, c));
    }
    for (const QByteArray& clue : strings.clues)
        c = checksum(clue, c);
    if (withNotes && !strings.notes.isEmpty())
        c = checksum(QByteArrayView(&Nul, 1), checksum(strings.notes, c));
    return c;
}

Checksums checksumsOf(
    QByteArrayView info, QByteArrayView solution, QByteArrayView grid, const Strings& strings, bool withNotes)
{
    Checksums sums;
    sums.header = checksum(info);
    sums.solution = checksum(solution);
    sums.grid = checksum(grid);
    sums.text = textChecksum(strings, withNotes);
    sums.file = textChecksum(strings, withNotes, checksum(grid, checksum(solution, sums.header)));
    return sums;
}

QByteArray maskedChecksums(const Checksums& sums)
{
    const std::uint16_t parts[] = {sums.header, sums.solution, sums.grid, sums.text};
    QByteArray masked(8, '\0');
    for (int i = 0; i < 4; ++i) {
        masked[i] = static_cast<char>("ICHE"[i] ^ (parts[i] & 0xFF));
        masked[4 + i] = static_cast<char>("ATED"[i] ^ (parts[i] >> 8));
    }
    return masked;
}

} // namespace velmora::puz
