#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace velmora {

/* moves a top-level window so that its frame sits in the middle of its screen's available area */
inline void centreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace velmora
