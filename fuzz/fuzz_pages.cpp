// Fuzzes the page builders on an arbitrary grid, its clue tables from GenerateClues with arbitrary clues, and
// arbitrary messages and root file name (PageInput.h gives the layout of an input). Every page must be ASCII, the
// answer grid must hold one text box per letter, in LetterList order, and show the same numbers as the clue tables.
// The single web page of the same puzzle (the root file name as its title, the welcome message as its author and
// copyright, the correct message as its notes) must be the same page around its data block, whose JSON is what
// QJsonDocument writes of it made script-safe, holds no character that could end it and reads back as the texts, the
// bounding box, the grid's letters (unscrambled) and the words of the grid.
#include "PageChecks.h"
#include "PageInput.h"
#include "Reference.h"

#include "core/Error.h"
#include "core/puzzle/ClueTables.h"
#include "core/puzzle/GridAnalysis.h"
#include "core/webexport/AnswerScramble.h"
#include "core/webexport/FramePages.h"
#include "core/webexport/PuzzlePage.h"
#include "core/webexport/SinglePage.h"
#include "core/webexport/WebExport.h"
#include "support/JsonRead.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>
#include <set>

using namespace Qt::StringLiterals;

using namespace velmora;
using namespace velmora::fuzz;

namespace {
constexpr QByteArrayView InputTag = "<INPUT TYPE=\"TEXT\"";

void checkWords(const ClueTable& table, const std::vector<ReferenceWord>& words)
{
    FUZZ_CHECK(table.size() == words.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        FUZZ_CHECK(table[i].number == QString::number(words[i].number));
        FUZZ_CHECK(table[i].word == words[i].word);
    }
}

// A word can stand in the grid more than once and its rows may then trade clues, so the clues of
// one word form a multiset: CAT with clues a and b compares equal to CAT with b and a, while a
// lost or doubled clue does not.
std::map<QString, std::multiset<QString>> cluesByWord(const ClueTable& across, const ClueTable& down)
{
    std::map<QString, std::multiset<QString>> clues;
    for (const ClueTable* table : {&across, &down}) {
        for (const ClueRow& row : *table)
            clues[row.word.toUpper()].insert(row.clue);
    }
    return clues;
}

/* A second visit of the clue editor to the same grid gives the same rows and every word its clues back. */
void checkCarryOver(const LetterGrid& grid, const ClueTable& across, const ClueTable& down)
{
    StoredClues stored;
    const bool complete = commitClues(across, down, stored);
    const auto hasClue = [](const ClueRow& row) { return !row.clue.isEmpty(); };
    FUZZ_CHECK(complete
        == (std::all_of(across.begin(), across.end(), hasClue) && std::all_of(down.begin(), down.end(), hasClue)));
    // Each row is stored, also one whose clue is empty. This has to be tested before
    // GenerateClues, which must leave the lists empty.
    FUZZ_CHECK(static_cast<std::size_t>(stored.ClueWords.size()) == across.size() + down.size());
    FUZZ_CHECK(stored.ClueTexts.size() == stored.ClueWords.size());

    ClueTable acrossAgain;
    ClueTable downAgain;
    GenerateClues(grid, acrossAgain, downAgain, stored);
    FUZZ_CHECK(stored.ClueWords.isEmpty() && stored.ClueTexts.isEmpty());
    // With both end iterators given, std::equal also fails on different lengths. Clues are left
    // out here because equal words may trade them.
    const auto sameRows = [](const ClueTable& a, const ClueTable& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
            [](const ClueRow& x, const ClueRow& y) { return x.number == y.number && x.word == y.word; });
    };
    FUZZ_CHECK(sameRows(across, acrossAgain) && sameRows(down, downAgain));
    FUZZ_CHECK(cluesByWord(across, down) == cluesByWord(acrossAgain, downAgain));
}

// Collects the letters in reading order and the box around them, then compares. With letters at
// row 2, column 5 and row 3, column 1 the box is rows 2 to 3 and columns 1 to 5; without a letter
// all four bounds stay -1.
void checkGridSize(const LetterGrid& grid, const GridSize& size)
{
    QStringList letters;
    int top = -1, bottom = -1, left = -1, right = -1;
    for (int row = 0; row < LetterGrid::Size; ++row) {
        for (int col = 0; col < LetterGrid::Size; ++col) {
            if (grid.cell(col, row).isEmpty())
                continue;
            letters.append(grid.cell(col, row));
            top = top < 0 ? row : top;
            bottom = row;
            left = left < 0 ? col : std::min(left, col);
            right = std::max(right, col);
        }
    }
    FUZZ_CHECK(size.LetterList == letters);
    FUZZ_CHECK(size.TopRow == top && size.BottomRow == bottom && size.LeftCol == left && size.RightCol == right);
}

