#pragma once

#include "core/puzzle/LetterGrid.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace velmora::fuzz {

/* What one input of fuzz_pages stands for: a grid, the texts of an export and the clues of its words.

   Bytes 0 to 12 hold one bit per cell (bit i % 8 of byte i / 8 for cell i = row * 10 + column; a set bit is a letter),
   bytes 13 to 112 the letter of each cell ('A' + byte % 26); bytes beyond the end of the input count as 0.
   The rest is a list of texts, each ended by a backslash and any byte but a backslash (a doubled backslash stands
   for one backslash): the welcome, incorrect and correct messages, the root file name, then one clue per word,
   across words first, each direction in table order. A text whose first byte is 1 is read as UTF-16LE code units
   (so that unpaired surrogates occur), any other as UTF-8. */
struct PageInput {
    LetterGrid grid;
    QString intro;
    QString incorrect;
    QString correct;
    QString rootFile;
    QStringList clues;
};

constexpr std::size_t CellBitsSize = 13;
constexpr std::size_t LettersSize = 100;

PageInput decodePageInput(const std::uint8_t* data, std::size_t size);

} // namespace velmora::fuzz
