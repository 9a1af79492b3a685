/*
 * Opens, saves and exports .puz files through the main window's own actions, with the dialogs
 * answered from a script. A test first fills the fixture's dialogs with file names and answers,
 * then triggers an action, so the script has to be in place before the trigger. Afterwards the
 * same object tells which questions, prompts, filters and errors came up. What reached the disk is
 * checked as well, byte for byte in the round trip.
 */
#include "core/formats/PuzzleFormats.h"
#include "core/formats/puz/PuzReader.h"
#include "core/formats/puz/PuzWriter.h"
#include "gui/puzzle/LetterGridWidget.h"
#include "gui/shell/Crossword.h"
#include "support/Files.h"
#include "support/MainWindow.h"
#include "support/SmallDisk.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>

using namespace velmora;
using namespace Qt::StringLiterals;
using Answer = Dialogs::Answer;

namespace {
QString fixture(const QString& name)
{
    return QString::fromUtf8(VELMORA_PUZ_DATA "/") + name;
}

// exportQuestions() types two words, CAT across and COW down, and always gives CAT a clue; the
// count is one when the row leaves the clue for COW empty.
const QString MissingClues = u"1 of 2 words has no clue."_s;
} // namespace

/* .puz files through the real main window: opened with File > Open, kept as .ipuz, exported with File > Export as
   .puz. */
