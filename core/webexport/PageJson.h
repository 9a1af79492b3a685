#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QStringView>

namespace velmora {

/* JSON text written straight into a buffer, byte for byte as QJsonDocument::toJson (Qt 6) writes it, without a
   document in between: a page with a megabyte of clues is built in one pass. */

/* how strings are written: as toJson writes them, or also safe to stand in a script element, with every <, > and &
   as \u003c, \u003e, \u0026 and U+2028, U+2029 as \u2028, \u2029 */
enum class JsonText { Plain, ScriptSafe };

/* appends text as a quoted JSON string: " and \ escaped, the controls as \b \f \n \r \t or \u00xx, a surrogate
   without its pair as \uxxxx (lower-case hex digits), every other character as UTF-8 */
void appendJsonString(QByteArray& out, QStringView text, JsonText form);

/* appends value as toJson(QJsonDocument::Compact) writes it: an object's keys in the object's (sorted) order, a whole
   number without a fraction */
void appendCompactJson(QByteArray& out, const QJsonValue& value, JsonText form);

} // namespace velmora
