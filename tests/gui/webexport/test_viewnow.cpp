#include "gui/webexport/ExportCommand.h"
#include "support/Files.h"
#include "support/HttpClient.h"
#include "support/MainWindow.h"
#include "support/Puzzles.h"

#include <QTest>
#include <QUrl>

#include <memory>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

using namespace velmora;
using testing::readBytes;
using Answer = Dialogs::Answer;

namespace {
/* While lowered, this process can open no more files or sockets: the system answers "too many open files". */
class FileLimit {
public:
    ~FileLimit() { restore(); }
    void lower()
    {
        QVERIFY(::getrlimit(RLIMIT_NOFILE, &m_saved) == 0);
        const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        QVERIFY(lowestFree >= 0);
        ::close(lowestFree);
        rlimit lowered = m_saved;
        lowered.rlim_cur = rlim_t(lowestFree);
        QVERIFY(::setrlimit(RLIMIT_NOFILE, &lowered) == 0);
        m_lowered = true;
    }
    void restore()
    {
        if (m_lowered)
            QVERIFY(::setrlimit(RLIMIT_NOFILE, &m_saved) == 0);
        m_lowered = false;
    }

private:
    rlimit m_saved {};
    bool m_lowered = false;
};

/* Scripted answers; the summary of an export is answered while no file can be opened, when limitAtSummary. */
class LimitingDialogs : public testing::ScriptedDialogs {
public:
    FileLimit limit;
    bool limitAtSummary = false;

    Answer ask(QWidget* parent, Kind kind, const QString& text, Buttons buttons) override
    {
        const Answer answer = ScriptedDialogs::ask(parent, kind, text, buttons);
        if (limitAtSummary && text.startsWith(u"Velmora has created"_s))
            limit.lower(); // last, for the sanitizers' checks of this call need files of their own
        return answer;
    }
};
} // namespace

/* "View the crossword now": the pages through the export command's preview server, or from disk without it. */
class TestViewNow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<testing::MainWindowFixture>();
        m_fixture->typeWords();
        m_fixture->addClues(u"clue"_s);
    }

    void cleanup() { m_fixture.reset(); }

    void servesTheLastExport()
    {
        testing::MainWindowFixture& f = *m_fixture;
        f.exportTo(u"my cross.htm"_s, Answer::Yes);
        QCOMPARE(f.dialogs.opened.size(), 1);
        const QUrl first(f.dialogs.opened[0]);
        QCOMPARE(first.path(QUrl::FullyEncoded), u"/my%20cross.htm"_s);
        QCOMPARE(testing::fetch(first).body, readBytes(f.filePath(u"my cross.htm"_s)));

        // A second export into another name: the same server shows it, and no longer the first.
        f.typeAt(0, 0, u"b"_s);
        f.addClues(u"clue"_s);
        f.exportTo(u"other.htm"_s, Answer::Yes);
        QCOMPARE(f.dialogs.opened.size(), 2);
        const QUrl second(f.dialogs.opened[1]);
        QCOMPARE(second.port(), first.port());
        QCOMPARE(second.path(), u"/other.htm"_s);
        QCOMPARE(testing::fetch(first).status, 404);
        QUrl puzzle = second;
        puzzle.setPath(u"/otherq.htm"_s);
        const testing::HttpClient::Response page = testing::fetch(puzzle);
        QVERIFY(page.body.contains("Letters[0] = 'B';"));
        QCOMPARE(page.body, readBytes(f.filePath(u"otherq.htm"_s)));

        // An export not viewed now is still the last one: the server shows it at once.
        f.exportTo(u"third.htm"_s, Answer::No);
        QCOMPARE(f.dialogs.opened.size(), 2);
        QUrl third = second;
        third.setPath(u"/third.htm"_s);
        QCOMPARE(testing::fetch(third).body, readBytes(f.filePath(u"third.htm"_s)));
        QCOMPARE(testing::fetch(second).status, 404);
        QVERIFY(f.dialogs.errors.isEmpty());
    }

    /* the address to open by hand is the preview's, where the pages work as from a web server */
    void aBrowserThatCannotStartIsReportedWithTheAddress()
    {
        testing::MainWindowFixture& f = *m_fixture;
        f.dialogs.openFailures = {u"No application is set up for web pages"_s};
        f.exportTo(u"cross.htm"_s, Answer::Yes);
        QCOMPARE(f.dialogs.opened.size(), 1);
        QVERIFY(f.dialogs.opened[0].startsWith(u"http://127.0.0.1:"_s));
        QCOMPARE(f.dialogs.errors,
            QStringList {u"Can't open the browser and display the file. Please start your browser program manually "
                         "and open the file No application is set up for web pages "_s
                + f.dialogs.opened[0] + u'.'});
        QCOMPARE(testing::fetch(QUrl(f.dialogs.opened[0])).body, readBytes(f.filePath(u"cross.htm"_s)));
    }

    void withoutTheServerTheFileOpensAndTheAuthorIsToldOnce()
    {
        LimitingDialogs dialogs;
        ExportCommand command(dialogs);
        const ExportInput input = testing::puzzle({u"CAT"_s}, {u"Feline"_s}, {});
        const PuzzleState puzzle {{input.grid, input.across, input.down}, {}, false, true};
        const QString root = m_fixture->filePath(u"cross.htm"_s);
        dialogs.limitAtSummary = true;
        for (int run = 0; run < 2; ++run) {
            dialogs.saveNames = {root};
            dialogs.answers = {Answer::Yes};
            command.run(nullptr, puzzle, input.messages);
            dialogs.limit.restore();
        }
        QCOMPARE(dialogs.opened, (QStringList {root, root}));
        QCOMPARE(dialogs.asked.size(), 3); // summary, the information, summary
        QCOMPARE(dialogs.asked[1].kind, Dialogs::Kind::Information);
        QCOMPARE(dialogs.asked[1].buttons, Dialogs::Buttons::Ok);
        const QString told = dialogs.asked[1].text;
        QVERIFY2(told.startsWith(u"Velmora could not start its preview of the crossword on this computer ("_s)
                && told.endsWith(u"), so the browser opens the root file from the disk.\r\n\r\nThere, \"Check my "
                                 "answers\" clears the wrong letters but shows no message: its message shows only "
                                 "when the pages are served over HTTP, as from a web server."_s),
            qPrintable(told));
        QVERIFY(dialogs.errors.isEmpty());

        // Once files can be opened again, the next "view now" starts the server.
        dialogs.limitAtSummary = false;
        dialogs.saveNames = {root};
        dialogs.answers = {Answer::Yes};
        command.run(nullptr, puzzle, input.messages);
        QCOMPARE(dialogs.opened.size(), 3);
        QCOMPARE(testing::fetch(QUrl(dialogs.opened[2])).body, readBytes(root));
        QCOMPARE(dialogs.asked.size(), 4);
    }

private:
    std::unique_ptr<testing::MainWindowFixture> m_fixture;
};

QTEST_MAIN(TestViewNow)
#include "test_viewnow.moc"
