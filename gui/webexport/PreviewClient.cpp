#include "gui/webexport/PreviewClient.h"

#include "gui/webexport/PreviewServer.h"

#include <QByteArrayList>
#include <QDateTime>
#include <QLocale>
#include <QTcpSocket>

#include <algorithm>

#include <sys/socket.h>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
/* answers waiting to be sent past this many bytes stop the reading of further requests until they are taken */
constexpr qint64 MaxPendingAnswers = 1024 * 1024;

bool isTokenChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
        || QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isToken(const QByteArray& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), isTokenChar);
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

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
    return "Error";
}

/* where the head in buffer ends (the index of the line end before the empty line) and how many bytes it takes with
   that empty line; -1 when the empty line has not come yet */
qsizetype headEnd(const QByteArray& buffer, qsizetype& taken)
{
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
} // namespace

PreviewClient::PreviewClient(QTcpSocket* socket, PreviewServer& server)
    : QObject(&server)
    , m_socket(socket)
    , m_server(server)
{
    m_socket->setParent(this);
    m_socket->setReadBufferSize(PreviewServer::MaxRequestHead);
    m_stall.setSingleShot(true);
    m_stall.setInterval(PreviewServer::StallTimeout);
    connect(&m_stall, &QTimer::timeout, this, &PreviewClient::drop);
    connect(m_socket, &QTcpSocket::readyRead, this, &PreviewClient::readRequests);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &PreviewClient::written);
    connect(m_socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    m_stall.start();
    readRequests();
}

void PreviewClient::readRequests()
{
    if (m_closing) {
        // The answer is out or on its way: what the client still sends is read and dropped, so that the system does
        // not reset the connection before the client has read the answer.
        m_socket->readAll();
        return;
    }
    const qsizetype limit = PreviewServer::MaxRequestHead;
    for (;;) {
        if (m_socket->bytesToWrite() > MaxPendingAnswers)
            return; // taken up again when the client reads its answers
        // Empty lines before a request line are ignored.
        while (m_buffer.startsWith('\n') || m_buffer.startsWith("\r\n"))
            m_buffer.remove(0, m_buffer.startsWith('\n') ? 1 : 2);
        qsizetype taken = 0;
        const qsizetype end = headEnd(m_buffer, taken);
        if (end > limit || (end < 0 && m_buffer.size() > limit)) {
            const bool inRequestLine = !m_buffer.left(limit).contains('\n');
            const int status = inRequestLine ? 414 : 431;
            respond(status, reasonOf(status) + '\n', true, true);
            return;
        }
        if (end >= 0) {
            const QByteArray head = m_buffer.left(end);
            m_buffer.remove(0, taken);
            if (!answer(head))
                return;
            continue;
        }
        const QByteArray more = m_socket->read(limit + 1 - m_buffer.size());
        if (more.isEmpty())
            return;
        m_buffer += more;
    }
}

bool PreviewClient::answer(const QByteArray& head)
{
    const Request request = parse(head);
    int status = request.error;
    if (!status && !request.http10 && !request.hasHost)
        status = 400;
    if (!status && request.hasHost && !m_server.isOwnHost(request.host))
        status = 421;
    if (!status && request.method != "GET" && request.method != "HEAD")
        status = 405;
    QString name;
    if (!status)
        name = pageName(request.target, status);
    std::optional<QByteArray> page;
    if (!status) {
        page = m_server.page(name);
        status = page ? 200 : 404;
    }
    const bool keep = (status == 200 || status == 404) && !request.http10 && !request.wantsClose && !request.hasBody;
    respond(status, page ? *page : reasonOf(status) + '\n', request.method != "HEAD", !keep);
    return keep;
}

PreviewClient::Request PreviewClient::parse(const QByteArray& head)
{
    Request request;
    QByteArrayList lines = head.split('\n');
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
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
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "host") {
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

QString PreviewClient::pageName(const QByteArray& target, int& error)
{
    if (!target.startsWith('/')) {
        error = 400;
        return {};
    }
    const qsizetype query = target.indexOf('?');
    const QByteArray segment = (query < 0 ? target : target.left(query)).mid(1);
    QByteArray name;
    for (qsizetype i = 0; i < segment.size(); ++i) {
        if (segment[i] != '%') {
            name += segment[i];
            continue;
        }
        const int high = i + 2 < segment.size() ? hexDigit(segment[i + 1]) : -1;
        const int low = high >= 0 ? hexDigit(segment[i + 2]) : -1;
        if (low < 0) {
            error = 400;
            return {};
        }
        name += char(high * 16 + low);
        i += 2;
    }
    // A page has a bare name: whatever names a folder or leaves the export's folder is none of them.
    const QString decoded = QString::fromUtf8(name);
    if (segment.contains('/') || name.contains('/') || name.contains('\0') || decoded.toUtf8() != name) {
        error = 404;
        return {};
    }
    return decoded;
}

void PreviewClient::respond(int status, const QByteArray& body, bool withBody, bool close)
{
    const QString date = QLocale::c().toString(QDateTime::currentDateTimeUtc(), u"ddd, dd MMM yyyy hh:mm:ss 'GMT'"_s);
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonOf(status) + "\r\n";
    out += "Date: " + date.toLatin1() + "\r\n";
    out += status == 200 ? "Content-Type: text/html\r\n" : "Content-Type: text/plain; charset=utf-8\r\n";
    out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    out += "Cache-Control: no-store\r\n";
    if (status == 405)
        out += "Allow: GET, HEAD\r\n";
    if (close)
        out += "Connection: close\r\n";
    out += "\r\n";
    if (withBody)
        out += body;
    m_socket->write(out);
    // The stall timer starts anew: a kept connection has that long for its next request, a closing one to take
    // its answer and leave.
    m_stall.start();
    if (close) {
        m_closing = true;
        m_buffer.clear();
        m_socket->flush();
        written();
        m_socket->readAll();
    }
}

void PreviewClient::written()
{
    if (!m_closing) {
        readRequests();
        return;
    }
    if (m_socket->bytesToWrite() == 0 && !m_shutDown) {
        // Only the sending half is closed: the client reads the answer to the end, then closes, or the stall timer
        // drops it.
        m_shutDown = true;
        ::shutdown(int(m_socket->socketDescriptor()), SHUT_WR);
    }
}

void PreviewClient::drop()
{
    m_socket->abort();
    deleteLater();
}

} // namespace velmora
