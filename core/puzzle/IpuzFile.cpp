#include "core/puzzle/IpuzFile.h"

#include "core/Error.h"
#include "core/FileWriter.h"
#include "core/puzzle/ClueMarkup.h"

#include <QFile>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

const QString Block = u"#"_s;
const QString CrosswordKind = u"http://ipuz.org/crossword"_s;
const QString TooLarge = u"The file is larger than 1 MB, far larger than any crossword."_s;

QJsonArray cluesOf(const ClueTable& table)
{
    QJsonArray clues;
    for (const ClueRow& row : table)
        clues.append(QJsonArray {row.number.toInt(), row.clue});
    return clues;
}

/* a cell of the puzzle or solution array as text: a number or a string as it is, an object's "cell" (puzzle) or
   "value" (solution); nothing for null, a missing cell or an object without it */
std::optional<QString> cellText(const QJsonValue& cell, const QString& objectKey)
{
    if (cell.isObject())
        return cell.toObject().contains(objectKey) ? cellText(cell.toObject().value(objectKey), objectKey)
                                                   : std::optional<QString>(QString());
    if (cell.isDouble())
        return QString::number(cell.toDouble());
    if (cell.isString())
        return cell.toString();
    return std::nullopt;
}

QString cellName(int row, int col)
{
    return u"cell (row %1, column %2)"_s.arg(row + 1).arg(col + 1);
}

/* the JSON object in the file: plain, or in a JSONP wrapper "ipuz({...})" */
QByteArray jsonOf(const QByteArray& bytes)
{
    QByteArray text = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    text = text.trimmed();
    if (text.endsWith(';'))
        text.chop(1);
    if (text.startsWith("ipuz(") && text.endsWith(')'))
        text = text.mid(5, text.size() - 6);
    return text;
}

/* the direction a clue list's name gives ("Across", "Down", or either with a display name after a colon) */
std::optional<Direction> directionOf(const QString& name)
{
    const QString direction = name.section(u':', 0, 0).trimmed();
    if (direction.compare(u"Across"_s, Qt::CaseInsensitive) == 0)
        return Direction::Across;
    if (direction.compare(u"Down"_s, Qt::CaseInsensitive) == 0)
        return Direction::Down;
    return std::nullopt;
}

/* gives the file's clues of one direction to the rows of table with their numbers (a clue without a number to
   the row at its place in the list); the rest go to unmatched */
void loadClues(const QJsonArray& clues, Direction direction, ClueTable& table, QList<UnmatchedClue>& unmatched)
{
    std::vector<bool> given(table.size(), false);
    for (qsizetype place = 0; place < clues.size(); ++place) {
        const QJsonValue clue = clues.at(place);
        QString number;
        QString text;
        if (clue.isArray()) {
            number = cellText(clue.toArray().at(0), QString()).value_or(QString());
            text = clue.toArray().at(1).toString();
        } else if (clue.isObject()) {
            number = cellText(clue.toObject().value(u"number"_s), QString()).value_or(QString());
            text = clue.toObject().value(u"clue"_s).toString();
        } else if (clue.isString()) {
            text = clue.toString();
            if (static_cast<std::size_t>(place) < table.size())
                number = table[static_cast<std::size_t>(place)].number;
        }
        auto row = std::find_if(table.begin(), table.end(), [&](const ClueRow& r) { return r.number == number; });
        const std::size_t index = static_cast<std::size_t>(row - table.begin());
        if (row == table.end() || given[index]) {
            unmatched.append({number, direction, text});
            continue;
        }
        row->clue = text;
        given[index] = true;
    }
}

} // namespace

QByteArray ipuzBytes(const Puzzle& puzzle, const QString& origin)
{
    const Puzzle saved = withTablesFromGrid(puzzle);
    std::vector<int> numbers(LetterGrid::Size * LetterGrid::Size, 0);
    for (const WordStart& start : numberedScan(saved.grid))
        numbers[static_cast<std::size_t>(start.row * LetterGrid::Size + start.col)] = start.number;

    QJsonArray cells;
    QJsonArray solution;
    for (int row = 0; row < LetterGrid::Size; ++row) {
        QJsonArray cellRow;
        QJsonArray solutionRow;
        for (int col = 0; col < LetterGrid::Size; ++col) {
            const bool letter = saved.grid.isLetter(col, row);
            cellRow.append(letter ? QJsonValue(numbers[static_cast<std::size_t>(row * LetterGrid::Size + col)])
                                  : QJsonValue(Block));
            solutionRow.append(letter ? saved.grid.cell(col, row) : Block);
        }
        cells.append(cellRow);
        solution.append(solutionRow);
    }

    QJsonObject file {{u"version"_s, u"http://ipuz.org/v2"_s}, {u"kind"_s, QJsonArray {CrosswordKind + u"#1"_s}},
        {u"dimensions"_s, QJsonObject {{u"width"_s, LetterGrid::Size}, {u"height"_s, LetterGrid::Size}}},
        {u"puzzle"_s, cells}, {u"solution"_s, solution}, {u"block"_s, Block}, {u"empty"_s, 0},
        {u"clues"_s, QJsonObject {{u"Across"_s, cluesOf(saved.across)}, {u"Down"_s, cluesOf(saved.down)}}},
        {u"origin"_s, origin}};
    const std::pair<const char16_t*, const QString*> texts[]
        = {{u"title", &puzzle.properties.title}, {u"author", &puzzle.properties.author},
            {u"copyright", &puzzle.properties.copyright}, {u"notes", &puzzle.properties.notes}};
    for (const auto& [key, text] : texts) {
        if (!text->isEmpty())
            file.insert(QString::fromUtf16(key), clueTextToMarkup(*text));
    }
    return QJsonDocument(file).toJson(QJsonDocument::Indented);
}

