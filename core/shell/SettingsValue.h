#pragma once

#include <QByteArrayView>
#include <QString>

namespace velmora {

/*
 * The form of a message as the value of its line in velmora.ini.
 *
 * A message is written as it stands (UTF-8) unless an INI reader could not give it back exactly: when it holds a
 * line break or another control character, begins or ends with a space, or begins with a double quote or with "<<<"
 * (the multi-line tag, for readers that have multi-line values on). Such a message is written in double quotes with
 * the escapes \\ \" \r \n \t and \uXXXX (other control characters and unpaired UTF-16 surrogates). On reading, a
 * value is unquoted only when it is exactly what this writer makes of the text inside; any other value, such as a
 * plain line of an older file, is taken as it stands.
 */
QString encodeValue(const QString& text);
QString decodeValue(const QString& value);

/* the text of a value's bytes: UTF-8 when they are valid UTF-8, else the Windows code page an older file was
   written in */
QString textFromBytes(QByteArrayView bytes);

} // namespace velmora
