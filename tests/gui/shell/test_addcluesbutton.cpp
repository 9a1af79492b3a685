/*
 * Drives the "Add Clues" button of a real main window and checks what the clue editor shows and
 * what closing it leaves in the document. Qt Test runs init and cleanup around each test row, so a
 * row starts with its own window and an unused document. Tests type words into the grid, register
 * a callback with whenModal, and then click the button. The callback works inside the open editor
 * and closes it, after which the test compares the document's state.
 */
#include "gui/puzzle/AddClues.h"
#include "gui/puzzle/LetterGridWidget.h"
#include "gui/shell/Crossword.h"
#include "support/MainWindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

using namespace velmora;

/* "Add Clues" on the main window: the editor opens filled from the grid, and closing it commits. */
class TestAddCluesButton : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<testing::MainWindowFixture>();
        m_window = &m_fixture->window();
        m_editor = &m_fixture->editor();
    }

    void cleanup() { m_fixture.reset(); }

    void typedClueIsCommittedHoweverTheEditorCloses_data()
    {
        QTest::addColumn<QString>("close");
        QTest::newRow("OK button") << "ok";
        QTest::newRow("Enter") << "enter";
        QTest::newRow("close box") << "closebox";
        QTest::newRow("Escape") << "escape";
    }

    // Types two crossing words, adds a clue to one of them and closes the editor in the way the
    // row names. The expected state is the same for each row, so Escape and the close box must
    // keep the clue just as OK does.
    void typedClueIsCommittedHoweverTheEditorCloses()
    {
        QFETCH(QString, close);
        // The words share their C: CAT fills columns 0 to 2 of row 0, and "ow" goes down column 0
        // from row 1, which makes COW.
        m_fixture->typeAt(0, 0, u"cat"_s, Qt::Key_Right);
        m_fixture->typeAt(0, 1, u"ow"_s, Qt::Key_Down);
        QVERIFY(m_window->document().state().GridModified);

        bool shownFilled = false;
        // The callback must be registered before the click, because the editor opens and closes
        // while the click is being handled.
        testing::whenModal([&](QWidget*) {
            const QAbstractItemModel* across = m_fixture->editorControls().AcrossGrid->model();
            const QAbstractItemModel* down = m_fixture->editorControls().DownGrid->model();
            // Row 1 holds the first word; columns 0, 1 and 2 are its number, word and clue. The
            // result goes into a flag that is checked after the click, which also shows that the
            // callback ran.
            shownFilled = across->index(1, 0).data().toString() == u"1"
                && across->index(1, 1).data().toString() == u"CAT" && down->index(1, 1).data().toString() == u"COW";
            QTableView* table = m_fixture->editorControls().AcrossGrid;
            table->setFocus();
            table->setCurrentIndex(across->index(1, 2));
            QTest::keyClick(table, Qt::Key_F2);
            // F2 starts editing the current cell, and the line edit is then found as that cell's
            // index widget. Without it there is nothing to type into, so the check stops the
            // callback here.
            auto* cell = qobject_cast<QLineEdit*>(table->indexWidget(table->currentIndex()));
            QVERIFY(cell);
            QTest::keyClicks(cell, u"Pet that purrs"_s);
            if (close == u"ok") {
                QTest::mouseClick(m_fixture->editorControls().btnOK, Qt::LeftButton);
            } else if (close == u"enter") {
                QTest::keyClick(cell, Qt::Key_Return);
            } else if (close == u"closebox") {
                m_editor->close();
            } else {
                QTest::keyClick(cell, Qt::Key_Escape);
            }
        });
        QTest::mouseClick(ui().btnAddClues, Qt::LeftButton);

        QVERIFY(shownFilled);
        QVERIFY(!m_editor->isVisible());
        // The across word comes first, then the down word. ClueTexts runs parallel to ClueWords,
        // so COW keeps an empty entry.
        QCOMPARE(m_window->document().state().Clues.ClueWords, (QStringList {u"CAT"_s, u"COW"_s}));
        QCOMPARE(m_window->document().state().Clues.ClueTexts, (QStringList {u"Pet that purrs"_s, QString()}));
        QVERIFY(!m_window->document().state().CluesComplete); // COW has no clue yet
        QVERIFY(!m_window->document().state().GridModified);
    }

    // Clues belong to words, not to numbers or places: CAT keeps its clue after moving and being
    // renumbered.
    void cluesFollowTheirWordsToTheNextVisit()
    {
        // CAT with its clue, carried from an earlier visit
        Puzzle clued {LetterGrid::fromRows({u"CAT"_s})};
        clued.across = {{u"1"_s, u"CAT"_s, u"Pet that purrs"_s}};
        m_window->document().load(clued);
        QCOMPARE(m_window->document().state().Clues.ClueTexts, QStringList {u"Pet that purrs"_s});
        testing::whenModal([&](QWidget*) { QTest::mouseClick(m_fixture->editorControls().btnOK, Qt::LeftButton); });
        QTest::mouseClick(ui().btnAddClues, Qt::LeftButton);
        QVERIFY(m_window->document().state().CluesComplete);

        // CAT moves two rows down and a new word before it takes number 1.
        m_fixture->typeAt(0, 0, u"   "_s, Qt::Key_Right);
        // The spaces before this emptied CAT's old cells. With OX in row 0 and CAT in row 2, OX
        // starts at number 1 and CAT becomes number 2.
        m_fixture->typeAt(0, 2, u"cat"_s, Qt::Key_Right);
        m_fixture->typeAt(0, 0, u"ox"_s, Qt::Key_Right);
        QString carried;
        QString number;
        testing::whenModal([&](QWidget*) {
            const QAbstractItemModel* across = m_fixture->editorControls().AcrossGrid->model();
            // Both across rows are searched for the word, so the check doesn't depend on their
            // order.
            for (int row = 1; row <= 2; ++row) {
                if (across->index(row, 1).data().toString() == u"CAT") {
                    carried = across->index(row, 2).data().toString();
                    number = across->index(row, 0).data().toString();
                }
            }
            QTest::keyClick(m_fixture->editorControls().AcrossGrid, Qt::Key_Escape);
        });
        QTest::mouseClick(ui().btnAddClues, Qt::LeftButton);
        QCOMPARE(carried, u"Pet that purrs"_s);
        QCOMPARE(number, u"2"_s);
        QVERIFY(!m_window->document().state().CluesComplete); // OX has no clue
    }

private:
    /* the main window's controls */
    const testing::MainWindowControls& ui() const { return m_fixture->ui(); }

    std::unique_ptr<testing::MainWindowFixture> m_fixture;
    TfrmCrossword* m_window = nullptr;
    TfrmAddClues* m_editor = nullptr;
};

// The class uses Q_OBJECT inside a .cpp file, so its generated .moc file is included after the
// class definition.
QTEST_MAIN(TestAddCluesButton)
#include "test_addcluesbutton.moc"