class TestPuzExport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { m_fixture = std::make_unique<testing::MainWindowFixture>(); }
    void cleanup() { m_fixture.reset(); }

    /* .puz, opened, saved as .ipuz, opened again and exported as .puz: the same bytes */
    void roundTrip_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"cat.puz", "cat-notes.puz", "typical.puz", "sparse.puz"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void roundTrip()
    {
        QFETCH(QString, name);
        TfrmCrossword& window = m_fixture->window();
        testing::ScriptedDialogs& dialogs = m_fixture->dialogs;
        dialogs.openNames = {fixture(name)};
        ui().actOpen->trigger();
        QCOMPARE(dialogs.errors, QStringList());
        QCOMPARE(dialogs.openFilters, QStringList {u"Crossword puzzles (*.ipuz *.puz *.jpz *.xd)"_s});
        // "[*]" is the placeholder where Qt shows its mark for a modified window; windowTitle()
        // returns it as it stands.
        QCOMPARE(window.windowTitle(), name + u"[*] - Velmora"_s);
        QVERIFY(!window.isWindowModified());

        // Save keeps the puzzle as .ipuz beside it, never over the .puz file
        const QString ipuz = m_fixture->filePath(QString(name).replace(u".puz"_s, u".ipuz"_s));
        dialogs.saveNames = {ipuz};
        ui().actSave->trigger();
        // The prompt proposes the folder the .puz file was opened from, while saveNames sends the
        // .ipuz file to the fixture's own folder.
        QCOMPARE(dialogs.savePrompts.last(), QString(fixture(name)).replace(u".puz"_s, u".ipuz"_s));
        QVERIFY(QFile::exists(ipuz));
        QCOMPARE(openPuzzleFile(ipuz).puzzle.properties, openPuzzleFile(fixture(name)).puzzle.properties);

        dialogs.answers = {Answer::Discard};
        dialogs.newPuzzles = {GridShape()};
        // Puts another puzzle in the window before the .ipuz file is opened, so that the export
        // can draw only on what that file kept.
        ui().actNew->trigger();
        QVERIFY(window.openFile(ipuz));
        const QString exported = m_fixture->filePath(u"exported.puz"_s);
        dialogs.saveNames = {exported};
        dialogs.answers = {Answer::Continue}; // go on where a word of the file has no clue
        ui().actExportPuz->trigger();
        QCOMPARE(dialogs.saveFilters.last(), u"Across Lite puzzles (*.puz)"_s);
        QCOMPARE(dialogs.savePrompts.last(), QString(ipuz).replace(u".ipuz"_s, u".puz"_s));
        QCOMPARE(dialogs.errors, QStringList());
        QCOMPARE(testing::readBytes(exported), testing::readBytes(fixture(name)));
    }

    /* a barred grid: the export says why it cannot be a .puz file, asks for no file and writes nothing; an .ipuz
       file of the corpus with bars, opened as the author opens it */
    void barsAreRefusedBeforeTheFileDialog()
    {
        TfrmCrossword& window = m_fixture->window();
        testing::ScriptedDialogs& dialogs = m_fixture->dialogs;
        dialogs.openNames = {QString::fromUtf8(VELMORA_CORPUS_DATA "/crossword-compiler/5x5-barred.ipuz")};
        ui().actOpen->trigger();
        QCOMPARE(dialogs.errors, QStringList());
        QVERIFY(window.document().grid().hasBars());
        // Forgets what was asked while opening, so that only the export's message is compared.
        dialogs.asked.clear();
        const qsizetype prompts = dialogs.savePrompts.size();
        ui().actExportPuz->trigger();
        QCOMPARE(dialogs.askedTexts(), QStringList {puzRefusal(window.document().filePuzzle())});
        // The line above follows puzRefusal() whatever it says; this one pins the reason to the
        // bars.
        QVERIFY(dialogs.askedTexts().value(0).startsWith(u"A .puz file cannot hold the bars between squares"_s));
        QCOMPARE(dialogs.savePrompts.size(), prompts);
        QCOMPARE(QDir(m_fixture->filePath(QString())).entryList({u"*.puz"_s}, QDir::Files), QStringList());
    }

    void exportQuestions_data()
    {
        QTest::addColumn<QString>("clue");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("dialog");
        // The bytes the file has to end with; empty means that no file may exist.
        QTest::addColumn<QByteArray>("written");
        const QString unstorable = u"These characters cannot be stored in a .puz file and will be written as \"?\": "
                                   u"\u2603, \U0001F600"_s;
        QTest::newRow("missing clue, Cancel")
            << QString() << QList<Answer> {Answer::Cancel} << QStringList {MissingClues} << false << QByteArray();
        // The length is given because the text holds NULs, where a plain C string would end. The 6
        // bytes are "Pet" and its NUL, the empty second clue's NUL and the empty notes' NUL.
        QTest::newRow("missing clue, Continue") << QString() << QList<Answer> {Answer::Continue}
                                                << QStringList {MissingClues} << true << QByteArray("Pet\0\0\0", 6);
        // Unlike the missing clue, this question comes although a file name has been asked for, so
        // dialog is true even for Cancel, and still nothing is written.
        QTest::newRow("unstorable, Cancel") << u"Snow \u2603 \U0001F600"_s << QList<Answer> {Answer::Cancel}
                                            << QStringList {unstorable} << true << QByteArray();
        // The second character takes two UTF-16 units but becomes a single "?": 8 characters and 2
        // NULs make 10.
        QTest::newRow("unstorable, OK") << u"Snow \u2603 \U0001F600"_s << QList<Answer> {Answer::Ok}
                                        << QStringList {unstorable} << true << QByteArray("Snow ? ?\0\0", 10);
        // Tags are dropped and entities decoded without a question. The e with an acute accent is
        // the one Latin-1 byte E9, which gives 13 characters and 2 NULs.
        QTest::newRow("mark-up") << u"<i>Hamlet</i> &amp; caf&eacute;"_s << QList<Answer>() << QStringList() << true
                                 << QByteArray("Hamlet & caf\xe9\0\0", 15);
    }

    /* the warnings before the file, each answer, and what the file then holds of the second clue (the last string
       but the notes, which are empty) */
    void exportQuestions()
    {
        QFETCH(QString, clue);
        QFETCH(QList<Answer>, answers);
        QFETCH(QStringList, asked);
        QFETCH(bool, dialog);
        QFETCH(QByteArray, written);
        m_fixture->typeAt(0, 0, u"cat"_s);
        // Continues downwards from the C of CAT, which makes COW the second word.
        m_fixture->typeAt(0, 1, u"ow"_s, Qt::Key_Down);
        // Has to be set up before the button is clicked: the clue editor is modal, so the click
        // does not return until the editor has been closed, here by its OK button.
        testing::whenModal([this, clue](QWidget*) {
            QAbstractItemModel* across = m_fixture->editorControls().AcrossGrid->model();
            QAbstractItemModel* down = m_fixture->editorControls().DownGrid->model();
            QVERIFY(across->setData(across->index(1, 2), u"Pet"_s));
            QVERIFY(down->setData(down->index(1, 2), clue));
            QTest::mouseClick(m_fixture->editorControls().btnOK, Qt::LeftButton);
        });
        QTest::mouseClick(ui().btnAddClues, Qt::LeftButton);

        const QString path = m_fixture->filePath(u"cat.puz"_s);
        m_fixture->dialogs.answers = answers;
        m_fixture->dialogs.saveNames = {path};
        ui().actExportPuz->trigger();
        QCOMPARE(m_fixture->dialogs.askedTexts(), asked);
        // One save dialog where the row expects it, none otherwise.
        QCOMPARE(m_fixture->dialogs.saveFilters.size(), int(dialog));
        QCOMPARE(QFile::exists(path), !written.isEmpty());
        if (!written.isEmpty()) {
            const QByteArray file = testing::readBytes(path);
            // Only the end is compared, as the clues and notes come last; a failure prints the
            // last 20 bytes in hex.
            QVERIFY2(file.endsWith(written), file.right(20).toHex().constData());
        }
    }

    /* an export onto a full disk keeps the older file and says why */
    void fullDisk()
    {
        testing::SmallDisk disk(64);
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.whyNot()));
        const QString path = disk.filePath(u"cat.puz"_s);
        testing::writeBytes(path, "older file");
        QVERIFY(m_fixture->window().openFile(fixture(u"cat.puz"_s)));
        // Filled only now, because the older file needed room to be written.
        QVERIFY(disk.fillLeaving(0));
        m_fixture->dialogs.saveNames = {path};
        ui().actExportPuz->trigger();
        QCOMPARE(m_fixture->dialogs.errors,
            QStringList {u"Velmora could not write cat.puz in %1: the disk is full. Make room on it, or choose another "
                         "disk. (I/O error 28: No space left on device)"_s.arg(disk.path())});
        // The failed export must not have cut short or replaced what was there.
        QCOMPARE(testing::readBytes(path), QByteArray("older file"));
    }

    // The new window from init() has no letters, so the export ends with one message and no save
    // dialog.
    void emptyGridIsNotExported()
    {
        ui().actExportPuz->trigger();
        QCOMPARE(m_fixture->dialogs.asked.size(), 1);
        QVERIFY(m_fixture->dialogs.asked[0].text.contains(u"no letters"_s));
        QVERIFY(m_fixture->dialogs.saveFilters.isEmpty());
    }

    void damagedFile_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("OK opens it") << Answer::Ok;
        QTest::newRow("Cancel keeps the puzzle") << Answer::Cancel;
    }
    void damagedFile()
    {
        QFETCH(Answer, answer);
        QByteArray bytes = testing::readBytes(fixture(u"cat.puz"_s));
        // XOR with a value other than zero changes the byte whatever it was, so the stored
        // checksum no longer matches.
        bytes[0] = char(bytes[0] ^ 0x5A); // the overall checksum
        const QString path = m_fixture->filePath(u"damaged.puz"_s);
        testing::writeBytes(path, bytes);
        m_fixture->typeAt(5, 5, u"x"_s);
        // The X typed above is an unsaved change, so opening asks twice: first whether to discard
        // it, then whether to open the damaged file.
        m_fixture->dialogs.answers = {Answer::Discard, answer};
        m_fixture->dialogs.openNames = {path};
        ui().actOpen->trigger();
        QCOMPARE(m_fixture->dialogs.asked.size(), 2);
        QCOMPARE(m_fixture->dialogs.asked[1].text, puzDamagedWarning(path));
        QCOMPARE(m_fixture->dialogs.asked[1].buttons, Dialogs::Buttons::OkCancel);
        // OK brings in the C of the file and removes the X. Cancel keeps the X, although the first
        // question was answered with Discard.
        QCOMPARE(ui().CWGrid->cellText(0, 0), answer == Answer::Ok ? u"C"_s : QString());
        QCOMPARE(ui().CWGrid->cellText(5, 5), answer == Answer::Ok ? QString() : u"X"_s);
    }

    // Agreeing to discard the puzzle does not clear it yet: the file is refused with one error and
    // the X is still in its cell.
    void refusedFileKeepsThePuzzle()
    {
        m_fixture->typeAt(5, 5, u"x"_s);
        m_fixture->dialogs.answers = {Answer::Discard};
        m_fixture->dialogs.openNames = {fixture(u"scrambled-damaged.puz"_s)};
        ui().actOpen->trigger();
        QCOMPARE(m_fixture->dialogs.errors.size(), 1);
        QCOMPARE(m_fixture->dialogs.errors[0],
            u"scrambled-damaged.puz is scrambled, and none of the 10 000 four-digit keys unscrambles it; it may be "
            "damaged."_s);
        QCOMPARE(ui().CWGrid->cellText(5, 5), u"X"_s);
    }

private:
    /* the main window's controls */
    const testing::MainWindowControls& ui() const { return m_fixture->ui(); }

    // Owns the window and its scripted dialogs; replaced for each test, so no answers are left
    // over for the next.
    std::unique_ptr<testing::MainWindowFixture> m_fixture;
};

// Supplies main() with the QApplication the widgets need. The .moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestPuzExport)
#include "test_puzexport.moc"
