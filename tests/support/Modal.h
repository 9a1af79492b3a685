#pragma once

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace velmora::testing {

/* Runs actions inside the modal event loop of the next modal window, once it is shown: call it, then do what
   shows the window (exec(), a click on a button). If the actions leave the window open (a failed check), it is
   closed, so that the test goes on. */
inline void whenModal(std::function<void(QWidget* modal)> actions)
{
    QTimer::singleShot(0, [actions] {
        QWidget* modal = nullptr;
        QTRY_VERIFY((modal = QApplication::activeModalWidget()) && modal->isVisible());
        actions(modal);
        if (modal->isVisible()) {
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->done(QDialog::Rejected);
            else
                modal->close();
        }
    });
}

/* runs dialog modally with actions inside its event loop, where they should end it; a dialog they leave open (a
   failed check) is closed with -1, so that the test goes on. Returns what exec() returned. */
inline int execWhile(QDialog& dialog, const std::function<void()>& actions)
{
    QTimer::singleShot(0, &dialog, [&] {
        actions();
        if (dialog.isVisible())
            dialog.done(-1);
    });
    return dialog.exec();
}

} // namespace velmora::testing
