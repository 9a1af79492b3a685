#include "gui/webexport/PreviewClient.h"

#include "gui/webexport/HttpRequest.h"
#include "gui/webexport/PreviewServer.h"

#include <QDateTime>
#include <QLocale>
#include <QTcpSocket>

#include <sys/socket.h>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
/* answers waiting to be sent past this many bytes stop the reading of further requests until they are taken */
constexpr qint64 MaxPendingAnswers = 1024 * 1024;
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
        const qsizetype end = requestHeadEnd(m_buffer, taken);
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
    const HttpRequest request = parseRequest(head);
    int status = request.error;
    if (!status && !request.http10 && !request.hasHost)
        status = 400;
    if (!status && request.hasHost && !m_server.isOwnHost(request.host))
        status = 421;
    if (!status && request.method != "GET" && request.method != "HEAD")
        status = 405;
    QString name;
    if (!status)
        name = requestedPageName(request.target, status);
    std::optional<QByteArray> page;
    if (!status) {
        page = m_server.page(name);
        status = page ? 200 : 404;
    }
    const bool keep = (status == 200 || status == 404) && !request.http10 && !request.wantsClose && !request.hasBody;
    respond(status, page ? *page : reasonOf(status) + '\n', request.method != "HEAD", !keep);
    return keep;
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
