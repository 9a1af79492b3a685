// The "puzzle" and "solution" arrays Save writes: Velmora's cells over those of the file it opened.
#include "core/puzzle/IpuzContent.h"

using namespace Qt::StringLiterals;

namespace velmora::ipuz {

namespace {

/* a white cell's number as the file writes numbers: 0 as the file's empty value, others as text or as numbers */
QJsonValue numberValue(int number, bool asText, const WriteBase& base)
{
    if (number == 0)
        return base.empty;
    return asText ? QJsonValue(QString::number(number)) : QJsonValue(number);
}

/* returns whether a cell value gives the number: its text that whole number, or for 0 no number above 0 */
bool givesNumber(const QJsonValue& value, int number)
{
    bool whole = false;
    const int given = cellText(value, QString()).value_or(QString()).trimmed().toInt(&whole);
    return number == 0 ? !whole || given <= 0 : whole && given == number;
}

/* the value as a cell with a style that shows the marks; the value alone without them */
QJsonValue withMarks(const QJsonValue& value, bool circle, bool shade)
{
    if (!circle && !shade)
        return value;
    return QJsonObject {{u"cell"_s, value}, {u"style"_s, styleWith({}, circle, shade)}};
}

/* the cell Save writes for (col, row) of the grid over old, the file's cell there (undefined for none) */
QJsonValue puzzleCell(const QJsonValue& old, const Puzzle& saved, int col, int row, int number, const WriteBase& base)
{
    const LetterGrid& grid = saved.grid;
    const bool present = !old.isUndefined();
    const CellKind was = present ? cellKindOf(old, blockOf(base.file)) : CellKind::Void;
    if (grid.kindAt(col, row) == CellKind::Void)
        return present && was == CellKind::Void ? old : QJsonValue(QJsonValue::Null);
    if (!grid.isWordCell(col, row)) // a block, or a gap of a free-form grid
        return present && was == CellKind::Block ? old : base.block;

    const bool circle = saved.styles.has(col, row, CellMark::Circle);
    const bool shade = saved.styles.has(col, row, CellMark::Shade);
    if (!present || was != CellKind::Open)
        return withMarks(numberValue(number, base.empty.isString(), base), circle, shade);
    if (!old.isObject())
        return withMarks(givesNumber(old, number) ? old : numberValue(number, old.isString(), base), circle, shade);
    QJsonObject cell = old.toObject();
    if (cell.contains(u"cell"_s)) {
        const QJsonValue given = cell.value(u"cell"_s);
        if (!givesNumber(given, number))
            cell.insert(u"cell"_s, numberValue(number, given.isString(), base));
    } else if (number != 0) {
        cell.insert(u"cell"_s, numberValue(number, base.empty.isString(), base));
    }
    const QJsonObject style = styleOf(base.file, old);
    if (styleCircles(style) != circle || styleShades(style) != shade) {
        const QJsonObject changed = styleWith(style, circle, shade);
        if (changed.isEmpty())
            cell.remove(u"style"_s);
        else
            cell.insert(u"style"_s, changed);
    }
    return cell;
}

/* the file's cell of an array at (col, row), undefined where the file has none */
QJsonValue givenCell(const QJsonArray& rows, const WriteBase& base, int col, int row)
{
    if (!base.opened || col >= base.opened->width || row >= base.opened->height)
        return QJsonValue(QJsonValue::Undefined);
    return rows.at(row).toArray().at(col);
}

} // namespace

WriteBase writeBaseOf(const Puzzle& puzzle)
{
    WriteBase base {{}, std::nullopt, QJsonValue(u"#"_s), QJsonValue(0)};
    if (puzzle.original.isEmpty())
        return base;
    Content opened = readContent(puzzle.original);
    if (!opened.error.isEmpty())
        return base; // not a file Velmora opened: the puzzle is written as its own
    base.file = puzzle.original;
    if (base.file.contains(u"block"_s))
        base.block = base.file.value(u"block"_s);
    if (base.file.contains(u"empty"_s))
        base.empty = base.file.value(u"empty"_s);
    base.opened = std::move(opened);
    return base;
}

QJsonArray puzzleArray(const Puzzle& saved, const WriteBase& base, int width, int height)
{
    const LetterGrid& grid = saved.grid;
    std::vector<int> numbers(static_cast<std::size_t>(grid.width() * grid.height()), 0);
    for (const WordStart& start : numberedScan(grid))
        numbers[static_cast<std::size_t>(start.row * grid.width() + start.col)] = start.number;
    const QJsonArray given = base.file.value(u"puzzle"_s).toArray();
    QJsonArray rows;
    for (int row = 0; row < height; ++row) {
        QJsonArray cells;
        for (int col = 0; col < width; ++col) {
            const int number = numbers[static_cast<std::size_t>(row * grid.width() + col)];
            cells.append(puzzleCell(givenCell(given, base, col, row), saved, col, row, number, base));
        }
        rows.append(cells);
    }
    return rows;
}

std::optional<QJsonArray> solutionArray(const Puzzle& saved, const WriteBase& base, int width, int height)
{
    const LetterGrid& grid = saved.grid;
    const QJsonArray given = base.file.value(u"solution"_s).toArray();
    if (base.opened && given.isEmpty() && FindGridSize(grid).isEmpty())
        return std::nullopt;
    const LetterGrid* opened = base.opened ? &base.opened->puzzle.grid : nullptr;
    QJsonArray rows;
    for (int row = 0; row < height; ++row) {
        QJsonArray cells;
        for (int col = 0; col < width; ++col) {
            const QJsonValue old
                = given.isEmpty() ? QJsonValue(QJsonValue::Undefined) : givenCell(given, base, col, row);
            const bool same = opened && !old.isUndefined() && opened->kindAt(col, row) == grid.kindAt(col, row)
                && opened->isWordCell(col, row) == grid.isWordCell(col, row)
                && opened->cell(col, row) == grid.cell(col, row);
            if (same) {
                cells.append(old);
            } else if (grid.kindAt(col, row) == CellKind::Void) {
                cells.append(QJsonValue::Null);
            } else if (!grid.isWordCell(col, row)) {
                cells.append(base.block);
            } else if (!grid.isLetter(col, row)) {
                cells.append(QJsonValue::Null); // a white square
            } else if (old.isObject()) {
                QJsonObject cell = old.toObject();
                cell.insert(u"value"_s, grid.cell(col, row));
                cells.append(cell);
            } else {
                cells.append(grid.cell(col, row));
            }
        }
        rows.append(cells);
    }
    return rows;
}

} // namespace velmora::ipuz
