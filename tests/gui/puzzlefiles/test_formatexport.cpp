// .jpz and .xd files through the real main window: opened with File > Open, kept as .ipuz beside them, exported with
// File > Export as .jpz and Export as .xd, with the refusal and the question before a file is asked for.
#include "core/formats/jpz/JpzReader.h"
#include "core/formats/jpz/JpzWriter.h"
#include "core/formats/xd/XdReader.h"
#include "gui/shell/Crossword.h"
#include "support/Files.h"
#include "support/MainWindow.h"

#include <QAction>
#include <QFile>
#include <QTest>

using namespace velmora;
using namespace Qt::StringLiterals;
using Answer = Dialogs::Answer;

namespace {
QString fixture(const QString& folder, const QString& name)
{
    return QString::fromUtf8(VELMORA_FORMATS_DATA "/") + folder + u"/data/"_s + name;
}

QStringList cluesOf(const Puzzle& puzzle)
{
    QStringList clues;
    for (const ClueTable* table : {&puzzle.across, &puzzle.down}) {
        for (const ClueRow& row : *table)
            clues.append(row.clue);
    }
    return clues;
}
} // namespace

class TestFormatExport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { m_fixture = std::make_unique<testing::MainWindowFixture>(); }
    void cleanup() { m_fixture.reset(); }

    /* a .jpz file opened, saved as .ipuz beside it (never over it) and exported as .jpz reads as it did; its bar
       keeps it from an .xd file before any file is asked for */
    void jpzOpenedSavedAndExported()
    {
        TfrmCrossword& window = m_fixture->window();
        testing::ScriptedDialogs& dialogs = m_fixture->dialogs;
        const QString opened = m_fixture->filePath(u"everything.jpz"_s);
        QVERIFY(QFile::copy(fixture(u"jpz"_s, u"everything.jpz"_s), opened));
        const QByteArray original = testing::readBytes(opened);
        dialogs.openNames = {opened};
        m_fixture->ui().actOpen->trigger();
        QCOMPARE(dialogs.errors, QStringList());
        QCOMPARE(window.windowTitle(), u"everything.jpz[*] - Velmora"_s);

        const QString ipuz = m_fixture->filePath(u"everything.ipuz"_s);
        dialogs.saveNames = {ipuz};
        m_fixture->ui().actSave->trigger();
        QCOMPARE(dialogs.savePrompts.last(), ipuz);
        QVERIFY(QFile::exists(ipuz));
        QCOMPARE(testing::readBytes(opened), original);

        const QString exported = m_fixture->filePath(u"exported.jpz"_s);
        dialogs.saveNames = {exported};
        dialogs.answers = {Answer::Ok}; // go on where a word of the file has no clue
        m_fixture->ui().actExportJpz->trigger();
        QCOMPARE(dialogs.errors, QStringList());
        QCOMPARE(dialogs.saveFilters.last(), u"Crossword Compiler puzzles (*.jpz)"_s);
        QCOMPARE(dialogs.saveTitles.last(), u"Export as .jpz"_s);
        const Puzzle before = readJpz(original, opened).puzzle;
        const Puzzle after = readJpz(testing::readBytes(exported), exported).puzzle;
        QCOMPARE(after.grid.picture(), before.grid.picture());
        QCOMPARE(squareNumbers(after), squareNumbers(before));
        QCOMPARE(cluesOf(after), cluesOf(before));
        QCOMPARE(after.styles, before.styles);
        QCOMPARE(after.properties.title, before.properties.title);

        const qsizetype dialogsBefore = dialogs.saveTitles.size();
        dialogs.asked.clear();
        dialogs.answers = {Answer::Ok};
        m_fixture->ui().actExportXd->trigger();
        QCOMPARE(dialogs.askedTexts(),
            QStringList {u"An .xd file cannot hold the bars between squares, and this puzzle has 1 bar, so nothing "
                         "was exported. Save it as an .ipuz or .jpz file, which keep them."_s});
        QCOMPARE(dialogs.saveTitles.size(), dialogsBefore);
    }

    /* what an .xd file leaves out is named before the file is asked for; Cancel writes nothing */
    void xdNamesWhatItLeavesOut_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("Cancel") << Answer::Cancel;
        QTest::newRow("OK") << Answer::Ok;
    }

    void xdNamesWhatItLeavesOut()
    {
        QFETCH(Answer, answer);
        // implicit.xd with a shaded square beside its circle and a third list, kept in a .jpz file
        Puzzle puzzle = readXd(testing::readBytes(fixture(u"xd"_s, u"implicit.xd"_s)), u"implicit.xd"_s).puzzle;
        puzzle.styles.set(2, 1, CellMark::Shade, true);
        puzzle.extraClues.push_back({u"Extras"_s, {{u"E1"_s, {}, u"More"_s}}});
        const QString opened = m_fixture->filePath(u"shaded.jpz"_s);
        writeJpzFile(opened, puzzle);
        TfrmCrossword& window = m_fixture->window();
        testing::ScriptedDialogs& dialogs = m_fixture->dialogs;
        QVERIFY(window.openFile(opened));

        const QString exported = m_fixture->filePath(u"shaded.xd"_s);
        dialogs.saveNames = {exported};
        dialogs.answers = {answer};
        m_fixture->ui().actExportXd->trigger();
        QCOMPARE(dialogs.askedTexts(),
            QStringList {u"An .xd file cannot hold everything this puzzle has: the shading of 1 square and the clue "
                         "list \"Extras\" (1 clue) will be left out. Export it all the same?"_s});
        QCOMPARE(dialogs.errors, QStringList());
        if (answer == Answer::Cancel) {
            QVERIFY(dialogs.saveTitles.isEmpty());
            QVERIFY(!QFile::exists(exported));
            return;
        }
        QCOMPARE(dialogs.saveFilters, QStringList {u"xd crosswords (*.xd)"_s});
        const Puzzle read = readXd(testing::readBytes(exported), exported).puzzle;
        QCOMPARE(read.grid.picture(), puzzle.grid.picture());
        QCOMPARE(read.styles.cellsWith(CellMark::Circle), puzzle.styles.cellsWith(CellMark::Circle));
        QVERIFY(read.styles.cellsWith(CellMark::Shade).empty());
        QCOMPARE(cluesOf(read), cluesOf(puzzle));
    }

    /* the diagramless mark, which neither format holds, is named before either export asks for a file */
    void diagramlessMarkNamed()
    {
        QVERIFY(m_fixture->window().openFile(fixture(u"xd"_s, u"implicit.xd"_s)));
        m_fixture->document().setDiagramless(true);
        testing::ScriptedDialogs& dialogs = m_fixture->dialogs;
        for (QAction* action : {m_fixture->ui().actExportJpz, m_fixture->ui().actExportXd}) {
            dialogs.answers = {Answer::Cancel};
            action->trigger();
        }
        QCOMPARE(dialogs.askedTexts(),
            (QStringList {u"A .jpz file cannot hold everything this puzzle has: the mark that it is a diagramless "
                          "puzzle will be left out. Export it all the same?"_s,
                u"An .xd file cannot hold everything this puzzle has: the mark that it is a diagramless puzzle will "
                "be left out. Export it all the same?"_s}));
        QVERIFY(dialogs.saveTitles.isEmpty());
    }

private:
    std::unique_ptr<testing::MainWindowFixture> m_fixture;
};

QTEST_MAIN(TestFormatExport)
#include "test_formatexport.moc"
