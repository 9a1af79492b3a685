#include "core/webexport/PageText.h"

namespace velmora {

namespace {
constexpr char32_t ReplacementCharacter = 0xFFFD;

bool isControlOrSpace(QChar ch)
{
    return ch.unicode() <= 32;
}
} // namespace

QString StripReturns(const QString& text)
{
    // Removing one pair can join a CR and an LF into a new pair ("\r\r\n\n"); popping the CR on its LF
    // gives the same result as removing pairs until none is left, in one pass.
    QString stripped;
    stripped.reserve(text.size());
    for (const QChar ch : text) {
        if (ch == u'\n' && stripped.endsWith(u'\r'))
            stripped.chop(1);
        else
            stripped.append(ch);
    }
    return stripped;
}

QString trimControls(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isControlOrSpace(text[begin]))
        ++begin;
    while (end > begin && isControlOrSpace(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

QString jsStringEscape(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size() + text.size() / 8 + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        switch (ch.unicode()) {
        case u'\\':
            escaped.append(u"\\\\");
            break;
        case u'"':
            escaped.append(u"\\\"");
            break;
        case u'\r':
            escaped.append(u"\\r");
            break;
        case u'\n':
            escaped.append(u"\\n");
            break;
        case u'<':
            // "</" would end the script; "<!--" would let a later "<script" keep the page's own end tag from
            // ending it. "\/" and "\!" are the same characters to JavaScript.
            escaped.append(ch);
            if (QStringView(text).sliced(i + 1).startsWith(u'/') || QStringView(text).sliced(i + 1).startsWith(u"!--"))
                escaped.append(u'\\');
            break;
        default:
            escaped.append(ch);
        }
    }
    return escaped;
}

void appendNumericReferences(QByteArray& out, QStringView text)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = text[i].unicode();
        if (unit < 0x80) {
            out.append(static_cast<char>(unit));
            continue;
        }
        char32_t codePoint = unit;
        if (QChar::isHighSurrogate(unit) && i + 1 < size && text[i + 1].isLowSurrogate())
            codePoint = QChar::surrogateToUcs4(unit, text[++i].unicode());
        else if (QChar::isSurrogate(unit))
            codePoint = ReplacementCharacter;
        out.append("&#").append(QByteArray::number(static_cast<uint>(codePoint))).append(';');
    }
}

QByteArray numericReferences(QStringView text)
{
    QByteArray out;
    out.reserve(text.size());
    appendNumericReferences(out, text);
    return out;
}

QByteArray scriptMessage(const QString& message)
{
    return numericReferences(jsStringEscape(trimControls(StripReturns(message))));
}

} // namespace velmora
