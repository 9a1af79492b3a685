// Opens other tools' puzzle files as File > Open does and says what Velmora holds of each, for corpus.test.mjs to
// set beside other makers' readers; saves each opened .ipuz file again as Save does, without an edit.
//
//   read_corpus FOLDER FILE...
//
// Prints, as JSON, one object a file: {file, opened, error, width, height (the file's own grid), letters (one string
// a row: the letter, "[ONE]" for a rebus square, or "." for none), circles ([row, column] of each circled cell), lists
// ({list name: [clue text of each entry, in the file's order]}; a .puz file's clues, as plain text, under "puz"),
// unscrambled (the key, or null), saved (FOLDER/TOOL-NAME.ipuz, the file Save wrote, or null)}.
#include "core/Error.h"
#include "core/Windows1252.h"
#include "core/formats/PuzzleFormats.h"
#include "core/formats/ipuz/IpuzReader.h"
#include "core/formats/ipuz/IpuzWriter.h"
#include "core/formats/puz/PuzReader.h"
#include "core/formats/puz/PuzWriter.h"
#include "core/puzzle/ClueMarkup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

using namespace Qt::StringLiterals;
using namespace velmora;

namespace {
/* the bytes of the file at path; throws Error when it cannot be read */
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(u"Cannot read "_s + path + u": "_s + file.errorString());
    return file.readAll();
}

/* the clue text Velmora holds for each entry of the file's lists: the clue of the word it went to, its own text
   where it went to none, the extra lists' clues as they stand */
QJsonObject ipuzLists(const Puzzle& puzzle, const ipuz::Content& content)
{
    QJsonObject lists;
    qsizetype unplaced = 0;
    for (const ipuz::PlacedEntry& entry : content.entries) {
        QJsonArray texts = lists.value(entry.list).toArray();
        if (!entry.word) {
            texts.append(content.unmatched.at(unplaced++).text);
        } else {
            const ClueTable& table = entry.word->direction == Direction::Across ? puzzle.across : puzzle.down;
            std::vector<Slot> words;
            for (const Slot& slot : wordSlots(puzzle.grid)) {
                if (slot.direction == entry.word->direction)
                    words.push_back(slot);
            }
            for (std::size_t row = 0; row < words.size(); ++row) {
                if (words[row].col == entry.word->col && words[row].row == entry.word->row)
                    texts.append(table[row].clue);
            }
        }
        lists.insert(entry.list, texts);
    }
    for (const ExtraClueList& list : puzzle.extraClues) {
        QJsonArray texts;
        for (const ExtraClue& clue : list.clues)
            texts.append(clue.clue);
        lists.insert(list.key, texts);
    }
    return lists;
}

/* a .puz file's clues in its order: each word's across clue, then its down clue, then those no word took */
QJsonArray puzClues(const PuzOpened& opened)
{
    const Puzzle& puzzle = opened.puzzle;
    QJsonArray texts;
    std::size_t across = 0;
    std::size_t down = 0;
    for (const WordStart& start : numberedScan(puzzle.grid)) {
        if (start.across)
            texts.append(clueMarkupToText(puzzle.across[across++].clue));
        if (start.down)
            texts.append(clueMarkupToText(puzzle.down[down++].clue));
    }
    for (const UnloadedClue& clue : opened.unloadedClues)
        texts.append(clue.clue);
    return texts;
}

/* the .puz export of an opened puzzle and what it must hold, or null where the puzzle has none (bars, white squares,
   no letters) */
