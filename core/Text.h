#pragma once

#include <QChar>

namespace velmora {

/* the value of the hexadecimal digit ch (0-9, a-f, A-F), -1 for any other character */
constexpr int hexDigit(char32_t ch)
{
    if (ch >= U'0' && ch <= U'9')
        return static_cast<int>(ch - U'0');
    if (ch >= U'a' && ch <= U'f')
        return static_cast<int>(ch - U'a') + 10;
    if (ch >= U'A' && ch <= U'F')
        return static_cast<int>(ch - U'A') + 10;
    return -1;
}

constexpr int hexDigit(char ch)
{
    return hexDigit(static_cast<char32_t>(static_cast<unsigned char>(ch)));
}

constexpr int hexDigit(QChar ch)
{
    return hexDigit(static_cast<char32_t>(ch.unicode()));
}

} // namespace velmora
