#pragma once

#include "core/Json.h"

#include <QByteArray>
#include <QJsonValue>
#include <QStringView>

namespace velmora {

/* JSON text written straight into a buffer, byte for byte as QJsonDocument::toJson (Qt 6) writes it, without a
   document in between: a page with a megabyte of clues is built in one pass. */

/* appends value as toJson(QJsonDocument::Compact) writes it: an object's keys in the object's (sorted) order, a whole
   number without a fraction */
void appendCompactJson(QByteArray& out, const QJsonValue& value, JsonText form);

} // namespace velmora
