#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace velmora::testing {

/* JSON text read by QJsonDocument whole: Qt 6.4's reader drops a U+FEFF written as itself at the start of a string
   (a key or a value), while JSON, and a browser's JSON.parse, keep it. Written as the escape \ufeff it is kept, so the
   text is read with each of them so written; that is the same JSON, since outside its strings JSON text is ASCII and
   the bytes EF BB BF can only be that character. For a JSON object or array, not a text that starts with U+FEFF. */
inline QJsonDocument readJson(QByteArray text, QJsonParseError* error)
{
    return QJsonDocument::fromJson(text.replace("\xEF\xBB\xBF", "\\ufeff"), error);
}

} // namespace velmora::testing
