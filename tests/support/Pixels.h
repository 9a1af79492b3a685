#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <cstdlib>

// Colours as a window draws them, read from a grab of it.
namespace velmora::testing {

/* how far apart two colours are: the sum of the differences of their red, green and blue */
inline int colourDistance(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

/* The look of a field of a picture: the colour at its lower left corner (its background beside any text), and the
   colour farthest from it (its text; anti-aliasing never gives a pure one). */
struct FieldLook {
    QColor background;
    QColor text;
};

inline FieldLook lookOf(const QImage& picture, const QRect& field)
{
    const QColor background = picture.pixelColor(field.left() + 1, field.bottom() - 1);
    FieldLook look {background, background};
    for (int y = field.top(); y <= field.bottom(); ++y) {
        for (int x = field.left(); x <= field.right(); ++x) {
            if (colourDistance(picture.pixelColor(x, y), background) > colourDistance(look.text, background))
                look.text = picture.pixelColor(x, y);
        }
    }
    return look;
}

/* the extent of the pixels of a field far from its background (the colour at its lower left corner): its letters and
   its number; an empty rectangle for none */
inline QRect inkOf(const QImage& picture, const QRect& field)
{
    const QColor background = picture.pixelColor(field.left() + 1, field.bottom() - 1);
    QRect ink;
    for (int y = field.top(); y <= field.bottom(); ++y) {
        for (int x = field.left(); x <= field.right(); ++x) {
            if (colourDistance(picture.pixelColor(x, y), background) > 200)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

} // namespace velmora::testing
