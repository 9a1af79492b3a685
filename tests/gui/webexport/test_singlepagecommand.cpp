/*
 * Runs the single-page export command on its own, without the main window, against scripted
 * dialogs and a temporary folder. A test fills the queues of answers and save names, calls run()
 * with a puzzle, and checks the returned path, which is empty when no page was written. It then
 * compares what the dialogs recorded and what the folder holds. The expected page is not spelled
 * out: it comes from buildSinglePage() with the same puzzle and messages, so these tests cover the
 * questions and the writing, not the page's content.
 */
#include "core/webexport/SinglePage.h"
#include "gui/webexport/SinglePageCommand.h"
#include "support/Files.h"
#include "support/Puzzles.h"
#include "support/ScriptedDialogs.h"

#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <cerrno>
#include <cstring>
#include <memory>

using namespace Qt::StringLiterals;

using namespace velmora;
using velmora::testing::ScriptedDialogs;

namespace {
// The singular form, for one word; the last row of clueWarning_data() covers the plural.
const QString CluesMissing = u"1 of 4 words has no clue."_s;
using Answer = Dialogs::Answer;

/* CAT and DOG across, COW and DOE down, with the clues given (row i of each table takes clue i) */
Puzzle catPuzzle(const QStringList& across, const QStringList& down)
{
    // The dots are blocks. Columns 0 and 4 are the only ones with letters below each other, so the
    // grid has exactly four words. A clue list shorter than its table leaves the later words
    // without a clue: {"Moo"} down gives COW its clue and leaves DOE without.
    const ExportInput input = testing::puzzle({u"CAT.DOG"_s, u"O...O"_s, u"W...E"_s}, across, down);
    return {input.grid, input.across, input.down, {u"Pets"_s, u"Ada"_s, u"(c) Ada"_s, QString()}};
}

// One clue for each word in either direction; with both lists the export has nothing to warn
// about.
const QStringList EveryAcross {u"Pet"_s, u"Barker"_s};
const QStringList EveryDown {u"Moo"_s, u"Deer"_s};
const Messages TheMessages {u"Hello"_s, u"<b>Wrong</b>"_s, u"Right"_s};
} // namespace

// Needed for the Answer columns of the data tables; it has to stand at global scope, because the
// macro specialises a Qt template.
Q_DECLARE_METATYPE(velmora::Dialogs::Answer)

