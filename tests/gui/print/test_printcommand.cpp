/*
 * Runs PrintCommand's export, print and preview against scripted dialogs. A test fills the lists
 * of answers (printChoices, saveNames, printFiles), runs a command, then compares what the dialogs
 * recorded and reads back the files written. The answers must be in place before the command runs,
 * because it asks while it runs. init() builds a new directory, dialogs and command, so a choice
 * the command remembers carries over only within one test. previewShowsThePagesOfThePdf opens Qt's
 * own preview instead and drives it through a handler set beforehand.
 */
#include "gui/Guard.h"
#include "gui/print/PrintCommand.h"
#include "support/BlockedPuzzles.h"
#include "support/Files.h"
#include "support/Modal.h"
#include "support/Pdf.h"
#include "support/Puzzles.h"
#include "support/SchoolPuzzle.h"
#include "support/ScriptedDialogs.h"
#include "support/SmallDisk.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

using namespace velmora;
using namespace velmora::testing;

namespace {
// Compared with the whole text of the warning, so a change of wording in the command has to be
// made here too.
const QString NoLetters
    = u"The grid holds no letters, so there is no crossword to print. Type the answers into the grid first."_s;
const QString PdfFilter = u"PDF files (*.pdf)"_s;

Puzzle monday()
{
    return asPuzzle(puzzleWithEveryClue(typicalGrid()), {u"Monday"_s, u"Jane Roe"_s, u"© 2024 Jane Roe"_s, {}});
}

/* the crowded grid with every clue 60 characters long: its lists go on to a second page */
Puzzle longClues()
{
    Puzzle puzzle = asPuzzle(puzzleWithEveryClue(crowdedGrid()));
    // Pointers, because a braced list of the tables themselves would hold copies and leave the
    // puzzle's own clues unchanged.
    for (ClueTable* table : {&puzzle.across, &puzzle.down}) {
        // The fixed parts alone come to 18 + 44 = 62 characters, so left(60) cuts each clue to
        // exactly 60 however short its word is: a word of 3 letters gives 65, then 60.
        for (ClueRow& row : *table)
            row.clue
                = (u"Clue for the word "_s + row.word + u", sixty characters long in all, give or take"_s).left(60);
    }
    return puzzle;
}

/* The questions answered from the script, but for the print preview: Qt's own dialog. */
class RealPreviewDialogs : public ScriptedDialogs {
public:
    bool showPrintPreview(QWidget* parent, QPrinter& printer, const std::function<void(QPrinter&)>& paint) override
    {
        // Passes the command's printer and paint callback on unchanged, so Qt's dialog shows the
        // pages the command itself draws. The call blocks until the dialog is closed; a test has
        // to set its whenModal handler before it.
        return QtPrintDialogs().showPrintPreview(parent, printer, paint);
    }
};

/* How the PDF is made in a test of it: by Export PDF, by the print dialog's "Print to File", or by the print
   dialog that the preview's Print button opens. */
enum class PdfBy { Export, Print, Preview };

// The caller scripts the answers first: a print choice for each of the three ways, then a save
// name for Export, or a print file for Print and Preview.
void makePdf(PrintCommand& command, PdfBy by, const Puzzle& puzzle)
{
    if (by == PdfBy::Export)
        command.exportPdf(nullptr, puzzle);
    else if (by == PdfBy::Print)
        command.print(nullptr, puzzle);
    else
        command.preview(nullptr, puzzle);
}
} // namespace

// Test data columns carry these types as QMetaType values. The macro has to stand outside every
// namespace and after the types are defined, hence its place below the unnamed namespace that
// holds PdfBy.
Q_DECLARE_METATYPE(velmora::PrintChoice)
Q_DECLARE_METATYPE(PdfBy)
Q_DECLARE_METATYPE(velmora::Puzzle)

