#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <optional>

// Across Lite's scrambled solutions. The format is public: the letters of the solution's white cells, read column
// by column, are scrambled with a four-digit key (each digit shifts the letters, cuts the sequence and riffles it,
// four times); the header keeps a checksum of the letters before scrambling, which tells a reader the right key.
namespace velmora::puz {

/* A solution unscrambled, and the key that did it. */
struct Unscrambled {
    QByteArray solution; // width x height cells in reading order, blocks as they were
    int key = 0; // 0 to 9999, as four digits "0042"
};

/* the solution unscrambled with each of the 10 000 keys whose letters give checksum; where several do, the one
   whose letters hold the fewest of J, Q, X and Z (the rarest letters of words, which a wrong key scatters about),
   then the lowest key from 1000 on, then below 1000. Nothing when no key gives it, or when a white cell holds
   anything but a letter A to Z. Blocks are "." and ":". */
std::optional<Unscrambled> unscrambled(QByteArrayView solution, int width, int height, std::uint16_t checksum);

} // namespace velmora::puz
