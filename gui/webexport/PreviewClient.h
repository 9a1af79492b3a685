#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>

class QTcpSocket;

namespace velmora {

class PreviewServer;

/* One connection to the preview server, spoken to in the smallest correct part of HTTP/1.1: GET and HEAD of the
   server's pages, persistent connections and pipelined requests; every other method is answered 405, a request
   with a body is answered and the connection closed. It deletes itself (and its socket) when the connection ends,
   when the client breaks the protocol, and when it stalls for PreviewServer::StallTimeout. */
class PreviewClient : public QObject {
    Q_OBJECT
public:
    /* takes socket over, as a child of server */
    PreviewClient(QTcpSocket* socket, PreviewServer& server);

private:
    void readRequests();
    /* answers the request whose head (request line and fields, without the empty line) is head; returns whether
       the connection stays open */
    bool answer(const QByteArray& head);
    /* sends an answer; close ends the connection after it */
    void respond(int status, const QByteArray& body, bool withBody, bool close);
    void written();
    void drop();

    QTcpSocket* m_socket;
    const PreviewServer& m_server;
    QByteArray m_buffer;
    QTimer m_stall;
    bool m_closing = false; // the last answer is sent or on its way
    bool m_shutDown = false; // the sending half of the connection is closed
};

} // namespace velmora
