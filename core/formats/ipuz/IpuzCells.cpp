// The styles of an .ipuz file's cells: the circles and shading Velmora shows, and every other key it keeps.
#include "core/puzzle/IpuzContent.h"

using namespace Qt::StringLiterals;

namespace velmora::ipuz {

namespace {
const QString ShapeKey = u"shapebg"_s;
const QString Circle = u"circle"_s;
const QString HighlightKey = u"highlight"_s;
const QString ColorKey = u"color"_s;

/* returns whether a style's colour is white, which is no shade: "FFFFFF", "#ffffff", "white" */
bool isWhite(const JsonValue& colour)
{
    QString text = colour.toString().trimmed().toLower();
    if (text.startsWith(u'#'))
        text.remove(0, 1);
    return text == u"ffffff" || text == u"fff" || text == u"white";
}
} // namespace

JsonObject styleOf(const JsonObject& file, const JsonValue& cell)
{
    const JsonValue style = cell.toObject().value(u"style"_s);
    if (style.isString())
        return file.value(u"styles"_s).toObject().value(style.toString()).toObject();
    return style.toObject();
}

bool styleCircles(const JsonObject& style)
{
    return style.value(ShapeKey).toString() == Circle;
}

bool styleShades(const JsonObject& style)
{
    if (style.value(HighlightKey).toBool())
        return true;
    const JsonValue colour = style.value(ColorKey);
    return (colour.isString() && !colour.toString().trimmed().isEmpty() && !isWhite(colour)) || colour.isNumber();
}

JsonObject styleWith(JsonObject style, bool circle, bool shade)
{
    if (circle != styleCircles(style)) {
        if (circle)
            style.insert(ShapeKey, Circle);
        else
            style.remove(ShapeKey);
    }
    if (shade != styleShades(style)) {
        if (shade) {
            style.insert(HighlightKey, true);
        } else {
            style.remove(HighlightKey);
            style.remove(ColorKey);
        }
    }
    return style;
}

} // namespace velmora::ipuz
