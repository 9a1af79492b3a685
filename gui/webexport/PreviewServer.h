#pragma once

#include "core/webexport/WebExport.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <optional>

class QTcpServer;

namespace velmora {

/* The preview of the last export over HTTP on this computer: a server on 127.0.0.1 at a port the system picks,
   serving the three pages of one export by their bare names and nothing else. It runs in the event loop of the
   thread that made it and never blocks it; every page is read from its file when asked for. */
class PreviewServer : public QObject {
    Q_OBJECT
public:
    /* a client that has not sent a whole request this long after connecting or after its last answer is dropped */
    static constexpr std::chrono::milliseconds StallTimeout {5000};
    /* the longest request line and headers taken, in bytes */
    static constexpr qsizetype MaxRequestHead = 8192;
    /* the most clients served at once; later ones wait in the system's queue until one leaves, so that no client
       can use up the files this program may open */
    static constexpr int MaxClients = 64;
    /* the largest page served, in bytes */
    static constexpr qint64 MaxPageSize = 16 * 1024 * 1024;

    explicit PreviewServer(QObject* parent = nullptr);
    ~PreviewServer() override;

    /* listens, unless it already does; returns whether it listens. After a failure errorString() says why and the
       next call tries again */
    bool start();
    bool isListening() const;
    /* the port listened on; 0 when not listening */
    quint16 port() const;
    QString errorString() const;

    /* serves the three pages of files from now on, in place of those of any earlier export */
    void serve(const ExportFiles& files);
    /* the address of the page at path: http://127.0.0.1:PORT/NAME with its bare name percent-encoded; an empty
       URL unless the server listens and path is one of the pages it serves */
    QUrl urlOf(const QString& path) const;

    /* the bytes of the served page of that bare name, as its file holds them now; nothing for any other name, and
       for a page whose file is not a regular file of this program's user (a symbolic link, a folder, a pipe, one
       put there by someone else) or is larger than MaxPageSize */
    std::optional<QByteArray> page(const QString& name) const;
    /* whether a request's Host field names this server: 127.0.0.1:PORT or localhost:PORT */
    bool isOwnHost(const QByteArray& host) const;

private:
    void acceptClients();
    void clientLeft();

    QTcpServer* m_server = nullptr;
    QStringList m_paths; // the pages served: root, puzzle, welcome
    int m_clients = 0;
    QString m_error;
};

} // namespace velmora
