#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>

namespace velmora::testing {

/* A client of a web server on this computer, on the test's own event loop: it sends requests as they are given,
   byte for byte, and takes the answers apart as they come (status line, fields, a body of Content-Length bytes;
   none after HEAD). Every wait is bounded by WaitMs. */
class HttpClient {
public:
    static constexpr int WaitMs = 10000;

    struct Response {
        QByteArray statusLine;
        int status = 0;
        QList<QPair<QByteArray, QByteArray>> fields;
        QByteArray body;

        /* the values of the fields called name (in any case), joined by ", "; "" when there is none */
        QByteArray field(const QByteArray& name) const
        {
            QByteArrayList values;
            for (const auto& [key, value] : fields) {
                if (key.compare(name, Qt::CaseInsensitive) == 0)
                    values.append(value);
            }
            return values.join(", ");
        }
    };

    /* connects to port at address (the waits below wait for the connection too) */
    explicit HttpClient(quint16 port, const QHostAddress& address = QHostAddress(QHostAddress::LocalHost))
        : m_port(port)
    {
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] { take(socket.readAll()); });
        socket.connectToHost(address, port);
    }

    /* the Host field a browser sends for this server */
    QByteArray host() const { return "127.0.0.1:" + QByteArray::number(m_port); }

    /* sends raw bytes; expecting answers to HEAD requests (without a body) when head */
    void send(const QByteArray& bytes, bool head = false)
    {
        m_heads.append(head);
        socket.write(bytes);
    }

    /* sends a request as a browser does, with a Host field and nothing else */
    void request(const QByteArray& method, const QByteArray& target)
    {
        send(method + ' ' + target + " HTTP/1.1\r\nHost: " + host() + "\r\n\r\n", method == "HEAD");
    }

    /* waits until count answers have come or the connection has ended; returns whether they came */
    bool waitForResponses(qsizetype count)
    {
        (void)QTest::qWaitFor([&] { return responses.size() >= count || isClosed(); }, WaitMs);
        return responses.size() >= count;
    }

    /* waits until the server has ended the connection (bounded by ms); returns whether it has */
    bool waitForClosed(int ms = WaitMs)
    {
        (void)QTest::qWaitFor([&] { return isClosed(); }, ms);
        return isClosed();
    }

    bool isClosed() const { return socket.state() == QAbstractSocket::UnconnectedState; }

    QTcpSocket socket;
    QList<Response> responses;
    QByteArray unparsed; // what came after the last whole answer

private:
    void take(const QByteArray& bytes)
    {
        unparsed += bytes;
        for (;;) {
            const qsizetype end = unparsed.indexOf("\r\n\r\n");
            if (end < 0)
                return;
            QByteArrayList lines = unparsed.left(end).split('\n');
            Response response;
            response.statusLine = lines.takeFirst().trimmed();
            response.status = response.statusLine.split(' ').value(1).toInt();
            for (const QByteArray& line : lines) {
                const qsizetype colon = line.indexOf(':');
                response.fields.append({line.left(colon), line.mid(colon + 1).trimmed()});
            }
            const bool head = !m_heads.isEmpty() && m_heads.first();
            const qsizetype length = head ? 0 : response.field("Content-Length").toLongLong();
            if (unparsed.size() < end + 4 + length)
                return;
            response.body = unparsed.mid(end + 4, length);
            unparsed.remove(0, end + 4 + length);
            if (!m_heads.isEmpty())
                m_heads.removeFirst();
            responses.append(response);
        }
    }

    quint16 m_port;
    QList<bool> m_heads; // per request sent and not yet answered: whether it was HEAD
};

/* the answer of a server on this computer at url (http://127.0.0.1:PORT/NAME) to a GET, as a browser asks; an empty
   answer (status 0) when none came */
inline HttpClient::Response fetch(const QUrl& url)
{
    HttpClient client(quint16(url.port()));
    client.request("GET", url.path(QUrl::FullyEncoded).toLatin1());
    return client.waitForResponses(1) ? client.responses[0] : HttpClient::Response {};
}

} // namespace velmora::testing
