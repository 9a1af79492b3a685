#pragma once

#include <QDialog>

class QLabel;
class QTimer;

namespace velmora {

/* The splash window: the splash picture without border or title bar, shown modally at start-up until Timer1
   closes it two seconds after the window was created. Only the timer closes it. */
class TfrmSplash : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget* parent = nullptr);

    /* sizes the image control to the picture and the client area to the image control, then starts Timer1;
       the constructor calls it */
    void FormCreate();

    /* whether the splash has been painted (firstPainted may still be on its way) */
    bool isPainted() const { return m_painted; }

Q_SIGNALS:
    /* the splash has been painted for the first time and is on the screen (queued after that paint) */
    void firstPainted();

public Q_SLOTS:
    /* closes the splash; the modal showing returns */
    void Timer1Timer();

    /* Escape and the window manager's close do not end the splash */
    void reject() override { }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* imgSplash = nullptr;
    QTimer* Timer1 = nullptr; // the splash timer: 2000 ms
    bool m_timerFired = false;
    bool m_painted = false;
};

} // namespace velmora
