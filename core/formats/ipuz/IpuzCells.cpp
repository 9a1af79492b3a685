// The cells of an .ipuz file: their values, and the styles whose circles and shading Velmora shows and whose every
// other key it keeps.
#include "core/formats/ipuz/IpuzCells.h"

#include <cmath>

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
    // "#FFF" and " fff " both come down to "fff"; white written any other way, such as
    // "rgb(255,255,255)", counts as a shade.
    QString text = colour.toString().trimmed().toLower();
    if (text.startsWith(u'#'))
        text.remove(0, 1);
    return text == u"ffffff" || text == u"fff" || text == u"white";
}
} // namespace

std::optional<QString> cellText(const JsonValue& cell, const QString& objectKey)
{
    // Objects are unwrapped with the same key at every depth: {"cell": {"cell": 5}} gives "5".
    // {"cell": null} gives nothing, unlike an object without the key.
    if (cell.isObject())
        return cell.toObject().contains(objectKey) ? cellText(cell.toObject().value(objectKey), objectKey)
                                                   : std::optional<QString>(QString());
    // 12 and 12.0 both read as "12", so a number and a string compare alike.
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
    // The type is tested on the value itself because cellText returns text for an object too, and
    // that must not become the block value.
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
    // Void is decided before the block value is compared, which is why blockOf never returns
    // "null".
    if (!text || *text == u"null")
        return CellKind::Void;
    // The file's empty value is Open like any numbered cell; cellNumberOf is what tells the two
    // apart.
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
    // "highlight": true shades even beside a white "color", while "highlight": false does not
    // cancel a "color" that shades.
    if (style.value(HighlightKey).toBool())
        return true;
    const JsonValue colour = style.value(ColorKey);
    return (colour.isString() && !colour.toString().trimmed().isEmpty() && !isWhite(colour)) || colour.isNumber();
}

JsonObject styleWith(JsonObject style, bool circle, bool shade)
{
    // Keys change only when the circle shown has to change, so another "shapebg" survives while no
    // circle is wanted and is overwritten when one is.
    if (circle != styleCircles(style)) {
        if (circle)
            style.insert(ShapeKey, Circle);
        else
            style.remove(ShapeKey);
    }
    // A style already shaded by its "color" keeps that colour and gains no "highlight".
    if (shade != styleShades(style)) {
        if (shade) {
            style.insert(HighlightKey, true);
        } else {
            // Either key can shade alone, so both go: with "color": "dddddd" left behind,
            // styleShades would still return true.
            style.remove(HighlightKey);
            style.remove(ColorKey);
        }
    }
    return style;
}

namespace {
const QString BarredKey = u"barred"_s;

QChar sideLetter(Side side)
{
    switch (side) {
    case Side::Top:
        return u'T';
    case Side::Right:
        return u'R';
    case Side::Bottom:
        return u'B';
    case Side::Left:
        return u'L';
    }
    return {};
}
} // namespace

std::vector<Side> styleBars(const JsonObject& style)
{
    const QString given = style.value(BarredKey).toString().toUpper();
    std::vector<Side> sides;
    // Walking the sides in a fixed order gives each at most once: "lbtt" yields Top, Bottom, Left.
    // styleWithBars relies on this order.
    for (const Side side : {Side::Top, Side::Right, Side::Bottom, Side::Left}) {
        if (given.contains(sideLetter(side)))
            sides.push_back(side);
    }
    return sides;
}

JsonObject styleWithBars(JsonObject style, const std::vector<Side>& sides)
{
    // The comparison depends on order, so sides should come as Top, Right, Bottom, Left without
    // repeats. Then "lt" stays "lt" for Top and Left; given as Left, Top it would be rewritten to
    // "LT".
    if (styleBars(style) == sides)
        return style;
    if (sides.empty()) {
        style.remove(BarredKey);
        return style;
    }
    QString letters;
    for (const Side side : sides)
        letters += sideLetter(side);
    style.insert(BarredKey, letters);
    return style;
}

QString cellNumberOf(const JsonValue& cell, const QString& empty)
{
    // Only one level is unwrapped here; an object inside "cell" is neither number nor string and
    // so shows no number.
    const JsonValue value = cell.isObject() ? cell.toObject().value(u"cell"_s) : cell;
    if (value.isNumber()) {
        // the common case, without the text of a double
        const double number = value.toDouble();
        // The bound keeps the cast to int in range, and a value below 1 is never cast. Going
        // through int also keeps all the digits: 1234567 stays so, where cellText would give
        // "1.23457e+06".
        if (std::floor(number) == number && number < 1e9) {
            const QString text = number >= 1 ? QString::number(static_cast<int>(number)) : QString();
            return text == empty ? QString() : text;
        }
    } else if (!value.isString()) {
        return {};
    }
    const QString text = cellText(value, QString()).value_or(QString()).trimmed();
    bool whole = false;
    const int number = text.toInt(&whole);
    // Reached by strings and by numbers the short path left, such as 2.5. "0" and "-3" show
    // nothing; "A" is no whole number and stays, and "07" keeps its zero.
    if (text.isEmpty() || text == empty || (whole && number <= 0))
        return {};
    return text;
}

QString numberKey(const QString& number)
{
    bool whole = false;
    const int value = number.trimmed().toInt(&whole);
    // Digits too large for an int fail the conversion and are compared as trimmed text.
    return whole ? QString::number(value) : number.trimmed();
}

bool sameNumber(const QString& a, const QString& b)
{
    // Comparing through numberKey keeps this in step with lookups that use numberKey as a hash
    // key, as placeList does.
    return numberKey(a) == numberKey(b);
}

} // namespace velmora::ipuz
