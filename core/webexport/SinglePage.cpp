#include "core/webexport/SinglePage.h"

#include "core/Error.h"
#include "core/FileWriter.h"
#include "core/Sha256.h"
#include "core/puzzle/GridAnalysis.h"
#include "core/webexport/AnswerScramble.h"
#include "core/webexport/PageJson.h"
#include "core/webexport/SinglePageMarks.h"
#include "core/webexport/SinglePageTexts.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

/* One word of the page: where it starts in the grid (whole-grid coordinates), its length in squares and its clue;
   the label it shows when that is not its number, and the word whose linked clue it goes on (it has no clue of its
   own then) */
struct PageWord {
    int number = 0;
    int col = 0;
    int row = 0;
    int length = 0;
    QString clue;
    QString label;
    std::optional<std::pair<Direction, int>> see;
};

struct PageWords {
    std::vector<PageWord> across;
    std::vector<PageWord> down;
};

const char* directionName(Direction direction)
{
    return direction == Direction::Across ? "across" : "down";
}

/* the words of the grid in clue order with their clues: the puzzle's tables as they stand when they list the grid's
   words; else (the grid changed since) each word takes the clue the tables hold for the same letters */
PageWords pageWords(const Puzzle& puzzle)
{
    Puzzle current = withTablesFromGrid(puzzle);
    current.links = linksWithin(current.links, current.grid);
    const ClueTable& across = current.across;
    const ClueTable& down = current.down;
    const bool labelled = hasOwnNumbers(current) || !current.links.empty();
    const std::vector<WordStart> starts = numberedScan(puzzle.grid);

    const auto pageWord = [&](const WordStart& start, Direction direction, const ClueRow& row) {
        PageWord word {start.number, start.col, start.row, wordLength(current.grid, start.col, start.row, direction),
            row.clue, {}, {}};
        if (!labelled)
            return word;
        const WordRef ref {start.col, start.row, direction};
        if (const QString label = clueLabel(current, ref); label != QString::number(start.number))
            word.label = label;
        const std::optional<WordRef> first = continuedFrom(current, ref);
        if (first && row.clue.trimmed().isEmpty()) {
            for (const WordStart& other : starts) {
                if (other.col == first->col && other.row == first->row)
                    word.see = std::pair {first->direction, other.number};
            }
        }
        return word;
    };

    // GenerateClues adds one row per word start of the numbered scan, in its order, to each table.
    PageWords words;
    auto acrossRow = across.cbegin();
    auto downRow = down.cbegin();
    for (const WordStart& start : starts) {
        if (start.across)
            words.across.push_back(pageWord(start, Direction::Across, *acrossRow++));
        if (start.down)
            words.down.push_back(pageWord(start, Direction::Down, *downRow++));
    }
    return words;
}

/* appends the words as the data block's array of {clue, col, label, length, number, row, see}, in that (sorted)
   order: label and see only where a word has them, and no place (col, length, row) on a diagramless page, where the
   solver finds the words */
void appendWords(QByteArray& out, const std::vector<PageWord>& words, const GridSize& size, bool placed)
{
    out.append('[');
    for (const PageWord& word : words) {
        out.append(&word == &words.front() ? "{\"clue\":" : ",{\"clue\":");
        appendJsonString(out, word.clue, JsonText::ScriptSafe);
        if (placed)
            out.append(",\"col\":").append(QByteArray::number(word.col - size.LeftCol));
        if (!word.label.isEmpty()) {
            out.append(",\"label\":");
            appendJsonString(out, word.label, JsonText::ScriptSafe);
        }
        if (placed)
            out.append(",\"length\":").append(QByteArray::number(word.length));
        out.append(",\"number\":").append(QByteArray::number(word.number));
        if (placed)
            out.append(",\"row\":").append(QByteArray::number(word.row - size.TopRow));
        if (word.see) {
            out.append(",\"see\":{\"direction\":\"").append(directionName(word.see->first)).append("\",\"number\":");
            out.append(QByteArray::number(word.see->second)).append('}');
        }
        out.append('}');
    }
    out.append(']');
}

