// A page asked for from the preview server on a new connection, as the author's browser does, while other programs
// on this computer hog the server: 70 keep-alive clients that each ask for a page every 4 s and 100 half-open
// connections, each connecting again at once when the server drops it, on a thread of their own (as another
// program would be). The floor is the same request with nothing else connected. The pages are those of a full grid,
// in a temporary folder of the benchmark's own.
#include "GuiMain.h"

#include "support/Hogs.h"
#include "support/HttpClient.h"
#include "support/Process.h"
#include "support/Puzzles.h"

#include "core/webexport/WebExport.h"
#include "preview/PreviewServer.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
/* the answer to GET target on a new connection to port, waited for on a nested event loop (QTest's waits sleep
   10 ms between turns, which would be measured); status 0 when none came within HttpClient::WaitMs */
velmora::testing::HttpClient::Response fetch(quint16 port, const QByteArray& target)
{
    velmora::testing::HttpClient client(port);
    QEventLoop loop;
    QObject::connect(&client.socket, &QTcpSocket::readyRead, &loop, [&] {
        if (!client.responses.isEmpty())
            loop.quit();
    });
    QObject::connect(&client.socket, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
    QTimer::singleShot(velmora::testing::HttpClient::WaitMs, &loop, &QEventLoop::quit);
    client.request("GET", target);
    loop.exec();
    return client.responses.value(0);
}

/* lets the event loop run for a while, or until done() */
template <typename Done> void runEvents(std::chrono::milliseconds most, Done done)
{
    const QDeadlineTimer deadline(most);
    while (!deadline.hasExpired() && !done()) {
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

/* the hogs of the benchmark, on a thread and an event loop of their own */
class HogThread {
public:
    explicit HogThread(quint16 port)
    {
        m_thread.start();
        m_context.moveToThread(&m_thread);
        QMetaObject::invokeMethod(
            &m_context,
            [this, port] {
                m_hogs
                    = std::make_unique<velmora::testing::Hogs>(port, "/crossw.htm", 70, std::chrono::seconds(4), 100);
            },
            Qt::BlockingQueuedConnection);
    }
    ~HogThread()
    {
        QMetaObject::invokeMethod(
            &m_context, [this] { m_hogs.reset(); }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    HogThread(const HogThread&) = delete;
    HogThread& operator=(const HogThread&) = delete;

    /* how often the server has dropped one of them so far */
    int dropped()
    {
        int count = 0;
        QMetaObject::invokeMethod(
            &m_context, [&] { count = m_hogs->dropped(); }, Qt::BlockingQueuedConnection);
        return count;
    }

private:
    QThread m_thread;
    QObject m_context; // lives in m_thread
    std::unique_ptr<velmora::testing::Hogs> m_hogs;
};

void BM_PreviewRequest(benchmark::State& state)
{
    const QTemporaryDir dir;
    if (!dir.isValid())
        std::abort();
    const velmora::ExportFiles files = velmora::exportToWeb(
        velmora::testing::puzzleWithEveryClue(velmora::testing::fullGrid()), dir.filePath(u"cross.htm"_s));
    velmora::PreviewServer server;
    if (!server.start())
        std::abort();
    server.serve(files);
    const quint16 port = server.port();
    std::unique_ptr<HogThread> hogs;
    if (state.range(0) != 0) {
        hogs = std::make_unique<HogThread>(port);
        runEvents(std::chrono::seconds(10),
            [&] { return velmora::testing::serverSideConnections(port) >= velmora::PreviewServer::MaxClients; });
        if (velmora::testing::serverSideConnections(port) < velmora::PreviewServer::MaxClients) {
            state.SkipWithError("the hogs did not take the server's places");
            return;
        }
    }
    for (auto _ : state) {
        if (fetch(port, "/crossq.htm").status != 200) {
            state.SkipWithError("no answer");
            break;
        }
    }
    if (hogs)
        state.counters["dropped"] = benchmark::Counter(hogs->dropped(), benchmark::Counter::kAvgIterations);
}
} // namespace

BENCHMARK(BM_PreviewRequest)->ArgName("hogs")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return runGuiBenchmarks(argc, argv);
}
