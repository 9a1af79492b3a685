#include "core/formats/ipuz/IpuzWriter.h"
#include "core/shell/SuggestedFile.h"
#include "gui/shell/Crossword.h"
#include "support/MainWindow.h"
#include "support/PuzzleTable.h"

#include <QAction>
#include <QDir>
#include <QTest>

#include <map>
#include <memory>
#include <tuple>

using namespace velmora;
using namespace Qt::StringLiterals;

/* The file dialogs of the main window: each one's title, the folder it opens in and the name it offers. */
class TestPuzzleDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // a home of the test's own, with a Documents folder
        QVERIFY(m_home.isValid());
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(u".config"_s)));
        QVERIFY(QDir(m_home.path()).mkdir(u"Documents"_s));
        QCOMPARE(documentsFolder(), m_home.filePath(u"Documents"_s));
    }

    void init() { m_fixture = std::make_unique<testing::MainWindowFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void eachDialog_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("suffix"); // of the name offered; "" for the open dialog
        QTest::addColumn<QString>("puzzle"); // "file": opened from class4/school.ipuz; "title": new, titled; "new"
        QTest::addColumn<QString>("offered"); // under the fixture's folder; "~/" under the test's home
        const std::tuple<const char*, const char*, const char*> dialogs[] = {{"save as", "Save Puzzle As", "ipuz"},
            {"web", "Export to Web", "htm"}, {"page", "Export Single Web Page", "html"}, {"pdf", "Export PDF", "pdf"},
            {"puz", "Export as .puz", "puz"}, {"open", "Open Puzzle", ""}};
        for (const auto& [command, title, suffix] : dialogs) {
            const QString ext = QLatin1StringView(suffix);
            QTest::addRow("%s, puzzle of a file", command)
                << QString::fromLatin1(command) << QString::fromLatin1(title) << ext << u"file"_s
                << u"class4/school."_s + (ext.isEmpty() ? u"ipuz"_s : ext);
            QTest::addRow("%s, titled puzzle", command)
                << QString::fromLatin1(command) << QString::fromLatin1(title) << ext << u"title"_s
                << (ext.isEmpty() ? u"~/Documents/"_s : u"~/Documents/Farm animals week 2."_s + ext);
            QTest::addRow("%s, after a file chosen elsewhere", command)
                << QString::fromLatin1(command) << QString::fromLatin1(title) << ext << u"new"_s << u"elsewhere/"_s;
        }
    }

    /* opened from the puzzle's folder with its file's name, else from the folder last used or Documents, named
       after the title; never from the program's folder */
    void eachDialog()
    {
        QFETCH(QString, command);
        QFETCH(QString, title);
        QFETCH(QString, suffix);
        QFETCH(QString, puzzle);
        QFETCH(QString, offered);
        testing::ScriptedDialogs& dialogs = m_fixture->dialogs;
        QVERIFY(QDir(m_fixture->dir.path()).mkpath(u"class4"_s));
        QVERIFY(QDir(m_fixture->dir.path()).mkpath(u"elsewhere"_s));
        if (puzzle == u"file") {
            const QString path = m_fixture->filePath(u"class4/school.ipuz"_s);
            writeIpuzFile(path, testing::filePuzzle(LetterGrid::fromRows({u"CAT"_s}), {u"Pet"_s}), u"Velmora"_s);
            QVERIFY(m_fixture->window().openFile(path));
        } else {
            if (puzzle == u"new") {
                // a file chosen in another dialog, by another run of the program
                dialogs.saveNames = {m_fixture->filePath(u"elsewhere/first.ipuz"_s)};
                m_fixture->ui().actSaveAs->trigger();
                m_fixture->restart(m_fixture->settingsPath());
            }
            m_fixture->dialogs.newPuzzles = {GridShape()};
            m_fixture->ui().actNew->trigger();
            m_fixture->typeAt(0, 0, u"cat"_s);
            m_fixture->document().storeClue(Direction::Across, 0, u"Pet"_s);
            if (puzzle == u"title")
                m_fixture->document().setProperties({u"Farm animals: week 2"_s, {}, {}, {}});
            dialogs.answers = {Dialogs::Answer::Discard}; // the save question before Open
        }
        dialogs.saveTitles.clear();
        dialogs.savePrompts.clear();
        dialogs.printChoices = {PrintChoice {}};
        const testing::MainWindowControls& ui = m_fixture->ui();
        const std::map<QString, QAction*> actions {{u"save as"_s, ui.actSaveAs}, {u"web"_s, ui.actExport},
            {u"page"_s, ui.actExportPage}, {u"pdf"_s, ui.actExportPdf}, {u"puz"_s, ui.actExportPuz},
            {u"open"_s, ui.actOpen}};
        actions.at(command)->trigger();

        const QStringList& titles = suffix.isEmpty() ? dialogs.openTitles : dialogs.saveTitles;
        const QStringList& prompts = suffix.isEmpty() ? dialogs.openPrompts : dialogs.savePrompts;
        QCOMPARE(dialogs.errors, QStringList());
        QCOMPARE(titles, QStringList {title});
        const QString expected
            = offered.startsWith(u"~/") ? m_home.filePath(offered.mid(2)) : m_fixture->filePath(offered);
        QCOMPARE(prompts, QStringList {expected});
    }

    /* Export to Web opens with the name of its previous export in this run, wherever the puzzle is */
    void exportToWebKeepsThePreviousName()
    {
        TfrmCrossword& window = m_fixture->window();
        const testing::MainWindowControls& ui = m_fixture->ui();
        testing::ScriptedDialogs& dialogs = m_fixture->dialogs;
        const QString path = m_fixture->filePath(u"school.ipuz"_s);
        writeIpuzFile(path, testing::filePuzzle(LetterGrid::fromRows({u"CAT"_s}), {u"Pet"_s}), u"Velmora"_s);
        QVERIFY(window.openFile(path));
        QVERIFY(QDir(m_fixture->dir.path()).mkdir(u"web"_s));
        const QString root = m_fixture->filePath(u"web/crossword.htm"_s);
        dialogs.saveNames = {root};
        dialogs.answers = {Dialogs::Answer::No};
        ui.actExport->trigger();
        QVERIFY(QFile::exists(root));
        ui.actExport->trigger();
        QCOMPARE(dialogs.saveTitles, (QStringList {u"Export to Web"_s, u"Export to Web"_s}));
        QCOMPARE(dialogs.savePrompts, (QStringList {m_fixture->filePath(u"school.htm"_s), root}));
    }

private:
    QTemporaryDir m_home;
    std::unique_ptr<testing::MainWindowFixture> m_fixture;
};

QTEST_MAIN(TestPuzzleDialogs)
#include "test_puzzledialogs.moc"
