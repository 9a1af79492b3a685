// The cells of an .ipuz file: their values, and the styles whose circles and shading Velmora shows and whose every
// other key it keeps.
#include "core/formats/ipuz/IpuzCells.h"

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

std::optional<QString> cellText(const JsonValue& cell, const QString& objectKey)
{
    if (cell.isObject())
        return cell.toObject().contains(objectKey) ? cellText(cell.toObject().value(objectKey), objectKey)
                                                   : std::optional<QString>(QString());
    if (cell.isNumber())
        return QString::number(cell.toDouble());
    if (cell.isString())
        return cell.toString();
    return std::nullopt;
}

QString blockOf(const JsonObject& file)
{
    const JsonValue block = file.value(u"block"_s);
    const QString text = cellText(block, QString()).value_or(QString());
    return (block.isString() || block.isNumber()) && text != u"null" ? text : u"#"_s;
}

QString emptyOf(const JsonObject& file)
{
    return cellText(file.value(u"empty"_s), QString()).value_or(u"0"_s);
}

CellKind cellKindOf(const JsonValue& cell, const QString& block)
{
    if (cell.isObject()) {
        const JsonObject object = cell.toObject();
        return object.contains(u"cell"_s) ? cellKindOf(object.value(u"cell"_s), block) : CellKind::Open;
    }
    const std::optional<QString> text = cellText(cell, QString());
    if (!text || *text == u"null")
        return CellKind::Void;
    return *text == block ? CellKind::Block : CellKind::Open;
}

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
