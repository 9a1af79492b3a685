#include "core/webexport/PageJson.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>

#include <cmath>

namespace velmora {

namespace {
char hexDigitOf(unsigned value)
{
    return "0123456789abcdef"[value & 0xF];
}

char* writeUnicodeEscape(char* cursor, char16_t unit)
{
    *cursor++ = '\\';
    *cursor++ = 'u';
    for (const int shift : {12, 8, 4, 0})
        *cursor++ = hexDigitOf(static_cast<unsigned>(unit) >> shift);
    return cursor;
}
} // namespace

void appendJsonString(QByteArray& out, QStringView text, JsonText form)
{
    const bool script = form == JsonText::ScriptSafe;
    const qsizetype start = out.size();
    // at most 6 bytes a UTF-16 unit (an escape), and the quotes
    out.resize(start + 6 * text.size() + 2);
    char* cursor = out.data() + start;
    *cursor++ = '"';
    const char16_t* unit = text.utf16();
    const char16_t* const end = unit + text.size();
    while (unit != end) {
        const char16_t u = *unit++;
        if (u < 0x80) {
            const bool special
                = u < 0x20 || u == u'"' || u == u'\\' || (script && (u == u'<' || u == u'>' || u == u'&'));
            if (!special) {
                *cursor++ = static_cast<char>(u);
                continue;
            }
            const char* named = nullptr;
            switch (u) {
            case u'"':
                named = "\\\"";
                break;
            case u'\\':
                named = "\\\\";
                break;
            case u'\b':
                named = "\\b";
                break;
            case u'\f':
                named = "\\f";
                break;
            case u'\n':
                named = "\\n";
                break;
            case u'\r':
                named = "\\r";
                break;
            case u'\t':
                named = "\\t";
                break;
            default:
                break;
            }
            if (named) {
                *cursor++ = named[0];
                *cursor++ = named[1];
            } else {
                cursor = writeUnicodeEscape(cursor, u);
            }
        } else if (u < 0x800) {
            *cursor++ = static_cast<char>(0xC0 | (u >> 6));
            *cursor++ = static_cast<char>(0x80 | (u & 0x3F));
        } else if (!QChar::isSurrogate(u)) {
            if (script && (u == 0x2028 || u == 0x2029)) {
                cursor = writeUnicodeEscape(cursor, u);
                continue;
            }
            *cursor++ = static_cast<char>(0xE0 | (u >> 12));
            *cursor++ = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            *cursor++ = static_cast<char>(0x80 | (u & 0x3F));
        } else if (QChar::isHighSurrogate(u) && unit != end && QChar::isLowSurrogate(*unit)) {
            const char32_t codePoint = QChar::surrogateToUcs4(u, *unit++);
            *cursor++ = static_cast<char>(0xF0 | (codePoint >> 18));
            *cursor++ = static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
            *cursor++ = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
            *cursor++ = static_cast<char>(0x80 | (codePoint & 0x3F));
        } else {
            cursor = writeUnicodeEscape(cursor, u);
        }
    }
    *cursor++ = '"';
    out.resize(cursor - out.constData());
}

void appendCompactJson(QByteArray& out, const QJsonValue& value, JsonText form)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        out.append(value.toBool() ? "true" : "false");
        break;
    case QJsonValue::Double: {
        const double number = value.toDouble();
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
    default:
        out.append("null");
    }
}

} // namespace velmora