QJsonValue exported(const Puzzle& opened, const QString& file)
{
    QByteArray bytes;
    try {
        bytes = puzBytes(withTablesFromGrid(opened));
    } catch (const Error&) {
        return QJsonValue();
    }
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        throw Error(u"Cannot write "_s + file);
    const Puzzle puzzle = withTablesFromGrid(opened);
    const CellRect box = FindGridSize(puzzle.grid).rect();
    QJsonArray rebus;
    for (int row = box.top; row <= box.bottom; ++row) {
        for (int col = box.left; col <= box.right; ++col) {
            if (puzzle.grid.isRebus(col, row))
                rebus.append(QJsonArray {row - box.top, col - box.left, puzzle.grid.cell(col, row)});
        }
    }
    // the format is numbered the standard way: a word that goes on from a linked clue reads "See 8 Across"
    Puzzle standard = puzzle;
    standard.numbers = {};
    standard.links = linksWithin(puzzle.links, puzzle.grid);
    QJsonArray clues;
    std::size_t across = 0;
    std::size_t down = 0;
    for (const WordStart& start : numberedScan(puzzle.grid, box)) {
        for (const Direction direction : {Direction::Across, Direction::Down}) {
            if (!(direction == Direction::Across ? start.across : start.down))
                continue;
            const ClueRow& row = direction == Direction::Across ? puzzle.across[across++] : puzzle.down[down++];
            const std::optional<WordRef> first = continuedFrom(standard, {start.col, start.row, direction});
            const QString text = clueMarkupToText(row.clue);
            // as the file can store it: a character Windows-1252 has no byte for is a "?"
            clues.append(fromWindows1252(toWindows1252(text.isEmpty() && first ? seeClue(standard, *first) : text)));
        }
    }
    return QJsonObject {
        {u"file"_s, file}, {u"diagramless"_s, puzzle.grid.isDiagramless()}, {u"rebus"_s, rebus}, {u"clues"_s, clues}};
}

QJsonObject described(const QString& path, const QDir& folder)
{
    QJsonObject result {
        {u"file"_s, path}, {u"opened"_s, false}, {u"unscrambled"_s, QJsonValue()}, {u"saved"_s, QJsonValue()}};
    OpenedPuzzle opened;
    try {
        opened = openPuzzleFile(path);
    } catch (const Error& error) {
        result.insert(u"error"_s, error.message());
        return result;
    }
    const Puzzle& puzzle = opened.puzzle;
    int width = puzzle.grid.width();
    int height = puzzle.grid.height();
    if (opened.ipuz) {
        const ipuz::Content content = ipuz::readContent(puzzle.original, path);
        width = content.width;
        height = content.height;
        result.insert(u"lists"_s, ipuzLists(puzzle, content));
        const QFileInfo file(path);
        const QString saved = folder.filePath(file.dir().dirName() + u'-' + file.completeBaseName() + u".ipuz"_s);
        writeIpuzFile(saved, puzzle, u"Velmora test"_s);
        result.insert(u"saved"_s, saved);
    } else {
        const PuzOpened puz = readPuz(bytesOf(path), path);
        // a .puz grid has no void cells: those past its own are the ones Velmora made a side up with
        while (width > 1 && puzzle.grid.kindAt(width - 1, 0) == CellKind::Void)
            --width;
        while (height > 1 && puzzle.grid.kindAt(0, height - 1) == CellKind::Void)
            --height;
        result.insert(u"lists"_s, QJsonObject {{u"puz"_s, puzClues(puz)}});
        if (puz.scrambleKey)
            result.insert(u"unscrambled"_s, *puz.scrambleKey);
    }
    QJsonArray letters;
    for (int row = 0; row < height; ++row) {
        QString line;
        for (int col = 0; col < width; ++col) {
            const QString cell = puzzle.grid.cell(col, row);
            line += puzzle.grid.isRebus(col, row) ? u'[' + cell + u']' : cell.isEmpty() ? u"."_s : cell;
        }
        letters.append(line);
    }
    QJsonArray circles;
    for (const QPoint& cell : puzzle.styles.cellsWith(CellMark::Circle))
        circles.append(QJsonArray {cell.y(), cell.x()});
    const QFileInfo file(path);
    result.insert(u"exported"_s,
        exported(puzzle, folder.filePath(file.dir().dirName() + u'-' + file.fileName() + u"-export.puz"_s)));
    result.insert(u"opened"_s, true);
    result.insert(u"width"_s, width);
    result.insert(u"height"_s, height);
    result.insert(u"letters"_s, letters);
    result.insert(u"circles"_s, circles);
    return result;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        QTextStream(stderr) << "usage: read_corpus FOLDER FILE...\n";
        return 2;
    }
    const QDir folder(arguments.at(1));
    QJsonArray files;
    try {
        for (const QString& path : arguments.mid(2))
            files.append(described(path, folder));
    } catch (const Error& error) {
        QTextStream(stderr) << "read_corpus: " << error.message() << '\n';
        return 1;
    }
    QTextStream(stdout) << QJsonDocument(files).toJson(QJsonDocument::Compact) << '\n';
    return 0;
}
