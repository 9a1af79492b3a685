#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTcpSocket>
#include <QTimer>

#include <chrono>
#include <memory>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace velmora::testing {

/* Local programs that hog a web server on this computer, on the caller's event loop. Keep-alive clients each ask
   for target every interval on one connection (their first requests spread over the first interval); half-open
   connections send nothing (even ones) or half a request line (odd ones) and then wait. Whichever the server
   drops connects again at once. */
class Hogs {
public:
    Hogs(quint16 port, const QByteArray& target, int keepAlive, std::chrono::milliseconds interval, int halfOpen)
        : m_request("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\n\r\n")
        , m_port(port)
    {
        for (int i = 0; i < keepAlive; ++i) {
            Hog& hog = add({});
            hog.timer.setInterval(interval);
            hog.delay = interval * i / keepAlive;
            QObject::connect(&hog.timer, &QTimer::timeout, hog.socket.get(), [this, &hog] {
                if (hog.socket->state() == QAbstractSocket::ConnectedState)
                    hog.socket->write(m_request);
            });
        }
        for (int i = 0; i < halfOpen; ++i)
            add(i % 2 ? QByteArray("GET /") : QByteArray());
    }

    ~Hogs()
    {
        m_stopping = true;
        m_hogs.clear();
    }

    Hogs(const Hogs&) = delete;
    Hogs& operator=(const Hogs&) = delete;

    /* the answers the keep-alive clients have had so far (counted by their status lines) */
    int answers() const { return m_answers; }
    /* how often the server has dropped one of them */
    int dropped() const { return m_dropped; }

private:
    struct Hog {
        std::unique_ptr<QTcpSocket> socket = std::make_unique<QTcpSocket>();
        QTimer timer;
        QByteArray first; // sent on every connection at once
        std::chrono::milliseconds delay {}; // of a keep-alive one: from connecting to its first request
        QByteArray tail; // the end of what came, where a status line may begin
        bool again = false; // a new connection is on its way
    };

    Hog& add(const QByteArray& first)
    {
        auto& hog = *m_hogs.emplace_back(std::make_unique<Hog>());
        hog.first = first;
        QTcpSocket* socket = hog.socket.get();
        QObject::connect(socket, &QTcpSocket::connected, socket, [this, socket, &hog] {
            if (!hog.first.isEmpty())
                socket->write(hog.first);
            if (hog.timer.interval() > 0) {
                QTimer::singleShot(hog.delay, socket, [this, socket, &hog] {
                    if (socket->state() != QAbstractSocket::ConnectedState)
                        return;
                    socket->write(m_request);
                    hog.timer.start();
                });
            }
        });
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, &hog] {
            const QByteArray bytes = hog.tail + hog.socket->readAll();
            m_answers += int(bytes.count("HTTP/1.1 200"));
            hog.tail = bytes.right(11);
        });
        // Whether the server closed it or refused it: at once again, from the event loop.
        const auto again = [this, &hog] {
            if (m_stopping || hog.again)
                return;
            hog.again = true;
            hog.timer.stop();
            ++m_dropped;
            hog.tail.clear();
            QTimer::singleShot(0, hog.socket.get(), [this, &hog] {
                hog.again = false;
                if (!m_stopping && hog.socket->state() == QAbstractSocket::UnconnectedState)
                    hog.socket->connectToHost(QHostAddress(QHostAddress::LocalHost), m_port);
            });
        };
        QObject::connect(socket, &QTcpSocket::disconnected, socket, again);
        QObject::connect(socket, &QTcpSocket::errorOccurred, socket, [socket, again] {
            if (socket->state() == QAbstractSocket::UnconnectedState)
                again();
        });
        socket->connectToHost(QHostAddress(QHostAddress::LocalHost), m_port);
        return hog;
    }

    QByteArray m_request;
    quint16 m_port;
    std::vector<std::unique_ptr<Hog>> m_hogs;
    int m_answers = 0;
    int m_dropped = 0;
    bool m_stopping = false;
};

/* A client that asks and then never reads: a socket of the system's own, with a small receive buffer, so that
   what the server sends piles up on the server's side. Nothing here blocks. */
class NonReadingClient {
public:
    NonReadingClient(quint16 port, const QByteArray& request)
        : m_fd(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0))
        , m_request(request)
    {
        const int size = 4096;
        (void)::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        (void)::connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    ~NonReadingClient() { ::close(m_fd); }
    NonReadingClient(const NonReadingClient&) = delete;
    NonReadingClient& operator=(const NonReadingClient&) = delete;

    /* sends what is left of the request, as far as the connection takes it now; returns whether all is sent */
    bool send()
    {
        while (m_sent < m_request.size()) {
            const ssize_t sent
                = ::send(m_fd, m_request.constData() + m_sent, size_t(m_request.size() - m_sent), MSG_NOSIGNAL);
            if (sent <= 0)
                return false;
            m_sent += sent;
        }
        return true;
    }

    /* the bytes that have come and wait unread */
    int waiting() const
    {
        int bytes = 0;
        return ::ioctl(m_fd, FIONREAD, &bytes) == 0 ? bytes : 0;
    }

private:
    int m_fd;
    QByteArray m_request;
    qsizetype m_sent = 0;
};

} // namespace velmora::testing
