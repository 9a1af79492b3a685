#include "core/formats/ipuz/IpuzReader.h"

#include "core/Error.h"
#include "core/Json.h"
#include "core/formats/Refusals.h"
#include "core/formats/ipuz/IpuzCells.h"
#include "core/formats/ipuz/IpuzClueLists.h"
#include "core/formats/ipuz/IpuzExtensions.h"
#include "core/language/Language.h"
#include "core/puzzle/ClueMarkup.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

const QString CrosswordKind = u"http://ipuz.org/crossword"_s;

/* the JSON object in the file: plain, or in a JSONP wrapper "ipuz({...})" with an optional ";", after an
   optional UTF-8 byte order mark; white space may stand around each part */
QByteArray jsonOf(const QByteArray& bytes)
{
    QByteArray text = (bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes).trimmed();
    if (text.endsWith(';'))
        text = text.chopped(1).trimmed();
    if (text.startsWith("ipuz")) {
        const QByteArray call = text.mid(4).trimmed();
        if (call.startsWith('(') && call.endsWith(')'))
            return call.mid(1, call.size() - 2);
    }
    return text;
}

/* a number as a file's author would write it: whole numbers in digits, others in the shortest exact form */
QString numberText(double number)
{
    return std::floor(number) == number && std::abs(number) < 1e15
        ? QString::number(number, 'f', 0)
        : QString::number(number, 'g', QLocale::FloatingPointShortest);
}

/* The width or the height of the file's dimensions. */
struct Dimension {
    double cells = 0; // a whole number above 0 when valid
    QString text; // as the file gives it, for messages
    bool valid = false;
};

/* a dimension as the file gives it: a JSON number or a string of digits, either a whole number above 0; a string
   too long for any grid reads as infinitely many cells */
