/*
 * Turns any byte string into a puzzle input, so no input is rejected. The grid comes from fixed
 * offsets through byteAt, which ignores the reading position; only then does skipTo move to the
 * texts, which text() takes one after another in the order of the calls.
 */
#include "PageInput.h"

#include <QByteArray>

namespace velmora::fuzz {

namespace {
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    std::uint8_t byteAt(std::size_t index) const { return index < m_size ? m_data[index] : 0; }
    bool atEnd() const { return m_pos >= m_size; }
    void skipTo(std::size_t pos) { m_pos = pos; }

    /* the next text up to its terminator (or the end of the input) */
    QString text()
    {
        QByteArray bytes;
        // After a backslash one more byte is consumed: a second backslash falls through and is
        // added once, any other byte ends the text. A backslash that is the input's last byte is
        // kept as it is.
        while (m_pos < m_size) {
            const char byte = static_cast<char>(m_data[m_pos++]);
            if (byte == '\\' && m_pos < m_size) {
                if (m_data[m_pos++] != '\\')
                    break;
            }
            bytes.append(byte);
        }
        if (!bytes.startsWith('\x01'))
            return QString::fromUtf8(bytes);
        QString units;
        // An odd last byte is dropped.
        for (qsizetype i = 1; i + 1 < bytes.size(); i += 2) {
            const auto low = static_cast<std::uint8_t>(bytes[i]);
            const auto high = static_cast<std::uint8_t>(bytes[i + 1]);
            units.append(QChar(static_cast<char16_t>(low | high << 8)));
        }
        return units;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};
} // namespace

PageInput decodePageInput(const std::uint8_t* data, std::size_t size)
{
    Reader reader(data, size);
    PageInput input;
    for (int cell = 0; cell < LetterGrid::Size * LetterGrid::Size; ++cell) {
        const auto index = static_cast<std::size_t>(cell);
        // Cell 12 is bit 4 of byte 1.
        if ((reader.byteAt(index / 8) >> (index % 8) & 1) == 0)
            continue;
        const auto letter = static_cast<char16_t>(u'A' + reader.byteAt(CellBitsSize + index) % 26);
        input.grid.setCell(cell % LetterGrid::Size, cell / LetterGrid::Size, QString(QChar(letter)));
    }
    reader.skipTo(CellBitsSize + LettersSize);
    input.intro = reader.text();
    input.incorrect = reader.text();
    input.correct = reader.text();
    input.rootFile = reader.text();
    // Each call takes at least one byte before the end, so the loop finishes.
    while (!reader.atEnd())
        input.clues.append(reader.text());
    return input;
}

} // namespace velmora::fuzz
