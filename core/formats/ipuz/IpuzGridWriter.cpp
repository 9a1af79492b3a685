// The "puzzle" and "solution" arrays Save writes: Velmora's cells over those of the file it opened.
#include "core/formats/ipuz/IpuzGridWriter.h"

#include "core/Error.h"
#include "core/formats/ipuz/IpuzCells.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace velmora::ipuz {

namespace {

/* a white cell's number as the file writes numbers: as like, the value it replaces, where that was a number, else in
   the file's way; a number that is no whole number ("A") as text; none as the file's empty value, or as 0 in like's
   type where the file names none */
JsonValue numberValue(const QString& number, const JsonValue& like, const WriteBase& base)
{
    bool whole = false;
    const int value = number.toInt(&whole);
    JsonValue written;
    if (number.isEmpty() && (base.fileEmpty || !base.opened))
        written = base.empty;
    else if (number.isEmpty())
        written = like.isString() || (like.isUndefined() && base.numbersAsText) ? JsonValue(u"0"_s) : JsonValue(0);
    else if (!whole)
        written = number;
    else if (!cellNumberOf(like, QString()).isEmpty() ? like.isString() : base.numbersAsText)
        written = QString::number(value);
    else
        written = value;
    // a file whose block is "0" or "7" reads a white cell so written as a block: the first of 0 and "" that is none
    for (const JsonValue& white : {written, JsonValue(0), JsonValue(QString())}) {
        if (cellKindOf(white, base.blockText) == CellKind::Open)
            return white;
    }
    return written;
}

/* returns whether a cell value may stay for the number ("" for none): it shows that number, or none for none */
bool givesNumber(const JsonValue& value, const QString& number, const WriteBase& base)
{
    const QString given = cellNumberOf(value, base.emptyText);
    return number.isEmpty() ? given.isEmpty() : sameNumber(given, number);
}

/* the sides of (col, row) that a "barred" style of the file gave it, or that Velmora gives it: each side it had
   where the bar still stands (or on the grid's outline, where a bar means nothing), and the right and bottom edges
   where a bar stands that neither the file's cell nor its neighbour showed */
std::vector<Side> barsOf(const Puzzle& saved, const WriteBase& base, int col, int row)
{
    const LetterGrid& grid = saved.grid;
    const auto fileSides = [&base](int c, int r) {
        if (!base.opened || c < 0 || r < 0 || c >= base.opened->width || r >= base.opened->height
            || !base.opened->puzzle.grid.isWordCell(c, r))
            return std::vector<Side>();
        const JsonValue cell = base.file.value(u"puzzle"_s).toArray().at(r).toArray().at(c);
        return cell.isObject() ? styleBars(styleOf(base.file, cell)) : std::vector<Side>();
    };
    const auto has = [](const std::vector<Side>& sides, Side side) {
        return std::find(sides.begin(), sides.end(), side) != sides.end();
    };
    const std::vector<Side> had = fileSides(col, row);
    std::vector<Side> sides;
    for (const Side side : {Side::Top, Side::Right, Side::Bottom, Side::Left}) {
        const bool outline = (side == Side::Top && row == 0) || (side == Side::Left && col == 0)
            || (side == Side::Right && col == grid.width() - 1) || (side == Side::Bottom && row == grid.height() - 1);
        const bool stands = grid.hasBar(col, row, side);
        if (has(had, side) && (stands || outline)) {
            sides.push_back(side);
            continue;
        }
        if (!stands || (side != Side::Right && side != Side::Bottom))
            continue;
        const bool shown
            = side == Side::Right ? has(fileSides(col + 1, row), Side::Left) : has(fileSides(col, row + 1), Side::Top);
        if (!shown)
            sides.push_back(side);
    }
    return sides;
}

/* the value as a cell with a style that shows the marks and the bars; the value alone without them */
JsonValue withMarks(const JsonValue& value, bool circle, bool shade, const std::vector<Side>& bars)
{
    if (!circle && !shade && bars.empty())
        return value;
    return JsonObject {{u"cell"_s, value}, {u"style"_s, styleWithBars(styleWith({}, circle, shade), bars)}};
}

/* the cell Save writes for (col, row) of the grid over old, the file's cell there (undefined for none) */
JsonValue puzzleCell(
    const JsonValue& old, const Puzzle& saved, int col, int row, const QString& number, const WriteBase& base)
{
    const LetterGrid& grid = saved.grid;
    const LetterGrid* opened = base.opened && !old.isUndefined() ? &base.opened->puzzle.grid : nullptr;
    if (grid.kindAt(col, row) == CellKind::Void)
        return opened && opened->kindAt(col, row) == CellKind::Void ? old : JsonValue(nullptr);
    if (!grid.isWordCell(col, row)) { // a block, or a gap of a free-form grid
        // (a diagramless file may show its blocks as white cells: kept so while the grid is diagramless)
        const bool was = opened && opened->kindAt(col, row) != CellKind::Void && !opened->isWordCell(col, row)
            && (grid.isDiagramless() || cellKindOf(old, base.blockText) == CellKind::Block);
        return was ? old : base.block;
    }

    const bool circle = saved.styles.has(col, row, CellMark::Circle);
    const bool shade = saved.styles.has(col, row, CellMark::Shade);
    const std::vector<Side> bars = barsOf(saved, base, col, row);
    if (!opened || !opened->isWordCell(col, row))
        return withMarks(numberValue(number, JsonValue(), base), circle, shade, bars);
    if (!old.isObject()) {
        const JsonValue value = givesNumber(old, number, base) ? old : numberValue(number, old, base);
        return withMarks(value, circle, shade, bars);
    }
    JsonObject cell = old.toObject();
    if (cell.contains(u"cell"_s)) {
        const JsonValue given = cell.value(u"cell"_s);
        if (!givesNumber(given, number, base))
            cell.insert(u"cell"_s, numberValue(number, given, base));
    } else if (!number.isEmpty()) {
        cell.insert(u"cell"_s, numberValue(number, JsonValue(), base));
    }
    const JsonObject style = styleOf(base.file, old);
    if (styleCircles(style) != circle || styleShades(style) != shade || styleBars(style) != bars) {
        const JsonObject changed = styleWithBars(styleWith(style, circle, shade), bars);
        if (changed.isEmpty())
            cell.remove(u"style"_s);
        else
            cell.insert(u"style"_s, changed);
    }
    return cell;
}

/* the file's cell of an array at (col, row), undefined where the file has none */
JsonValue givenCell(const JsonArray& rows, const WriteBase& base, int col, int row)
{
    if (!base.opened || col >= base.opened->width || row >= base.opened->height)
        return JsonValue();
    return rows.at(row).toArray().at(col);
}

} // namespace