Dimension dimensionOf(const JsonValue& value)
{
    if (value.isNumber()) {
        const double cells = value.toDouble();
        const QString text = std::isfinite(cells) ? numberText(cells) : value.numberText();
        return {cells, text, std::floor(cells) == cells && cells >= 1};
    }
    if (value.isString()) {
        const QString text = value.toString();
        const bool digits = !text.isEmpty()
            && std::all_of(text.begin(), text.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
        const double cells = !digits ? 0 : text.size() > 9 ? std::numeric_limits<double>::infinity() : text.toDouble();
        const bool valid = digits && cells >= 1;
        return {cells, valid ? text : u'"' + text + u'"', valid};
    }
    if (value.isBool())
        return {0, value.toBool() ? u"true"_s : u"false"_s, false};
    return {0, value.isNull() ? u"null"_s : value.isArray() ? u"a list"_s : u"an object"_s, false};
}

/* How a file's puzzle or solution differs from its grid's size: the sentences for one of them, its grid's size
   given by its puzzle or by its dimensions; whole sentences, so that a translator renders each (%1 × %2 the size, %3
   the row). */
struct ShapeMismatchTexts {
    const char* rows; // its rows, %n of them
    const char* oneRow;
    const char* rowNotList;
    const char* rowCells; // a row's cells, %n of them
    const char* oneCell;
};

/* by [whether the dimensions give the size][whether it is the solution that differs] */
constexpr ShapeMismatchTexts ShapeMismatches[2][2] = {
    {
        {QT_TRANSLATE_N_NOOP("IpuzReader", "its puzzle is %1 × %2, but its puzzle has %n rows"),
            "its puzzle is %1 × %2, but its puzzle has 1 row",
            QT_TRANSLATE_NOOP("IpuzReader", "its puzzle is %1 × %2, but row %3 of its puzzle is not a list of cells"),
            QT_TRANSLATE_N_NOOP("IpuzReader", "its puzzle is %1 × %2, but row %3 of its puzzle has %n cells"),
            "its puzzle is %1 × %2, but row %3 of its puzzle has 1 cell"},
        {QT_TRANSLATE_N_NOOP("IpuzReader", "its puzzle is %1 × %2, but its solution has %n rows"),
            "its puzzle is %1 × %2, but its solution has 1 row",
            QT_TRANSLATE_NOOP("IpuzReader", "its puzzle is %1 × %2, but row %3 of its solution is not a list of cells"),
            QT_TRANSLATE_N_NOOP("IpuzReader", "its puzzle is %1 × %2, but row %3 of its solution has %n cells"),
            "its puzzle is %1 × %2, but row %3 of its solution has 1 cell"},
    },
    {
        {QT_TRANSLATE_N_NOOP("IpuzReader", "its dimensions say %1 × %2, but its puzzle has %n rows"),
            "its dimensions say %1 × %2, but its puzzle has 1 row",
            QT_TRANSLATE_NOOP(
                "IpuzReader", "its dimensions say %1 × %2, but row %3 of its puzzle is not a list of cells"),
            QT_TRANSLATE_N_NOOP("IpuzReader", "its dimensions say %1 × %2, but row %3 of its puzzle has %n cells"),
            "its dimensions say %1 × %2, but row %3 of its puzzle has 1 cell"},
        {QT_TRANSLATE_N_NOOP("IpuzReader", "its dimensions say %1 × %2, but its solution has %n rows"),
            "its dimensions say %1 × %2, but its solution has 1 row",
            QT_TRANSLATE_NOOP(
                "IpuzReader", "its dimensions say %1 × %2, but row %3 of its solution is not a list of cells"),
            QT_TRANSLATE_N_NOOP("IpuzReader", "its dimensions say %1 × %2, but row %3 of its solution has %n cells"),
            "its dimensions say %1 × %2, but row %3 of its solution has 1 cell"},
    },
};

/* returns whether the file gives a solution: a list of rows (null, no solution or an empty list gives none) */
bool hasSolution(const JsonObject& file)
{
    const JsonValue solution = file.value(u"solution"_s);
    return solution.isArray() && !solution.toArray().isEmpty();
}

/* the refusal of the file at path: its name, then the reason */
Error refusal(const QString& path, const QString& reason)
{
    return Error(QFileInfo(path).fileName() + u' ' + reason);
}

/* The size of a file's grid. */
struct GridShape {
    int width = 0;
    int height = 0;
};

/* the size of the file's grid: its dimensions' where they give it, else its puzzle array's (its rows, its first
   row's cells); the puzzle and a solution given must be arrays of exactly that many rows and cells. Throws the
   refusal of the file at path when it has none Velmora can hold. */
GridShape gridShapeOf(const JsonObject& file, const QString& path)
{
    const auto refuse = [&path](const QString& reason) { return refusal(path, reason); };
    const JsonValue grid = file.value(u"puzzle"_s);
    const JsonArray cells = grid.toArray();
    const JsonValue given = file.value(u"dimensions"_s);
    if (!given.isUndefined() && !given.isObject())
        throw refuse(
            damagedReason(QCoreApplication::translate("IpuzReader", "its dimensions are not a width and a height")));
    const JsonObject dimensions = given.toObject();
    const double rowCells = cells.isEmpty() ? 0 : double(cells.at(0).toArray().size());
    Dimension width {rowCells, numberText(rowCells), true};
    Dimension height {double(cells.size()), numberText(double(cells.size())), true};
    for (const auto& [key, dimension] : {std::pair {u"width"_s, &width}, std::pair {u"height"_s, &height}}) {
        if (!dimensions.contains(key))
            continue;
        *dimension = dimensionOf(dimensions.value(key));
        if (!dimension->valid) {
            throw refuse(damagedReason(
                u"its dimensions give the %1 as %2, not as a whole number above 0"_s.arg(key, dimension->text)));
        }
    }
    if (tooLargeForVelmora(width.cells, height.cells))
        throw refuse(tooLargeReason(width.text, height.text));

    if (grid.isNull())
        throw refuse(noGridReason(u"its \"puzzle\" is null"_s));
    if (grid.isUndefined())
        throw refuse(noGridReason(u"it has no \"puzzle\""_s));
    if (!grid.isArray())
        throw refuse(noGridReason(u"its \"puzzle\" is not a list of rows"_s));
    if (width.cells < 1 || height.cells < 1)
        throw refuse(noGridReason(u"its \"puzzle\" has no cells"_s));
    GridShape shape {int(width.cells), int(height.cells)};
    const JsonValue solution = file.value(u"solution"_s);
    if (!hasSolution(file) && !solution.isUndefined() && !solution.isNull() && !solution.isArray())
        throw refuse(damagedReason(QCoreApplication::translate("IpuzReader", "its solution is not a list of rows")));
    for (const QString& key : {u"puzzle"_s, u"solution"_s}) {
        if (key == u"solution" && !hasSolution(file))
            continue;
        const ShapeMismatchTexts& texts = ShapeMismatches[!dimensions.isEmpty()][key == u"solution"];
        const auto damaged
            = [&](const QString& detail) { return refuse(damagedReason(detail.arg(width.text, height.text))); };
        const auto damagedRow = [&](const QString& detail, int row) {
            return refuse(damagedReason(detail.arg(width.text, height.text, QString::number(row + 1))));
        };
        const JsonArray rows = file.value(key).toArray();
        if (rows.size() != shape.height)
            throw damaged(countedText("IpuzReader", texts.rows, texts.oneRow, rows.size()));
        for (int row = 0; row < shape.height; ++row) {
            if (!rows.at(row).isArray())
                throw damagedRow(QCoreApplication::translate("IpuzReader", texts.rowNotList), row);
            if (const qsizetype length = rows.at(row).toArray().size(); length != shape.width)
                throw damagedRow(countedText("IpuzReader", texts.rowCells, texts.oneCell, length), row);
        }
    }
    return shape;
}

/* Velmora's own note in the file, {} when it has none */
JsonObject extensionOf(const JsonObject& file)
{
    return file.value(QString::fromUtf16(VelmoraExtension)).toObject();
}

/* returns whether the file is one of Velmora's free-form puzzles: marked so, or written by Velmora before the mark
   (its origin "Velmora" or "Velmora ...", 10 x 10, no mark) */
bool isFreeFormFile(const JsonObject& file, const GridShape& shape)
{
    if (file.value(QString::fromUtf16(VelmoraExtension)).isObject())
        return extensionOf(file).value(u"kind"_s).toString() == u"free-form";
    const QString origin = file.value(u"origin"_s).toString();
    return (origin == u"Velmora" || origin.startsWith(u"Velmora "_s)) && shape.width == LetterGrid::Size
        && shape.height == LetterGrid::Size;
}

/* the file's cell numbers where they differ from the standard numbering of the grid (every number it gives, as it
   gives it), else none */
CellNumbers ownNumbersOf(const JsonArray& cells, const LetterGrid& grid, const QString& empty)
{
    std::vector<int> standard(static_cast<std::size_t>(grid.width() * grid.height()), 0);
    for (const WordStart& start : numberedScan(grid))
        standard[static_cast<std::size_t>(start.row * grid.width() + start.col)] = start.number;
    // (the common case without the numbers' texts: a whole JSON number where the file's empty value is 0)
    bool same = true;
    for (int row = 0; row < grid.height() && row < cells.size() && same; ++row) {
        const JsonArray line = cells.at(row).toArray();
        for (int col = 0; col < grid.width() && col < line.size() && same; ++col) {
            if (!grid.isWordCell(col, row))
                continue;
            const JsonValue cell = line.at(col);
            const JsonValue value = cell.isObject() ? cell.toObject().value(u"cell"_s) : cell;
            const int expected = standard[static_cast<std::size_t>(row * grid.width() + col)];
            const double given = value.isNumber() ? value.toDouble() : -1;
            if (value.isNumber() && empty == u"0"_s && std::floor(given) == given && given < 1e9) {
                same = (given >= 1 ? static_cast<int>(given) : 0) == expected;
                continue;
            }
            const QString number = ipuz::cellNumberOf(cell, empty);
            same = expected == 0 ? number.isEmpty() : ipuz::sameNumber(number, QString::number(expected));
        }
    }
    if (same)
        return {};
    CellNumbers numbers;
    for (int row = 0; row < grid.height() && row < cells.size(); ++row) {
        const JsonArray line = cells.at(row).toArray();
        for (int col = 0; col < grid.width() && col < line.size(); ++col) {
            if (grid.isWordCell(col, row))
                numbers.set(col, row, ipuz::cellNumberOf(line.at(col), empty));
        }
    }
    return numbers;
}

/* the symmetry the file names for the grid, when it names one the grid's shape can have; else symmetryOfBlocks */
Symmetry symmetryOf(const JsonObject& file, const LetterGrid& grid)
{
    const QString name = extensionOf(file).value(u"symmetry"_s).toString();
    const Symmetry named = symmetryNamed(name);
    const bool known = named != Symmetry::None || name == symmetryName(Symmetry::None);
    return known && symmetryFits(named, grid.width(), grid.height()) ? named : symmetryOfBlocks(grid);
}

} // namespace

