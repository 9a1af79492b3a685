#pragma once

#include "support/Pixels.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <optional>
#include <vector>

namespace velmora::testing {

using namespace Qt::StringLiterals;

/* A control of a window: where it must be, and the colour its text must be drawn in, if it shows one. */
struct Placed {
    QWidget* widget;
    QRect place;
    std::optional<QColor> textColour = std::nullopt;
};

/* the text of a label or button as shown: without its mnemonic marks */
inline QString shownText(const QWidget* widget)
{
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        text = button->text();
    return text.replace(u"&&"_s, u"\x01"_s).remove(u'&').replace(u'\x01', u'&');
}

/* The layout of a shown window: its client area is size, each control is at its place inside it and over no other
   (but for labels),
   each caption fits its control beside the control's picture, and a grab of the window shows each caption in its
   colour. */
inline void checkLayout(QWidget& window, const QSize& size, const std::vector<Placed>& controls)
{
    QCOMPARE(window.size(), size);
    const QImage picture = window.grab().toImage();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Placed& control = controls[i];
        const QString name
            = control.widget->objectName().isEmpty() ? shownText(control.widget) : control.widget->objectName();
        QVERIFY2(control.widget->isVisible(), qPrintable(name));
        QCOMPARE(control.widget->geometry(), control.place);
        QVERIFY2(QRect(QPoint(0, 0), size).contains(control.place), qPrintable(name));
        // a label may touch the box it names
        for (std::size_t j = i + 1; j < controls.size() && !qobject_cast<QLabel*>(control.widget); ++j) {
            QVERIFY2(qobject_cast<QLabel*>(controls[j].widget) || !control.place.intersects(controls[j].place),
                qPrintable(name + u" overlaps another control"_s));
        }

        const QString text = shownText(control.widget);
        if (!text.isEmpty()) {
            int width = control.widget->fontMetrics().horizontalAdvance(text);
            if (const auto* button = qobject_cast<const QAbstractButton*>(control.widget))
                width += button->icon().isNull() ? 0 : button->iconSize().width() + 8;
            QVERIFY2(width <= control.place.width(), qPrintable(name + u" does not fit its control"_s));
        }
        if (control.textColour) {
            // the grab has device pixels
            const qreal ratio = picture.devicePixelRatio();
            const QRectF logical = control.place.adjusted(2, 2, -2, -2);
            const QRect inside(
                QPointF(logical.topLeft() * ratio).toPoint(), QPointF(logical.bottomRight() * ratio).toPoint());
            int nearest = 3 * 255;
            for (int y = inside.top(); y <= inside.bottom(); ++y) {
                for (int x = inside.left(); x <= inside.right(); ++x)
                    nearest = std::min(nearest, colourDistance(picture.pixelColor(x, y), *control.textColour));
            }
            // anti-aliasing draws thin strokes a shade off their colour
            QVERIFY2(nearest <= 48, qPrintable(name + u" shows no text in "_s + control.textColour->name()));
        }
    }
}

/* the window's frame sits in the middle of its screen's available area */
inline void checkCentred(const QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QPoint offset = window.frameGeometry().center() - screen->availableGeometry().center();
    QVERIFY2(
        offset.manhattanLength() <= 2, qPrintable(u"window off centre by %1, %2"_s.arg(offset.x()).arg(offset.y())));
}

} // namespace velmora::testing
