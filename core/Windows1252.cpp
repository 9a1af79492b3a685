#include "core/Windows1252.h"

#include <array>

namespace velmora {

namespace {
constexpr char32_t Replacement = 0xFFFD;

/* the code points of bytes 0x80 to 0x9F */
constexpr std::array<char16_t, 32> HighControls {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6,
    0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013,
    0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

/* the byte of the code point, or -1 when Windows-1252 has none */
int byteOf(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<int>(codePoint);
    for (std::size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] == codePoint)
            return static_cast<int>(0x80 + i);
    }
    return -1;
}

/* visits each character of text as (code point, the text it takes); an unpaired surrogate is U+FFFD */
template <typename Visit> void forEachCodePoint(QStringView text, Visit visit)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            visit(QChar::surrogateToUcs4(unit, text[i + 1].unicode()), text.sliced(i, 2));
            ++i;
        } else if (QChar::isSurrogate(unit)) {
            visit(Replacement, QStringView(u"\uFFFD"));
        } else {
            visit(static_cast<char32_t>(unit), text.sliced(i, 1));
        }
    }
}
} // namespace

bool inWindows1252(char32_t codePoint)
{
    return byteOf(codePoint) >= 0;
}

QByteArray toWindows1252(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    forEachCodePoint(text, [&bytes](char32_t codePoint, QStringView) {
        const int byte = byteOf(codePoint);
        bytes.append(byte >= 0 ? static_cast<char>(byte) : '?');
    });
    return bytes;
}

QString fromWindows1252(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto byte = static_cast<unsigned char>(ch);
        text.append(
            byte >= 0x80 && byte < 0xA0 ? QChar(HighControls[byte - 0x80]) : QChar(static_cast<char16_t>(byte)));
    }
    return text;
}

void addCharactersOutsideWindows1252(QStringView text, QStringList& found)
{
    forEachCodePoint(text, [&found](char32_t codePoint, QStringView character) {
        if ((codePoint == 0 || !inWindows1252(codePoint)) && !found.contains(character))
            found.append(character.toString());
    });
}

} // namespace velmora
