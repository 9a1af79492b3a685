/*
 * Checks a preview server by talking HTTP to it over real sockets and comparing the answers with
 * the exported pages on disk. Before a test runs, init() writes an export into a new temporary
 * folder, starts a server and hands it the paths in m_files; cleanup() takes both away again. The
 * clients live on the test's event loop, so a test queues its requests first and looks at the
 * answers after a wait has run that loop. The tests move from plain answers through refusals to
 * time limits, connection limits, memory and the listening address.
 */
#include "preview/PreviewServer.h"
#include "support/Files.h"
#include "support/Hogs.h"
#include "support/HttpClient.h"
#include "support/Process.h"
#include "support/Puzzles.h"

#include <QDir>
#include <QFile>
#include <QNetworkInterface>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace velmora;
using velmora::testing::HttpClient;
using velmora::testing::readBytes;

namespace {
// In the export's folder and above it: files the server must never show.
const QByteArray Secret = "SECRET-NOT-FOR-THE-BROWSER";
// The bare names of the three pages, percent-encoded as in their URLs.
const QByteArray Root = "/mon%20crois%C3%A9.htm";
// The stem of these names must match the file name that init() gives to exportToWeb(); the q and
// the w before ".htm" tell the other two pages from the root page.
const QByteArray PuzzlePage = "/mon%20crois%C3%A9q.htm";
const QByteArray Welcome = "/mon%20crois%C3%A9w.htm";

// Three rows give CAT across and COW down, which share the C at the top left. That C is the first
// letter readsEachPageWhenAskedAndServesTheLastExport() looks for in the puzzle page.
ExportInput catPuzzle()
{
    return testing::puzzle({u"CAT"_s, u"O"_s, u"W"_s}, {u"Feline"_s}, {u"Gives milk"_s});
}
} // namespace

