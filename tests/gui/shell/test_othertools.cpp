// Another tool's puzzle in the real main window: it opens with its circles, its shading and a third clue list, which
// the grid shows and the clue editor edits; Grid > Circle and Shade; Save keeps what Velmora does not show; the
// exports that cannot hold it all say so first; a scrambled .puz file is told of after opening.
#include "core/formats/PuzzleFormats.h"
#include "core/formats/Refusals.h"
#include "core/formats/ipuz/IpuzExtensions.h"
#include "core/formats/ipuz/IpuzReader.h"
#include "core/formats/ipuz/IpuzWriter.h"
#include "gui/Look.h"
#include "gui/puzzle/CluePanel.h"
#include "support/Files.h"
#include "support/IpuzText.h"
#include "support/JsonTree.h"
#include "support/MainWindow.h"
#include "support/Pixels.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;
using Answer = Dialogs::Answer;

namespace {
const QString Flower = QString::fromUtf8(VELMORA_TEST_DATA "/hidden-flower.ipuz");
const QString Scrambled = QString::fromUtf8(VELMORA_PUZ_DATA "/scrambled.puz");

/* the cells of the document's grid that show the mark, as (column, row) */
std::vector<QPoint> marked(const PuzzleDocument& document, CellMark mark)
{
    return document.puzzle().styles.cellsWith(mark);
}

/* drags the mouse over the grid from one cell to another, as the author selects a range */
void drag(LetterGridWidget* grid, QPoint from, QPoint to)
{
    const QPoint start = grid->cellRect(from.x(), from.y()).center();
    const QPoint end = grid->cellRect(to.x(), to.y()).center();
    QTest::mousePress(grid, Qt::LeftButton, Qt::NoModifier, start);
    QMouseEvent move(QEvent::MouseMove, end, grid->mapToGlobal(end), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid, &move);
    QTest::mouseRelease(grid, Qt::LeftButton, Qt::NoModifier, end);
}

/* the "clues" of a saved file, as another reader sees them */
QJsonValue cluesIn(const QString& path)
{
    return QJsonDocument::fromJson(readBytes(path)).object().value(u"clues"_s);
}

/* an author's keys: a click on a cell of an across word (not the current cell, where a click turns the direction),
   Enter to the clue panel's box, then each clue typed over the one there and Enter, which goes on to the next word */
void typeClues(const MainWindowControls& ui, QPoint cell, const QStringList& clues)
{
    QTest::mouseClick(ui.CWGrid, Qt::LeftButton, {}, ui.CWGrid->cellRect(cell.x(), cell.y()).center());
    QTest::keyClick(ui.CWGrid, Qt::Key_Return);
    QLineEdit* box = ui.edtClue;
    QVERIFY(box->hasFocus());
    for (const QString& clue : clues) {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, clue);
        QTest::keyClick(box, Qt::Key_Return);
    }
}

/* Ctrl+S, pressed wherever the focus is */
void pressSave()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
}

/* the darkest pixel of the grid's picture in a little square around point */
int darkestAround(const QImage& picture, QPoint point)
{
    int darkest = 255;
    for (int y = point.y() - 2; y <= point.y() + 2; ++y) {
        for (int x = point.x() - 2; x <= point.x() + 2; ++x)
            darkest = std::min(darkest, qGray(picture.pixel(x, y)));
    }
    return darkest;
}
} // namespace

