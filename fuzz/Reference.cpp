/*
 * Computes expected results for a grid and for texts by the plainest route. readGrid first
 * collects the words under the cell they start in, then walks the cells in reading order to number
 * them, since a number can be given out only when both directions are known.
 */
#include "Reference.h"

namespace velmora::fuzz {

namespace {
constexpr int Size = LetterGrid::Size;

struct Run {
    int start = 0;
    int length = 0;
};

/* the runs of two or more letters along one line of cells, letter(i) telling whether cell i of the line holds one */
template <typename IsLetter> std::vector<Run> runsOf(IsLetter letter)
{
    std::vector<Run> runs;
    for (int i = 0; i < Size;) {
        int end = i;
        while (end < Size && letter(end))
            ++end;
        if (end - i >= 2)
            runs.push_back({i, end - i});
        // Cell end is blank or past the line, so it can be skipped: letters in cells 2 to 4 give
        // the run {2, 3} and the search goes on at 6.
        i = end + 1;
    }
    return runs;
}
} // namespace

ReferenceReading readGrid(const LetterGrid& grid)
{
    std::array<QString, Size * Size> across {};
    std::array<QString, Size * Size> down {};
    for (int line = 0; line < Size; ++line) {
        for (const Run& run : runsOf([&](int col) { return !grid.cell(col, line).isEmpty(); })) {
            QString& word = across[static_cast<std::size_t>(line * Size + run.start)];
            for (int col = run.start; col < run.start + run.length; ++col)
                word += grid.cell(col, line);
        }
        for (const Run& run : runsOf([&](int row) { return !grid.cell(line, row).isEmpty(); })) {
            // Here line is the column, and the start cell is in row run.start.
            QString& word = down[static_cast<std::size_t>(run.start * Size + line)];
            for (int row = run.start; row < run.start + run.length; ++row)
                word += grid.cell(line, row);
        }
    }
    ReferenceReading reading;
    int next = 1;
    for (std::size_t cell = 0; cell < across.size(); ++cell) {
        if (across[cell].isEmpty() && down[cell].isEmpty())
            continue;
        reading.numbers[cell] = next;
        // A cell that starts a word both ways uses one number for the two.
        if (!across[cell].isEmpty())
            reading.across.push_back({next, across[cell]});
        if (!down[cell].isEmpty())
            reading.down.push_back({next, down[cell]});
        ++next;
    }
    return reading;
}

QString referenceStripReturns(const QString& text)
{
    // CR CR LF LF loses its middle pair at 1; the search from 0 then finds the pair that closed
    // up, and nothing is left.
    QString stripped = text;
    // After a removal the next pair can begin at the character before the gap at the earliest.
    for (qsizetype pair = stripped.indexOf(u"\r\n"); pair >= 0;
         pair = stripped.indexOf(u"\r\n", pair > 0 ? pair - 1 : 0))
        stripped.remove(pair, 2);
    return stripped;
}

QString referenceTrim(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= 32)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 32)
        --end;
    return text.mid(begin, end - begin);
}

QByteArray referenceNumericReferences(const QString& text)
{
    QByteArray out;
    // toUcs4 joins surrogate pairs, so a character outside the BMP becomes one reference, not two.
    for (const uint codePoint : text.toUcs4()) {
        if (codePoint < 0x80)
            out.append(static_cast<char>(codePoint));
        else
            out.append("&#" + QByteArray::number(static_cast<uint>(codePoint)) + ';');
    }
    return out;
}

} // namespace velmora::fuzz
