/*
 * Starts the whole program with scripted dialogs and checks the handover: first only the splash
 * screen is visible, then its timer fires and the main window appears with the focus in its grid.
 */
#include "puzzle/LetterGridWidget.h"
#include "shell/Startup.h"
#include "support/ScriptedDialogs.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace velmora;

class TestStartup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void splashComesBeforeTheMainWindow()
    {
        QTemporaryDir dir;
        testing::ScriptedDialogs dialogs;
        Velmora program(dialogs, dir.filePath(QStringLiteral("velmora.ini")));
        QVERIFY(program.frmSplash.Timer1->isActive());
        QCOMPARE(program.frmSplash.Timer1->interval(), 2000);

        bool splashShown = false;
        bool mainHidden = false;
        // Queued before start(), which returns only after the splash has gone; the flags record
        // what was visible in between.
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(program.frmSplash.isVisible());
            splashShown = true;
            mainHidden = !program.frmCrossword.isVisible();
            // Emits the signal by hand, so the test doesn't wait the 2000 ms.
            QMetaObject::invokeMethod(program.frmSplash.Timer1, "timeout"); // its two seconds are up
        });
        program.start();

        QVERIFY(splashShown);
        QVERIFY(mainHidden);
        QVERIFY(!program.frmSplash.isVisible());
        QVERIFY(program.frmCrossword.isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&program.frmCrossword));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(program.frmCrossword.CWGrid));
    }
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