void checkAnswerGrid(
    const LetterGrid& grid, const GridSize& size, const ParsedGrid& answer, const ReferenceReading& reading)
{
    // The bounds of an empty grid are all -1, and the formula below would ask for -1 - -1 + 1 = 1
    // row where the page has none.
    if (size.isEmpty()) {
        FUZZ_CHECK(answer.rows == 0);
        return;
    }
    FUZZ_CHECK(answer.rows == size.BottomRow - size.TopRow + 1);
    FUZZ_CHECK(answer.cols == size.RightCol - size.LeftCol + 1);
    int box = 0;
    for (int r = 0; r < answer.rows; ++r) {
        for (int c = 0; c < answer.cols; ++c) {
            const ParsedCell& cell = answer.cells[static_cast<std::size_t>(r * answer.cols + c)];
            const int col = size.LeftCol + c;
            const int row = size.TopRow + r;
            FUZZ_CHECK(cell.letter == !grid.cell(col, row).isEmpty());
            // The reading numbers the whole grid, so its index uses the cell's full-grid row and
            // column, not r and c.
            FUZZ_CHECK(cell.number == reading.numbers[static_cast<std::size_t>(row * LetterGrid::Size + col)]);
            // The counter moves on letter cells only, so box names run 0, 1, 2 in reading order
            // and match the indexes of the script's Letters array. A blank keeps the -1 that
            // ParsedCell starts with.
            FUZZ_CHECK(cell.box == (cell.letter ? box++ : -1));
        }
    }
}

void checkPuzzlePage(const PageInput& input, const ClueTable& across, const ClueTable& down)
{
    const GridSize size = FindGridSize(input.grid);
    checkGridSize(input.grid, size);
    const QByteArray page = buildPuzzlePage({input.grid, across, down, {QString(), input.incorrect, input.correct}});
    checkAscii(page);
    checkLetterArray(page, size.LetterList);
    checkScript(page, input.incorrect, input.correct);
    const ClueTableParse clues = parseClueTable(page, across, down);
    const ParsedGrid answer = parseGridTable(page, clues.end);
    const ReferenceReading reading = readGrid(input.grid);
    checkAnswerGrid(input.grid, size, answer, reading);

    // Every text box of the page is a box of the answer grid or comes from a clue's own mark-up.
    FUZZ_CHECK(answer.inputs == size.LetterList.size());
    qsizetype clueInputs = 0;
    for (const ClueTable* table : {&across, &down}) {
        for (const ClueRow& row : *table)
            clueInputs += referenceNumericReferences(row.clue).count(InputTag);
    }
    // A clue keeps its mark-up on the page, so one that holds this tag adds a text box of its own.
    // A message with the tag adds none, because its quotes have to be escaped inside the string
    // literal.
    FUZZ_CHECK(page.count(InputTag) == answer.inputs + clueInputs);

    std::vector<int> gridNumbers;
    for (const ParsedCell& cell : answer.cells) {
        if (cell.number != 0)
            gridNumbers.push_back(cell.number);
    }
    // The cells come in reading order, so the numbers must be 1, 2, 3 and on, without a gap or a
    // repeat.
    for (std::size_t i = 0; i < gridNumbers.size(); ++i)
        FUZZ_CHECK(gridNumbers[i] == static_cast<int>(i) + 1);
    // Sets, because a cell that starts both an across and a down word shows its number once in the
    // grid but twice among the clues.
    const std::set<int> clueNumbers(clues.numbers.begin(), clues.numbers.end());
    FUZZ_CHECK(std::set<int>(gridNumbers.begin(), gridNumbers.end()) == clueNumbers);
}

// Returns the attribute value between the given prefix and the next quote, still percent-encoded.
// A raw space or slash fails the character test; whether the escapes are right shows only when the
// caller decodes them.
QByteArray frameSourceOf(const QByteArray& page, QByteArrayView frame)
{
    const qsizetype start = page.indexOf(frame);
    FUZZ_CHECK(start >= 0);
    const qsizetype end = page.indexOf('"', start + frame.size());
    FUZZ_CHECK(end >= 0);
    const QByteArray source = page.mid(start + frame.size(), end - start - frame.size());
    const auto unreserved = [](char ch) {
        return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9')
            || QByteArrayView("%-._~").contains(ch);
    };
    FUZZ_CHECK(std::all_of(source.begin(), source.end(), unreserved));
    return source;
}