WriteBase writeBaseOf(const Puzzle& puzzle)
{
    WriteBase base {{}, std::nullopt, JsonValue(u"#"_s), JsonValue(0), false, false, u"#"_s, QString()};
    if (puzzle.original.isEmpty())
        return base;
    Content opened;
    try {
        opened = readContent(puzzle.original, QString());
    } catch (const Error&) {
        return base; // not a file Velmora opened: the puzzle is written as its own
    }
    base.file = puzzle.original;
    // the file's own values where they read back as a block and as a white cell without a number ("block": null
    // would make new blocks void cells, "empty": null white squares)
    base.blockText = blockOf(base.file);
    base.emptyText = emptyOf(base.file);
    if (const JsonValue given = base.file.value(u"block"_s); cellKindOf(given, base.blockText) == CellKind::Block)
        base.block = given;
    const JsonValue empty = base.file.value(u"empty"_s);
    base.fileEmpty = (empty.isNumber() || empty.isString()) && cellKindOf(empty, base.blockText) == CellKind::Open
        && cellNumberOf(empty, QString()).isEmpty();
    if (base.fileEmpty)
        base.empty = empty;
    base.opened = std::move(opened);
    for (const JsonValue& row : base.file.value(u"puzzle"_s).toArray()) {
        for (const JsonValue& cell : row.toArray()) {
            const JsonValue number = cell.isObject() ? cell.toObject().value(u"cell"_s) : cell;
            bool whole = false;
            if (cellNumberOf(number, QString()).toInt(&whole) > 0 && whole) {
                base.numbersAsText = number.isString();
                return base;
            }
        }
    }
    base.numbersAsText = base.empty.isString();
    return base;
}

JsonArray puzzleArray(const Puzzle& saved, const WriteBase& base, int width, int height)
{
    const LetterGrid& grid = saved.grid;
    // the numbers the puzzle shows: its own, or the standard ones
    std::vector<QString> numbers(static_cast<std::size_t>(grid.width() * grid.height()));
    for (const auto& [cell, number] : squareNumbers(saved))
        numbers[static_cast<std::size_t>(cell.y() * grid.width() + cell.x())] = number;
    const JsonArray given = base.file.value(u"puzzle"_s).toArray();
    JsonArray rows;
    for (int row = 0; row < height; ++row) {
        JsonArray cells;
        for (int col = 0; col < width; ++col) {
            const QString& number = numbers[static_cast<std::size_t>(row * grid.width() + col)];
            cells.append(puzzleCell(givenCell(given, base, col, row), saved, col, row, number, base));
        }
        rows.append(cells);
    }
    return rows;
}

std::optional<JsonArray> solutionArray(const Puzzle& saved, const WriteBase& base, int width, int height)
{
    const LetterGrid& grid = saved.grid;
    const JsonArray given = base.file.value(u"solution"_s).toArray();
    if (base.opened && given.isEmpty() && FindGridSize(grid).isEmpty())
        return std::nullopt;
    const LetterGrid* opened = base.opened ? &base.opened->puzzle.grid : nullptr;
    JsonArray rows;
    for (int row = 0; row < height; ++row) {
        JsonArray cells;
        for (int col = 0; col < width; ++col) {
            const JsonValue old = given.isEmpty() ? JsonValue() : givenCell(given, base, col, row);
            const bool same = opened && !old.isUndefined() && opened->kindAt(col, row) == grid.kindAt(col, row)
                && opened->isWordCell(col, row) == grid.isWordCell(col, row)
                && opened->cell(col, row) == grid.cell(col, row);
            if (same) {
                cells.append(old);
            } else if (grid.kindAt(col, row) == CellKind::Void
                || (grid.isWordCell(col, row) && !grid.isLetter(col, row))) {
                cells.append(nullptr); // a void cell or a white square
            } else if (!grid.isWordCell(col, row)) {
                cells.append(base.block);
            } else if (old.isObject()) {
                JsonObject cell = old.toObject();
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
