/*
 * Drives the main window and the clue editor with simulated keys and clicks, then reads the
 * committed clues and flags back from the window. Words are typed into the grid first. The
 * editor's script must be queued next with whileEditorOpen(), because the click on btnAddClues
 * returns only once the editor has closed. Results are checked after that click. init() and
 * cleanup() give each run its own window, editor, dialogs and folder.
 */
#include "puzzle/AddClues.h"
#include "puzzle/LetterGridWidget.h"
#include "shell/Crossword.h"
#include "support/ScriptedDialogs.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace velmora;

/* "Add Clues" on the main window: the editor opens filled from the grid, and closing it commits. */
class TestAddCluesButton : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_dialogs = std::make_unique<testing::ScriptedDialogs>();
        m_window = std::make_unique<TfrmCrossword>(*m_dialogs, m_dir->filePath(QStringLiteral("velmora.ini")));
        m_editor = std::make_unique<TfrmAddClues>();
        m_window->setClueEditor(m_editor.get());
        m_window->show();
        // Keyboard focus needs an active window, so no test starts typing before this holds.
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    void cleanup()
    {
        // The window was given the dialogs by reference and the editor by pointer, so it goes
        // before both of them.
        m_window.reset();
        m_editor.reset();
        m_dialogs.reset();
        m_dir.reset();
    }

    void typedClueIsCommittedHoweverTheEditorCloses_data()
    {
        QTest::addColumn<QString>("close");
        QTest::newRow("OK button") << "ok";
        QTest::newRow("Enter") << "enter";
        QTest::newRow("close box") << "closebox";
        QTest::newRow("Escape") << "escape";
    }

    void typedClueIsCommittedHoweverTheEditorCloses()
    {
        QFETCH(QString, close);
        typeAt(0, 0, QStringLiteral("cat"), Qt::Key_Right);
        // Starts below the C of CAT: O lands in row 1 and W in row 2, so column 0 reads COW.
        typeAt(0, 1, QStringLiteral("ow"), Qt::Key_Down);
        QVERIFY(m_window->GridModified);

        // Stays false if the queued actions never run, so the check after the click also proves
        // that the editor was visited.
        bool shownFilled = false;
        whileEditorOpen([&] {
            const QAbstractItemModel* across = m_editor->AcrossGrid->model();
            const QAbstractItemModel* down = m_editor->DownGrid->model();
            // Words start at model row 1; columns 0, 1 and 2 hold the number, the word and the
            // clue.
            shownFilled = across->index(1, 0).data().toString() == u"1" && across->index(1, 1).data().toString() == u"CAT"
                && down->index(1, 1).data().toString() == u"COW";
            QTableView* table = m_editor->AcrossGrid;
            table->setFocus();
            table->setCurrentIndex(across->index(1, 2));
            QTest::keyClick(table, Qt::Key_F2);
            // F2 opens a line edit inside the cell. The clue is typed there and is still
            // uncommitted when the chosen way of closing is tried.
            auto* cell = qobject_cast<QLineEdit*>(table->indexWidget(table->currentIndex()));
            QVERIFY(cell);
            QTest::keyClicks(cell, QStringLiteral("Pet that purrs"));
            if (close == u"ok") {
                QTest::mouseClick(m_editor->btnOK, Qt::LeftButton);
            } else if (close == u"enter") {
                QTest::keyClick(cell, Qt::Key_Return);
            } else if (close == u"closebox") {
                m_editor->close();
            } else {
                QTest::keyClick(cell, Qt::Key_Escape);
            }
        });
        QTest::mouseClick(m_window->btnAddClues, Qt::LeftButton);

        QVERIFY(shownFilled);
        QVERIFY(!m_editor->isVisible());
        // Across words come before down words, and ClueTexts runs parallel to ClueWords: COW keeps
        // its place with an empty text.
        QCOMPARE(m_window->Clues.ClueWords, (QStringList{QStringLiteral("CAT"), QStringLiteral("COW")}));
        QCOMPARE(m_window->Clues.ClueTexts, (QStringList{QStringLiteral("Pet that purrs"), QString()}));
        QVERIFY(!m_window->CluesComplete); // COW has no clue yet
        QVERIFY(!m_window->GridModified);
    }

    void cluesFollowTheirWordsToTheNextVisit()
    {
        typeAt(0, 0, QStringLiteral("cat"), Qt::Key_Right);
        // Stored clues are matched by index: the first text belongs to the first word.
        m_window->Clues = {{QStringLiteral("CAT")}, {QStringLiteral("Pet that purrs")}};
        whileEditorOpen([&] { QTest::mouseClick(m_editor->btnOK, Qt::LeftButton); });
        QTest::mouseClick(m_window->btnAddClues, Qt::LeftButton);
        QVERIFY(m_window->CluesComplete);

        // CAT moves two rows down and a new word before it takes number 1.
        typeAt(0, 0, QStringLiteral("   "), Qt::Key_Right);
        typeAt(0, 2, QStringLiteral("cat"), Qt::Key_Right);
        // Row 1 stays blank between OX and CAT, so no down word forms; OX takes number 1 and CAT
        // becomes number 2.
        typeAt(0, 0, QStringLiteral("ox"), Qt::Key_Right);
        QString carried;
        QString number;
        whileEditorOpen([&] {
            const QAbstractItemModel* across = m_editor->AcrossGrid->model();
            // Looks for CAT by its word in both rows, so the clue and number are read from
            // wherever it now stands.
            for (int row = 1; row <= 2; ++row) {
                if (across->index(row, 1).data().toString() == u"CAT") {
                    carried = across->index(row, 2).data().toString();
                    number = across->index(row, 0).data().toString();
                }
            }
            QTest::keyClick(m_editor->AcrossGrid, Qt::Key_Escape);
        });
        QTest::mouseClick(m_window->btnAddClues, Qt::LeftButton);
        QCOMPARE(carried, QStringLiteral("Pet that purrs"));
        QCOMPARE(number, QStringLiteral("2"));
        QVERIFY(!m_window->CluesComplete); // OX has no clue
    }

private:
    /* types text into the grid from (col, row), moving with key after each character */
    void typeAt(int col, int row, const QString& text, Qt::Key key)
    {
        LetterGridWidget* grid = m_window->CWGrid;
        grid->setFocus();
        // The grid takes the row first, while this helper takes the column first.
        grid->setCurrentCell(row, col);
        for (QChar ch : text) {
            QTest::keyClicks(grid, QString(ch));
            QTest::keyClick(grid, key);
        }
    }

    void whileEditorOpen(std::function<void()> actions)
    {
        // The zero timer fires in the event loop that runs while the editor is open, so this must
        // be called before the click. The actions may capture a test's locals by reference, as the
        // click keeps that test's frame alive until they are done.
        QTimer::singleShot(0, m_editor.get(), [this, actions] {
            QTRY_VERIFY(m_editor->isVisible());
            actions();
            if (m_editor->isVisible()) // the actions failed before closing it: do not leave the test waiting
                m_editor->done(QDialog::Rejected);
        });
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<testing::ScriptedDialogs> m_dialogs;
    std::unique_ptr<TfrmCrossword> m_window;
    std::unique_ptr<TfrmAddClues> m_editor;
};

QTEST_MAIN(TestAddCluesButton)
#include "test_addcluesbutton.moc"