/* The preview server on loopback, spoken to by clients on the test's event loop. */
class TestPreviewServer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so a test may
    // delete or overwrite pages without spoiling the next one. The export has to exist before
    // serve() is given its paths.
    void init()
    {
        m_temp = std::make_unique<QTemporaryDir>();
        QVERIFY(m_temp->isValid());
        // The empty folder inside export/ is what the "a folder" and "a page below a folder"
        // requests aim at.
        QVERIFY(QDir(m_temp->path()).mkpath(u"export/folder"_s));
        testing::writeBytes(path(u"velmora.ini"_s), Secret);
        testing::writeBytes(path(u"export/notes.txt"_s), Secret);
        m_files = exportToWeb(catPuzzle(), path(u"export/mon crois\u00e9.htm"_s));
        m_server = std::make_unique<PreviewServer>();
        QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
        m_server->serve(m_files);
    }

    void cleanup()
    {
        // The server goes first, while the folder with the pages it serves is still there.
        m_server.reset();
        m_temp.reset();
    }

    void servesTheThreePagesByTheirNames()
    {
        const quint16 port = m_server->port();
        QVERIFY(port != 0);
        QVERIFY(m_server->start()); // again: the same server
        QCOMPARE(m_server->port(), port);
        QCOMPARE(m_server->urlOf(m_files.RootFile).toString(QUrl::FullyEncoded),
            u"http://127.0.0.1:%1/mon%20crois%C3%A9.htm"_s.arg(port));
        // A file that lies beside the pages but is not one of the three has no URL.
        QVERIFY(m_server->urlOf(path(u"export/notes.txt"_s)).isEmpty());

        // One connection, kept open from one request to the next, as a browser's.
        HttpClient client(port);
        const QList<QPair<QByteArray, QString>> pages
            = {{Root, m_files.RootFile}, {PuzzlePage, m_files.PuzzleFile}, {Welcome, m_files.WelcomeFile}};
        // Inside the loop, path is the page's file and hides the member function path().
        for (const auto& [target, path] : pages) {
            client.request("GET", target);
            // Waits for one answer more than have come so far: 1, 2, then 3. The HEAD below is
            // therefore the fourth answer on this connection.
            QVERIFY(client.waitForResponses(client.responses.size() + 1));
            const HttpClient::Response& response = client.responses.last();
            QCOMPARE(response.statusLine, "HTTP/1.1 200 OK");
            QCOMPARE(response.body, readBytes(path));
            QCOMPARE(response.field("Content-Type"), "text/html");
            QCOMPARE(response.field("Cache-Control"), "no-store");
            QCOMPARE(response.field("Content-Length"), QByteArray::number(response.body.size()));
            QVERIFY(!response.field("Date").isEmpty());
        }
        client.request("HEAD", Root);
        QVERIFY(client.waitForResponses(4));
        QCOMPARE(client.responses[3].status, 200);
        // HEAD must announce the length that GET would send, though its own body stays empty.
        QCOMPARE(client.responses[3].field("Content-Length"), QByteArray::number(readBytes(m_files.RootFile).size()));
        QCOMPARE(client.responses[3].field("Cache-Control"), "no-store");
        QVERIFY(client.responses[3].body.isEmpty());
        QVERIFY(!client.isClosed());
        QVERIFY(client.unparsed.isEmpty()); // nothing after HEAD's fields
    }

    void readsEachPageWhenAskedAndServesTheLastExport()
    {
        HttpClient client(m_server->port());
        client.request("GET", PuzzlePage);
        QVERIFY(client.waitForResponses(1));
        QVERIFY(client.responses[0].body.contains("Letters[0] = 'C';"));

        // Writes over the same three files without a new call to serve(). A server that kept the
        // first page in memory would still answer with the C of CAT instead of the D of DOG.
        exportToWeb(testing::puzzle({u"DOG"_s}, {u"Barks"_s}, {}), m_files.RootFile);
        client.request("GET", PuzzlePage);
        QVERIFY(client.waitForResponses(2));
        QVERIFY(client.responses[1].body.contains("Letters[0] = 'D';"));

        const ExportFiles other = exportToWeb(catPuzzle(), path(u"export/other.htm"_s));
        // A second serve() replaces the earlier set of pages. The old files are still on the disk,
        // yet their names must now give 404 and their URLs must be empty.
        m_server->serve(other);
        client.request("GET", "/otherq.htm");
        client.request("GET", PuzzlePage);
        // Two answers came before, and two requests were sent back to back, so four are due. They
        // come in the order of the requests: index 2 is the new page, index 3 the old one.
        QVERIFY(client.waitForResponses(4));
        QCOMPARE(client.responses[2].status, 200);
        QCOMPARE(client.responses[2].body, readBytes(other.PuzzleFile));
        QCOMPARE(client.responses[3].status, 404);
        QVERIFY(m_server->urlOf(m_files.RootFile).isEmpty());
    }

    void refusesEverythingElse_data()
    {
        // HOST stands for the server's own Host field, ROOT for the root page's path (the rows are made before
        // init() makes the page)
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("status");
        // Whether the server ends the connection after its answer. In these rows a well-formed GET
        // for an unknown name leaves it open; the other refusals close it.
        QTest::addColumn<bool>("closes");
        const QByteArray tail = " HTTP/1.1\r\nHost: HOST\r\n\r\n";
        QTest::newRow("another file of the folder") << "GET /notes.txt" + tail << 404 << false;
        QTest::newRow("the settings file above it") << "GET /../velmora.ini" + tail << 404 << false;
        QTest::newRow("encoded dots and slash") << "GET /%2e%2e%2fvelmora.ini" + tail << 404 << false;
        QTest::newRow("encoded slash") << "GET /..%2Fexport%2Fnotes.txt" + tail << 404 << false;
        QTest::newRow("an absolute path") << "GET /etc/passwd" + tail << 404 << false;
        // ROOT becomes the page's full path in the file system. Even a page that is served must
        // not be reachable that way, only by its bare name.
        QTest::newRow("the page's own path") << "GET ROOT" + tail << 404 << false;
        QTest::newRow("a folder") << "GET /folder" + tail << 404 << false;
        QTest::newRow("the folder itself") << "GET /" + tail << 404 << false;
        // Root begins with a slash, so the target is a page's right name with "/folder" before it.
        QTest::newRow("a page below a folder") << "GET /folder" + Root + tail << 404 << false;
        // The body "x=1&" is the four bytes that Content-Length announces. As the connection
        // closes, they cannot be taken for the start of another request.
        QTest::newRow("POST") << "POST " + Root + " HTTP/1.1\r\nHost: HOST\r\nContent-Length: 4\r\n\r\nx=1&" << 405
                              << true;
        QTest::newRow("PUT") << "PUT " + Root + tail << 405 << true;
        QTest::newRow("a method in lower case") << "get " + Root + tail << 405 << true;
        // The 102,400 letters stand in the target here and in a field's value in the next row,
        // which is why the statuses differ: 414 for the request line, 431 for the fields.
        QTest::newRow("a 100 KB request line") << "GET /" + QByteArray(100 * 1024, 'a') + tail << 414 << true;
        QTest::newRow("100 KB of fields")
            << "GET " + Root + " HTTP/1.1\r\nHost: HOST\r\nX: " + QByteArray(100 * 1024, 'a') + "\r\n\r\n"
            << 431 << true;
        QTest::newRow("no Host field") << "GET " + Root + " HTTP/1.1\r\n\r\n" << 400 << true;
        QTest::newRow("another site's name") << "GET " + Root + " HTTP/1.1\r\nHost: example.com\r\n\r\n" << 421 << true;
        // Both fields carry the right value; it is the repetition that must be refused.
        QTest::newRow("two Host fields") << "GET " + Root + " HTTP/1.1\r\nHost: HOST\r\nHost: HOST\r\n\r\n"
                                         << 400 << true;
        QTest::newRow("a bad escape") << "GET /%zz.htm" + tail << 400 << true;
        QTest::newRow("HTTP/2.0") << "GET " + Root + " HTTP/2.0\r\nHost: HOST\r\n\r\n" << 505 << true;
        QTest::newRow("no version") << "GET " + Root + "\r\nHost: HOST\r\n\r\n" << 400 << true;
    }

    void refusesEverythingElse()
    {
        QFETCH(QByteArray, request);
        QFETCH(int, status);
        QFETCH(bool, closes);
        HttpClient client(m_server->port());
        // Slashes are left unencoded, so the path keeps its leading slash and forms a valid
        // target. ROOT and HOST can be filled in only now, because the folder and the port are new
        // for each row.
        request.replace("ROOT", QUrl::toPercentEncoding(m_files.RootFile, "/"));
        client.send(request.replace("HOST", client.host()));
        QVERIFY(client.waitForResponses(1));
        QCOMPARE(client.responses[0].status, status);
        QVERIFY(!client.responses[0].body.contains(Secret));
        QCOMPARE(client.responses[0].field("Cache-Control"), "no-store");
        if (status == 405)
            QCOMPARE(client.responses[0].field("Allow"), "GET, HEAD");
        if (closes) {
            QCOMPARE(client.responses[0].field("Connection"), "close");
            QVERIFY(client.waitForClosed());
        } else {
            // A good answer here also shows that the refused request was read to its exact end;
            // leftover bytes would spoil this one.
            client.request("GET", Root); // the same connection goes on
            QVERIFY(client.waitForResponses(2));
            QCOMPARE(client.responses[1].status, 200);
        }
        // No further answer may have slipped in, such as a second one made from the remains of an
        // overlong request.
        QCOMPARE(client.responses.size(), closes ? 1 : 2);

        // A refusal must not harm the server for others, so a new connection has to get the whole
        // root page.
        HttpClient next(m_server->port());
        next.request("GET", Root);
        QVERIFY(next.waitForResponses(1));
        QCOMPARE(next.responses[0].body, readBytes(m_files.RootFile));
    }

    void refusesWhatWasPutInAPagesPlace_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("a symbolic link to another file") << u"link"_s;
        QTest::newRow("a folder") << u"folder"_s;
        QTest::newRow("a named pipe") << u"pipe"_s;
        QTest::newRow("a file of another user") << u"other user"_s;
    }

    // The page is swapped after init() has called serve(), so the server already knows the path as
    // one of its own and has to judge what lies there when it is asked.
    void refusesWhatWasPutInAPagesPlace()
    {
        QFETCH(QString, what);
        const QString page = m_files.PuzzleFile;
        // mkfifo() and chown() take the name as bytes in the file system's encoding, and this one
        // has a letter outside ASCII.
        const QByteArray name = QFile::encodeName(page);
        QVERIFY(QFile::remove(page));
        if (what == u"link"_s) {
            // The link takes the page's name and points to velmora.ini, so following it would put
            // Secret into the answer.
            QVERIFY(QFile::link(path(u"velmora.ini"_s), page));
        } else if (what == u"folder"_s) {
            QVERIFY(QDir().mkdir(page));
        } else if (what == u"pipe"_s) {
            // Nothing ever writes to this pipe. A plain blocking open for reading would wait
            // without end, and the root page asked for next would not come.
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        } else {
            if (::geteuid() != 0)
                QSKIP("giving a file to another user needs root");
            testing::writeBytes(page, Secret);
            // The test runs as root at this point, so the new owner is certain to be another user.
            QCOMPARE(::chown(name.constData(), 65534, 65534), 0);
        }
        HttpClient client(m_server->port());
        client.request("GET", PuzzlePage);
        // Sent on the same connection right behind the first request: the 404 must neither close
        // the connection nor hold up a page that is still in order.
        client.request("GET", Root);
        QVERIFY(client.waitForResponses(2));
        QCOMPARE(client.responses[0].status, 404);
        QVERIFY(!client.responses[0].body.contains(Secret));
        QCOMPARE(client.responses[1].status, 200);
    }

    void dropsAStalledClientAndServesOthers_data()
    {
        QTest::addColumn<bool>("byteByByte"); // the head sent a byte every 50 ms, else half of it at once
        QTest::newRow("half a head") << false;
        QTest::newRow("a head sent a byte at a time") << true;
    }

    // The stalled client has to lose its connection without an answer, while clients that connect
    // before and after that moment are served as usual.
    void dropsAStalledClientAndServesOthers()
    {
        QFETCH(bool, byteByByte);
        HttpClient stalled(m_server->port());
        const QByteArray request = "GET " + Root + " HTTP/1.1\r\nHost: " + stalled.host() + "\r\n\r\n";
        QTimer trickle;
        qsizetype sent = 0;
        if (byteByByte) {
            // The whole request would take longer than the server waits for a head.
            QVERIFY(request.size() * 50 > PreviewServer::Limits {}.head.count() * 3 / 2);
            connect(&trickle, &QTimer::timeout, [&] {
                // Sends one more byte at each tick. The bytes keep coming, so the server must
                // measure its wait from a fixed start; a wait begun anew with each byte would let
                // the head finish.
                if (sent < request.size())
                    stalled.send(request.mid(sent++, 1));
            });
            trickle.start(50);
        } else {
            // Leaves out just the last two bytes. The text ends in two line ends, and without the
            // second one the empty line that closes the head is missing.
            sent = request.size() - 2;
            stalled.send(request.left(sent));
        }
        HttpClient other(m_server->port());
        other.request("GET", Root);
        QVERIFY(other.waitForResponses(1));
        QCOMPARE(other.responses[0].status, 200);
        QVERIFY(!stalled.isClosed()); // a request is waited for, for a while

        QVERIFY(stalled.waitForClosed());
        QVERIFY(stalled.responses.isEmpty());
        // Has to be compared before the next wait, as the timer goes on raising sent whenever the
        // event loop runs.
        QVERIFY(sent < request.size()); // before it had come whole

        HttpClient after(m_server->port());
        after.request("GET", Welcome);
        QVERIFY(after.waitForResponses(1));
        QCOMPARE(after.responses[0].body, readBytes(m_files.WelcomeFile));
    }

    void closesAConnectionAtItsLastRequest()
    {
        // The checks below need this limit to be even. With 100, for example, the last answered
        // request has r = 99, which is odd and so asks for the root page; an odd limit would end
        // on a 404.
        const int last = PreviewServer::Limits {}.requests;
        HttpClient client(m_server->port());
        for (int r = 0; r <= last; ++r) // one more than it answers, all at once
            client.request("GET", r % 2 ? Root : "/notes.txt");
        QVERIFY(client.waitForClosed());
        // The 404 answers count towards the limit too, and the one request too many gets no answer
        // at all.
        QCOMPARE(client.responses.size(), last);
        for (int r = 0; r < last; ++r) {
            QCOMPARE(client.responses[r].status, r % 2 ? 200 : 404);
            // The close is announced in the last answer only; the earlier ones carry no Connection
            // field.
            QCOMPARE(client.responses[r].field("Connection"), r == last - 1 ? "close" : "");
        }
        QCOMPARE(client.responses.last().body, readBytes(m_files.RootFile));
    }

    void closesAConnectionAtTheEndOfItsTime()
    {
        PreviewServer::Limits limits;
        limits.lifetime = std::chrono::seconds(1);
        // Set before the client connects, so that its connection is under the short lifetime from
        // the start.
        m_server->setLimits(limits);
        HttpClient client(m_server->port());
        // Far more often than the connection would wait for a request, and far less than would reach its last
        // request before HttpClient::WaitMs.
        QTimer asking;
        // The time to use up the request limit must exceed the longest wait. Otherwise the
        // connection could close for its number of requests and the test would pass for the wrong
        // reason.
        QVERIFY(limits.requests * 150 > HttpClient::WaitMs);
        int asked = 0;
        connect(&asking, &QTimer::timeout, [&] {
            if (!client.isClosed())
                client.request("GET", ++asked % 2 ? Welcome : PuzzlePage);
        });
        asking.start(150);
        QVERIFY(client.waitForClosed());
        // Requests 150 ms apart leave room for about six in the one second, so three is a loose
        // lower bound.
        QVERIFY(client.responses.size() >= 3);
        for (const HttpClient::Response& response : std::as_const(client.responses))
            QCOMPARE(response.status, 200);
        QVERIFY(client.unparsed.isEmpty()); // no answer cut short
    }

    void answersManyClientsAtOnce()
    {
        constexpr int clients = 20;
        constexpr int requests = 10;
        // The expected bytes are read once, beforehand; no test step changes the files afterwards.
        const QList<QPair<QByteArray, QByteArray>> pages = {{Root, readBytes(m_files.RootFile)},
            {PuzzlePage, readBytes(m_files.PuzzleFile)}, {Welcome, readBytes(m_files.WelcomeFile)}};
        std::vector<std::unique_ptr<HttpClient>> all;
        for (int c = 0; c < clients; ++c) {
            all.push_back(std::make_unique<HttpClient>(m_server->port()));
            for (int r = 0; r < requests; ++r) // sent at once, one after the other on the connection
                all.back()->request("GET", pages[(c + r) % 3].first);
        }
        int answered = 0;
        for (int c = 0; c < clients; ++c) {
            // Waiting for one client runs the loop for the others as well, so the answers to later
            // clients may already be there when their turn comes.
            HttpClient& client = *all[std::size_t(c)];
            QVERIFY2(client.waitForResponses(requests), qPrintable(u"client %1"_s.arg(c)));
            for (int r = 0; r < requests; ++r) {
                QCOMPARE(client.responses[r].status, 200);
                // Clients start at different pages: client 0 with the root page, client 1 with the
                // puzzle page. Request 4 of client 5 is (5 + 4) % 3 = 0, the root page again.
                // Answers mixed up between connections or out of order therefore show as a wrong
                // body.
                QCOMPARE(client.responses[r].body, pages[(c + r) % 3].second);
                ++answered;
            }
        }
        QCOMPARE(answered, clients * requests);
    }

    void servesAtMostMaxClientsAtOnce()
    {
        const quint16 port = m_server->port();
        std::vector<std::unique_ptr<HttpClient>> idle; // connected, and sending nothing
        const auto connectIdle = [&](int count) {
            for (int c = 0; c < count; ++c)
                idle.push_back(std::make_unique<HttpClient>(port));
        };
        connectIdle(PreviewServer::MaxClients + 1);
        // The server has to be full before the asking client comes, or there would be no place to
        // take from another.
        QVERIFY(QTest::qWaitFor(
            [&] { return testing::serverSideConnections(port) >= PreviewServer::MaxClients; }, HttpClient::WaitMs));
        connectIdle(20);
        HttpClient asking(port);
        asking.request("GET", Root);

        // Served in the place of one that waited longer, while the others still hold theirs.
        QVERIFY(asking.waitForResponses(1));
        QCOMPARE(asking.responses[0].body, readBytes(m_files.RootFile));
        QVERIFY(testing::serverSideConnections(port) >= PreviewServer::MaxClients);
        QVERIFY(testing::serverSideConnections(port) <= PreviewServer::MaxClients + 1);
        // The first to connect has waited longest and has to give way; the latest of the idle ones
        // must still be connected.
        QVERIFY(idle.front()->waitForClosed());
        QVERIFY(!idle.back()->isClosed());
    }

    /* the 64 connections at once that the author is promised: 64 waiting ones are all kept and each is answered
       when it asks, and only a 65th takes the place of one of them */
    void servesSixtyFourConnectionsAtOnce()
    {
        // Starts from the server's current limits, so that only the two waiting times change.
        PreviewServer::Limits patient = m_server->limits();
        patient.idle = std::chrono::seconds(60); // none is closed for waiting while the others come
        patient.lifetime = std::chrono::seconds(60);
        m_server->setLimits(patient);
        const quint16 port = m_server->port();
        std::vector<std::unique_ptr<HttpClient>> clients;
        // The number is written out instead of MaxClients, so lowering that constant below 64
        // makes this test fail, while the tests that use the constant would follow it.
        for (int c = 0; c < 64; ++c)
            clients.push_back(std::make_unique<HttpClient>(port));
        // Nobody asks until the server holds the 64 connections together; otherwise early ones
        // could be answered before the last had come.
        QVERIFY(QTest::qWaitFor([&] { return testing::serverSideConnections(port) == 64; }, HttpClient::WaitMs));
        for (const std::unique_ptr<HttpClient>& client : clients)
            client->request("GET", Root);
        for (const std::unique_ptr<HttpClient>& client : clients) {
            QVERIFY(client->waitForResponses(1));
            QCOMPARE(client->responses[0].status, 200);
        }

        HttpClient another(port);
        another.request("GET", Welcome);
        QVERIFY(another.waitForResponses(1));
        QCOMPARE(another.responses[0].status, 200);
        const auto closed = [&] {
            return std::count_if(clients.begin(), clients.end(), [](const auto& client) { return client->isClosed(); });
        };
        // The closing may reach its client a little later than the answer reaches the 65th, so the
        // first one is waited for and then counted.
        QVERIFY(QTest::qWaitFor([&] { return closed() > 0; }, HttpClient::WaitMs));
        QCOMPARE(closed(), 1);
    }

    // A row must bring at least MaxClients connections, or the wait for a full server cannot
    // succeed. The last one brings 70 + 100 = 170.
    void answersTheAuthorWhileOtherProgramsHogIt_data()
    {
        QTest::addColumn<int>("keepAlive");
        QTest::addColumn<int>("halfOpen");
        QTest::newRow("keep-alive clients asking every 4 s") << 70 << 0;
        QTest::newRow("half-open connections") << 0 << 100;
        QTest::newRow("both") << 70 << 100;
    }

    void answersTheAuthorWhileOtherProgramsHogIt()
    {
        QFETCH(int, keepAlive);
        QFETCH(int, halfOpen);
        const quint16 port = m_server->port();
        testing::Hogs hogs(port, Welcome, keepAlive, std::chrono::seconds(4), halfOpen);
        QVERIFY(QTest::qWaitFor(
            [&] { return testing::serverSideConnections(port) >= PreviewServer::MaxClients; }, HttpClient::WaitMs));
        // Taken before the author asks, as the mark that the keep-alive clients have to pass
        // afterwards.
        const int answered = hogs.answers();

        HttpClient author(port);
        author.request("GET", Root);
        QVERIFY(author.waitForResponses(1));
        QCOMPARE(author.responses[0].status, 200);
        QCOMPARE(author.responses[0].body, readBytes(m_files.RootFile));
        // The others hold on all the while: the slots stay taken, and the keep-alive ones are still answered.
        QVERIFY(testing::serverSideConnections(port) >= PreviewServer::MaxClients);
        QVERIFY(testing::serverSideConnections(port) <= PreviewServer::MaxClients + 1);
        // Rows without keep-alive clients have no answers to count, so there is nothing to wait
        // for.
        if (keepAlive)
            QVERIFY(QTest::qWaitFor([&] { return hogs.answers() > answered; }, HttpClient::WaitMs));
    }

    void keepsMemoryForALargePageAndClientsThatDoNotRead()
    {
        const QByteArray large = QByteArray("<html>") + QByteArray(15'000'000, 'x') + "</html>";
        testing::writeBytes(m_files.PuzzleFile, large);
        // Measured after the test's own copy of the page, 15,000,013 bytes, has been made, so that
        // copy does not count as growth.
        const qint64 before = testing::heapInUse();
        QVERIFY(before > 0);

        const QByteArray request
            = "GET " + PuzzlePage + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(m_server->port()) + "\r\n\r\n";
        std::vector<std::unique_ptr<testing::NonReadingClient>> clients;
        for (int c = 0; c < PreviewServer::MaxClients; ++c)
            clients.push_back(std::make_unique<testing::NonReadingClient>(m_server->port(), request));
        // Until every one of them has the start of its answer waiting.
        QVERIFY(QTest::qWaitFor(
            [&] {
                bool all = true;
                // The result so far stands last in the condition on purpose. If it stood first,
                // one client that is not ready would cut the expression short, and send() would
                // not be called for those after it in that round.
                for (const auto& client : clients)
                    all = client->send() && client->waiting() > 0 && all;
                return all;
            },
            HttpClient::WaitMs));
        QTest::qWait(200); // what more the server would take on, if it did
        const qint64 grown = testing::heapInUse() - before;
        // 64 answers of 15 MB kept in memory would take a gigabyte; pieces of each, a few megabytes.
        QVERIFY2(grown < 64 * 1024 * 1024, qPrintable(u"grown by %1 bytes"_s.arg(grown)));

        // The clients that do not read still have their connections, and a reading one must get
        // the whole page all the same.
        HttpClient reader(m_server->port());
        reader.request("GET", PuzzlePage);
        QVERIFY(reader.waitForResponses(1));
        QCOMPARE(reader.responses[0].status, 200);
        QVERIFY(reader.responses[0].body == large);
    }

    void sendsALargePageAsItWasWhenAskedFor_data()
    {
        QTest::addColumn<bool>("cut"); // the file cut short in place, else replaced by a new export
        QTest::newRow("replaced by a new export") << false;
        QTest::newRow("cut short in place") << true;
    }

    void sendsALargePageAsItWasWhenAskedFor()
    {
        QFETCH(bool, cut);
        const QByteArray large = QByteArray("<html>") + QByteArray(15'000'000, 'x') + "</html>";
        testing::writeBytes(m_files.PuzzleFile, large);
        HttpClient client(m_server->port());
        client.request("GET", PuzzlePage);
        // Waits for a part of the answer, so that the file changes while the page is on its way.
        // The page must be large for this: a small one could arrive whole before the change.
        QVERIFY(QTest::qWaitFor([&] { return !client.unparsed.isEmpty(); }, HttpClient::WaitMs));
        // Cutting shortens the very file being sent, so the promised bytes no longer exist. The
        // new export goes to the root page's name and so writes the puzzle page too, whose old
        // contents the client must still receive in full.
        if (cut)
            QVERIFY(QFile::resize(m_files.PuzzleFile, 1000));
        else
            exportToWeb(catPuzzle(), m_files.RootFile);
        if (cut) {
            // An answer shorter than its Content-Length is never passed off as whole.
            QVERIFY(client.waitForClosed());
            QVERIFY(client.responses.isEmpty());
        } else {
            QVERIFY(client.waitForResponses(1));
            QVERIFY(client.responses[0].body == large);
        }
    }

    void listensOnLoopbackOnly()
    {
        const quint16 port = m_server->port();
        // The system's own table of listening sockets: 127.0.0.1 (0100007F) at the port, and no other address.
        QStringList listening;
        for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
            for (const QByteArray& line : readBytes(QString::fromLatin1(table)).split('\n')) {
                // In these tables, column 1 is the local address with its port, and column 3 the
                // state, where 0A means listening.
                const QByteArrayList columns = line.simplified().split(' ');
                // Ports stand there as four upper-case hexadecimal digits, so 8080 is 1F90 and 80
                // is 0050. The size check covers the empty piece after the last line end.
                if (columns.size() > 3 && columns[3] == "0A"
                    && columns[1].endsWith(':' + QByteArray::number(port, 16).toUpper().rightJustified(4, '0')))
                    listening.append(QString::fromLatin1(columns[1]));
            }
        }
        QCOMPARE(listening, QStringList {u"0100007F:%1"_s.arg(port, 4, 16, QChar(u'0')).toUpper()});

        // Another address of this computer finds no server there.
        QList<QHostAddress> others = {QHostAddress(u"127.0.0.2"_s), QHostAddress(QHostAddress::LocalHostIPv6)};
        // Adds what addresses the computer has on its networks. There may be none, and then the
        // two fixed ones are still tried.
        for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
            if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
                others.append(address);
        }
        for (const QHostAddress& address : others) {
            HttpClient client(port, address);
            client.request("GET", Root);
            // A refused connection has to end up as closed for the client, with no answer
            // received.
            QVERIFY2(client.waitForClosed(), qPrintable(address.toString()));
            QVERIFY2(client.responses.isEmpty(), qPrintable(address.toString()));
        }
    }

private:
    // Takes names relative to the temporary folder, and works only between init() and cleanup(),
    // while m_temp is set.
    QString path(const QString& name) const { return m_temp->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_temp; // the export in export/, velmora.ini above it
    // The paths of the three pages as exportToWeb() returned them; init() sets them anew each
    // time.
    ExportFiles m_files;
    std::unique_ptr<PreviewServer> m_server;
};

// Provides an application object without a GUI, which the event loop behind the sockets and timers
// needs. The moc file is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestPreviewServer)
#include "test_previewserver.moc"