/* the grid's bounding box, a row a string: a letter, a rebus square's letters in brackets ("[HEART]"), "_" for a
   void cell, "." for any other: what the progress key is made of */
QJsonArray gridRows(const LetterGrid& grid, const GridSize& size)
{
    QJsonArray rows;
    for (int row = size.TopRow; row <= size.BottomRow; ++row) {
        QString text;
        for (int col = size.LeftCol; col <= size.RightCol; ++col) {
            const bool isVoid = grid.kindAt(col, row) == CellKind::Void;
            const QString entry = grid.cell(col, row);
            text += grid.isRebus(col, row) ? u'[' + entry + u']' : !entry.isEmpty() ? entry : isVoid ? u"_"_s : u"."_s;
        }
        rows.append(text);
    }
    return rows;
}

/* the page's shape of the grid: its rows with "*" for each square to fill (on a diagramless page every square that
   is not void, blocks too), the answers of those squares in reading order apart ("." a block), and how many
   symbols each answer has (a rebus square's letters) */
struct PageShape {
    QJsonArray rows;
    QString letters;
    QList<int> lengths;
};

PageShape pageShape(const LetterGrid& grid, const GridSize& size)
{
    PageShape shape;
    for (int row = size.TopRow; row <= size.BottomRow; ++row) {
        QString text;
        for (int col = size.LeftCol; col <= size.RightCol; ++col) {
            const bool isVoid = grid.kindAt(col, row) == CellKind::Void;
            const bool filled = grid.isLetter(col, row) || (grid.isDiagramless() && !isVoid);
            text += filled ? u'*' : isVoid ? u'_' : u'.';
            if (filled) {
                const QString answer = grid.isLetter(col, row) ? grid.cell(col, row) : u"."_s;
                shape.letters += answer;
                shape.lengths.append(static_cast<int>(answer.size()));
            }
        }
        shape.rows.append(text);
    }
    return shape;
}

/* the scrambled answers, one a square: a number for a square of one symbol, an array for a rebus square's letters */
QJsonArray answerArray(const PageShape& shape, quint32 seed, AnswerSymbols symbols)
{
    const QList<int> codes = scrambleAnswers(shape.letters, seed, symbols);
    QJsonArray answers;
    qsizetype at = 0;
    for (const int length : shape.lengths) {
        if (length == 1) {
            answers.append(codes[at]);
        } else {
            QJsonArray letters;
            for (qsizetype i = at; i < at + length; ++i)
                letters.append(codes[i]);
            answers.append(letters);
        }
        at += length;
    }
    return answers;
}

/* the bars inside the box, [row, col, "right" | "bottom"] in reading order, and the puzzle's own numbers of its
   word squares, [row, col, number] */
QJsonArray barArray(const LetterGrid& grid, const GridSize& size)
{
    QJsonArray bars;
    for (int row = size.TopRow; row <= size.BottomRow; ++row) {
        for (int col = size.LeftCol; col <= size.RightCol; ++col) {
            for (const auto& [side, name] :
                {std::pair {Side::Right, u"right"_s}, std::pair {Side::Bottom, u"bottom"_s}}) {
                if (grid.hasBar(col, row, side)
                    && size.rect().contains(col + (side == Side::Right), row + (side == Side::Bottom)))
                    bars.append(QJsonArray {row - size.TopRow, col - size.LeftCol, name});
            }
        }
    }
    return bars;
}

QJsonArray numberSquares(const Puzzle& puzzle, const GridSize& size)
{
    QJsonArray numbers;
    for (const auto& [square, number] : squareNumbers(puzzle)) {
        if (size.rect().contains(square.x(), square.y()))
            numbers.append(QJsonArray {square.y() - size.TopRow, square.x() - size.LeftCol, number});
    }
    return numbers;
}

/* SHA-256 of the grid's letters and the page's clues: of the JSON text QJsonDocument::toJson gives of
   [gridRows, the across clues, the down clues], written here a piece at a time */