class TestOtherTools : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { m_fixture = std::make_unique<MainWindowFixture>(); }
    void cleanup() { m_fixture.reset(); }

    /* the file opens without a question; the grid draws its circles and its shading */
    void opensWithItsMarks()
    {
        TfrmCrossword& window = m_fixture->window();
        const testing::MainWindowControls& ui = m_fixture->ui();
        window.resize(900, 700);
        QVERIFY(window.openFile(Flower));
        QCOMPARE(m_fixture->dialogs.asked.size(), 0);
        const PuzzleDocument& document = m_fixture->document();
        QCOMPARE(marked(document, CellMark::Circle), (std::vector<QPoint> {{3, 0}, {2, 2}, {3, 2}, {4, 2}}));
        QCOMPARE(marked(document, CellMark::Shade).size(), std::size_t(5));
        QCOMPARE(document.puzzle().extraClues.size(), std::size_t(1));
        QCOMPARE(document.puzzle().extraClues[0].name(), u"Hidden flower"_s);

        const QImage picture = ui.CWGrid->grab().toImage();
        const auto field = [&](int col, int row) {
            const int line = LetterGridWidget::LineWidth;
            return ui.CWGrid->cellRect(col, row).adjusted(line, line, -line, -line);
        };
        // a shaded cell's background, a plain one's; a circle's line at the middle of a circled cell's left side
        QCOMPARE(lookOf(picture, field(0, 4)).background, look::ShadedCell);
        QCOMPARE(lookOf(picture, field(0, 2)).background, look::LetterCell);
        const QRect circled = field(2, 2);
        const QRect plain = field(0, 2);
        QVERIFY(darkestAround(picture, {circled.left() + 2, circled.center().y()}) < 160);
        QCOMPARE(darkestAround(picture, {plain.left() + 2, plain.center().y()}), 255);
    }

    /* Grid > Circle and Shade work on the cells dragged over, as one undo step each */
    void circleAndShadeTheSelectedCells()
    {
        TfrmCrossword& window = m_fixture->window();
        const testing::MainWindowControls& ui = m_fixture->ui();
        QVERIFY(window.openFile(Flower));
        PuzzleDocument& document = m_fixture->document();
        drag(ui.CWGrid, {0, 0}, {2, 1}); // S T A, H and a block, L
        ui.actCircle->trigger();
        QCOMPARE(marked(document, CellMark::Circle),
            (std::vector<QPoint> {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {2, 1}, {2, 2}, {3, 2}, {4, 2}}));
        QCOMPARE(ui.actUndo->text(), u"&Undo Circle"_s);
        QVERIFY(window.isWindowModified());

        drag(ui.CWGrid, {4, 4}, {0, 4}); // all of EIGHT: shaded already, so shading goes
        QCOMPARE(ui.CWGrid->selectedCells(), QRect(0, 4, 5, 1));
        ui.actShade->trigger();
        QVERIFY(marked(document, CellMark::Shade).empty());
        QCOMPARE(ui.actUndo->text(), u"&Undo Shade"_s);
        ui.actShade->trigger();
        QCOMPARE(marked(document, CellMark::Shade).size(), std::size_t(5));

        ui.actUndo->trigger();
        ui.actUndo->trigger();
        QCOMPARE(marked(document, CellMark::Shade).size(), std::size_t(5));
        ui.actUndo->trigger();
        QCOMPARE(marked(document, CellMark::Circle), (std::vector<QPoint> {{3, 0}, {2, 2}, {3, 2}, {4, 2}}));
        QVERIFY(!window.isWindowModified());
    }

    /* the clue editor has a table of the third list; a clue typed there is saved into it, the rest of the file kept */
    void theThirdListIsEditedAndSaved()
    {
        TfrmCrossword& window = m_fixture->window();
        const testing::MainWindowControls& ui = m_fixture->ui();
        const QString path = m_fixture->filePath(u"flower.ipuz"_s);
        writeBytes(path, readBytes(Flower));
        QVERIFY(window.openFile(path));
        whenModal([this](QWidget*) {
            TfrmAddClues& editor = m_fixture->editor();
            QCOMPARE(m_fixture->editorControls().ExtraGrids.size(), std::size_t(1));
            QTableView* table = m_fixture->editorControls().ExtraGrids[0];
            QVERIFY(table->isVisible());
            QCOMPARE(editor.height(), 378 + 160);
            QAbstractItemModel* model = table->model();
            QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), u"Hidden flower"_s);
            QCOMPARE(model->index(1, 0).data().toString(), u"\u2740"_s);
            QCOMPARE(model->index(1, 1).data().toString(), u"ROSE"_s);
            QCOMPARE(model->index(1, 2).data().toString(), u"The circled squares, read from the top"_s);
            const QModelIndex clue = model->index(1, 2);
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(clue).center());
            QTest::keyClick(table, 'A'); // the first key opens the cell's editor
            auto* typing = qobject_cast<QLineEdit*>(table->indexWidget(clue));
            QVERIFY2(typing, "no in-place editor opened");
            QTest::keyClicks(typing, u" flower in the grid"_s);
            QTest::keyClick(typing, Qt::Key_Return);
        });
        QTest::mouseClick(ui.btnAddClues, Qt::LeftButton);
        QCOMPARE(m_fixture->document().puzzle().extraClues[0].clues[0].clue, u"A flower in the grid"_s);

        ui.actSave->trigger();
        QCOMPARE(m_fixture->dialogs.errors, QStringList());
        QStringList changed;
        for (const JsonDifference& difference :
            jsonDifferences(jsonObjectOf(readBytes(Flower)), jsonObjectOf(readBytes(path))))
            changed.append(difference.path.join(u'/'));
        QCOMPARE(changed,
            (QStringList {u"clues/Hidden flower/0/clue"_s, QString::fromUtf16(VelmoraExtension), u"origin"_s}));
    }

    void cluesTypedWhereTheFileHasNoList_data()
    {
        QTest::addColumn<QByteArray>("clues");
        QTest::addColumn<QString>("told");
        const char* down = ", 'Down': [[1, 'Taxi'], [2, 'Pull']]}";
        const QString had = u"cat.ipuz had no list where the clues you typed go: "_s;
        const QString list = u". Velmora saved them as a list in its place, so that they are kept and other tools read "
                             "them."_s;
        QTest::newRow("Across {}") << QByteArray("{'Across': {}").append(down) << had + u"\"Across\" held {}"_s + list;
        QTest::newRow("Across null") << QByteArray("{'Across': null").append(down)
                                     << had + u"\"Across\" held null"_s + list;
        QTest::newRow("Across a string") << QByteArray("{'Across': 'See the back'").append(down)
                                         << had + u"\"Across\" held \"See the back\""_s + list;
        QTest::newRow("clues null") << QByteArray("null")
                                    << had
                + u"\"clues\" held null. Velmora saved them as lists in its place, so that "
                  "they are kept and other tools read them."_s;
    }

    /* another tool's file whose Across clues are no list: the clues typed in the window are saved, in a list, and the
       first Save says what it replaced */
    void cluesTypedWhereTheFileHasNoList()
    {
        QFETCH(QByteArray, clues);
        QFETCH(QString, told);
        TfrmCrossword& window = m_fixture->window();
        const testing::MainWindowControls& ui = m_fixture->ui();
        ScriptedDialogs& dialogs = m_fixture->dialogs;
        const QString path = m_fixture->filePath(u"cat.ipuz"_s);
        writeBytes(path, catFile(("'clues': " + clues).constData()));
        dialogs.openNames = {path};
        QTest::keyClick(ui.CWGrid, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(window.windowTitle(), u"cat.ipuz[*] - Velmora"_s);

        typeClues(ui, {1, 0}, {u"Kitten"_s, u"Bow and arrow"_s});
        QVERIFY(window.isWindowModified());
        pressSave();
        QCOMPARE(dialogs.errors, QStringList());
        QVERIFY(!window.isWindowModified());
        QCOMPARE(dialogs.askedTexts(), QStringList {told});
        QCOMPARE(dialogs.asked[0].kind, Dialogs::Kind::Information);
        const QJsonArray typed {QJsonArray {1, u"Kitten"_s}, QJsonArray {3, u"Bow and arrow"_s}};
        QCOMPARE(cluesIn(path).toObject().value(u"Across"_s), QJsonValue(typed));

        // a clue typed for 1 Down is saved too, and nothing is told again
        typeClues(ui, {1, 2}, {u"Bow and arrow"_s, u"Cab"_s});
        pressSave();
        QCOMPARE(dialogs.asked.size(), 1);
        QCOMPARE(cluesIn(path).toObject().value(u"Across"_s), QJsonValue(typed));
        QCOMPARE(cluesIn(path).toObject().value(u"Down"_s).toArray().at(0), QJsonValue(QJsonArray {1, u"Cab"_s}));
    }

    /* another tool's clues that are no strings, a number of its own and a key that starts with U+FEFF: Save keeps them
       as the file has them until the author types over a clue */
    void valuesKeptAsTheFileHasThem()
    {
        const testing::MainWindowControls& ui = m_fixture->ui();
        ScriptedDialogs& dialogs = m_fixture->dialogs;
        const QString path = m_fixture->filePath(u"cat.ipuz"_s);
        QByteArray file = catFile(
            "'clues': {'Across': [{'number': 1, 'clue': {'text': 'Rich <i>pet</i>', 'format': 'html'}}, [3, 12345]],"
            " 'Down': [{'number': 1, 'clue': null, 'enumeration': '3'}, [2, 'Pull']]},"
            " 'http://example.com/serial': 123456789012345678901234567890");
        // the solution's last cell as {"\ufeffvalue": "W"}, the mark as UTF-8 bytes: no letter of the cell
        file.replace("\"B\", \"O\", \"W\"", "\"B\", \"O\", {\"\xEF\xBB\xBFvalue\": \"W\"}");
        writeBytes(path, file);
        dialogs.openNames = {path};
        QTest::keyClick(ui.CWGrid, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(ui.CWGrid->grid().picture(), (QStringList {u"CAT"_s, u"A#O"_s, u"BO."_s}));

        pressSave();
        QCOMPARE(dialogs.errors, QStringList());
        const QByteArray saved = readBytes(path);
        const QJsonObject before = QJsonDocument::fromJson(file).object();
        QCOMPARE(cluesIn(path), before.value(u"clues"_s));
        QVERIFY(saved.contains("\"http://example.com/serial\": 123456789012345678901234567890"));
        QVERIFY(saved.contains("\"\xEF\xBB\xBFvalue\": \"W\""));
        QCOMPARE(openPuzzleFile(path).puzzle.grid.picture(), (QStringList {u"CAT"_s, u"A#O"_s, u"BO."_s}));

        // the clue of 3 Across shows as written; typed over, it is the author's
        QCOMPARE(m_fixture->document().puzzle().across[1].clue, u"12345"_s);
        typeClues(ui, {1, 2}, {u"Archer's"_s});
        pressSave();
        QJsonObject clues = before.value(u"clues"_s).toObject();
        clues.insert(u"Across"_s,
            QJsonArray {
                before.value(u"clues"_s).toObject().value(u"Across"_s).toArray().at(0), QJsonArray {3, u"Archer's"_s}});
        QCOMPARE(cluesIn(path), QJsonValue(clues));
    }

    /* a puzzle that has grown past what Open takes is not written: the box says so before anything is written, and
       the puzzle stays open with its changes */
    void tooLargeToSaveStaysOpen()
    {
        TfrmCrossword& window = m_fixture->window();
        const testing::MainWindowControls& ui = m_fixture->ui();
        ScriptedDialogs& dialogs = m_fixture->dialogs;
        const QString path = m_fixture->filePath(u"cat.ipuz"_s);
        // a file 10 bytes under the limit, its notes making up the rest
        const QByteArray cat = catFile("'clues': {'Across': [], 'Down': []}");
        Puzzle puzzle = readIpuz(cat, path).puzzle;
        puzzle.properties.notes = u"n"_s;
        const qsizetype withOne = ipuzBytes(puzzle, u"Velmora test"_s).size();
        puzzle.properties.notes = QString(1 + MaximumPuzzleFileSize - 10 - withOne, u'n');
        writeBytes(path, ipuzBytes(puzzle, u"Velmora test"_s));
        QCOMPARE(readBytes(path).size(), MaximumPuzzleFileSize - 10);
        dialogs.openNames = {path};
        QTest::keyClick(ui.CWGrid, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(dialogs.errors, QStringList());

        typeClues(ui, {1, 0}, {u"Kitten"_s});
        pressSave();
        QCOMPARE(dialogs.errors,
            QStringList {u"cat.ipuz cannot be saved: it would take 16.1 MiB, and Velmora opens puzzle files of up to "
                         "16 MiB. Make the longest clues or notes shorter, then save again."_s});
        QVERIFY(window.isWindowModified());
        QCOMPARE(readBytes(path).size(), MaximumPuzzleFileSize - 10);
        QCOMPARE(m_fixture->document().puzzle().across[0].clue, u"Kitten"_s);

        // once it is small enough again, it is saved
        QTest::keyClick(ui.CWGrid, Qt::Key_Z, Qt::ControlModifier);
        pressSave();
        QCOMPARE(dialogs.errors.size(), 1);
        QVERIFY(!window.isWindowModified());
    }

    /* the three pages and the .puz say what they leave out before the save dialog: Cancel writes nothing */
    void exportsSayWhatTheyLeaveOut()
    {
        TfrmCrossword& window = m_fixture->window();
        const testing::MainWindowControls& ui = m_fixture->ui();
        QVERIFY(window.openFile(Flower));
        ScriptedDialogs& dialogs = m_fixture->dialogs;
        dialogs.answers = {Answer::Cancel};
        QTest::mouseClick(ui.BitBtn1, Qt::LeftButton);
        QCOMPARE(dialogs.askedTexts(),
            QStringList {
                u"The three web pages cannot hold everything this puzzle has: the circles of 4 squares, the "
                "shading of 5 squares and the clue list \"Hidden flower\" (1 clue) will be left out. Export it "
                "all the same?"_s});
        QCOMPARE(dialogs.savePrompts.size(), 0);

        dialogs.asked.clear();
        const QString puz = m_fixture->filePath(u"flower.puz"_s);
        dialogs.answers = {Answer::Ok};
        dialogs.saveNames = {puz};
        ui.actExportPuz->trigger();
        QCOMPARE(dialogs.askedTexts(),
            QStringList {u"A .puz file cannot hold everything this puzzle has: the shading of 5 squares and the clue "
                         "list \"Hidden flower\" (1 clue) will be left out. Export it all the same?"_s});
        QCOMPARE(openPuzzleFile(puz).puzzle.styles.cellsWith(CellMark::Circle),
            marked(m_fixture->document(), CellMark::Circle));
    }

    /* a scrambled .puz file opens unscrambled, and the information box says so */
    void scrambledFileIsToldOf()
    {
        const testing::MainWindowControls& ui = m_fixture->ui();
        m_fixture->dialogs.openNames = {Scrambled};
        ui.actOpen->trigger();
        QCOMPARE(m_fixture->dialogs.askedTexts(),
            QStringList {u"scrambled.puz was scrambled: Velmora found its four-digit key, 1234, and unscrambled the "
                         "solution. Exports of it are not scrambled."_s});
        QCOMPARE(m_fixture->dialogs.asked[0].kind, Dialogs::Kind::Information);
        QCOMPARE(ui.CWGrid->grid().picture(), (QStringList {u"CAT"_s, u"A#O"_s, u"BOW"_s}));
    }

private:
    std::unique_ptr<MainWindowFixture> m_fixture;
};

QTEST_MAIN(TestOtherTools)
#include "test_othertools.moc"
