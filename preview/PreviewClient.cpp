#include "preview/PreviewClient.h"

#include "core/Linux.h"
#include "preview/HttpRequest.h"

#include <QDateTime>
#include <QLocale>
#include <QTcpSocket>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace velmora {

PreviewClient::PreviewClient(QTcpSocket* socket, PreviewServer& server)
    : QObject(&server)
    , m_socket(socket)
    , m_server(server)
    , m_limits(server.limits())
    , m_progress(std::chrono::steady_clock::now())
{
    m_socket->setParent(this);
    m_socket->setReadBufferSize(PreviewServer::MaxRequestHead);
    m_wait.setSingleShot(true);
    m_life.setSingleShot(true);
}

PreviewClient::~PreviewClient() = default;

void PreviewClient::start()
{
    connect(&m_wait, &QTimer::timeout, this, &PreviewClient::drop);
    connect(&m_life, &QTimer::timeout, this, &PreviewClient::lifeOver);
    connect(m_socket, &QTcpSocket::readyRead, this, &PreviewClient::readRequests);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &PreviewClient::written);
    connect(m_socket, &QTcpSocket::disconnected, this, &PreviewClient::leave);
    m_life.start(m_limits.lifetime);
    enter(State::Idle);
    readRequests();
}

bool PreviewClient::isWaiting() const
{
    return !m_body && m_socket->bytesToWrite() == 0;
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
        // The next request waits until the answers before it are out but for less than a piece.
        if (m_body || m_socket->bytesToWrite() >= PreviewServer::PieceSize)
            return; // taken up again as the client takes them
        // Empty lines before a request line are ignored.
        while (m_buffer.startsWith('\n') || m_buffer.startsWith("\r\n"))
            m_buffer.remove(0, m_buffer.startsWith('\n') ? 1 : 2);
        qsizetype taken = 0;
        const qsizetype end = requestHeadEnd(m_buffer, taken);
        if (end > limit || (end < 0 && m_buffer.size() > limit)) {
            const bool inRequestLine = !m_buffer.left(limit).contains('\n');
            const int status = inRequestLine ? 414 : 431;
            const QByteArray body = reasonOf(status) + '\n';
            sendHead(status, body.size(), true);
            m_socket->write(body);
            finish();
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
        if (m_state == State::Idle)
            enter(State::Head);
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
    std::unique_ptr<QFile> page;
    if (!status) {
        page = m_server.openPage(name);
        status = page ? 200 : 404;
    }
    ++m_answered;
    const bool keep = (status == 200 || status == 404) && !request.http10 && !request.wantsClose && !request.hasBody
        && !m_lifeOver && m_answered < m_limits.requests;
    const bool withBody = request.method != "HEAD";
    if (page) {
        sendHead(status, page->size(), !keep);
        if (withBody && page->size() > 0) {
            m_bodyLeft = page->size();
            m_body = std::move(page);
            enter(State::Sending);
        }
    } else {
        const QByteArray body = reasonOf(status) + '\n';
        sendHead(status, body.size(), !keep);
        if (withBody)
            m_socket->write(body);
    }
    if (!keep)
        finish();
    if (m_body)
        sendPieces();
    else
        answerSent();
    return keep && !m_ended;
}

void PreviewClient::sendHead(int status, qint64 length, bool close)
{
    const QString date = QLocale::c().toString(QDateTime::currentDateTimeUtc(), u"ddd, dd MMM yyyy hh:mm:ss 'GMT'"_s);
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonOf(status) + "\r\n";
    out += "Date: " + date.toLatin1() + "\r\n";
    out += status == 200 ? "Content-Type: text/html\r\n" : "Content-Type: text/plain; charset=utf-8\r\n";
    out += "Content-Length: " + QByteArray::number(length) + "\r\n";
    out += "Cache-Control: no-store\r\n";
    if (status == 405)
        out += "Allow: GET, HEAD\r\n";
    if (close)
        out += "Connection: close\r\n";
    out += "\r\n";
    m_socket->write(out);
}

void PreviewClient::sendPieces()
{
    if (m_inSendPieces)
        return;
    m_inSendPieces = true;
    while (m_body && m_socket->bytesToWrite() < PreviewServer::PieceSize) {
        const QByteArray piece = m_body->read(std::min(PreviewServer::PieceSize, m_bodyLeft));
        if (piece.isEmpty()) {
            // The file has become shorter than its length sent ahead: the answer cannot be whole.
            m_inSendPieces = false;
            drop();
            return;
        }
        m_socket->write(piece);
        m_bodyLeft -= piece.size();
        if (m_bodyLeft == 0)
            m_body.reset();
        // What the system takes now goes at once, so that the next piece follows without a turn of the event loop.
        m_socket->flush();
        if (m_ended)
            return; // the connection broke meanwhile
    }
    m_inSendPieces = false;
    if (!m_body)
        answerSent();
}

void PreviewClient::answerSent()
{
    if (m_closing) {
        shutDownWhenSent();
        return;
    }
    // A kept connection has its time for its next request from now, or for the rest of one that came meanwhile.
    enter(m_buffer.isEmpty() ? State::Idle : State::Head);
}

void PreviewClient::written()
{
    m_progress = std::chrono::steady_clock::now();
    if (m_state == State::Sending || (m_state == State::Closing && !m_shutDown))
        m_wait.start(m_limits.send);
    if (m_inSendPieces)
        return; // sendPieces() goes on
    if (m_body)
        sendPieces();
    if (m_ended)
        return;
    if (m_closing)
        shutDownWhenSent();
    else if (!m_body)
        readRequests();
}

void PreviewClient::shutDownWhenSent()
{
    if (m_body || m_socket->bytesToWrite() > 0 || m_shutDown)
        return;
    // Only the sending half is closed: the client reads the answer to the end, then closes, or the time for leaving
    // runs out.
    m_shutDown = true;
    os::shutdownSending(m_socket->socketDescriptor());
    m_wait.start(m_limits.idle);
}

void PreviewClient::finish()
{
    m_closing = true;
    m_buffer.clear();
    enter(State::Closing);
    m_socket->readAll();
}

void PreviewClient::lifeOver()
{
    if (m_lifeOver) {
        drop(); // the answer under way had its time too
        return;
    }
    m_lifeOver = true;
    m_life.start(m_limits.send);
    // An idle connection closes now; otherwise the request whose head is coming, or the answer being sent, is its
    // last.
    if (m_state == State::Idle) {
        finish();
        shutDownWhenSent();
    } else if (m_state == State::Sending) {
        finish();
    }
}

void PreviewClient::enter(State state)
{
    m_state = state;
    switch (state) {
    case State::Idle:
        m_wait.start(m_limits.idle);
        break;
    case State::Head:
        m_wait.start(m_limits.head);
        break;
    case State::Sending:
    case State::Closing:
        m_wait.start(m_limits.send);
        break;
    }
}

void PreviewClient::drop()
{
    m_socket->abort();
    leave();
}

void PreviewClient::leave()
{
    if (m_ended)
        return;
    m_ended = true;
    m_wait.stop();
    m_life.stop();
    m_body.reset();
    Q_EMIT ended();
    deleteLater();
}

} // namespace velmora