QByteArray puzzleHash(const LetterGrid& grid, const GridSize& size, const PageWords& words)
{
    QStringList lists[3];
    for (const QJsonValue row : gridRows(grid, size))
        lists[0].append(row.toString());
    for (const PageWord& word : words.across)
        lists[1].append(word.clue);
    for (const PageWord& word : words.down)
        lists[2].append(word.clue);
    Sha256 hash;
    QByteArray text = "[\n";
    for (int list = 0; list < 3; ++list) {
        text.append("    [\n");
        for (qsizetype i = 0; i < lists[list].size(); ++i) {
            text.append("        ");
            appendJsonString(text, lists[list][i], JsonText::Plain);
            text.append(i + 1 < lists[list].size() ? ",\n" : "\n");
            if (text.size() >= 65536) {
                hash.addData(text);
                text.resize(0);
            }
        }
        text.append(list < 2 ? "    ],\n" : "    ]\n");
    }
    text.append("]\n");
    hash.addData(text);
    return hash.result();
}

/* the hash's first 8 bytes, in hex */
QString keyOf(const QByteArray& hash)
{
    return u"velmora-crossword-"_s + QString::fromLatin1(hash.left(8).toHex());
}

/* the hash's next 4 bytes, as the puzzle's own scramble: another puzzle scrambles its letters otherwise */
quint32 seedOf(const QByteArray& hash)
{
    quint32 seed = 0;
    for (int i = 8; i < 12; ++i)
        seed = seed << 8 | static_cast<quint8>(hash.at(i));
    return seed == 0 ? 1 : seed; // the stream never leaves 0
}

QByteArray resource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(u"The single web page's template %1 is missing from this build of Velmora"_s.arg(path));
    return file.readAll();
}

/* The page around the data block: the template with its style and script put in. */
struct PageFrame {
    QByteArray beforeData;
    QByteArray afterData;
};

PageFrame loadFrame()
{
    QByteArray page = resource(u":/velmora/singlepage/page.html"_s);
    const QByteArray style = resource(u":/velmora/singlepage/page.css"_s);
    const QByteArray script = resource(u":/velmora/singlepage/page.js"_s);
    constexpr QByteArrayView StyleMark = "@STYLE@";
    constexpr QByteArrayView DataMark = "@DATA@";
    constexpr QByteArrayView ScriptMark = "@SCRIPT@";
    const qsizetype styleAt = page.indexOf(StyleMark);
    const qsizetype dataAt = page.indexOf(DataMark);
    const qsizetype scriptAt = page.indexOf(ScriptMark);
    if (styleAt < 0 || dataAt < styleAt || scriptAt < dataAt)
        throw Error(u"The single web page's template is damaged in this build of Velmora"_s);
    PageFrame frame;
    frame.beforeData
        = page.left(styleAt) + style + page.mid(styleAt + StyleMark.size(), dataAt - styleAt - StyleMark.size());
    frame.afterData = page.mid(dataAt + DataMark.size(), scriptAt - dataAt - DataMark.size()) + script
        + page.mid(scriptAt + ScriptMark.size());
    return frame;
}

const PageFrame& pageFrame()
{
    static const PageFrame frame = loadFrame();
    return frame;
}

/* the helps the page offers: every one by name, true or false */
QJsonObject helpsObject(const SolverHelps& helps)
{
    return {{u"autocheck"_s, helps.autocheck}, {u"cheat"_s, helps.cheat}, {u"check"_s, helps.check},
        {u"reveal"_s, helps.reveal}, {u"timer"_s, helps.timer}};
}