namespace ipuz {

Content readContent(const JsonObject& file, const QString& path)
{
    Content content;
    const auto refuse = [&path](const QString& reason) { return refusal(path, reason); };
    const JsonArray kinds = file.value(u"kind"_s).toArray();
    const auto isKind = [&kinds](const QString& prefix) {
        return std::any_of(kinds.begin(), kinds.end(), [&prefix](const JsonValue& kind) {
            return kind.toString().startsWith(u"http://"_s + prefix)
                || kind.toString().startsWith(u"https://"_s + prefix);
        });
    };
    if (!isKind(u"ipuz.org/crossword"_s)) {
        throw refuse(isKind(u"ipuz.org/"_s) ? QCoreApplication::translate("IpuzReader",
                         "is an ipuz file of another kind of puzzle, not a crossword; Velmora opens crosswords only.")
                                            : notACrosswordFileReason());
    }

    const bool diagramless = isKind(u"ipuz.org/crossword/diagramless"_s);
    const GridShape shape = gridShapeOf(file, path);
    content.width = shape.width;
    content.height = shape.height;
    const JsonArray cells = file.value(u"puzzle"_s).toArray();
    const JsonArray solution = file.value(u"solution"_s).toArray();
    const QString block = blockOf(file);
    const QString empty = emptyOf(file);

    Puzzle& puzzle = content.puzzle;
    LetterGrid grid = blockedGridOfSize(shape.width, shape.height);
    int unsolved = 0;
    for (int row = 0; row < shape.height; ++row) {
        for (int col = 0; col < shape.width; ++col) {
            const JsonValue cell = cells.at(row).toArray().at(col);
            const CellKind kind = cellKindOf(cell, block);
            grid.setKindAt(col, row, kind);
            if (kind != CellKind::Open)
                continue;
            if (cell.isObject()) {
                const JsonObject style = styleOf(file, cell);
                if (styleCircles(style))
                    puzzle.styles.set(col, row, CellMark::Circle, true);
                if (styleShades(style))
                    puzzle.styles.set(col, row, CellMark::Shade, true);
                for (const Side side : styleBars(style))
                    grid.setBar(col, row, side, true);
            }
            // a number is no letter: some tools write a cell's number into a solution they do not give
            const JsonValue given = solution.isEmpty() ? JsonValue() : solution.at(row).toArray().at(col);
            const JsonValue value = given.isObject() ? given.toObject().value(u"value"_s) : given;
            std::optional<QString> answer = value.isNumber() ? std::nullopt : cellText(given, u"value"_s);
            if (answer)
                *answer = answer->trimmed();
            if (!answer || answer->isEmpty() || *answer == empty) {
                ++unsolved; // a white square
                continue;
            }
            if (*answer == block && diagramless) {
                // a diagramless puzzle shows no blocks: its solution has them
                grid.setKindAt(col, row, CellKind::Block);
                puzzle.styles.set(col, row, CellMark::Circle, false);
                puzzle.styles.set(col, row, CellMark::Shade, false);
                continue;
            }
            if (*answer == block) {
                throw refuse(damagedReason(QCoreApplication::translate(
                    "IpuzReader", "row %1, column %2 is a white cell in its puzzle but a block in its solution")
                                               .arg(row + 1)
                                               .arg(col + 1)));
            }
            // one letter, or several in one square (a rebus); only A to Z and a to z: no letter that becomes one by
            // a change of case (U+0131 dotless i to I)
            std::optional<QString> entry = squareEntry(*answer);
            if (!entry || entry->isEmpty()) {
                // an accented letter the grid holds without its accent, if the author agrees (openPuzzleFile)
                const std::optional<QChar> folded = letterWithoutAccent(*answer);
                if (!folded)
                    throw refuse(letterReason(*answer, row, col));
                content.folded.push_back({*answer, *folded, row, col});
                entry = QString(*folded);
            }
            grid.setCell(col, row, *entry);
        }
    }
    grid.setDiagramless(diagramless);

    // A free-form grid has no white squares: a file of one that has some is taken for the blocked grid it shows.
    if (unsolved == 0 && isFreeFormFile(file, shape) && !grid.hasRebus() && !grid.hasBars()) {
        puzzle.grid = grid.withKind(GridKind::FreeForm);
    } else {
        puzzle.grid = grid;
        puzzle.symmetry = symmetryOf(file, grid);
    }
    puzzle.numbers = ownNumbersOf(cells, puzzle.grid, empty);
    StoredClues none;
    GenerateClues(puzzle.grid, puzzle.across, puzzle.down, none);
    readClues(file, shape.width, shape.height, content);
    const auto text = [&file](const QString& key) { return clueMarkupToText(file.value(key).toString()); };
    puzzle.properties = {text(u"title"_s), text(u"author"_s), text(u"copyright"_s), text(u"notes"_s)};
    puzzle.properties.messages = messagesOfFile(file);
    puzzle.properties.helps = helpsOfFile(file);
    puzzle.properties.language
        = languageOfCode(extensionOf(file).value(u"language"_s).toString()).value_or(Language::English);
    return content;
}

} // namespace ipuz

