/*
 * Writes a JSON value as compact text at the end of a buffer. Arrays and objects call the function
 * again for what they hold, so nesting costs stack depth, and the same form reaches every string
 * and key inside.
 */
#include "core/webexport/PageJson.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>

#include <cmath>

namespace velmora {

void appendCompactJson(QByteArray& out, const QJsonValue& value, JsonText form)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        out.append(value.toBool() ? "true" : "false");
        break;
    case QJsonValue::Double: {
        const double number = value.toDouble();
        // Below 2^53 in size a whole double converts to qint64 exactly, so 3.0 is written as 3. A
        // fraction such as 0.5 goes to the other branch, with the fewest digits that read back as
        // the same double.
        if (std::isfinite(number) && number == std::floor(number) && std::abs(number) < 9007199254740992.0)
            out.append(QByteArray::number(static_cast<qint64>(number)));
        else
            out.append(QByteArray::number(number, 'g', QLocale::FloatingPointShortest));
        break;
    }
    case QJsonValue::String:
        appendJsonString(out, value.toString(), form);
        break;
    case QJsonValue::Array: {
        out.append('[');
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            if (i > 0)
                out.append(',');
            appendCompactJson(out, array.at(i), form);
        }
        out.append(']');
        break;
    }
    case QJsonValue::Object: {
        out.append('{');
        const QJsonObject object = value.toObject();
        for (auto member = object.begin(); member != object.end(); ++member) {
            if (member != object.begin())
                out.append(',');
            appendJsonString(out, member.key(), form);
            out.append(':');
            appendCompactJson(out, member.value(), form);
        }
        out.append('}');
        break;
    }
    // Null and undefined values both end up here.
    default:
        out.append("null");
    }
}

} // namespace velmora
