#pragma once

#include "core/webexport/WebExport.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <memory>

class QTcpServer;

namespace velmora {

class PreviewClient;

/* The preview of the last export over HTTP on this computer: a server on 127.0.0.1 at a port the system picks,
   serving the three pages of one export by their bare names and nothing else. It runs in the event loop of the
   thread that made it and never blocks it; every page is read from its file when asked for, a piece at a time as
   the client takes it. */
class PreviewServer : public QObject {
    Q_OBJECT
public:
    /* How long a connection may take over what. The defaults are the program's; a change holds for the connections
       made after it. */
    struct Limits {
        /* a connection with no request under way is closed this long after it was made or its last answer sent */
        std::chrono::milliseconds idle {5000};
        /* a request's head (request line and fields) must have come whole this long after its first byte */
        std::chrono::milliseconds head {2000};
        /* a client that takes nothing of its answer for this long is dropped */
        std::chrono::milliseconds send {5000};
        /* a connection takes no request after this long: it is closed then, or after the answer under way, which
           gets `send` more to be taken before the connection is dropped */
        std::chrono::milliseconds lifetime {30000};
        /* the most requests answered on one connection; the last answer closes it */
        int requests = 100;
    };

    /* the longest request line and headers taken, in bytes */
    static constexpr qsizetype MaxRequestHead = 8192;
    /* the most clients served at once. A connection that comes when all are taken takes the place of the one
       that has waited longest for a request of its own (or, when every one is being answered, the one that has
       taken nothing for the longest); at most MaxClients + 1 connections hold a file of this program */
    static constexpr int MaxClients = 64;
    /* the largest page served, in bytes */
    static constexpr qint64 MaxPageSize = qint64(16) * 1024 * 1024;
    /* a page is sent in pieces of this many bytes, the next read from its file once the client has taken all but
       less than one: a connection holds at most two pieces, its page's file and a request head, whatever the
       page's size, and the server at most MaxClients times that */
    static constexpr qint64 PieceSize = qint64(64) * 1024;

    explicit PreviewServer(QObject* parent = nullptr);
    ~PreviewServer() override;

    /* listens, unless it already does; returns whether it listens. After a failure errorString() says why and the
       next call tries again */
    bool start();
    bool isListening() const;
    /* the port listened on; 0 when not listening */
    quint16 port() const;
    QString errorString() const;

    const Limits& limits() const { return m_limits; }
    void setLimits(const Limits& limits) { m_limits = limits; }

    /* serves the three pages of files from now on, in place of those of any earlier export */
    void serve(const ExportFiles& files);
    /* the address of the page at path: http://127.0.0.1:PORT/NAME with its bare name percent-encoded; an empty
       URL unless the server listens and path is one of the pages it serves */
    QUrl urlOf(const QString& path) const;

    /* the served page of that bare name, opened for reading as its file is now (what is put in its place later is
       not seen through it); nothing for any other name, and for a page whose file is not a regular file of this
       program's user (a symbolic link, a folder, a pipe, one put there by someone else) or is larger than
       MaxPageSize */
    std::unique_ptr<QFile> openPage(const QString& name) const;
    /* whether a request's Host field names this server: 127.0.0.1:PORT or localhost:PORT */
    bool isOwnHost(const QByteArray& host) const;

private:
    void acceptClients();
    void nextRound();
    void clientEnded(PreviewClient* client);
    /* ends the connection that least needs its place (see MaxClients) */
    void dropOne();

    QTcpServer* m_server = nullptr;
    QStringList m_paths; // the pages served: root, puzzle, welcome
    Limits m_limits;
    QList<PreviewClient*> m_clients;
    int m_acceptedThisRound = 0; // connections taken since the event loop last ran
    QTimer m_round; // when the event loop runs again
    bool m_accepting = false;
    QString m_error;
};

} // namespace velmora