PuzzleRead readIpuz(const QByteArray& bytes, const QString& path)
{
    if (bytes.size() > MaximumPuzzleFileSize)
        throw refusal(path, fileTooLargeReason());
    const std::optional<JsonValue> document = parseJson(jsonOf(bytes));
    if (!document || !document->isObject())
        throw refusal(path, notACrosswordFileReason());
    const JsonObject file = document->toObject();
    ipuz::Content content = ipuz::readContent(file, path);
    PuzzleRead read {std::move(content.puzzle), content.unmatched, content.folded};
    read.puzzle.original = file;
    return read;
}

QString unplacedCluesMessage(const QList<UnmatchedClue>& clues)
{
    QStringList items;
    for (const UnmatchedClue& clue : clues) {
        items.append(
            (clue.direction == Direction::Across ? QCoreApplication::translate("IpuzReader", "%1 Across \"%2\"")
                                                 : QCoreApplication::translate("IpuzReader", "%1 Down \"%2\""))
                .arg(clue.number.isEmpty() ? u"?"_s : clue.number, clue.text));
    }
    return countedText("IpuzReader",
        QT_TRANSLATE_N_NOOP("IpuzReader",
            "%n clues match no word of the grid: %1. Save keeps them in the file as they are; the clue editor and the "
            "exports leave them out."),
        "1 clue matches no word of the grid: %1. Save keeps them in the file as they are; the clue editor and the "
        "exports leave them out.",
        clues.size())
        .arg(items.join(u", "_s));
}

} // namespace velmora
