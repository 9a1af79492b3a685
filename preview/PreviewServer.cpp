#include "preview/PreviewServer.h"

#include "core/Linux.h"
#include "preview/PreviewClient.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
/* the most connections taken from the system before the event loop runs again: what came on those taken just
   before is read meanwhile, so that a flood of new connections cannot push out one whose request is on its way */
constexpr int AcceptedPerRound = PreviewServer::MaxClients / 4;
/* the connections the system keeps waiting to be taken (it may keep fewer) */
constexpr int ListenBacklog = 1024;
} // namespace

PreviewServer::PreviewServer(QObject* parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    // Qt takes one connection more from the system than the server has taken from Qt, so that at most
    // MaxClients + 1 connections hold a file of this program.
    m_server->setMaxPendingConnections(1);
    // Connections that come faster than they are taken wait in the system's queue rather than be turned away (a
    // client turned away tries again only a second later).
    m_server->setListenBacklogSize(ListenBacklog);
    connect(m_server, &QTcpServer::newConnection, this, &PreviewServer::acceptClients);
    m_round.setSingleShot(true);
    m_round.setInterval(0);
    connect(&m_round, &QTimer::timeout, this, &PreviewServer::nextRound);
}

PreviewServer::~PreviewServer()
{
    // The clients go first, without telling this server, which is half gone.
    for (PreviewClient* client : std::exchange(m_clients, {})) {
        client->disconnect(this);
        delete client;
    }
}

bool PreviewServer::start()
{
    if (m_server->isListening())
        return true;
    // Loopback only: the pages are offered to this computer, never to the network.
    if (!m_server->listen(QHostAddress(QHostAddress::LocalHost), 0)) {
        m_error = m_server->errorString();
        return false;
    }
    m_error.clear();
    return true;
}

bool PreviewServer::isListening() const
{
    return m_server->isListening();
}

quint16 PreviewServer::port() const
{
    return m_server->isListening() ? m_server->serverPort() : 0;
}

QString PreviewServer::errorString() const
{
    return m_error;
}

void PreviewServer::serve(const ExportFiles& files)
{
    m_paths = {files.RootFile, files.PuzzleFile, files.WelcomeFile};
}

QUrl PreviewServer::urlOf(const QString& path) const
{
    if (!isListening() || !m_paths.contains(path))
        return {};
    return QUrl::fromEncoded(
        "http://127.0.0.1:" + QByteArray::number(port()) + '/' + frameSource(path), QUrl::StrictMode);
}

std::unique_ptr<QFile> PreviewServer::openPage(const QString& name) const
{
    QString path;
    for (const QString& served : m_paths) {
        if (bareFileName(served) == name)
            path = served;
    }
    if (path.isEmpty())
        return nullptr;

    // Opened without following a link at the name and without waiting on a pipe, then checked on what was opened,
    // so that nothing put in the page's place after the export is served.
    return os::openOwnRegularFile(path, MaxPageSize);
}

bool PreviewServer::isOwnHost(const QByteArray& host) const
{
    // A page of another site that a browser was tricked into sending here (its name made to point to 127.0.0.1)
    // carries that site's name, and is refused.
    const QByteArray port = ':' + QByteArray::number(this->port());
    const QByteArray given = host.toLower();
    return isListening() && (given == "127.0.0.1" + port || given == "localhost" + port);
}

void PreviewServer::acceptClients()
{
    if (m_accepting)
        return; // a client ended while one was being taken: the loop below goes on
    m_accepting = true;
    // A connection not taken here stays with Qt, which then takes no more from the system until it is.
    while (m_server->hasPendingConnections() && m_acceptedThisRound < AcceptedPerRound) {
        if (m_clients.size() >= MaxClients)
            dropOne();
        auto* client = new PreviewClient(m_server->nextPendingConnection(), *this);
        m_clients.append(client);
        connect(client, &PreviewClient::ended, this, [this, client] { clientEnded(client); });
        ++m_acceptedThisRound;
        m_round.start();
        client->start();
    }
    m_accepting = false;
}

void PreviewServer::nextRound()
{
    m_acceptedThisRound = 0;
    acceptClients();
}

void PreviewServer::clientEnded(PreviewClient* client)
{
    m_clients.removeOne(client);
    acceptClients();
}

void PreviewServer::dropOne()
{
    // First the connections that wait for a request (or to be closed), then those whose answer does not move: the
    // one that moved least lately of them.
    const auto needsLess = [](const PreviewClient* a, const PreviewClient* b) {
        if (a->isWaiting() != b->isWaiting())
            return a->isWaiting();
        return a->lastProgress() < b->lastProgress();
    };
    if (!m_clients.isEmpty())
        (*std::min_element(m_clients.begin(), m_clients.end(), needsLess))->drop();
}

} // namespace velmora