/* File > "Export Single Web Page…" as the author meets it, its questions answered by ScriptedDialogs. */
class TestSinglePageCommand : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before every data row. A new command has no page remembered from an earlier row, and a
    // new folder holds no files.
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        // Assigned, not created anew: the object stays the same one, with its queues and records
        // emptied. The command is made on it once, and the tests fill the queues afterwards.
        m_dialogs = ScriptedDialogs();
        m_command = std::make_unique<SinglePageCommand>(m_dialogs);
    }

    // The clue warning, with the count, comes only when a word of the grid has no clue; Cancel stops before the
    // save dialog, Go to First too, handing the first word without a clue (2 Down) to the window.
    void clueWarning_data()
    {
        QTest::addColumn<QStringList>("down");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("written");
        QTest::addColumn<bool>("wentToFirst");
        // With all clues present no answer is queued, and the page is still expected to be
        // written.
        QTest::newRow("every clue: no warning") << EveryDown << QList<Answer>() << QStringList() << true << false;
        QTest::newRow("a clue missing, Cancel")
            << QStringList {u"Moo"_s} << QList<Answer> {Answer::Cancel} << QStringList {CluesMissing} << false << false;
        QTest::newRow("a clue missing, Continue") << QStringList {u"Moo"_s} << QList<Answer> {Answer::Continue}
                                                  << QStringList {CluesMissing} << true << false;
        QTest::newRow("a clue missing, Go to First") << QStringList {u"Moo"_s} << QList<Answer> {Answer::GoToFirst}
                                                     << QStringList {CluesMissing} << false << true;
        // The empty down list also makes the test shorten the across list to one clue, so CAT
        // alone has one and 3 of 4 are missing.
        QTest::newRow("none of four") << QStringList() << QList<Answer> {Answer::Cancel}
                                      << QStringList {u"3 of 4 words have no clue."_s} << false << false;
    }
    void clueWarning()
    {
        QFETCH(QStringList, down);
        QFETCH(QList<Answer>, answers);
        QFETCH(QStringList, asked);
        QFETCH(bool, written);
        QFETCH(bool, wentToFirst);
        const QString path = m_folder->filePath(u"pets.html"_s);
        m_dialogs.answers = answers;
        m_dialogs.saveNames = {path};
        // EveryAcross has two clues and the replacement only "Pet", which leaves DOG without one
        // in the last row.
        const Puzzle puzzle = catPuzzle(down.isEmpty() ? QStringList {u"Pet"_s} : EveryAcross, down);
        // The callback holds a reference to this local list, so this command must not run again
        // once the function has returned. The next init() replaces it.
        QList<Slot> goneTo;
        m_command->setGoToWord([&goneTo](const Slot& word) { goneTo.append(word); });

        QCOMPARE(m_command->run(&m_parent, puzzle, TheMessages), written ? path : QString());
        // DOE starts at column 4, row 0, and has 3 letters. CAT and COW share number 1, so DOG and
        // DOE share number 2.
        const QList<Slot> firstMissing {Slot {4, 0, Direction::Down, 2, 3}};
        QCOMPARE(goneTo, wentToFirst ? firstMissing : QList<Slot>());

        // after the page is written, the question whether to view it (unanswered here: Cancel)
        QCOMPARE(m_dialogs.askedTexts(), written ? asked + QStringList {SinglePageCommand::viewQuestion(path)} : asked);
        // Only the warnings are looked at: the question whether to view the page comes after them
        // and is of another kind, with other buttons.
        for (const auto& question : m_dialogs.asked.mid(0, asked.size())) {
            QCOMPARE(question.kind, Dialogs::Kind::Warning);
            QCOMPARE(question.buttons, Dialogs::Buttons::GoToFirstContinueCancel);
        }
        QVERIFY(m_dialogs.opened.isEmpty());
        // One filter is recorded for each save dialog, so an empty list shows that none was
        // opened.
        QCOMPARE(m_dialogs.saveFilters, written ? QStringList {u"Web page (*.html)"_s} : QStringList());
        QCOMPARE(testing::entries(m_folder->path()), written ? QStringList {u"pets.html"_s} : QStringList());
        // Compared byte for byte, so a page cut short or with changed line ends fails.
        if (written)
            QCOMPARE(testing::readBytes(path), buildSinglePage(puzzle, TheMessages));
        QVERIFY(m_dialogs.errors.isEmpty());
    }

    // "Would you like to view the page now?": Yes opens the page from the disk, with its associated program.
    void viewNow_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("opened");
        QTest::newRow("Yes") << Answer::Yes << true;
        QTest::newRow("No") << Answer::No << false;
        QTest::newRow("Cancel") << Answer::Cancel << false;
    }
    void viewNow()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, opened);
        // The space in the name shows that the path reaches the dialog's text and the opening
        // program whole and unescaped.
        const QString path = m_folder->filePath(u"pets page.html"_s);
        m_dialogs.saveNames = {path};
        m_dialogs.answers = {answer};
        // Both lists are complete, so the single answer goes to the question about viewing.
        QCOMPARE(m_command->run(&m_parent, catPuzzle(EveryAcross, EveryDown), TheMessages), path);
        QCOMPARE(m_dialogs.asked.size(), 1);
        QCOMPARE(m_dialogs.asked[0].kind, Dialogs::Kind::Information);
        QCOMPARE(m_dialogs.asked[0].buttons, Dialogs::Buttons::YesNoCancel);
        QCOMPARE(m_dialogs.asked[0].text,
            u"Velmora has created the web page pets page.html.\r\n\r\nWould you like to view the page now?"_s);
        // The file's own path is opened here, where the three-page export gives the browser an
        // address served over HTTP.
        QCOMPARE(m_dialogs.opened, opened ? QStringList {path} : QStringList());
        QVERIFY(m_dialogs.errors.isEmpty());
    }

    // When the system cannot open the page, the author is told where it is; the page stays written.
    void viewNowFailureSaysWhereThePageIs()
    {
        const QString path = m_folder->filePath(u"pets.html"_s);
        m_dialogs.saveNames = {path};
        m_dialogs.answers = {Answer::Yes};
        m_dialogs.openFailures = {u"no browser is installed"_s};
        // The path is returned even so: the page is written, and failing to show it does not undo
        // the export.
        QCOMPARE(m_command->run(&m_parent, catPuzzle(EveryAcross, EveryDown), TheMessages), path);
        QCOMPARE(m_dialogs.errors,
            QStringList {u"Velmora could not open the page in your browser. Open %1 in your browser yourself. "
                         "(no browser is installed)"_s.arg(path)});
        QCOMPARE(testing::readBytes(path), buildSinglePage(catPuzzle(EveryAcross, EveryDown), TheMessages));
    }

    // The save dialog opens with the page written last; a second export replaces the page.
    void saveDialogRemembersThePage()
    {
        const QString first = m_folder->filePath(u"first.html"_s);
        // Each run takes one name from the list. No answers are queued, so the viewing question of
        // both runs counts as Cancel.
        m_dialogs.saveNames = {first, first};
        QCOMPARE(m_command->run(&m_parent, catPuzzle(EveryAcross, EveryDown), TheMessages), first);
        // Only the clue for CAT differs, which is enough to make the two pages' bytes differ.
        const Puzzle changed = catPuzzle({u"Mouser"_s, u"Barker"_s}, EveryDown);
        QCOMPARE(m_command->run(&m_parent, changed, TheMessages), first);
        // The first dialog has no page to propose and opens with an empty name; the second gets
        // the page just written by the same command.
        QCOMPARE(m_dialogs.savePrompts, (QStringList {QString(), first}));
        QCOMPARE(testing::readBytes(first), buildSinglePage(changed, TheMessages));
        QCOMPARE(SinglePageCommand::fileType().filter, u"Web page (*.html)"_s);
        QCOMPARE(SinglePageCommand::fileType().suffix, u"html"_s);
    }

    void cancelledSaveDialogWritesNothing()
    {
        // An empty name stands for a cancelled dialog. This is neither an error nor a reason for a
        // message, so no box may follow it.
        m_dialogs.saveNames = {QString()};
        QCOMPARE(m_command->run(&m_parent, catPuzzle(EveryAcross, EveryDown), TheMessages), QString());
        QCOMPARE(m_dialogs.savePrompts.size(), 1);
        QVERIFY(m_dialogs.asked.isEmpty() && m_dialogs.errors.isEmpty());
        QCOMPARE(testing::entries(m_folder->path()), QStringList());
    }

    void emptyGridIsRefusedBeforeTheSaveDialog()
    {
        // A puzzle without any letters is refused at once: the only box is the refusal, with no
        // clue warning before it.
        QCOMPARE(m_command->run(&m_parent, Puzzle {}, TheMessages), QString());
        QCOMPARE(m_dialogs.asked.size(), 1);
        QCOMPARE(m_dialogs.asked[0].kind, Dialogs::Kind::Warning);
        QCOMPARE(m_dialogs.asked[0].buttons, Dialogs::Buttons::Ok);
        QCOMPARE(m_dialogs.asked[0].text,
            u"The grid holds no letters, so there is no crossword to export. Type the answers into the grid first."_s);
        QVERIFY(m_dialogs.savePrompts.isEmpty());
    }

    void failedWriteShowsTheSystemError()
    {
        // A plain file in the place of a folder makes the write fail whatever rights the user has.
        testing::writeBytes(m_folder->filePath(u"notafolder"_s), "a file\n");
        const QString path = m_folder->filePath(u"notafolder/pets.html"_s);
        m_dialogs.saveNames = {path};
        QCOMPARE(m_command->run(&m_parent, catPuzzle(EveryAcross, EveryDown), TheMessages), QString());
        // The message explains the cause in words and ends with the system's own error, 20 for
        // "Not a directory" on Linux. The %1 is filled with the path that was taken for a folder.
        QCOMPARE(m_dialogs.errors,
            QStringList {u"Velmora could not write pets.html in %1: a file stands where a folder of its path should "
                         "be. Choose another folder. (I/O error 20: Not a directory)"_s.arg(
                             m_folder->filePath(u"notafolder"_s))});
        // Only the file made above is left, so the failed write leaves nothing behind.
        QCOMPARE(testing::entries(m_folder->path()), QStringList {u"notafolder"_s});
    }

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    // Never shown; it only serves as the parent that run() asks for.
    QWidget m_parent;
    // Declared before the command that uses it: members are destroyed in reverse order, so the
    // command goes first.
    ScriptedDialogs m_dialogs;
    std::unique_ptr<SinglePageCommand> m_command;
};

// Widgets need the QApplication that this main creates. The .moc include comes last because the
// class with Q_OBJECT is defined above in this same source file.
QTEST_MAIN(TestSinglePageCommand)
#include "test_singlepagecommand.moc"
