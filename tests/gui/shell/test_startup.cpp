/*
 * Runs the program's start from the splash to the main window, and the way to the information
 * dialog, on a Velmora object with scripted dialogs. start returns only after the splash has
 * closed, so whenModal is called before it. The callback looks at the windows while the splash is
 * up, then fires Timer1 to let start go on. What it saw is kept in local variables and checked
 * afterwards.
 */
#include "core/formats/ipuz/IpuzWriter.h"
#include "gui/puzzle/LetterGridWidget.h"
#include "gui/shell/Velmora.h"
#include "support/MainWindow.h"
#include "support/Modal.h"
#include "support/PuzzleTable.h"
#include "support/ScriptedDialogs.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

using namespace velmora;

class TestStartup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void splashComesBeforeTheMainWindow()
    {
        // Declared before program and so destroyed after it: the directory outlasts the object
        // that was given a path in it.
        QTemporaryDir dir;
        testing::ScriptedDialogs dialogs;
        // as the program makes its windows: the splash on the screen first, the others made behind it
        Velmora program(dialogs, dialogs, dir.filePath(u"velmora.ini"_s), UserOptions(), Velmora::SplashShows::AtOnce);
        QVERIFY(program.frmSplash.isVisible());
        QVERIFY(program.frmSplash.isModal());
        // No event loop has been run by the test yet, so with AtOnce the constructor itself must
        // have got the splash painted.
        QVERIFY(program.frmSplash.isPainted());
        QVERIFY(!program.frmCrossword.isVisible());
        QVERIFY(testing::control<QTimer>(program.frmSplash, u"Timer1"_s)->isActive());
        QCOMPARE(testing::control<QTimer>(program.frmSplash, u"Timer1"_s)->interval(), 2000);

        bool splashShown = false;
        bool mainHidden = false;
        testing::whenModal([&](QWidget* modal) {
            splashShown = modal == &program.frmSplash;
            mainHidden = !program.frmCrossword.isVisible();
            QMetaObject::invokeMethod(
                testing::control<QTimer>(program.frmSplash, u"Timer1"_s), "timeout"); // its two seconds are up
        });
        program.start();

        QVERIFY(splashShown);
        QVERIFY(mainHidden);
        QVERIFY(!program.frmSplash.isVisible());
        QVERIFY(program.frmCrossword.isVisible());
        // The focus widget is settled only once the window is active, so this wait has to come
        // before the comparison.
        QVERIFY(QTest::qWaitForWindowActive(&program.frmCrossword));
        QCOMPARE(QApplication::focusWidget(),
            static_cast<QWidget*>(testing::MainWindowControls(program.frmCrossword).CWGrid));
    }

    /* "velmora FILE": the file opens once the main window shows */
    void startsWithAPuzzleFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"monday.ipuz"_s);
        const Puzzle cat = testing::filePuzzle(LetterGrid::fromRows({u"CAT"_s}), {u"Pet"_s});
        writeIpuzFile(path, cat, u"Velmora"_s);
        testing::ScriptedDialogs dialogs;
        Velmora program(dialogs, dialogs, dir.filePath(u"velmora.ini"_s));
        bool gridEmptyDuringSplash = false;
        testing::whenModal([&](QWidget*) {
            // A default LetterGrid means that the file has not been loaded yet: the puzzle must
            // not appear before the splash is gone.
            gridEmptyDuringSplash = testing::MainWindowControls(program.frmCrossword).CWGrid->grid() == LetterGrid();
            QMetaObject::invokeMethod(testing::control<QTimer>(program.frmSplash, u"Timer1"_s), "timeout");
        });
        program.start(path);
        QVERIFY(gridEmptyDuringSplash);
        QCOMPARE(testing::MainWindowControls(program.frmCrossword).CWGrid->grid(), cat.grid);
        // Qt's windowTitle keeps the [*] placeholder for the modified mark, whether or not the
        // mark is showing.
        QCOMPARE(program.frmCrossword.windowTitle(), u"monday.ipuz[*] - Velmora"_s);
        QVERIFY(dialogs.errors.isEmpty());
    }

    void infoButtonShowsTheInformationDialog()
    {
        QTemporaryDir dir;
        testing::ScriptedDialogs dialogs;
        Velmora program(dialogs, dialogs, dir.filePath(u"velmora.ini"_s));
        program.frmCrossword.show();
        // The second pass shows that the same frmInfo opens again after OK has closed it.
        for (int time = 0; time < 2; ++time) {
            bool shown = false;
            // Set anew in each pass and before the click, which returns only when the dialog has
            // closed; shown can then be read straight after it.
            testing::whenModal([&](QWidget* modal) {
                shown = modal == &program.frmInfo
                    && testing::control<QPlainTextEdit>(program.frmInfo, u"mmoInfo"_s)
                           ->toPlainText()
                           .startsWith(u"Information on Velmora:"_s);
                QTest::mouseClick(testing::control<QPushButton>(program.frmInfo, u"btnOK"_s), Qt::LeftButton);
            });
            QTest::mouseClick(testing::MainWindowControls(program.frmCrossword).btnInfo, Qt::LeftButton);
            QVERIFY(shown);
            QVERIFY(!program.frmInfo.isVisible());
        }
        QVERIFY(dialogs.errors.isEmpty());
    }
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