void checkFramePages(const PageInput& input)
{
    const QByteArray welcome = MakeWelcomePage(input.intro);
    checkAscii(welcome);
    FUZZ_CHECK(welcome.contains(referenceNumericReferences(input.intro)));

    const QString& root = input.rootFile;
    // Counted in code points, because the length rule and the cut below treat a surrogate pair as
    // one character. Without a slash lastIndexOf gives -1 and the whole path is the name.
    const QList<uint> name = root.mid(root.lastIndexOf(u'/') + 1).toUcs4();
    ExportFiles files;
    try {
        files = exportFilesFor(root);
    } catch (const Error&) {
        FUZZ_CHECK(name.size() <= 4);
        return;
    }
    FUZZ_CHECK(name.size() > 4);
    // Takes the last four characters off, whatever they are: a/game.htm has 10 code units, the cut
    // is at 6, and the files are a/gameq.htm and a/gamew.htm. A character above U+FFFF takes 2
    // off, since left() counts UTF-16 units.
    qsizetype cut = root.size();
    for (qsizetype i = name.size() - 4; i < name.size(); ++i)
        cut -= name[i] > 0xFFFF ? 2 : 1;
    FUZZ_CHECK(files.RootFile == root);
    FUZZ_CHECK(files.PuzzleFile == root.left(cut) + u"q.htm"_s);
    FUZZ_CHECK(files.WelcomeFile == root.left(cut) + u"w.htm"_s);

    const QByteArray frames = MakeFramePage(files.WelcomeFile, files.PuzzleFile);
    checkAscii(frames);
    const QByteArray feedback = frameSourceOf(frames, "<FRAME NAME=\"feedback\" SRC=\"");
    const QByteArray main = frameSourceOf(frames, "<FRAME NAME=\"main\" SRC=\"");
    FUZZ_CHECK(frames.indexOf("NAME=\"feedback\"") < frames.indexOf("NAME=\"main\""));
    FUZZ_CHECK(QByteArray::fromPercentEncoding(feedback) == bareFileName(files.WelcomeFile).toUtf8());
    FUZZ_CHECK(QByteArray::fromPercentEncoding(main) == bareFileName(files.PuzzleFile).toUtf8());
}
/* each word of the data block starts in the grid where its table row's word does, and reads as that word */
void checkSingleWords(
    const QJsonArray& words, const ClueTable& table, const LetterGrid& grid, const GridSize& size, Direction direction)
{
    FUZZ_CHECK(static_cast<std::size_t>(words.size()) == table.size());
    for (qsizetype i = 0; i < words.size(); ++i) {
        const ClueRow& row = table[static_cast<std::size_t>(i)];
        const QJsonValue word = words[i];
        FUZZ_CHECK(QString::number(word[u"number"_s].toInt()) == row.number);
        FUZZ_CHECK(word[u"clue"_s].toString() == row.clue);
        FUZZ_CHECK(word[u"length"_s].toInt() == row.word.size());
        // The block's positions count from the top left corner of the bounding box: with LeftCol 1
        // a col of 0 is grid column 1.
        const int col = size.LeftCol + word[u"col"_s].toInt();
        const int start = size.TopRow + word[u"row"_s].toInt();
        FUZZ_CHECK(direction == Direction::Across ? isAcrossStart(grid, col, start) : isDownStart(grid, col, start));
        FUZZ_CHECK(wordText(grid, col, start, direction) == row.word);
    }
}

