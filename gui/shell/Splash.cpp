#include "gui/shell/Splash.h"

#include "gui/Named.h"
#include "gui/WindowPlacement.h"
#include "gui/resources/Pictures.h"

#include <QLabel>
#include <QTimer>

#include <utility>

using namespace Qt::StringLiterals;

namespace velmora {

// A Dialog window without frame rather than a SplashScreen window: with Qt 6.4, exec() on a SplashScreen-type
// dialog does not return when the dialog closes.
TfrmSplash::TfrmSplash(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowTitle(tr("Velmora"));

    imgSplash = named(new QLabel(this), u"imgSplash"_s);
    imgSplash->setScaledContents(true);
    imgSplash->setPixmap(splashPicture(devicePixelRatio()));

    Timer1 = named(new QTimer(this), u"Timer1"_s);
    Timer1->setInterval(2000);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &TfrmSplash::Timer1Timer);

    FormCreate();
}

void TfrmSplash::FormCreate()
{
    const QSize pictureSize = imgSplash->pixmap().deviceIndependentSize().toSize();
    imgSplash->setGeometry(0, 0, pictureSize.width(), pictureSize.height());
    setFixedSize(imgSplash->size());
    Timer1->start();
}

void TfrmSplash::Timer1Timer()
{
    Timer1->stop();
    m_timerFired = true;
    accept();
}

void TfrmSplash::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreOnScreen(this);
    // Shown again after the timer has fired: nothing would close it, so it closes at once.
    if (m_timerFired)
        QMetaObject::invokeMethod(this, &QDialog::accept, Qt::QueuedConnection);
}

void TfrmSplash::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (!std::exchange(m_painted, true))
        QMetaObject::invokeMethod(this, &TfrmSplash::firstPainted, Qt::QueuedConnection);
}

} // namespace velmora
