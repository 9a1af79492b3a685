/*
 * Checks the splash, the information dialog and the pictures and icons they draw with, as a Qt
 * Test program in which a slot with a _data twin runs once for each row. The windows are built
 * directly, and their inner controls are fetched by name through control. Tests of a modal window
 * hand execWhile a callback that acts while the window is open, then compare the result it gave
 * back. None waits out the splash's two seconds: the timer's timeout signal is invoked by hand.
 * Several picture and icon tests use Qt's own reading or drawing of the same picture as the
 * expected value.
 */
#include "gui/resources/LazyIconStyle.h"
#include "gui/resources/Pictures.h"
#include "gui/shell/Info.h"
#include "gui/shell/Splash.h"
#include "support/Controls.h"
#include "support/Layout.h"
#include "support/Modal.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace velmora;
using namespace Qt::StringLiterals;
using testing::control;

namespace {

/* device pixels per logical pixel that the pictures are drawn for on this run's screen */
int pictureScale()
{
    // There are only two answers: 1.0 gives 1, while 1.25, 1.5 and 3.0 all give 2, as any screen
    // above 1.0 is expected to get the larger drawing.
    return qApp->devicePixelRatio() > 1.0 ? 2 : 1;
}

using testing::checkCentred;
using testing::execWhile;

// Tells whether all the visible pixels have equal red, green and blue. Fully transparent pixels
// are passed over, since their colour never shows. An empty or wholly transparent image therefore
// counts as grey, so a caller should check the size first, as buttonPictures does.
bool isGrey(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 0 && (c.red() != c.green() || c.green() != c.blue()))
                return false;
        }
    return true;
}

} // namespace

