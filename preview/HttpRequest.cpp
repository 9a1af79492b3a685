/*
 * Takes the head of an HTTP/1.x request apart, using nothing but the arguments. requestHeadEnd()
 * finds a whole head among the bytes received so far, parseRequest() splits it into an
 * HttpRequest, and requestedPageName() makes a page name of its target. Problems come back as HTTP
 * statuses, and the first one found ends the work, so the error must be looked at before the other
 * fields, which may still have their defaults.
 */
#include "preview/HttpRequest.h"

#include "core/Text.h"

#include <QByteArrayList>
#include <QByteArrayView>

#include <algorithm>

namespace velmora {

namespace {
bool isTokenChar(char c)
{
    // Plain ranges, unlike isalnum(), do not depend on the locale.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
        || QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isToken(const QByteArray& text)
{
    // all_of() is true for an empty range, so empty text is refused separately.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), isTokenChar);
}
} // namespace

QByteArray reasonOf(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 414:
        return "URI Too Long";
    case 421:
        return "Misdirected Request";
    case 431:
        return "Request Header Fields Too Large";
    case 505:
        return "HTTP Version Not Supported";
    }
    // A status without a case still gets a phrase, as PreviewClient also sends it as the body of
    // an error.
    return "Error";
}

qsizetype requestHeadEnd(const QByteArray& buffer, qsizetype& taken)
{
    // Lines may end in LF or CRLF. In "GET / HTTP/1.1\r\n\r\n" the first LF is at 15 and CRLF
    // follows: 15 is returned and taken is 18. The CR at 14 stays in the head, and parseRequest()
    // removes it.
    for (qsizetype at = buffer.indexOf('\n'); at >= 0; at = buffer.indexOf('\n', at + 1)) {
        if (buffer.mid(at + 1, 1) == "\n") {
            taken = at + 2;
            return at;
        }
        if (buffer.mid(at + 1, 2) == "\r\n") {
            taken = at + 3;
            return at;
        }
    }
    return -1;
}

HttpRequest parseRequest(const QByteArray& head)
{
    HttpRequest request;
    QByteArrayList lines = head.split('\n');
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    // split() gives at least one line even for an empty head. Two spaces in a row make a fourth,
    // empty part and are refused.
    const QByteArrayList parts = lines.takeFirst().split(' ');
    if (parts.size() != 3 || !isToken(parts[0]) || parts[1].isEmpty()) {
        request.error = 400;
        return request;
    }
    request.method = parts[0];
    request.target = parts[1];
    const QByteArray& version = parts[2];
    if (version == "HTTP/1.0") {
        request.http10 = true;
    } else if (version != "HTTP/1.1") {
        // The size is tested first, as it covers the indexes after it. "HTTP/2.0" gives 505,
        // "HTTP/2" gives 400.
        const bool wellFormed = version.size() == 8 && version.startsWith("HTTP/") && isDigit(version[5])
            && version[6] == '.' && isDigit(version[7]);
        request.error = wellFormed ? 505 : 400;
        return request;
    }
    for (const QByteArray& line : lines) {
        const qsizetype colon = line.indexOf(':');
        // A field name runs up to its colon, without spaces; a line folded onto the one before is refused.
        if (colon <= 0 || !isToken(line.left(colon))) {
            request.error = 400;
            return request;
        }
        const QByteArray name = line.left(colon).toLower();
        // Only the first colon divides, so "Host: localhost:8080" keeps its port.
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "host") {
            // A second Host is refused even if it says the same.
            if (request.hasHost) {
                request.error = 400;
                return request;
            }
            request.hasHost = true;
            request.host = value;
        } else if (name == "connection") {
            for (const QByteArray& option : value.split(','))
                request.wantsClose = request.wantsClose || option.trimmed().toLower() == "close";
        } else if (name == "content-length") {
            const bool digits = !value.isEmpty() && std::all_of(value.begin(), value.end(), isDigit);
            if (!digits) {
                request.error = 400;
                return request;
            }
            // The length is not converted, so no number can overflow: "000" means no body, "10"
            // means one. PreviewClient closes the connection after such a request, or the body
            // would be read as the next head.
            request.hasBody = request.hasBody || value.count('0') != value.size();
        } else if (name == "transfer-encoding") {
            request.hasBody = true;
        }
    }
    // The absolute form (http://host/path), which a server takes too: its host stands for the Host field.
    if (request.target.toLower().startsWith("http://")) {
        const QByteArray rest = request.target.mid(7);
        const qsizetype slash = rest.indexOf('/');
        request.host = slash < 0 ? rest : rest.left(slash);
        request.hasHost = true;
        request.target = slash < 0 ? QByteArray("/") : rest.mid(slash);
    }
    return request;
}

QString requestedPageName(const QByteArray& target, int& error)
{
    if (!target.startsWith('/')) {
        error = 400;
        return {};
    }
    const qsizetype query = target.indexOf('?');
    // The query is cut off before the escapes are decoded, so "%3F" stays in the name as a
    // question mark.
    const QByteArray segment = (query < 0 ? target : target.left(query)).mid(1);
    QByteArray name;
    for (qsizetype i = 0; i < segment.size(); ++i) {
        if (segment[i] != '%') {
            name += segment[i];
            continue;
        }
        // An escape cut short, such as "%4" at the end, leaves both at -1; a bad first digit
        // leaves low at -1, so testing low is enough. "%2F" gives 2 * 16 + 15 = 47, the slash.
        const int high = i + 2 < segment.size() ? hexDigit(segment[i + 1]) : -1;
        const int low = high >= 0 ? hexDigit(segment[i + 2]) : -1;
        if (low < 0) {
            error = 400;
            return {};
        }
        name += char(high * 16 + low);
        i += 2;
    }
    // A page has a bare name: whatever names a folder or leaves the export's folder is none of them. Every byte of
    // the target but an escape is in name as it came, so this sees a plain slash and an encoded one (%2F) alike.
    QString decoded = QString::fromUtf8(name);
    // fromUtf8() replaces invalid bytes, so encoding the result again shows whether there were
    // any.
    if (name.contains('/') || name.contains('\0') || decoded.toUtf8() != name) {
        error = 404;
        return {};
    }
    // The target "/" gives an empty name without an error: only error tells a failure.
    return decoded;
}

} // namespace velmora
