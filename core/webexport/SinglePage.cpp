#include "core/webexport/SinglePage.h"

#include "core/Error.h"
#include "core/FileWriter.h"
#include "core/Sha256.h"
#include "core/puzzle/GridAnalysis.h"
#include "core/webexport/AnswerScramble.h"
#include "core/webexport/PageJson.h"
#include "core/webexport/SinglePageMarks.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

/* One word of the page: where it starts in the grid (whole-grid coordinates), its length and its clue. */
struct PageWord {
    int number = 0;
    int col = 0;
    int row = 0;
    int length = 0;
    QString clue;
};

struct PageWords {
    std::vector<PageWord> across;
    std::vector<PageWord> down;
};

/* the words of the grid in clue order with their clues: the puzzle's tables as they stand when they list the grid's
   words; else (the grid changed since) each word takes the clue the tables hold for the same letters */
PageWords pageWords(const Puzzle& puzzle)
{
    const Puzzle current = withTablesFromGrid(puzzle);
    const ClueTable& across = current.across;
    const ClueTable& down = current.down;

    // GenerateClues adds one row per word start of the numbered scan, in its order, to each table.
    PageWords words;
    auto acrossRow = across.cbegin();
    auto downRow = down.cbegin();
    for (const WordStart& start : numberedScan(puzzle.grid)) {
        if (start.across) {
            const auto length = static_cast<int>(acrossRow->word.size());
            words.across.push_back({start.number, start.col, start.row, length, acrossRow->clue});
            ++acrossRow;
        }
        if (start.down) {
            const auto length = static_cast<int>(downRow->word.size());
            words.down.push_back({start.number, start.col, start.row, length, downRow->clue});
            ++downRow;
        }
    }
    return words;
}

/* appends the words as the data block's array of {clue, col, length, number, row}, in that (sorted) order */
void appendWords(QByteArray& out, const std::vector<PageWord>& words, const GridSize& size)
{
    out.append('[');
    for (const PageWord& word : words) {
        out.append(&word == &words.front() ? "{\"clue\":" : ",{\"clue\":");
        appendJsonString(out, word.clue, JsonText::ScriptSafe);
        out.append(",\"col\":").append(QByteArray::number(word.col - size.LeftCol));
        out.append(",\"length\":").append(QByteArray::number(word.length));
        out.append(",\"number\":").append(QByteArray::number(word.number));
        out.append(",\"row\":").append(QByteArray::number(word.row - size.TopRow)).append('}');
    }
    out.append(']');
}

/* the grid's bounding box, a row a string: a letter, "_" for a void cell, "." for any other */
QJsonArray gridRows(const LetterGrid& grid, const GridSize& size)
{
    QJsonArray rows;
    for (int row = size.TopRow; row <= size.BottomRow; ++row) {
        QString text;
        for (int col = size.LeftCol; col <= size.RightCol; ++col) {
            const bool isVoid = grid.kindAt(col, row) == CellKind::Void;
            text += grid.isLetter(col, row) ? grid.cell(col, row) : isVoid ? u"_"_s : u"."_s;
        }
        rows.append(text);
    }
    return rows;
}

/* the page's shape of the grid: its rows with "*" for each letter cell, the letters in reading order apart */
struct PageShape {
    QJsonArray rows;
    QString letters;
};

PageShape pageShape(const LetterGrid& grid, const GridSize& size)
{
    PageShape shape;
    for (const QJsonValue row : gridRows(grid, size)) {
        QString text = row.toString();
        for (QChar& cell : text) {
            if (cell != u'.' && cell != u'_') {
                shape.letters += cell;
                cell = u'*';
            }
        }
        shape.rows.append(text);
    }
    return shape;
}

QJsonArray numberArray(const QList<int>& numbers)
{
    QJsonArray array;
    for (const int number : numbers)
        array.append(number);
    return array;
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
void appendPageData(QByteArray& out, const Puzzle& puzzle, const Messages& messages)
{
    const GridSize size = FindGridSize(puzzle.grid);
    const PageWords words = pageWords(puzzle);
    const PuzzleProperties& properties = puzzle.properties;
    const QByteArray hash = puzzleHash(puzzle.grid, size, words);
    const PageShape shape = pageShape(puzzle.grid, size);
    const quint32 seed = seedOf(hash);
    const auto text = [&out](const QString& value) { appendJsonString(out, value, JsonText::ScriptSafe); };
    const auto json = [&out](const QJsonValue& value) { appendCompactJson(out, value, JsonText::ScriptSafe); };
    std::vector<std::pair<QString, std::function<void()>>> members {
        {u"title"_s, [&] { text(properties.title.trimmed().isEmpty() ? u"Crossword"_s : properties.title); }},
        {u"author"_s, [&] { text(properties.author); }},
        {u"copyright"_s, [&] { text(properties.copyright); }},
        {u"notes"_s, [&] { text(properties.notes); }},
        {u"intro"_s, [&] { text(messages.Intro); }},
        {u"incorrect"_s, [&] { text(messages.Incorrect); }},
        {u"correct"_s, [&] { text(messages.Correct); }},
        {u"key"_s, [&] { text(keyOf(hash)); }},
        {u"rows"_s, [&] { json(shape.rows); }},
        {u"seed"_s, [&] { out.append(QByteArray::number(seed)); }},
        {u"answers"_s, [&] { json(numberArray(scrambleAnswers(shape.letters, seed))); }},
        {u"across"_s, [&] { appendWords(out, words.across, size); }},
        {u"down"_s, [&] { appendWords(out, words.down, size); }},
        {u"solving"_s, [&] { json(helpsObject(properties.helps)); }},
    };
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
    appendPageData(page, puzzle, messages);
    return page.append(frame.afterData);
}

void writeSinglePage(const QString& path, const Puzzle& puzzle, const Messages& messages)
{
    writeFileWhole(path, {buildSinglePage(puzzle, messages)});
}

} // namespace velmora
