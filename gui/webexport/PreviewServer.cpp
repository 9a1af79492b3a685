#include "gui/webexport/PreviewServer.h"

#include "gui/webexport/PreviewClient.h"

#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace velmora {

PreviewServer::PreviewServer(QObject* parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    // Qt takes one connection more from the system than the server has taken from Qt, so that at most
    // MaxClients + 1 connections hold a file of this program.
    m_server->setMaxPendingConnections(1);
    connect(m_server, &QTcpServer::newConnection, this, &PreviewServer::acceptClients);
}

PreviewServer::~PreviewServer() = default;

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

std::optional<QByteArray> PreviewServer::page(const QString& name) const
{
    QString path;
    for (const QString& served : m_paths) {
        if (bareFileName(served) == name)
            path = served;
    }
    if (path.isEmpty())
        return std::nullopt;

    // Opened without following a link at the name and without waiting on a pipe, then checked on what was opened,
    // so that nothing put in the page's place after the export is served.
    const int fd
        = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    struct stat status { };
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid()
        || status.st_size > MaxPageSize)
        return std::nullopt;
    const QByteArray bytes = file.read(MaxPageSize + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > MaxPageSize)
        return std::nullopt;
    return bytes;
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
    // A connection not taken here stays with Qt, which then takes no more from the system until it is.
    while (m_clients < MaxClients && m_server->hasPendingConnections()) {
        QTcpSocket* socket = m_server->nextPendingConnection();
        ++m_clients;
        auto* client = new PreviewClient(socket, *this);
        connect(client, &QObject::destroyed, this, &PreviewServer::clientLeft);
    }
}

void PreviewServer::clientLeft()
{
    --m_clients;
    acceptClients();
}

} // namespace velmora