// Holds no members, so the slots share nothing through it and can run alone or in any order.
class TestSplashInfo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void splashPictureFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::newRow("scale 1") << u":/pictures/splash.png"_s << QSize(240, 162);
        QTest::newRow("scale 2") << u":/pictures/splash@2x.png"_s << QSize(480, 324);
    }

    void splashPictureFiles()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        const QImage picture(path);
        QCOMPARE(picture.size(), size);
        // A picture saved again in full colour would fail here, before the colour tables are
        // compared.
        QCOMPARE(picture.format(), QImage::Format_Indexed8);
        QVERIFY(picture.colorCount() <= 16);

        // libpng's own reading, which the splash shows, gives the same picture as Qt's; the splash's pixmap is Qt's
        // one of the file, with the pixels per point that Qt gives a file named @2x.
        QImage read = readPalettePng(path);
        QCOMPARE(read.format(), picture.format());
        QCOMPARE(read.colorTable(), picture.colorTable());
        // QCOMPARE on two images also compares their device pixel ratios, so the reading takes
        // over Qt's, 2.0 for the @2x row, before the pixels are compared.
        read.setDevicePixelRatio(picture.devicePixelRatio());
        QCOMPARE(read, picture);
        QCOMPARE(splashPicture(picture.devicePixelRatio()).toImage(), QPixmap(path).toImage());
    }

    void onlyPalettePicturesAreReadByLibpng_data()
    {
        // All the rows expect the same null image, so one isNull check is enough for a caller,
        // whether the file is absent, is no PNG or is a PNG the function does not take.
        QTest::addColumn<QString>("path");
        QTest::newRow("button picture") << u":/pictures/ok.png"_s;
        QTest::newRow("application icon") << u":/icons/velmora-16.png"_s;
        QTest::newRow("no such file") << u":/pictures/none.png"_s;
        QTest::newRow("not a picture") << u":/velmora/singlepage/page.css"_s;
    }

    void onlyPalettePicturesAreReadByLibpng()
    {
        QFETCH(QString, path);
        QVERIFY(readPalettePng(path).isNull());
    }

    void splashWindow()
    {
        TfrmSplash splash;
        QTimer* Timer1 = control<QTimer>(splash, u"Timer1"_s);
        QLabel* imgSplash = control<QLabel>(splash, u"imgSplash"_s);
        QCOMPARE(splash.windowTitle(), u"Velmora"_s);
        QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(Timer1->interval(), 2000);
        // The splash has not been shown yet: construction alone must start the timer.
        QVERIFY(Timer1->isActive());
        // The logical size stays the same on every screen, the pixel size does not: at scale 2 the
        // pixmap has 480 x 324 pixels, which its ratio of 2 turns back into 240 x 162.
        QCOMPARE(imgSplash->pixmap().deviceIndependentSize().toSize(), QSize(240, 162));
        QCOMPARE(imgSplash->pixmap().size(), QSize(240, 162) * pictureScale());
    }

    void splashClientSizeIsPictureSize_data()
    {
        QTest::addColumn<QRect>("imageGeometry");
        // A null rectangle is not valid, so this row skips the disturbance below and checks the
        // window just as the constructor left it.
        QTest::newRow("as created") << QRect();
        QTest::newRow("image control too large") << QRect(3, 4, 400, 300);
        QTest::newRow("image control too small") << QRect(0, 0, 10, 10);
    }

    void splashClientSizeIsPictureSize()
    {
        QFETCH(QRect, imageGeometry);
        TfrmSplash splash;
        QLabel* imgSplash = control<QLabel>(splash, u"imgSplash"_s);
        if (imageGeometry.isValid()) {
            imgSplash->setGeometry(imageGeometry);
            // Window and label get different wrong sizes, 417 x 309 around 400 x 300 in the second
            // row, so that neither can pass for the right one. FormCreate, run again, must bring
            // both back to the picture's size.
            splash.setFixedSize(imageGeometry.size() + QSize(17, 9));
            splash.FormCreate();
        }
        QCOMPARE(imgSplash->geometry(), QRect(0, 0, 240, 162));
        QCOMPARE(splash.size(), QSize(240, 162));
        // Equal to the whole window only if no frame or margin takes room from the picture.
        QCOMPARE(splash.contentsRect(), QRect(0, 0, 240, 162));
    }

    void splashStaysUntilItsTimerFires()
    {
        TfrmSplash splash;
        QTimer* Timer1 = control<QTimer>(splash, u"Timer1"_s);
        bool shown = false;
        bool closedByTimer = false;
        const int result = execWhile(splash, [&] {
            shown = splash.isVisible();
            checkCentred(splash);
            // Escape and close are the usual ways to end a dialog, and the splash must withstand
            // both. If either hides it, the callback returns early and closedByTimer stays false,
            // which fails the test below.
            QTest::keyClick(&splash, Qt::Key_Escape);
            splash.close();
            if (!splash.isVisible())
                return;
            // Fires the timer the window started rather than waiting two seconds for it.
            QMetaObject::invokeMethod(Timer1, "timeout");
            closedByTimer = !splash.isVisible();
        });
        QVERIFY(shown);
        QVERIFY(closedByTimer);
        QCOMPARE(result, int(QDialog::Accepted));
        // Invoking the signal does not stop a QTimer, so the timer is inactive here only if the
        // splash stopped it itself.
        QVERIFY(!Timer1->isActive());
    }

    void splashShownAgainAfterItsTimerClosesAtOnce()
    {
        TfrmSplash splash;
        QTimer* Timer1 = control<QTimer>(splash, u"Timer1"_s);
        // The timer fires before the splash was ever shown, so there is no open window to close
        // yet. The exec that follows must still end by itself.
        QMetaObject::invokeMethod(Timer1, "timeout");
        // Two hops through the event loop give the splash its chance to close first.
        bool stillOpen = false;
        // The first hop runs inside exec's event loop and queues the second behind what the splash
        // has queued by then. With the splash as context, a hop that has not run is dropped when
        // the splash is destroyed.
        QTimer::singleShot(0, &splash, [&] {
            QTimer::singleShot(0, &splash, [&] {
                stillOpen = splash.isVisible();
                // The way out if the splash stays open: without it exec would go on. The -1 also
                // differs from Accepted, so the comparison below fails too.
                if (stillOpen)
                    splash.done(-1);
            });
        });
        QCOMPARE(splash.exec(), int(QDialog::Accepted));
        QVERIFY(!stillOpen);
    }

    void splashTellsItsFirstPaintOnce()
    {
        TfrmSplash splash;
        // The spy must exist before show, or a signal sent during the showing would be missed.
        QSignalSpy painted(&splash, &TfrmSplash::firstPainted);
        splash.show();
        QTRY_COMPARE(painted.count(), 1);
        // repaint paints at once, and processEvents then delivers whatever is still queued, so a
        // second signal would have been counted by the comparison.
        splash.repaint();
        QCoreApplication::processEvents();
        QCOMPARE(painted.count(), 1);
        splash.done(0);
    }

    void infoLayout()
    {
        TfrmInfo info;
        QPlainTextEdit* mmoInfo = control<QPlainTextEdit>(info, u"mmoInfo"_s);
        QPushButton* btnOK = control<QPushButton>(info, u"btnOK"_s);
        info.show();
        QVERIFY(QTest::qWaitForWindowExposed(&info));
        QCOMPARE(info.windowTitle(), u"Information"_s);
        QVERIFY(mmoInfo->isReadOnly());
        QCOMPARE(btnOK->text(), u"OK"_s);
        QVERIFY(btnOK->isDefault());
        QVERIFY(!btnOK->icon().isNull());
        // The button is centred: 113 to its left, its width of 103 and 113 to its right make 329.
        testing::checkLayout(info, QSize(329, 286),
            {{mmoInfo, QRect(0, 0, 329, 221)}, {btnOK, QRect(113, 240, 103, 33), QColor(0, 0, 128)}});
    }

    void infoText()
    {
        TfrmInfo info;
        QPlainTextEdit* mmoInfo = control<QPlainTextEdit>(info, u"mmoInfo"_s);
        const QStringList lines = mmoInfo->toPlainText().split(u'\n');
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines[0], u"Information on Velmora:"_s);
        for (const int empty : {1, 3, 5})
            QVERIFY2(lines[empty].isEmpty(), qPrintable(lines[empty]));
        QVERIFY(lines[2].contains(u"C++"_s));
        QVERIFY(lines[2].contains(u"Qt 6"_s));
        QVERIFY(lines[2].contains(u"problem reports"_s));
        QCOMPARE(lines[4], QString::fromUtf8(VELMORA_EXPECTED_CONTACT));
        // The version is escaped because its dots would otherwise match any character. The anchors
        // make the pattern cover the whole line, while the build date is checked for its digits
        // and dashes only.
        const QRegularExpression versionLine(u"^Version %1, built \\d{4}-\\d{2}-\\d{2}$"_s.arg(
            QRegularExpression::escape(QLatin1StringView(VELMORA_EXPECTED_VERSION))));
        QVERIFY2(versionLine.match(lines[6]).hasMatch(), qPrintable(lines[6]));
    }

    void infoOpensWithOkFocusedAndClosesWithOk()
    {
        TfrmInfo info;
        QPlainTextEdit* mmoInfo = control<QPlainTextEdit>(info, u"mmoInfo"_s);
        QPushButton* btnOK = control<QPushButton>(info, u"btnOK"_s);
        // First showing: OK has the focus, Tab moves on to the text and back; a click on OK closes.
        int result = execWhile(info, [&] {
            checkCentred(info);
            QVERIFY(QTest::qWaitForWindowActive(&info));
            QCOMPARE(QApplication::focusWidget(), btnOK);
            QTest::keyClick(btnOK, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), mmoInfo);
            QTest::keyClick(mmoInfo, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), btnOK);
            QTest::mouseClick(btnOK, Qt::LeftButton);
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QVERIFY(!info.isVisible());

        // Second showing: Enter in the text presses OK, and leaves the focus there.
        result = execWhile(info, [&] {
            QVERIFY(QTest::qWaitForWindowActive(&info));
            QTest::keyClick(btnOK, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), mmoInfo);
            // The text is read-only and so leaves Enter to the dialog, which presses its default
            // button. An editable text would take the key as a line break.
            QTest::keyClick(mmoInfo, Qt::Key_Return);
        });
        QCOMPARE(result, int(QDialog::Accepted));

        // Third showing: OK has the focus again; Enter presses it.
        result = execWhile(info, [&] {
            QVERIFY(QTest::qWaitForWindowActive(&info));
            // The same window object is shown again and was closed with the focus in the text, so
            // each showing has to give the focus back to OK.
            QCOMPARE(QApplication::focusWidget(), btnOK);
            QTest::keyClick(btnOK, Qt::Key_Return);
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(mmoInfo->toPlainText(), TfrmInfo::infoText());
    }

    void buttonPictures_data()
    {
        QTest::addColumn<ButtonPicture>("picture");
        // True where the icon brings its own disabled drawing, which must be grey. Info and OK
        // list no disabled sizes, yet must still give a disabled pixmap of full size; its colours
        // are left open.
        QTest::addColumn<bool>("drawnDisabled");
        QTest::newRow("Add Clues") << ButtonPicture::AddClues << true;
        QTest::newRow("Export to Web") << ButtonPicture::Export << true;
        QTest::newRow("Quit") << ButtonPicture::Quit << true;
        QTest::newRow("Info") << ButtonPicture::Info << false;
        QTest::newRow("OK") << ButtonPicture::Ok << false;
    }

    void buttonPictures()
    {
        QFETCH(ButtonPicture, picture);
        QFETCH(bool, drawnDisabled);
        const QIcon icon = buttonPicture(picture);
        const QList<QSize> drawn {QSize(24, 24), QSize(48, 48)};
        QCOMPARE(icon.availableSizes(QIcon::Normal), drawn);
        QCOMPARE(icon.availableSizes(QIcon::Disabled), drawnDisabled ? drawn : QList<QSize>());

        const qreal scale = pictureScale();
        const QPixmap normal = icon.pixmap(buttonPictureSize, scale, QIcon::Normal);
        QCOMPARE(normal.size(), buttonPictureSize * scale);
        // Also fails for a blank picture, since isGrey calls a wholly transparent image grey.
        QVERIFY(!isGrey(normal.toImage()));
        const QPixmap disabled = icon.pixmap(buttonPictureSize, scale, QIcon::Disabled);
        QCOMPARE(disabled.size(), buttonPictureSize * scale);
        if (drawnDisabled)
            QVERIFY(isGrey(disabled.toImage()));
    }

    void lazyIconsAreBuiltOnceWhenFirstAskedFor()
    {
        int built = 0;
        const QIcon icon = lazyIcon([&built] {
            ++built;
            return buttonPicture(ButtonPicture::Ok);
        });
        // Copies of a QIcon share their data. Copying must not run the builder, and what the
        // copy's first question builds must serve icon as well, so the count stays at 1 to the
        // end.
        QIcon copy = icon;
        QCOMPARE(built, 0);
        QCOMPARE(copy.availableSizes(), (QList<QSize> {QSize(24, 24), QSize(48, 48)}));
        QCOMPARE(built, 1);

        // As the icon of the pictures decoded at once, at every scale.
        QIcon decoded;
        decoded.addPixmap(QPixmap(u":/pictures/ok.png"_s));
        QPixmap twice(u":/pictures/ok@2x.png"_s);
        twice.setDevicePixelRatio(2.0);
        decoded.addPixmap(twice);
        // 1.5 and 3.0 fit neither drawing exactly, so the choice of drawing and its scaling are
        // compared too.
        for (const qreal scale : {1.0, 1.5, 2.0, 3.0}) {
            const QImage shown = icon.pixmap(buttonPictureSize, scale).toImage();
            QCOMPARE(shown, decoded.pixmap(buttonPictureSize, scale).toImage());
            QCOMPARE(shown.devicePixelRatio(), decoded.pixmap(buttonPictureSize, scale).devicePixelRatio());
        }
        QCOMPARE(icon.actualSize(buttonPictureSize), decoded.actualSize(buttonPictureSize));
        QCOMPARE(icon.actualSize(QSize(16, 16)), decoded.actualSize(QSize(16, 16)));
        QCOMPARE(built, 1);
    }

    void standardIconsLookAsTheStyles_data()
    {
        QTest::addColumn<QStyle::StandardPixmap>("standard");
        QTest::newRow("menu bar extension") << QStyle::SP_ToolBarHorizontalExtensionButton;
        QTest::newRow("tool bar extension") << QStyle::SP_ToolBarVerticalExtensionButton;
        QTest::newRow("message box warning") << QStyle::SP_MessageBoxWarning;
        QTest::newRow("dialog ok") << QStyle::SP_DialogOkButton;
        // SP_CustomBase only marks where custom values begin. The deferred icon must be null
        // exactly when the style's own is.
        QTest::newRow("none") << QStyle::SP_CustomBase;
    }

    void standardIconsLookAsTheStyles()
    {
        QFETCH(QStyle::StandardPixmap, standard);
        LazyIconStyle lazy;
        // The lazy style is asked directly and not installed here, so own comes from the
        // application's current style.
        const QIcon own = QApplication::style()->standardIcon(standard);
        const QIcon deferred = lazy.standardIcon(standard);
        QCOMPARE(deferred.isNull(), own.isNull());
        QCOMPARE(deferred.availableSizes(), own.availableSizes());
        for (const QSize& size : own.availableSizes()) {
            QCOMPARE(deferred.actualSize(size), own.actualSize(size));
            QCOMPARE(deferred.pixmap(size).toImage(), own.pixmap(size).toImage());
        }
        QCOMPARE(deferred.pixmap(QSize(20, 20), 2.0).toImage(), own.pixmap(QSize(20, 20), 2.0).toImage());
    }

    void applicationIconSizes()
    {
        const QList<QSize> sizes = applicationIcon().availableSizes();
        // Checked first, because the loop below would pass on an empty list.
        QCOMPARE(sizes.size(), 6);
        for (const QSize& size : sizes)
            QVERIFY(!applicationIcon().pixmap(size).isNull());
        // QIcon may return less than the size asked for but does not enlarge, so this needs a
        // picture at least that large.
        QCOMPARE(applicationIcon().pixmap(QSize(256, 256)).size(), QSize(256, 256));
    }
};

// Makes the QApplication that widgets and pixmaps need. The moc include after it is required
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestSplashInfo)
#include "test_splash_info.moc"
