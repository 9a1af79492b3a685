#pragma once

#include "preview/PreviewServer.h"

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>

class QTcpSocket;

namespace velmora {

/* One connection to the preview server, spoken to in the smallest correct part of HTTP/1.1: GET and HEAD of the
   server's pages, persistent connections and pipelined requests; every other method is answered 405, a request
   with a body is answered and the connection closed. A page's body goes out a piece at a time as the client takes
   it (PreviewServer::PieceSize), and the next request is read once the answer before it is out. The connection
   keeps to the server's limits (PreviewServer::Limits); it ends, and the client deletes itself (and its socket),
   when the connection ends, when the client breaks the protocol, and when a limit is reached. */
class PreviewClient : public QObject {
    Q_OBJECT
public:
    /* takes socket over, as a child of server; nothing happens on it before start() */
    PreviewClient(QTcpSocket* socket, PreviewServer& server);
    ~PreviewClient() override;

    void start();
    /* ends the connection at once (ended() is emitted before this returns) */
    void drop();

    /* whether nothing of an answer is left to send: the client waits for its next request, or to leave */
    bool isWaiting() const;
    /* when the connection last moved on: it was made, or the system took bytes of an answer from it */
    std::chrono::steady_clock::time_point lastProgress() const { return m_progress; }

Q_SIGNALS:
    /* the connection is over; the client is deleted when the event loop runs again */
    void ended();

private:
    /* what the connection waits for; each has its own time limit */
    enum class State {
        Idle, // the first byte of a request
        Head, // the rest of a request's head
        Sending, // the client to take the answer
        Closing, // the client to take the last answer and leave
    };

    void readRequests();
    /* answers the request whose head (request line and fields, without the empty line) is head; returns whether
       the connection stays open */
    bool answer(const QByteArray& head);
    /* sends an answer's status line and fields; close ends the connection after it */
    void sendHead(int status, qint64 length, bool close);
    /* puts pieces of the page being sent out until a piece is waiting */
    void sendPieces();
    /* the answer is out: the connection waits for the next request, or to close */
    void answerSent();
    /* the system has taken bytes of the answers */
    void written();
    /* closes the sending half of the connection once the last answer is out */
    void shutDownWhenSent();
    /* no request is read any more: the connection closes when the last answer is out */
    void finish();
    void lifeOver();
    void enter(State state);
    void leave();

    QTcpSocket* m_socket;
    const PreviewServer& m_server;
    const PreviewServer::Limits m_limits;
    QByteArray m_buffer;
    State m_state = State::Idle;
    QTimer m_wait; // the time limit of m_state
    QTimer m_life; // the connection's lifetime, then the time left to its last answer
    std::unique_ptr<QFile> m_body; // the page being sent
    qint64 m_bodyLeft = 0; // its bytes still to be read and sent
    int m_answered = 0;
    std::chrono::steady_clock::time_point m_progress;
    bool m_inSendPieces = false;
    bool m_lifeOver = false;
    bool m_closing = false; // the last answer is sent or on its way
    bool m_shutDown = false; // the sending half of the connection is closed
    bool m_ended = false;
};

} // namespace velmora