PuzzleRead readIpuz(const QByteArray& bytes)
{
    PuzzleRead read;
    const auto refuse = [&read](const QString& reason) {
        read.error = reason;
        return read;
    };
    if (bytes.size() > MaximumPuzzleFileSize)
        return refuse(TooLarge);
    QJsonParseError parseError {};
    const QJsonDocument document = QJsonDocument::fromJson(jsonOf(bytes), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return refuse(u"It is not an ipuz puzzle: the file is not JSON."_s);
    const QJsonObject file = document.object();

    const QJsonArray kinds = file.value(u"kind"_s).toArray();
    if (std::none_of(kinds.begin(), kinds.end(), [](const QJsonValue& kind) {
            return kind.toString().startsWith(CrosswordKind)
                || kind.toString().startsWith(u"https://ipuz.org/crossword"_s);
        }))
        return refuse(u"It is an ipuz file, but not of a crossword."_s);

    const QJsonArray cells = file.value(u"puzzle"_s).toArray();
    const QJsonObject dimensions = file.value(u"dimensions"_s).toObject();
    const int width = dimensions.contains(u"width"_s) ? dimensions.value(u"width"_s).toInt()
                                                      : (cells.isEmpty() ? 0 : int(cells.at(0).toArray().size()));
    const int height = dimensions.contains(u"height"_s) ? dimensions.value(u"height"_s).toInt() : int(cells.size());
    if (width > LetterGrid::Size || height > LetterGrid::Size)
        return refuse(u"This puzzle is %1 \u00d7 %2; Velmora's grid is 10 \u00d7 10."_s.arg(width).arg(height));
    if (!file.value(u"solution"_s).isArray())
        return refuse(u"The file holds no solution, and Velmora needs the answer's letters."_s);
    const QJsonArray solution = file.value(u"solution"_s).toArray();
    const QString block = cellText(file.value(u"block"_s), QString()).value_or(Block);
    const QString empty = cellText(file.value(u"empty"_s), QString()).value_or(u"0"_s);

    Puzzle puzzle;
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            const std::optional<QString> cell = cellText(cells.at(row).toArray().at(col), u"cell"_s);
            std::optional<QString> answer = cellText(solution.at(row).toArray().at(col), u"value"_s);
            if (answer)
                *answer = answer->trimmed();
            const bool blocked
                = cells.at(row).toArray().at(col).isNull() || (cell && (*cell == block || *cell == u"null"_s));
            if (blocked || (!cell && !cells.at(row).toArray().at(col).isUndefined()))
                continue;
            if (!answer || answer->isEmpty() || *answer == block || *answer == empty) {
                if (!cell && !answer)
                    continue; // neither array has this cell: an omitted one
                return refuse(u"%1 is a white cell without a letter in the solution."_s.arg(cellName(row, col)));
            }
            const QString letter = answer->toUpper();
            if (letter.size() != 1 || letter[0] < u'A' || letter[0] > u'Z') {
                return refuse(
                    u"Velmora grids hold the letters A to Z; %1 holds \"%2\"."_s.arg(cellName(row, col), *answer));
            }
            puzzle.grid.setCell(col, row, letter);
        }
    }

    StoredClues none;
    GenerateClues(puzzle.grid, puzzle.across, puzzle.down, none);
    const QJsonObject clues = file.value(u"clues"_s).toObject();
    for (auto list = clues.begin(); list != clues.end(); ++list) {
        if (const std::optional<Direction> direction = directionOf(list.key())) {
            loadClues(list.value().toArray(), *direction, *direction == Direction::Across ? puzzle.across : puzzle.down,
                read.unmatched);
        }
    }
    const auto text = [&file](const QString& key) { return clueMarkupToText(file.value(key).toString()); };
    puzzle.properties = {text(u"title"_s), text(u"author"_s), text(u"copyright"_s), text(u"notes"_s)};
    read.puzzle = std::move(puzzle);
    return read;
}

void writeIpuzFile(const QString& path, const Puzzle& puzzle, const QString& origin)
{
    if (const WriteResult written = writeFileWhole(path, {ipuzBytes(puzzle, origin)}, LinkAtName::Replace); !written)
        throw Error(ioErrorMessage(written.error, path));
}

} // namespace velmora