/* appends the data block of singlePageData: its members in the order of their names, as a QJsonObject keeps them */
void appendPageData(QByteArray& out, const Puzzle& puzzle, const Messages& given)
{
    // a message the author has not written, in the page's language: it names the page's own buttons
    const Messages messages = given.inLanguage(puzzle.properties.language);
    const GridSize size = FindGridSize(puzzle.grid);
    const PageWords words = pageWords(puzzle);
    const PuzzleProperties& properties = puzzle.properties;
    const QByteArray hash = puzzleHash(puzzle.grid, size, words);
    const PageShape shape = pageShape(puzzle.grid, size);
    const quint32 seed = seedOf(hash);
    const LetterGrid& grid = puzzle.grid;
    const bool placed = !grid.isDiagramless();
    const auto text = [&out](const QString& value) { appendJsonString(out, value, JsonText::ScriptSafe); };
    const auto json = [&out](const QJsonValue& value) { appendCompactJson(out, value, JsonText::ScriptSafe); };
    std::vector<std::pair<QString, std::function<void()>>> members {
        {u"title"_s,
            [&] {
                text(properties.title.trimmed().isEmpty()
                        ? translatedIn(properties.language, "SinglePage", QT_TRANSLATE_NOOP("SinglePage", "Crossword"))
                        : properties.title);
            }},
        {u"author"_s, [&] { text(properties.author); }},
        {u"copyright"_s, [&] { text(properties.copyright); }},
        {u"notes"_s, [&] { text(properties.notes); }},
        {u"intro"_s, [&] { text(messages.Intro); }},
        {u"incorrect"_s, [&] { text(messages.Incorrect); }},
        {u"correct"_s, [&] { text(messages.Correct); }},
        {u"key"_s, [&] { text(keyOf(hash)); }},
        {u"rows"_s, [&] { json(shape.rows); }},
        {u"seed"_s, [&] { out.append(QByteArray::number(seed)); }},
        {u"answers"_s,
            [&] { json(answerArray(shape, seed, placed ? AnswerSymbols::Letters : AnswerSymbols::LettersAndBlock)); }},
        {u"across"_s, [&] { appendWords(out, words.across, size, placed); }},
        {u"down"_s, [&] { appendWords(out, words.down, size, placed); }},
        {u"solving"_s, [&] { json(helpsObject(properties.helps)); }},
    };
    // a page in another language than English: its language, and its own words in it
    if (properties.language != Language::English) {
        members.emplace_back(u"language"_s, [&] { text(languageCode(properties.language)); });
        members.emplace_back(u"texts"_s, [&] { json(singlePageTexts(properties.language)); });
    }
    // what only some puzzles have: a blocked grid offers the rebus entry (a square of several letters)
    if (grid.isBlocked())
        members.emplace_back(u"rebus"_s, [&] { out.append("true"); });
    if (grid.hasBars())
        members.emplace_back(u"bars"_s, [&] { json(barArray(grid, size)); });
    if (grid.isDiagramless())
        members.emplace_back(u"diagramless"_s, [&] { out.append("true"); });
    if (hasOwnNumbers(puzzle) && placed)
        members.emplace_back(u"numbers"_s, [&] { json(numberSquares(puzzle, size)); });
    const QJsonObject marks = singlePageMarks(puzzle, size);
    for (auto part = marks.begin(); part != marks.end(); ++part)
        members.emplace_back(part.key(), [&json, value = part.value()] { json(value); });
    std::sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    out.append('{');
    for (const auto& [name, write] : members) {
        if (name != members.front().first)
            out.append(',');
        appendJsonString(out, name, JsonText::ScriptSafe);
        out.append(':');
        write();
    }
    out.append('}');
}

} // namespace

QString progressKey(const Puzzle& puzzle)
{
    return keyOf(puzzleHash(puzzle.grid, FindGridSize(puzzle.grid), pageWords(puzzle)));
}

QByteArray singlePageData(const Puzzle& puzzle, const Messages& messages)
{
    QByteArray data;
    appendPageData(data, puzzle, messages);
    return data;
}

QByteArray buildSinglePage(const Puzzle& puzzle, const Messages& messages)
{
    requireLetters(puzzle.grid);
    const PageFrame& frame = pageFrame();
    QByteArray page = frame.beforeData;
    if (puzzle.properties.language != Language::English) {
        const QByteArray english = "<html lang=\"en\">";
        page.replace(page.indexOf(english), english.size(),
            "<html lang=\"" + languageCode(puzzle.properties.language).toLatin1() + "\">");
    }
    appendPageData(page, puzzle, messages);
    return page.append(frame.afterData);
}

void writeSinglePage(const QString& path, const Puzzle& puzzle, const Messages& messages)
{
    writeFileWhole(path, {buildSinglePage(puzzle, messages)});
}

} // namespace velmora
