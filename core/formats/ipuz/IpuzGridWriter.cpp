// The "puzzle" and "solution" arrays Save writes: Velmora's cells over those of the file it opened.
#include "core/formats/ipuz/IpuzGridWriter.h"

#include "core/Error.h"
#include "core/formats/ipuz/IpuzCells.h"

using namespace Qt::StringLiterals;

namespace velmora::ipuz {

namespace {

/* the number a cell value gives, or 0 for none */
int numberOf(const JsonValue& value)
{
    bool whole = false;
    const int number = cellText(value, QString()).value_or(QString()).trimmed().toInt(&whole);
    return whole && number > 0 ? number : 0;
}

/* a white cell's number as the file writes numbers: as like, the value it replaces, where that was a number, else in
   the file's way; 0 as the file's empty value, or as 0 in like's type where the file names none */
JsonValue numberValue(int number, const JsonValue& like, const WriteBase& base)
{
    JsonValue value;
    if (number == 0 && (base.fileEmpty || !base.opened))
        value = base.empty;
    else if (number == 0)
        value = like.isString() || (like.isUndefined() && base.numbersAsText) ? JsonValue(u"0"_s) : JsonValue(0);
    else if (numberOf(like) > 0 ? like.isString() : base.numbersAsText)
        value = QString::number(number);
    else
        value = number;
    // a file whose block is "0" or "7" reads a white cell so written as a block: the first of 0 and "" that is none
    for (const JsonValue& white : {value, JsonValue(0), JsonValue(QString())}) {
        if (cellKindOf(white, base.blockText) == CellKind::Open)
            return white;
    }
    return value;
}

/* returns whether a cell value may stay for the number: its text that whole number, for 0 no number above 0, or a
   label of the file's own ("A", "M1"), which Velmora leaves where it is */
bool givesNumber(const JsonValue& value, int number)
{
    bool whole = false;
    const QString text = cellText(value, QString()).value_or(QString()).trimmed();
    const int given = text.toInt(&whole);
    if (!whole)
        return true; // empty, the empty value, or a label
    return number == 0 ? given <= 0 : given == number;
}

/* the value as a cell with a style that shows the marks; the value alone without them */
JsonValue withMarks(const JsonValue& value, bool circle, bool shade)
{
    if (!circle && !shade)
        return value;
    return JsonObject {{u"cell"_s, value}, {u"style"_s, styleWith({}, circle, shade)}};
}

/* the cell Save writes for (col, row) of the grid over old, the file's cell there (undefined for none) */
JsonValue puzzleCell(const JsonValue& old, const Puzzle& saved, int col, int row, int number, const WriteBase& base)
{
    const LetterGrid& grid = saved.grid;
    const LetterGrid* opened = base.opened && !old.isUndefined() ? &base.opened->puzzle.grid : nullptr;
    if (grid.kindAt(col, row) == CellKind::Void)
        return opened && opened->kindAt(col, row) == CellKind::Void ? old : JsonValue(nullptr);
    if (!grid.isWordCell(col, row)) { // a block, or a gap of a free-form grid
        const bool was = opened && opened->kindAt(col, row) != CellKind::Void && !opened->isWordCell(col, row);
        return was ? old : base.block;
    }

    const bool circle = saved.styles.has(col, row, CellMark::Circle);
    const bool shade = saved.styles.has(col, row, CellMark::Shade);
    if (!opened || !opened->isWordCell(col, row))
        return withMarks(numberValue(number, JsonValue(), base), circle, shade);
    if (!old.isObject()) {
        const JsonValue value = givesNumber(old, number) ? old : numberValue(number, old, base);
        return withMarks(value, circle, shade);
    }
    JsonObject cell = old.toObject();
    if (cell.contains(u"cell"_s)) {
        const JsonValue given = cell.value(u"cell"_s);
        if (!givesNumber(given, number))
            cell.insert(u"cell"_s, numberValue(number, given, base));
    } else if (number != 0) {
        cell.insert(u"cell"_s, numberValue(number, JsonValue(), base));
    }
    const JsonObject style = styleOf(base.file, old);
    if (styleCircles(style) != circle || styleShades(style) != shade) {
        const JsonObject changed = styleWith(style, circle, shade);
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
    WriteBase base {{}, std::nullopt, JsonValue(u"#"_s), JsonValue(0), false, false};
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
    if (const JsonValue given = base.file.value(u"block"_s); cellKindOf(given, base.blockText) == CellKind::Block)
        base.block = given;
    const JsonValue empty = base.file.value(u"empty"_s);
    base.fileEmpty = (empty.isNumber() || empty.isString()) && cellKindOf(empty, base.blockText) == CellKind::Open
        && numberOf(empty) == 0;
    if (base.fileEmpty)
        base.empty = empty;
    base.opened = std::move(opened);
    for (const JsonValue& row : base.file.value(u"puzzle"_s).toArray()) {
        for (const JsonValue& cell : row.toArray()) {
            const JsonValue number = cell.isObject() ? cell.toObject().value(u"cell"_s) : cell;
            if (numberOf(number) > 0) {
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
    std::vector<int> numbers(static_cast<std::size_t>(grid.width() * grid.height()), 0);
    for (const WordStart& start : numberedScan(grid))
        numbers[static_cast<std::size_t>(start.row * grid.width() + start.col)] = start.number;
    const JsonArray given = base.file.value(u"puzzle"_s).toArray();
    JsonArray rows;
    for (int row = 0; row < height; ++row) {
        JsonArray cells;
        for (int col = 0; col < width; ++col) {
            const int number = numbers[static_cast<std::size_t>(row * grid.width() + col)];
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