void checkSinglePage(const PageInput& input, const ClueTable& across, const ClueTable& down)
{
    const Puzzle puzzle {input.grid, across, down, {input.rootFile, input.intro, input.intro, input.correct}};
    const Messages messages {input.intro, input.incorrect, input.correct};
    const GridSize size = FindGridSize(input.grid);
    QByteArray page;
    try {
        page = buildSinglePage(puzzle, messages);
    } catch (const Error&) {
        FUZZ_CHECK(size.isEmpty());
        return;
    }
    FUZZ_CHECK(!size.isEmpty());

    // A one-letter puzzle without texts supplies the fixed part of the page. None of the three
    // values depends on the input, so they are built once and kept across runs.
    static const QByteArray framePage = buildSinglePage({LetterGrid::fromRows({u"A"_s}), {}, {}, {}}, {});
    static const QByteArray frameData = singlePageData({LetterGrid::fromRows({u"A"_s}), {}, {}, {}}, {});
    static const qsizetype frameAt = framePage.indexOf(frameData);
    const QByteArray data = singlePageData(puzzle, messages);
    // With the size fixed, the prefix and suffix matched below cannot overlap and leave exactly
    // data.size() bytes between them.
    FUZZ_CHECK(page.size() == framePage.size() - frameData.size() + data.size());
    FUZZ_CHECK(page.startsWith(framePage.left(frameAt)) && page.endsWith(framePage.mid(frameAt + frameData.size())));
    for (const char* forbidden : {"<", ">", "&", "\xE2\x80\xA8", "\xE2\x80\xA9"})
        FUZZ_CHECK(!data.contains(forbidden));

    QJsonParseError error {};
    const QJsonObject read = testing::readJson(data, &error).object();
    FUZZ_CHECK(error.error == QJsonParseError::NoError);
    // byte for byte what QJsonDocument writes of the same object, made safe to stand in the script
    QByteArray written = QJsonDocument(read).toJson(QJsonDocument::Compact);
    // JSON uses none of these characters outside its strings, so replacing them in the whole text
    // changes strings alone. No replacement holds any of them, so the order does not matter.
    written.replace("<", "\\u003c")
        .replace(">", "\\u003e")
        .replace("&", "\\u0026")
        .replace("\xE2\x80\xA8", "\\u2028")
        .replace("\xE2\x80\xA9", "\\u2029");
    FUZZ_CHECK(written == data);
    // Trimming serves the blank test only; a title with other characters keeps its outer spaces.
    FUZZ_CHECK(read[u"title"_s].toString() == (input.rootFile.trimmed().isEmpty() ? u"Crossword"_s : input.rootFile));
    FUZZ_CHECK(read[u"author"_s].toString() == input.intro && read[u"copyright"_s].toString() == input.intro);
    FUZZ_CHECK(read[u"notes"_s].toString() == input.correct);
    FUZZ_CHECK(read[u"intro"_s].toString() == input.intro && read[u"incorrect"_s].toString() == input.incorrect
        && read[u"correct"_s].toString() == input.correct);
    FUZZ_CHECK(read[u"key"_s].toString() == progressKey(puzzle));
    const QJsonArray rows = read[u"rows"_s].toArray();
    QList<int> codes;
    for (const QJsonValue& code : read[u"answers"_s].toArray()) {
        // The fallback -1 rejects a fraction such as 2.5, for which toInt returns its default.
        FUZZ_CHECK(code.isDouble() && code.toInt(-1) >= 0 && code.toInt(-1) < 26);
        codes.append(code.toInt());
    }
    const QString answers = unscrambleAnswers(codes, static_cast<quint32>(read[u"seed"_s].toInteger()));
    // Not reset per row, since answers is one string over all letters in reading order. If it is
    // too short, mid() gives an empty text and the comparison fails; if too long, the check after
    // the loops does.
    qsizetype next = 0;
    FUZZ_CHECK(rows.size() == size.BottomRow - size.TopRow + 1);
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QString text = rows[r].toString();
        FUZZ_CHECK(text.size() == size.RightCol - size.LeftCol + 1);
        for (qsizetype c = 0; c < text.size(); ++c) {
            const QString cell = input.grid.cell(size.LeftCol + static_cast<int>(c), size.TopRow + static_cast<int>(r));
            FUZZ_CHECK(text.mid(c, 1) == (cell.isEmpty() ? u"."_s : u"*"_s));
            if (!cell.isEmpty())
                FUZZ_CHECK(answers.mid(next++, 1) == cell);
        }
    }
    FUZZ_CHECK(next == answers.size());
    checkSingleWords(read[u"across"_s].toArray(), across, input.grid, size, Direction::Across);
    checkSingleWords(read[u"down"_s].toArray(), down, input.grid, size, Direction::Down);
}
} // namespace

// Builds one puzzle and hands it to each group of checks. The words are compared with the
// reference reading before any clue is set, since the later checks take the words of both tables
// as given.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const PageInput input = decodePageInput(data, size);

    ClueTable across;
    ClueTable down;
    StoredClues none;
    GenerateClues(input.grid, across, down, none);
    const ReferenceReading reading = readGrid(input.grid);
    checkWords(across, reading.across);
    checkWords(down, reading.down);
    qsizetype next = 0;
    // One counter runs through both tables, across first, as the input lists its clues. value()
    // gives an empty string past the end, so a short input leaves the remaining clues empty.
    for (ClueTable* table : {&across, &down}) {
        for (ClueRow& row : *table)
            row.clue = input.clues.value(next++);
    }
    checkCarryOver(input.grid, across, down);

    checkPuzzlePage(input, across, down);
    checkFramePages(input);
    checkSinglePage(input, across, down);
    return 0;
}
