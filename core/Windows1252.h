#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace velmora {

/* Windows-1252 as browsers read it: bytes 0x00 to 0x7F and 0xA0 to 0xFF are the code points of the same value,
   0x80 to 0x9F the table's 27 characters; the five bytes the table leaves free (0x81, 0x8D, 0x8F, 0x90, 0x9D)
   stand for the code points of the same value, so that every byte string reads and writes back unchanged. */

/* whether the code point has a Windows-1252 byte */
bool inWindows1252(char32_t codePoint);

/* the text in Windows-1252; each character without a byte (an unpaired surrogate too) becomes one "?" */
QByteArray toWindows1252(QStringView text);

/* the bytes read as Windows-1252; never fails */
QString fromWindows1252(QByteArrayView bytes);

/* the characters of text that Windows-1252 has no byte for, and NUL, each once in order of first appearance
   (a character outside the Basic Multilingual Plane is one entry of two code units; an unpaired surrogate is
   shown as U+FFFD); appended to found unless it is there already */
void addCharactersOutsideWindows1252(QStringView text, QStringList& found);

} // namespace velmora
