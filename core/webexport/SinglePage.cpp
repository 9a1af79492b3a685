#include "core/webexport/SinglePage.h"

#include "core/Error.h"
#include "core/FileWriter.h"
#include "core/puzzle/GridAnalysis.h"
#include "core/webexport/AnswerScramble.h"
#include "core/webexport/SinglePageMarks.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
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

QJsonArray wordArray(const std::vector<PageWord>& words, const GridSize& size)
{
    QJsonArray array;
    for (const PageWord& word : words) {
        array.append(QJsonObject {
            {u"number"_s, word.number},
            {u"row"_s, word.row - size.TopRow},
            {u"col"_s, word.col - size.LeftCol},
            {u"length"_s, word.length},
            {u"clue"_s, word.clue},
        });
    }
    return array;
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
    for (const QJsonValue& row : gridRows(grid, size)) {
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

/* SHA-256 of the grid's letters and the page's clues: what tells one puzzle from another */
QByteArray puzzleHash(const LetterGrid& grid, const GridSize& size, const PageWords& words)
{
    QJsonArray across;
    for (const PageWord& word : words.across)
        across.append(word.clue);
    QJsonArray down;
    for (const PageWord& word : words.down)
        down.append(word.clue);
    const QByteArray puzzleText = QJsonDocument(QJsonArray {gridRows(grid, size), across, down}).toJson();
    return QCryptographicHash::hash(puzzleText, QCryptographicHash::Sha256);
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

/* JSON text made safe to stand inside a script element, in one pass; the characters replaced occur only inside its
   strings */
QByteArray scriptSafe(const QByteArray& json)
{
    QByteArray safe;
    safe.reserve(json.size() + json.size() / 8 + 16);
    const char* const end = json.constEnd();
    const char* done = json.constBegin();
    for (const char* at = done; at != end; ++at) {
        const char* escape = nullptr;
        qsizetype length = 1;
        switch (*at) {
        case '<':
            escape = "\\u003c";
            break;
        case '>':
            escape = "\\u003e";
            break;
        case '&':
            escape = "\\u0026";
            break;
        case '\xE2': // U+2028 and U+2029 are E2 80 A8 and E2 80 A9 in UTF-8
            if (end - at >= 3 && at[1] == '\x80' && (at[2] == '\xA8' || at[2] == '\xA9')) {
                escape = at[2] == '\xA8' ? "\\u2028" : "\\u2029";
                length = 3;
            }
            break;
        default:
            break;
        }
        if (!escape)
            continue;
        safe.append(done, at - done).append(escape, 6);
        at += length - 1;
        done = at + 1;
    }
    return safe.append(done, end - done);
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

} // namespace

QString progressKey(const Puzzle& puzzle)
{
    return keyOf(puzzleHash(puzzle.grid, FindGridSize(puzzle.grid), pageWords(puzzle)));
}

QByteArray singlePageData(const Puzzle& puzzle, const Messages& messages)
{
    const GridSize size = FindGridSize(puzzle.grid);
    const PageWords words = pageWords(puzzle);
    const PuzzleProperties& properties = puzzle.properties;
    const QByteArray hash = puzzleHash(puzzle.grid, size, words);
    const PageShape shape = pageShape(puzzle.grid, size);
    const quint32 seed = seedOf(hash);
    QJsonObject data {
        {u"title"_s, properties.title.trimmed().isEmpty() ? u"Crossword"_s : properties.title},
        {u"author"_s, properties.author},
        {u"copyright"_s, properties.copyright},
        {u"notes"_s, properties.notes},
        {u"intro"_s, messages.Intro},
        {u"incorrect"_s, messages.Incorrect},
        {u"correct"_s, messages.Correct},
        {u"key"_s, keyOf(hash)},
        {u"rows"_s, shape.rows},
        {u"seed"_s, static_cast<qint64>(seed)},
        {u"answers"_s, numberArray(scrambleAnswers(shape.letters, seed))},
        {u"across"_s, wordArray(words.across, size)},
        {u"down"_s, wordArray(words.down, size)},
    };
    const QJsonObject marks = singlePageMarks(puzzle, size);
    for (auto part = marks.begin(); part != marks.end(); ++part)
        data.insert(part.key(), part.value());
    return scriptSafe(QJsonDocument(data).toJson(QJsonDocument::Compact));
}

QByteArray buildSinglePage(const Puzzle& puzzle, const Messages& messages)
{
    requireLetters(puzzle.grid);
    const PageFrame& frame = pageFrame();
    const QByteArray data = singlePageData(puzzle, messages);
    QByteArray page;
    page.reserve(frame.beforeData.size() + data.size() + frame.afterData.size());
    page.append(frame.beforeData).append(data).append(frame.afterData);
    return page;
}

void writeSinglePage(const QString& path, const Puzzle& puzzle, const Messages& messages)
{
    writeFileOrThrow(path, {buildSinglePage(puzzle, messages)});
}

} // namespace velmora