/* File > Print and File > Export PDF as the author meets them: the choice, the dialogs, the file written. */
class TestPrintCommand : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // the files, the answers or the remembered choice of the row before it.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_dialogs = std::make_unique<ScriptedDialogs>();
        // One object serves as both dialog arguments, so the questions and the errors land in a
        // single record. It has to be created before the command that is given it.
        m_command = std::make_unique<PrintCommand>(*m_dialogs, *m_dialogs);
    }

    void exportWritesTheChoice_data()
    {
        QTest::addColumn<PrintChoice>("choice");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("size");
        // Sizes in points, 72 to the inch: A4 is 210 / 25.4 x 72 = 595 by 297 / 25.4 x 72 = 842,
        // Letter 8.5 x 72 = 612 by 11 x 72 = 792.
        const QString a4 = u"595 x 842 pts (A4)"_s;
        const QString letter = u"612 x 792 pts (letter)"_s;
        QTest::newRow("A4, both") << PrintChoice {PaperSize::A4, PrintParts::Both} << 2 << a4;
        QTest::newRow("Letter, both") << PrintChoice {PaperSize::Letter, PrintParts::Both} << 2 << letter;
        QTest::newRow("A4, the puzzle") << PrintChoice {PaperSize::A4, PrintParts::Puzzle} << 1 << a4;
        QTest::newRow("Letter, the answer key")
            << PrintChoice {PaperSize::Letter, PrintParts::AnswerKey} << 1 << letter;
    }

    void exportWritesTheChoice()
    {
        QFETCH(PrintChoice, choice);
        QFETCH(int, pages);
        QFETCH(QString, size);
        const QString path = m_dir->filePath(u"monday.pdf"_s);
        m_dialogs->printChoices = {choice};
        m_dialogs->saveNames = {path};
        m_command->exportPdf(nullptr, monday());

        // What the choice question was opened with: a new command has nothing to remember and
        // offers the default, whatever the row then answers.
        QCOMPARE(m_dialogs->printDefaults, QList<PrintChoice> {defaultPrintChoice()});
        QCOMPARE(m_dialogs->saveFilters, QStringList {PdfFilter});
        const QMap<QString, QString> info = pdfInfo(path);
        QCOMPARE(info.value(u"Pages"_s), QString::number(pages));
        QCOMPARE(info.value(u"Page 1 size"_s), size);
        QCOMPARE(info.value(u"Title"_s), u"Monday"_s);
        // The heading "Across" belongs to the puzzle page. In the answer key row page 1 is the
        // key, printsPuzzle() is false and the heading has to be missing.
        QCOMPARE(pdfText(path, 1, 1).contains(u"Across"_s), printsPuzzle(choice.parts));
        QCOMPARE(m_dialogs->errors, QStringList());
    }

    void lastChoiceAndFileAreOfferedAgain()
    {
        const PrintChoice letterPuzzle {PaperSize::Letter, PrintParts::Puzzle};
        const QString suggested = m_dir->filePath(u"monday.pdf"_s);
        const QString chosen = m_dir->filePath(u"chosen.pdf"_s);
        // One answer for each export, in order: the first takes Letter and the puzzle alone, the
        // second cancels. The cancelled one must leave the remembered choice as it was.
        m_dialogs->printChoices = {letterPuzzle, std::nullopt};
        m_dialogs->saveNames = {chosen};
        m_command->exportPdf(nullptr, monday(), suggested);
        m_command->exportPdf(nullptr, monday(), suggested);
        QCOMPARE(m_dialogs->printDefaults, (QList<PrintChoice> {defaultPrintChoice(), letterPuzzle}));
        QCOMPARE(m_command->choice(), letterPuzzle);
        // the second choice was cancelled: no second save dialog
        QCOMPARE(m_dialogs->savePrompts, QStringList {suggested});

        m_dialogs->printChoices = {letterPuzzle};
        m_command->exportPdf(nullptr, monday(), suggested);
        // The third export passes the same suggestion as the first, yet its save dialog opens at
        // chosen.pdf: the file picked earlier goes before the suggested name.
        QCOMPARE(m_dialogs->savePrompts, (QStringList {suggested, chosen}));
        QCOMPARE(entries(m_dir->path()), QStringList {u"chosen.pdf"_s});
    }

    void cancelWritesNothing_data()
    {
        QTest::addColumn<bool>("choose");
        QTest::addColumn<int>("saveDialogs");
        QTest::newRow("the choice cancelled") << false << 0;
        QTest::newRow("the save dialog cancelled") << true << 1;
    }

    void cancelWritesNothing()
    {
        QFETCH(bool, choose);
        QFETCH(int, saveDialogs);
        if (choose)
            m_dialogs->printChoices = {defaultPrintChoice()};
        // An empty name stands for a cancelled save dialog. In the first row the script holds no
        // choice, which counts as cancelled, so this answer is not reached and no save dialog is
        // expected.
        m_dialogs->saveNames = {QString()};
        m_command->exportPdf(nullptr, monday());
        QCOMPARE(m_dialogs->savePrompts.size(), saveDialogs);
        QCOMPARE(entries(m_dir->path()), QStringList());
    }

    void emptyGridIsNeitherPrintedNorExported()
    {
        Puzzle empty;
        empty.properties.title = u"Blank"_s;
        m_command->exportPdf(nullptr, empty);
        m_command->print(nullptr, empty);
        m_command->preview(nullptr, empty);
        // One warning from each command. The empty records below show that each of them stops
        // before its first question, so no choice, printer, file name or preview is asked for.
        QCOMPARE(m_dialogs->askedTexts(), (QStringList {NoLetters, NoLetters, NoLetters}));
        // A failed QCOMPARE ends the test, so first() is reached only once the three texts have
        // matched.
        QCOMPARE(m_dialogs->asked.first().kind, Dialogs::Kind::Warning);
        QCOMPARE(m_dialogs->printDefaults.size(), 0);
        QCOMPARE(m_dialogs->printerPapers.size(), 0);
        QCOMPARE(m_dialogs->savePrompts.size(), 0);
        QCOMPARE(m_dialogs->previewPages.size(), 0);
    }

    void printDialogOpensWithTheChosenPaper_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<QString>("size");
        QTest::newRow("A4") << int(PaperSize::A4) << int(QPageSize::A4) << u"595 x 842 pts (A4)"_s;
        QTest::newRow("Letter") << int(PaperSize::Letter) << int(QPageSize::Letter) << u"612 x 792 pts (letter)"_s;
    }

    void printDialogOpensWithTheChosenPaper()
    {
        QFETCH(int, paper);
        QFETCH(int, pageSize);
        QFETCH(QString, size);
        // The author prints to a file ("Print to File (PDF)" in the system's dialog).
        const QString path = m_dir->filePath(u"printed.pdf"_s);
        m_dialogs->printChoices = {PrintChoice {PaperSize(paper), PrintParts::Both}};
        m_dialogs->printFiles = {path};
        m_command->print(nullptr, monday());
        // The paper the printer had when the print dialog was handed it: the size must be set
        // before the dialog opens, not after it is accepted.
        QCOMPARE(m_dialogs->printerPapers, QList<QPageSize::PageSizeId> {QPageSize::PageSizeId(pageSize)});
        const QMap<QString, QString> info = pdfInfo(path);
        QCOMPARE(info.value(u"Pages"_s), u"2"_s);
        QCOMPARE(info.value(u"Page 2 size"_s), size);
        QCOMPARE(info.value(u"Title"_s), u"Monday"_s);
        QVERIFY(pdfText(path, 1, 1).contains(u"Jane Roe"_s));

        // A cancelled print dialog prints nothing.
        m_dialogs->printChoices = {PrintChoice {PaperSize(paper), PrintParts::Both}};
        m_dialogs->printFiles = {QString()};
        // Without this the PDF of the first run would still be in the directory and the last
        // comparison would fail.
        QFile::remove(path);
        m_command->print(nullptr, monday());
        // The count rises from 1 to 2, so the print dialog did open the second time and the cancel
        // happened there, not at the choice before it.
        QCOMPARE(m_dialogs->printerPapers.size(), 2);
        QCOMPARE(entries(m_dir->path()), QStringList());
    }

    void fullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<PdfBy>("by");
        QTest::newRow("Export PDF") << PdfBy::Export;
        QTest::newRow("Print to a file") << PdfBy::Print;
        QTest::newRow("Print to a file from the preview") << PdfBy::Preview;
    }

    void fullDiskKeepsTheOldFile()
    {
        QFETCH(PdfBy, by);
        SmallDisk disk(256);
        // Where the small disk cannot be mounted the row is reported as skipped, with the reason,
        // rather than failed.
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.whyNot()));
        const QString path = disk.filePath(u"monday.pdf"_s);
        const QByteArray older = "%PDF-1.4 the puzzle printed last week";
        writeBytes(path, older);
        QVERIFY(disk.fillLeaving(SmallDisk::BlockSize)); // less than any PDF of a puzzle
        // Taken after the disk is filled, so anything the filling put there is in both lists, and
        // only a file left behind by the failed command makes a difference.
        const QStringList before = entries(disk.path());

        // Export asks for its file in the save dialog, the two print ways in the print dialog. The
        // conditional below yields a reference to one of the two lists, so the path goes to the
        // list that way reads.
        m_dialogs->printChoices = {defaultPrintChoice()};
        (by == PdfBy::Export ? m_dialogs->saveNames : m_dialogs->printFiles) = {path};
        // as the File menu's handlers run the commands
        guarded(*m_dialogs, nullptr, [&] { makePdf(*m_command, by, monday()); });
        QCOMPARE(m_dialogs->errors,
            QStringList {u"Velmora could not write monday.pdf in %1: the disk is full. Make room on it, or choose "
                         "another disk. (I/O error 28: No space left on device)"_s.arg(disk.path())});
        // The old bytes survive only if the new PDF is not written straight into the old file,
        // since opening that for writing would empty it before the disk runs full.
        QCOMPARE(readBytes(path), older);
        QCOMPARE(entries(disk.path()), before);
    }

    void linkAtTheNameIsReplaced_data()
    {
        QTest::addColumn<PdfBy>("by");
        QTest::newRow("Export PDF") << PdfBy::Export;
        QTest::newRow("Print to a file") << PdfBy::Print;
        QTest::newRow("Print to a file from the preview") << PdfBy::Preview;
    }

    /* a symbolic link at the PDF's name is replaced by the PDF; the file it points to stays as it was */
    void linkAtTheNameIsReplaced()
    {
        QFETCH(PdfBy, by);
        QVERIFY(QDir(m_dir->path()).mkdir(u"elsewhere"_s));
        const QString target = m_dir->filePath(u"elsewhere/notes.txt"_s);
        writeBytes(target, "my notes\n");
        const QString path = m_dir->filePath(u"monday.pdf"_s);
        QVERIFY(QFile::link(target, path));

        m_dialogs->printChoices = {defaultPrintChoice()};
        (by == PdfBy::Export ? m_dialogs->saveNames : m_dialogs->printFiles) = {path};
        makePdf(*m_command, by, monday());
        // Checked apart from the contents, because pdfInfo() would read a PDF through a link just
        // as well.
        QVERIFY(!QFileInfo(path).isSymLink());
        QCOMPARE(pdfInfo(path).value(u"Title"_s), u"Monday"_s);
        QCOMPARE(readBytes(target), QByteArray("my notes\n"));
        // Nothing but the notes: no partly written file may be left beside the link's target
        // either.
        QCOMPARE(entries(m_dir->filePath(u"elsewhere"_s)), QStringList {u"notes.txt"_s});
    }

    /* Qt's preview dialog shows as many pages as the PDF of the same choice has, on the chosen paper, and writes
       nothing */
    void previewShowsThePagesOfThePdf_data()
    {
        QTest::addColumn<Puzzle>("puzzle");
        QTest::addColumn<PrintChoice>("choice");
        QTest::addColumn<int>("pages");
        QTest::newRow("school, both, a name line")
            << schoolPuzzle() << PrintChoice {PaperSize::A4, PrintParts::Both, true} << 2;
        QTest::newRow("school, the puzzle, Letter")
            << schoolPuzzle() << PrintChoice {PaperSize::Letter, PrintParts::Puzzle} << 1;
        QTest::newRow("the answer key alone") << monday() << PrintChoice {PaperSize::A4, PrintParts::AnswerKey} << 1;
        // The clue lists take the puzzle to two pages and the answer key adds one: 2 + 1 = 3.
        QTest::newRow("long clues on a second page")
            << longClues() << PrintChoice {PaperSize::A4, PrintParts::Both} << 3;
        // Picked by its position in blockedPuzzles(), so a new order there would put another
        // puzzle under this row's name.
        QTest::newRow("21 x 21, Letter") << blockedPuzzles().at(2).puzzle
                                         << PrintChoice {PaperSize::Letter, PrintParts::Both, true} << 4;
    }

    void previewShowsThePagesOfThePdf()
    {
        QFETCH(Puzzle, puzzle);
        QFETCH(PrintChoice, choice);
        QFETCH(int, pages);
        // The test's own dialogs and command, since those made in init() would answer the preview
        // from the script and open no window.
        RealPreviewDialogs dialogs;
        PrintCommand command(dialogs, dialogs);
        dialogs.printChoices = {choice, choice};
        const QString path = m_dir->filePath(u"puzzle.pdf"_s);
        dialogs.saveNames = {path};
        QString title;
        // Starts at a value no preview can give, as paper does below, so a handler that did not
        // run makes the comparisons fail.
        int shown = -1;
        QPageSize::PageSizeId paper = QPageSize::Custom;
        // Set before preview(), which does not return while its dialog is open. The handler mainly
        // collects values; they are compared afterwards, because a failed check in here leaves
        // only the lambda.
        testing::whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QPrintPreviewDialog*>(modal);
            QVERIFY(dialog);
            title = dialog->windowTitle();
            auto* preview = dialog->findChild<QPrintPreviewWidget*>();
            QVERIFY(preview);
            // The widget may not have its pages yet when the dialog appears, so the count is
            // polled while events are processed.
            QTRY_VERIFY(preview->pageCount() > 0);
            shown = preview->pageCount();
            paper = dialog->printer()->pageLayout().pageSize().id();
            dialog->reject();
        });
        command.preview(nullptr, puzzle);
        QCOMPARE(title, u"Print Preview"_s);
        QCOMPARE(paper, choice.paper == PaperSize::A4 ? QPageSize::A4 : QPageSize::Letter);
        // Has to come before the export below, which writes puzzle.pdf into this same directory.
        QCOMPARE(entries(m_dir->path()), QStringList());

        command.exportPdf(nullptr, puzzle);
        // The preview is held against the real PDF first and against the row's number next, so the
        // two cannot agree on a wrong count.
        QCOMPARE(pdfInfo(path).value(u"Pages"_s), QString::number(shown));
        QCOMPARE(shown, pages);
        // The export is offered the choice made for the preview: the commands share one remembered
        // choice.
        QCOMPARE(dialogs.printDefaults, (QList<PrintChoice> {defaultPrintChoice(), choice}));
        QCOMPARE(dialogs.errors, QStringList());
    }

    /* the preview's Print button prints the pages shown, on the printer the print dialog chose */
    void printFromThePreview()
    {
        const QString path = m_dir->filePath(u"school.pdf"_s);
        const PrintChoice choice {PaperSize::Letter, PrintParts::Both, true};
        m_dialogs->printChoices = {choice};
        m_dialogs->printFiles = {path};
        m_command->preview(nullptr, schoolPuzzle());
        QCOMPARE(m_dialogs->previewPages, QList<int> {2});
        QCOMPARE(m_dialogs->printerPapers, QList<QPageSize::PageSizeId> {QPageSize::Letter});
        const QMap<QString, QString> info = pdfInfo(path);
        QCOMPARE(info.value(u"Pages"_s), u"2"_s);
        QCOMPARE(info.value(u"Page 1 size"_s), u"612 x 792 pts (letter)"_s);
        QCOMPARE(info.value(u"Title"_s), u"The natural world"_s);
        const QString text = pdfText(path, 1, 1).simplified();
        QVERIFY2(text.contains(u"Name:"_s) && text.contains(u"Date:"_s), qPrintable(text));
        QCOMPARE(m_dialogs->errors, QStringList());

        // Cancel in the print dialog prints nothing
        QFile::remove(path);
        m_dialogs->printChoices = {choice};
        m_dialogs->printFiles = {QString()};
        m_command->preview(nullptr, schoolPuzzle());
        // A second entry shows that the preview was opened again, so the cancel took place in the
        // print dialog it led to.
        QCOMPARE(m_dialogs->previewPages, (QList<int> {2, 2}));
        QCOMPARE(entries(m_dir->path()), QStringList());
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir; // a new one for each test
    // Declared before m_command, so when the test object is destroyed the command goes first and
    // the dialogs it was given after it.
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<PrintCommand> m_command;
};

// Q_OBJECT is used in a .cpp file here, so the generated moc code has to be included after the
// class.
QTEST_MAIN(TestPrintCommand)
#include "test_printcommand.moc"
