/*
 * Turns a message into the value of one INI line and back. encodeValue leaves ordinary text alone
 * and otherwise quotes and escapes it; decodeValue unquotes a value and accepts the result only if
 * encoding it again gives the same value. The escapes written by encodeValue, those read by
 * unquote and the conditions in needsQuotes therefore have to change together. textFromBytes
 * supplies the text that decodeValue works on.
 */
#include "core/shell/SettingsValue.h"

#include <QStringDecoder>

#include <optional>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// An unpaired surrogate has no UTF-8 form, so it would be lost on writing unless escaped. The
// index must lie within the text.
bool isLoneSurrogate(const QString& text, qsizetype i)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate())
        return i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate();
    if (c.isLowSurrogate())
        return i == 0 || !text.at(i - 1).isHighSurrogate();
    return false;
}

bool isControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

bool needsQuotes(const QString& text)
{
    // Also guards front and back below, which need at least one character.
    if (text.isEmpty())
        return false;
    if (text.front() == u' ' || text.back() == u' ' || text.front() == u'"' || text.startsWith(u"<<<"))
        return true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isControl(text.at(i)) || isLoneSurrogate(text, i))
            return true;
    }
    return false;
}

/* the text inside a quoted value, or nothing when the value is not a well-formed quoted value */
std::optional<QString> unquote(const QString& value)
{
    if (value.size() < 2 || value.front() != u'"' || value.back() != u'"')
        return std::nullopt;
    QString out;
    out.reserve(value.size());
    const qsizetype end = value.size() - 1;
    for (qsizetype i = 1; i < end; ++i) {
        const QChar c = value.at(i);
        if (c == u'"')
            return std::nullopt;
        if (c != u'\\') {
            out += c;
            continue;
        }
        // A backslash right before the closing quote has nothing to escape, so the value is not
        // well formed.
        if (++i >= end)
            return std::nullopt;
        switch (value.at(i).unicode()) {
        case u'\\':
            out += u'\\';
            break;
        case u'"':
            out += u'"';
            break;
        case u'r':
            out += u'\r';
            break;
        case u'n':
            out += u'\n';
            break;
        case u't':
            out += u'\t';
            break;
        case u'u': {
            bool ok = false;
            const ushort code = i + 4 < end ? value.mid(i + 1, 4).toUShort(&ok, 16) : 0;
            if (!ok)
                return std::nullopt;
            out += QChar(code);
            i += 4;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return out;
}

} // namespace

QString encodeValue(const QString& text)
{
    if (!needsQuotes(text))
        return text;
    QString out;
    out.reserve(text.size() + 16);
    out += u'"';
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        case u'\\':
            out += u"\\\\";
            break;
        case u'"':
            out += u"\\\"";
            break;
        case u'\r':
            out += u"\\r";
            break;
        case u'\n':
            out += u"\\n";
            break;
        case u'\t':
            out += u"\\t";
            break;
        default:
            if (isControl(c) || isLoneSurrogate(text, i))
                out += u"\\u"_s + QString::number(c.unicode(), 16).rightJustified(4, u'0').toUpper();
            else
                out += c;
        }
    }
    out += u'"';
    return out;
}

QString decodeValue(const QString& value)
{
    const std::optional<QString> inner = unquote(value);
    // The value "Hi" with its quotes stays as it is, because Hi alone would be written without
    // them; " Hi" in quotes loses them, because the leading space calls for quoting.
    return inner && encodeValue(*inner) == value ? *inner : value;
}

QString textFromBytes(QByteArrayView view)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8(view);
    // The conversion runs when its result is stored in text, so the error state can be asked for
    // only after that.
    if (!utf8.hasError())
        return text;
    QStringDecoder windows("windows-1252", QStringConverter::Flag::ConvertInitialBom);
    // The named decoder depends on how Qt was built. Latin-1 is the fallback and differs for bytes
    // 0x80 to 0x9F, such as the curly quotes 0x93 and 0x94.
    return windows.isValid() ? QString(windows(view)) : QString::fromLatin1(view);
}

} // namespace velmora
