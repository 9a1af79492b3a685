#include "core/formats/PuzzleFormats.h"
#include "core/formats/ipuz/IpuzWriter.h"
#include "gui/shell/Crossword.h"
#include "support/BlockedPuzzles.h"
#include "support/Files.h"
#include "support/MainWindow.h"

#include <QAction>
#include <QTest>

using namespace velmora;
using namespace Qt::StringLiterals;
using Answer = Dialogs::Answer;

namespace {
/* a blocked 5 x 5 whose four white squares have no letter yet */
Puzzle unfinishedPuzzle()
{
    return testing::blockedPuzzle({u"#CAT#"_s, u"A.O.E"_s, u"BOW#S"_s, u"S.E.T"_s, u"#TEN#"_s});
}
} // namespace

/* The one check every export makes first, through the real main window: a grid whose white squares have no letter
   yet is not exported, printed or made a PDF; the author learns how many, and nothing is written. A puzzle file keeps
   them. */
class TestExportChecks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<testing::MainWindowFixture>();
        const QString path = m_fixture->filePath(u"unfinished.ipuz"_s);
        writeIpuzFile(path, unfinishedPuzzle(), u"Velmora test"_s);
        m_fixture->dialogs.openNames = {path};
        m_fixture->ui().actOpen->trigger();
        QCOMPARE(m_fixture->dialogs.errors, QStringList());
        QCOMPARE(m_fixture->document().grid(), unfinishedPuzzle().grid);
        m_fixture->dialogs.asked.clear();
    }
    void cleanup() { m_fixture.reset(); }

    void unfinishedGridIsNotExported_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("file"); // the name every save or print dialog would give
        QTest::newRow("Export to Web") << u"export"_s << u"cross.htm"_s;
        QTest::newRow("Export Single Web Page") << u"page"_s << u"cross.html"_s;
        QTest::newRow("Export as .puz") << u"puz"_s << u"cross.puz"_s;
        QTest::newRow("Print") << u"print"_s << u"printed.pdf"_s;
        QTest::newRow("Export PDF") << u"pdf"_s << u"cross.pdf"_s;
    }

    void unfinishedGridIsNotExported()
    {
        QFETCH(QString, command);
        QFETCH(QString, file);
        const testing::MainWindowControls& ui = m_fixture->ui();
        testing::ScriptedDialogs& dialogs = m_fixture->dialogs;
        // every question an export could ask next answered so that it would go on and write
        dialogs.answers = {Answer::Ok, Answer::Ok, Answer::Ok, Answer::No};
        dialogs.saveNames = {m_fixture->filePath(file)};
        dialogs.printChoices = {PrintChoice {}};
        dialogs.printFiles = {m_fixture->filePath(file)};
        const QStringList before = testing::entries(m_fixture->dir.path());

        QAction* action = command == u"export" ? ui.actExport
            : command == u"page"               ? ui.actExportPage
            : command == u"puz"                ? ui.actExportPuz
            : command == u"print"              ? ui.actPrint
                                               : ui.actExportPdf;
        action->trigger();
        QCOMPARE(dialogs.askedTexts(), QStringList {u"4 white squares have no letter yet."_s});
        QCOMPARE(dialogs.asked.at(0).kind, Dialogs::Kind::Warning);
        QCOMPARE(dialogs.errors, QStringList());
        QCOMPARE(dialogs.saveNames.size(), 1); // no save dialog was shown
        QCOMPARE(testing::entries(m_fixture->dir.path()), before);
        QCOMPARE(m_fixture->document().grid(), unfinishedPuzzle().grid);
    }

    /* Save As writes the white squares, and they open again as they were */
    void puzzleFileKeepsThem()
    {
        const QString path = m_fixture->filePath(u"kept.ipuz"_s);
        m_fixture->dialogs.saveNames = {path};
        m_fixture->ui().actSaveAs->trigger();
        QCOMPARE(m_fixture->dialogs.errors, QStringList());
        QCOMPARE(m_fixture->dialogs.askedTexts(), QStringList());
        const OpenedPuzzle opened = openPuzzleFile(path);
        QCOMPARE(opened.puzzle.grid, unfinishedPuzzle().grid);
        QCOMPARE(opened.puzzle.grid.whiteSquareCount(), 4);
    }

private:
    std::unique_ptr<testing::MainWindowFixture> m_fixture;
};

QTEST_MAIN(TestExportChecks)
#include "test_exportchecks.moc"
