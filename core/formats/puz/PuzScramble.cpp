#include "core/formats/puz/PuzScramble.h"

#include "core/formats/puz/PuzLayout.h"

#include <algorithm>
#include <array>

namespace velmora::puz {

namespace {

bool isBlock(char cell)
{
    return cell == '.' || cell == ':';
}

/* the letters unscrambled with the key's four digits into out (as long as letters; spare is a buffer as long): each
   round, last digit first, undoes the riffle that laid the second half's letters between the first half's (the
   letters at odd places, then those at even places), the cut after that many letters (none when there are fewer)
   and the shift of letter i by digit i mod 4 */
void unscramble(const QByteArray& letters, const std::array<int, 4>& digits, QByteArray& out, QByteArray& spare)
{
    const qsizetype length = letters.size();
    char* now = out.data();
    char* was = spare.data();
    std::copy(letters.begin(), letters.end(), now);
    for (int round = 3; round >= 0; --round) {
        qsizetype next = 0;
        for (qsizetype i = 1; i < length; i += 2)
            was[next++] = now[i];
        for (qsizetype i = 0; i < length; i += 2)
            was[next++] = now[i];
        const int cut = digits[static_cast<std::size_t>(round)];
        const qsizetype turn = cut <= length ? (length - cut) % length : 0; // now[i] takes was[i + turn]
        for (qsizetype i = 0, from = turn; i < length; ++i, from = from + 1 == length ? 0 : from + 1) {
            const int letter = was[from] - 'A' - digits[static_cast<std::size_t>(i & 3)];
            now[i] = static_cast<char>('A' + (letter < 0 ? letter + 26 : letter));
        }
    }
}

int rareLetters(const QByteArray& letters)
{
    int count = 0;
    for (const char letter : letters)
        count += letter == 'J' || letter == 'Q' || letter == 'X' || letter == 'Z';
    return count;
}

} // namespace

std::optional<Unscrambled> unscrambled(QByteArrayView solution, int width, int height, std::uint16_t sum)
{
    QByteArray letters; // column by column
    for (int col = 0; col < width; ++col) {
        for (int row = 0; row < height; ++row) {
            const char cell = solution[row * width + col];
            if (isBlock(cell))
                continue;
            if (cell < 'A' || cell > 'Z')
                return std::nullopt;
            letters.append(cell);
        }
    }

    if (letters.isEmpty())
        return std::nullopt; // nothing a key could unscramble
    std::optional<Unscrambled> best;
    QByteArray bestLetters;
    QByteArray candidate(letters.size(), '\0');
    QByteArray spare(letters.size(), '\0');
    for (int tried = 0; tried < 10000; ++tried) {
        const int key = (tried + 1000) % 10000; // 1000 to 9999, then 0 to 999
        const std::array<int, 4> digits {key / 1000, key / 100 % 10, key / 10 % 10, key % 10};
        unscramble(letters, digits, candidate, spare);
        if (checksum(candidate) != sum)
            continue;
        if (!best || rareLetters(candidate) < rareLetters(bestLetters)) {
            best = Unscrambled {{}, key};
            bestLetters = candidate;
        }
    }
    if (!best)
        return std::nullopt;
    best->solution = solution.toByteArray();
    qsizetype next = 0;
    for (int col = 0; col < width; ++col) {
        for (int row = 0; row < height; ++row) {
            if (!isBlock(best->solution[row * width + col]))
                best->solution[row * width + col] = bestLetters[next++];
        }
    }
    return best;
}

} // namespace velmora::puz
