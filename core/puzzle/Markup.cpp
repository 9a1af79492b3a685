/*
 * Converts between plain text and HTML by scanning one character at a time. Towards HTML, only the
 * three characters that could be read as mark-up are escaped. Towards plain text, tags are dropped
 * or become line breaks, and references are decoded through a table of names or by their number.
 * Anything that does not parse is copied through, so malformed input yields text and not an error.
 */
#include "core/puzzle/Markup.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

/* the named references a clue is likely to hold: HTML's Latin-1 and punctuation names */
const QHash<QString, char32_t>& namedReferences()
{
    // Built on the first call and shared by later ones; names are case-sensitive, as "dagger" and
    // "Dagger" differ.
    static const QHash<QString, char32_t> names = [] {
        QHash<QString, char32_t> table {{u"amp"_s, U'&'}, {u"lt"_s, U'<'}, {u"gt"_s, U'>'}, {u"quot"_s, U'"'},
            {u"apos"_s, U'\''}, {u"nbsp"_s, 0xA0}, {u"ndash"_s, 0x2013}, {u"mdash"_s, 0x2014}, {u"lsquo"_s, 0x2018},
            {u"rsquo"_s, 0x2019}, {u"ldquo"_s, 0x201C}, {u"rdquo"_s, 0x201D}, {u"hellip"_s, 0x2026},
            {u"euro"_s, 0x20AC}, {u"trade"_s, 0x2122}, {u"bull"_s, 0x2022}, {u"dagger"_s, 0x2020},
            {u"Dagger"_s, 0x2021}, {u"permil"_s, 0x2030}, {u"lsaquo"_s, 0x2039}, {u"rsaquo"_s, 0x203A},
            {u"OElig"_s, 0x152}, {u"oelig"_s, 0x153}, {u"Scaron"_s, 0x160}, {u"scaron"_s, 0x161}, {u"Yuml"_s, 0x178},
            {u"fnof"_s, 0x192}, {u"circ"_s, 0x2C6}, {u"tilde"_s, 0x2DC}, {u"sbquo"_s, 0x201A}, {u"bdquo"_s, 0x201E},
            {u"zwj"_s, 0x200D}, {u"zwnj"_s, 0x200C}};
        // The Latin-1 names, in the order of their code points from U+00A1.
        const char* const latin1[] = {"iexcl", "cent", "pound", "curren", "yen", "brvbar", "sect", "uml", "copy",
            "ordf", "laquo", "not", "shy", "reg", "macr", "deg", "plusmn", "sup2", "sup3", "acute", "micro", "para",
            "middot", "cedil", "sup1", "ordm", "raquo", "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute",
            "Acirc", "Atilde", "Auml", "Aring", "AElig", "Ccedil", "Egrave", "Eacute", "Ecirc", "Euml", "Igrave",
            "Iacute", "Icirc", "Iuml", "ETH", "Ntilde", "Ograve", "Oacute", "Ocirc", "Otilde", "Ouml", "times",
            "Oslash", "Ugrave", "Uacute", "Ucirc", "Uuml", "Yacute", "THORN", "szlig", "agrave", "aacute", "acirc",
            "atilde", "auml", "aring", "aelig", "ccedil", "egrave", "eacute", "ecirc", "euml", "igrave", "iacute",
            "icirc", "iuml", "eth", "ntilde", "ograve", "oacute", "ocirc", "otilde", "ouml", "divide", "oslash",
            "ugrave", "uacute", "ucirc", "uuml", "yacute", "thorn", "yuml"};
        // Each name gets its code from its position: "iexcl" is 0xA1, "cent" 0xA2, up to "yuml" at
        // 0xFF. Adding or removing a name in the middle would shift all that follow.
        char32_t code = 0xA1;
        for (const char* name : latin1)
            table.insert(QString::fromLatin1(name), code++);
        return table;
    }();
    return names;
}

/* the character of the reference starting at text[at] ("&...;"), with its length; nothing when there is none */
bool decodeReference(const QString& text, qsizetype at, char32_t& character, qsizetype& length)
{
    const qsizetype semicolon = text.indexOf(u';', at + 1);
    // The limit keeps a bare "&" from pairing with a semicolon much later in the text.
    if (semicolon < 0 || semicolon - at > 32)
        return false;
    const QString name = text.mid(at + 1, semicolon - at - 1);
    // Counts both the "&" and the ";", so "&amp;" gives 5. It is set before the name is checked
    // and means something only when the function returns true.
    length = semicolon - at + 1;
    if (name.startsWith(u'#')) {
        bool ok = false;
        const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
        // "#xE9" skips two characters and reads E9 in base 16, "#233" skips one and reads base 10;
        // both give 233.
        const uint code = name.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
        // Zero, surrogates and values above 0x10FFFF are no characters of their own, so such a
        // reference stays as text.
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        character = code;
        return true;
    }
    const auto found = namedReferences().constFind(name);
    if (found == namedReferences().constEnd())
        return false;
    character = *found;
    return true;
}

} // namespace

QString htmlFromPlainText(const QString& text)
{
    QString html;
    html.reserve(text.size());
    // A single pass over the source keeps the "&" of an added reference from being escaped again.
    for (const QChar ch : text) {
        if (ch == u'&')
            html += u"&amp;"_s;
        else if (ch == u'<')
            html += u"&lt;"_s;
        else if (ch == u'>')
            html += u"&gt;"_s;
        else
            html += ch;
    }
    return html;
}

QString plainTextFromHtml(const QString& html)
{
    QString text;
    text.reserve(html.size());
    for (qsizetype i = 0; i < html.size(); ++i) {
        const QChar ch = html[i];
        const QChar next = i + 1 < html.size() ? html[i + 1] : QChar();
        // A "<" before a space or digit, as in "3 < 4", is ordinary text.
        const bool startsTag = next.isLetter() || next == u'/' || next == u'!';
        if (ch == u'<' && startsTag) {
            const qsizetype close = html.indexOf(u'>', i + 1);
            if (close < 0) {
                // With no ">" left, the rest is copied as it stands, including its references, and
                // the scan ends.
                text += html.mid(i);
                break;
            }
            const QString tag = html.mid(i + 1, close - i - 1).trimmed().toLower();
            // Attributes and slashes are cut off, so "br/", "br /" and "BR class=x" all come out
            // as "br".
            const QString name = tag.section(u' ', 0, 0).remove(u'/');
            // A paragraph adds no break while the text is still empty, so the result does not
            // begin with a blank line; "br" breaks even there.
            if (name == u"br" || (name == u"p" && !text.isEmpty()))
                text += u'\n';
            // The loop's own increment then steps past the ">".
            i = close;
        } else if (ch == u'&') {
            char32_t character = 0;
            qsizetype length = 0;
            if (decodeReference(html, i, character, length)) {
                // Goes through UCS-4 because a character above 0xFFFF takes two QChars.
                text += QString::fromUcs4(&character, 1);
                // The decoded character is not scanned again: "&amp;lt;" becomes the text "&lt;",
                // not "<".
                i += length - 1;
            } else {
                text += ch;
            }
        } else {
            text += ch;
        }
    }
    return text;
}

} // namespace velmora
