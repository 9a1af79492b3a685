#include "PageFixtures.h"

#include "core/puzzle/GridAnalysis.h"
#include "core/puzzle/ShownClues.h"
#include "core/webexport/FramePages.h"
#include "core/webexport/PuzzlePage.h"
#include "support/HtmlScan.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <set>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {
// True for empty text as well.
bool isAscii(const QByteArray& text)
{
    // Where char is signed, bytes from 0x80 up are negative and would pass the comparison without
    // the cast.
    return std::all_of(text.begin(), text.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
}

// The script as a browser cuts it out of the page: up to the first "</script", in any case.
QByteArray scriptOf(const QByteArray& page)
{
    const QByteArray open = "<SCRIPT LANGUAGE=\"JavaScript\">";
    const qsizetype begin = page.indexOf(open) + open.size();
    // Lowering the case changes no byte positions, so an offset found in the lowered copy also
    // fits the page itself.
    return page.mid(begin, page.toLower().indexOf("</script", begin) - begin);
}

// Random text made of the pieces that break scripts and pages, and random non-ASCII characters.
QString randomText(QRandomGenerator& random)
{
    static const QStringList pieces = {u"\""_s, u"\\"_s, u"</script>"_s, u"</SCRIPT >"_s, u"</"_s, u"<"_s, u"/"_s,
        u"\r"_s, u"\n"_s, u"\r\n"_s, u" "_s, u"\t"_s, u"\x01"_s, u"\u00e9"_s, u"\U0001F600"_s, u"\u20ac"_s, u"\u2028"_s,
        u"\u2029"_s, u"<b>"_s, u"</b>"_s, u"'"_s, u"`"_s, u"${x}"_s, u"&amp;"_s, u"<!--"_s, u"-->"_s, u"*/"_s, u"//"_s,
        u"\\u0041"_s, u"Well done"_s, u"a"_s};
    QString text;
    // Takes 0 to 13 pieces, so empty clues and messages occur too.
    const int count = random.bounded(14);
    for (int i = 0; i < count; ++i) {
        // One draw in eight gives a character from the basic plane, one in eight a character
        // beyond it, and the other six a piece from the list.
        switch (random.bounded(8)) {
        case 0:
            // The upper bound is exclusive and stops just below the surrogates at 0xD800, so no
            // unpaired surrogate gets into the text.
            text += QChar(static_cast<char16_t>(random.bounded(0x80, 0xD800)));
            break;
        case 1: {
            // Covers U+10000 to U+10FFFF. Such a character takes two UTF-16 units, but the page
            // must write it as a single numeric reference.
            const auto astral = static_cast<char32_t>(random.bounded(0x10000, 0x110000));
            text += QString::fromUcs4(&astral, 1);
            break;
        }
        default:
            text += pieces[random.bounded(pieces.size())];
        }
    }
    return text;
}

// Builds a free-form grid of single letters and gaps, with clue tables generated from it and
// random text for its clues and messages. The result depends only on the generator's state, so the
// order of the draws matters: another draw added here changes the inputs that follow for the same
// seed.
ExportInput randomInput(QRandomGenerator& random)
{
    ExportInput input;
    // Draws again while the grid has no letter. A round sets every cell, gaps included, so nothing
    // is left over from the round before.
    do {
        for (int row = 0; row < LetterGrid::Size; ++row) {
            for (int col = 0; col < LetterGrid::Size; ++col) {
                const bool letter = random.bounded(100) < 55;
                input.grid.setCell(col, row, letter ? QString(QChar(u'A' + random.bounded(26))) : QString());
            }
        }
    } while (FindGridSize(input.grid).isEmpty());
    StoredClues none;
    // The stored clues are empty; the call is needed for the numbered word rows, whose clues the
    // loop below then fills.
    GenerateClues(input.grid, input.across, input.down, none);
    for (ClueTable* table : {&input.across, &input.down}) {
        for (ClueRow& row : *table)
            row.clue = randomText(random);
    }
    // A braced list is evaluated from left to right, so a seed gives the same text to the same
    // message with any compiler.
    input.messages = {randomText(random), randomText(random), randomText(random)};
    return input;
}

// Runs the script of every case with stand-ins for the two frames: checking empty boxes must write the
// incorrect message, checking right letters (some in lower case) the correct one, as the author typed them
// less CR LF pairs and outer controls, non-ASCII characters as references; Cheat fills the first box only.
const char* const Harness = R"js(
function expected(raw) {
    let s = raw;
    while (s.includes('\r\n')) s = s.replace('\r\n', '');
    s = s.replace(/^[\x00-\x20]+/, '').replace(/[\x00-\x20]+$/, '');
    let r = '';
    for (const ch of s) { const cp = ch.codePointAt(0); r += cp < 128 ? ch : '&#' + cp + ';'; }
    return r;
}
let failures = 0;
runs.forEach(function (run, i) {
    const c = meta[i], out = [];
    const frame = { document: { clear() {}, open() {}, writeln(s) { out.push(s); }, close() {} } };
    const boxes = Array.from(c.letters, () => ({ value: '' }));
    const page = run({ crossword: { elements: boxes } }, { frames: [frame] });
    const fail = (what) => { ++failures; console.log('case ' + i + ': ' + what); };
    if (page.letters().join('') !== c.letters) fail('letters ' + JSON.stringify(page.letters()));
    page.check();
    if (out.length !== 5 || out[3] !== expected(c.incorrect)) fail('incorrect ' + JSON.stringify(out));
    boxes.forEach((box, k) => { box.value = k % 2 ? c.letters[k].toLowerCase() : c.letters[k]; });
    out.length = 0;
    page.check();
    if (out[3] !== expected(c.correct)) fail('correct ' + JSON.stringify(out[3]));
    boxes.forEach((box) => { box.value = ''; });
    page.cheat();
    if (boxes[0].value !== c.letters[0] || boxes.slice(1).some((box) => box.value !== '')) fail('cheat');
});
console.log(failures === 0 ? 'all ' + runs.length + ' passed' : failures + ' failed');
process.exit(failures === 0 ? 0 : 1);
)js";

// Returns an empty string when node exits normally with code 0, otherwise what it printed, for the
// caller to show as the failure text.
QString runNode(const QStringList& arguments)
{
    QProcess node;
    // Syntax errors go to standard error and the harness reports to standard output; merging them
    // puts both into the returned text.
    node.setProcessChannelMode(QProcess::MergedChannels);
    node.start(QStandardPaths::findExecutable(u"node"_s), arguments);
    // Also false when node could not be started, so that case is reported with the same text.
    if (!node.waitForFinished(60000))
        return u"node did not finish"_s;
    const QString output = QString::fromUtf8(node.readAll());
    return node.exitStatus() == QProcess::NormalExit && node.exitCode() == 0 ? QString() : output;
}
} // namespace

// Qt Test runs the private slots as tests. Where a slot has a partner of the same name plus
// "_data", that one runs first and fills the table whose columns QFETCH reads by name and type, so
// the two must be changed together.
class TestPuzzlePage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void goldenPages_data()
    {
        QTest::addColumn<ExportInput>("input");
        QTest::addColumn<QString>("goldenName");
        QTest::newRow("CAT in row 0") << fixtures::catInput() << u"cat_puzzle.htm"_s;
        QTest::newRow("rows 2-4, columns 3-7") << fixtures::boxInput() << u"box_puzzle.htm"_s;
        QTest::newRow("full grid") << fixtures::fullInput() << u"full_puzzle.htm"_s;
        QTest::newRow("rebus squares, bars, own numbers, a linked clue")
            << fixtures::kindsInput() << u"kinds_puzzle.htm"_s;
    }
    void goldenPages()
    {
        QFETCH(ExportInput, input);
        QFETCH(QString, goldenName);
        // The stored pages end with one more CR LF than the builder returns.
        const QByteArray page = buildPuzzlePage(input) + "\r\n";
        const QByteArray expected = fixtures::golden(goldenName);
        if (page != expected) {
            // The page is kept in the temporary folder so that it can be compared with the stored
            // one, which the test leaves untouched.
            const QString actualPath = QDir::temp().filePath(u"actual_"_s + goldenName);
            QFile actual(actualPath);
            if (actual.open(QIODevice::WriteOnly))
                actual.write(page);
            // Given both ends, mismatch stops at the shorter text. If a page of 90 bytes equals
            // the first 90 of a stored 100, the reported offset is 90, counted from 0.
            const auto at = std::mismatch(page.begin(), page.end(), expected.begin(), expected.end()).first;
            QFAIL(qPrintable(u"differs from %1 at byte %2; page written to %3"_s.arg(
                goldenName, QString::number(at - page.begin()), actualPath)));
        }
    }

    void letterArray_data()
    {
        QTest::addColumn<QStringList>("letters");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("one letter") << QStringList {u"Q"_s}
                                    << QByteArray("Letters = new Array(0)\r\nLetters[0] = 'Q';\r\n");
        // The number in the constructor is the last index, not the count: three letters give
        // Array(2). The assignment to Letters[2] then makes the array one longer, as JavaScript
        // allows.
        QTest::newRow("CAT") << QStringList {u"C"_s, u"A"_s, u"T"_s}
                             << QByteArray("Letters = new Array(2)\r\nLetters[0] = 'C';\r\nLetters[1] = 'A';\r\n"
                                           "Letters[2] = 'T';\r\n");
    }
    void letterArray()
    {
        QFETCH(QStringList, letters);
        QFETCH(QByteArray, expected);
        QCOMPARE(MakeLetterArray(letters), expected);
    }

    void letterArrayCountsInDecimal()
    {
        // Twelve letters are enough for both the constructor's number, 11, and the last indexes,
        // 10 and 11, to need two digits.
        const QByteArray text = MakeLetterArray(QStringList(12, u"E"_s));
        QVERIFY(text.startsWith("Letters = new Array(11)\r\nLetters[0] = 'E';\r\n"));
        QVERIFY(text.endsWith("\r\nLetters[10] = 'E';\r\nLetters[11] = 'E';\r\n"));
    }

    // Every word row is listed, however many there are; rows without a number are left out.
    void clueTableListsEveryRow()
    {
        ClueTable across;
        for (int i = 1; i <= 25; ++i)
            across.push_back({QString::number(i), u"QQWORD"_s, u"Clue %1"_s.arg(i)});
        // This row has neither a number nor a word. A missing number alone does not drop a clue
        // from the page, as wordWithoutOwnNumberIsListed shows.
        across.push_back({QString(), QString(), u"stray"_s});
        const ClueTable down = {{u"3"_s, u"XY"_s, QString()}};
        const QByteArray text = MakeClueTable(across, down);
        // 25 across rows and one down row. The heading rows open with "<TR><TD COLSPAN=2>" and so
        // do not match this text.
        QCOMPARE(text.count("<TR><TD>"), qsizetype(26));
        // The down heading follows row 25 directly, so nothing was written for the stray row
        // between them.
        QVERIFY(text.contains("<TR><TD>25. </TD>\r\n<TD>Clue 25</TD></TR>\r\n<TR><TD COLSPAN=2>"));
        QVERIFY(!text.contains("stray"));
        // The rows carry the answer word beside the clue, and the table must not give it away.
        QVERIFY(!text.contains("QQWORD"));
        QVERIFY(text.endsWith("Clues Down</FONT SIZE></TD></TR>\r\n<TR><TD>3. </TD>\r\n<TD></TD></TR>\r\n"
                              "</TABLE></CENTER>\r\n"));
    }

    // A puzzle's own numbers leave a new word start without one (Keep Them on Unchanged Squares): its clue is listed
    // all the same, without a number, and its square shows none.
    void wordWithoutOwnNumberIsListed()
    {
        ExportInput input = fixtures::kindsInput();
        input.numbers.set(0, 4, {}); // G, 7 Across TONGS
        // The Puzzle made below is given no links, so they are removed here to let both describe
        // the same puzzle.
        input.links.clear();
        Puzzle puzzle {input.grid, input.across, input.down};
        puzzle.numbers = input.numbers;
        const auto [across, down] = shownClueTables(puzzle);
        QCOMPARE(across.back().number, QString());
        QCOMPARE(across.back().clue, u"tongs, going across"_s);
        const QByteArray page = buildPuzzlePage(input);
        QVERIFY(page.contains("<TR><TD></TD>\r\n<TD>tongs, going across</TD></TR>\r\n"));
        // The other squares keep their own numbers; only the cleared one is missing.
        QVERIFY(page.contains("<TD VALIGN=TOP><FONT COLOR=\"#150890\" SIZE=-2>E</FONT></TD>"));
        QVERIFY(!page.contains("SIZE=-2>G</FONT>"));
        QCOMPARE(down.back().clue, QString()); // no link: the clue stays as typed
    }

    void gridTableOfEmptyGrid()
    {
        QCOMPARE(MakeGridTable(LetterGrid(), FindGridSize(LetterGrid())),
            QByteArray("<CENTER><TABLE BORDER=0>\r\n</TABLE></CENTER>\r\n"));
    }

    // A block of a blocked grid is one black cell over both columns; a void cell two empty cells, as a free-form gap.
    void gridTableOfABlockedGrid()
    {
        // A starts AB across (1), B starts BDG down (2), C starts CE down (3) and E starts EFG
        // across (4). D, F and G start no word and get an empty number cell. The boxes are named 0
        // to 6 in reading order, skipping the void cell and the block.
        const LetterGrid grid = LetterGrid::fromPicture({u"_AB"_s, u"C#D"_s, u"EFG"_s});
        const QByteArray box = "<TD><INPUT TYPE=\"TEXT\" NAME=\"%\" SIZE=\"1\" MAXLENGTH=\"1\"></TD>\r\n";
        // Works on a copy, because replace changes the array it is called on.
        const auto boxed = [&box](const char* name) { return QByteArray(box).replace("%", name); };
        const QByteArray none = "<TD></TD>\r\n";
        const auto number = [](const char* n) {
            return "<TD VALIGN=TOP><FONT COLOR=\"#150890\" SIZE=-2>" + QByteArray(n) + "</FONT></TD>\r\n";
        };
        const QByteArray expected = "<CENTER><TABLE BORDER=0>\r\n<TR ALIGN=RIGHT>\r\n" + none + none + number("1")
            + boxed("0") + number("2") + boxed("1") + "</TR>\r\n<TR ALIGN=RIGHT>\r\n" + number("3") + boxed("2")
            + "<TD COLSPAN=2 BGCOLOR=\"#000000\"></TD>\r\n" + none + boxed("3") + "</TR>\r\n<TR ALIGN=RIGHT>\r\n"
            + number("4") + boxed("4") + none + boxed("5") + none + boxed("6") + "</TR>\r\n</TABLE></CENTER>\r\n";
        QCOMPARE(MakeGridTable(grid, FindGridSize(grid)), expected);
    }

    // Over random grids the answer grid numbers the same cells as the clue tables, one box per letter.
    void gridNumbersAgreeWithClueTables()
    {
        QRandomGenerator random(20240607);
        static const QRegularExpression number(u"SIZE=-2>(\\d+)</FONT>"_s);
        static const QRegularExpression box(u"NAME=\"(\\d+)\""_s);
        for (int round = 0; round < 300; ++round) {
            const ExportInput input = randomInput(random);
            const GridSize size = FindGridSize(input.grid);
            // A square that starts both an across and a down word has its number in both tables
            // but only once in the grid. The set merges the two and sorts them, which is also the
            // order in which the grid must show its numbers.
            std::set<int> tableNumbers;
            for (const ClueTable* table : {&input.across, &input.down}) {
                for (const ClueRow& row : *table)
                    tableNumbers.insert(row.number.toInt());
            }
            const QString text = QString::fromLatin1(MakeGridTable(input.grid, size));
            std::vector<int> gridNumbers;
            for (const QRegularExpressionMatch& match : number.globalMatch(text))
                gridNumbers.push_back(match.captured(1).toInt());
            QCOMPARE(gridNumbers, std::vector<int>(tableNumbers.begin(), tableNumbers.end()));
            int boxes = 0;
            // The names must count up from 0 without a gap, because the page's script finds the
            // box of a letter by its index.
            for (const QRegularExpressionMatch& match : box.globalMatch(text))
                QCOMPARE(match.captured(1).toInt(), boxes++);
            QCOMPARE(qsizetype(boxes), size.LetterList.size());
            const qsizetype rows = size.BottomRow - size.TopRow + 1;
            QCOMPARE(text.count(u"<TR ALIGN=RIGHT>"_s), rows);
            // Each square takes two cells, one for the number and one for the box, and gaps take
            // two as well: 3 rows of 4 columns give 24. This holds because these grids have no
            // blocks, whose single cell spans both columns.
            QCOMPARE(text.count(u"<TD"_s), 2 * rows * (size.RightCol - size.LeftCol + 1));
        }
    }

    // Pages from random clues and messages are plain ASCII, their script ends where the page's does,
    // and node parses and runs every script with the messages intact.
    void randomPagesKeepTheirScript()
    {
        QVERIFY2(!QStandardPaths::findExecutable(u"node"_s).isEmpty(), "node must be on PATH for this test");
        QRandomGenerator random(19970311);
        QByteArray cases = "const runs = [];\n";
        QJsonArray meta;
        for (int round = 0; round < 300; ++round) {
            const ExportInput input = randomInput(random);
            const QByteArray page = buildPuzzlePage(input);
            QVERIFY2(isAscii(page), qPrintable(u"page %1 is not ASCII"_s.arg(round)));
            QVERIFY(isAscii(MakeWelcomePage(input.messages.Intro)));
            const QByteArray script = scriptOf(page);
            // These are the last characters of the page's own script. A "</script" let through
            // from a message would end the cut before them.
            QVERIFY2(script.endsWith("\t\t\tDone = 1;}\r\n}}}"), qPrintable(u"script %1 ends early"_s.arg(round)));
            // Wrapping a script in a function keeps its variables and functions apart from those
            // of the other cases, and the parameters take the place of the browser's document and
            // parent. Letters is returned through a function, so the harness reads its value at
            // the time of the call.
            cases += "runs.push(function (document, parent) {\n" + script
                + "\nreturn { check: CheckAnswer, cheat: Cheat, letters: function () { return Letters; } };\n});\n";
            // The messages go in as typed, and the harness works out their expected form itself:
            // "é" becomes "&#233;", for example. Each square holds one letter here, so character k
            // of the joined string belongs to box k.
            meta.append(QJsonObject {{u"letters"_s, FindGridSize(input.grid).LetterList.join(QString())},
                {u"incorrect"_s, input.messages.Incorrect}, {u"correct"_s, input.messages.Correct}});
        }
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(u"scripts.js"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The JSON text is pasted in as a JavaScript literal. The harness comes last because it
        // uses both runs and meta.
        file.write(cases + "const meta = " + QJsonDocument(meta).toJson(QJsonDocument::Compact) + ";\n" + Harness);
        // Closing writes out what is still buffered, which must happen before node opens the file.
        file.close();
        // This only parses the file, so a script broken by some text shows up as a syntax error
        // before any case is run.
        const QString checked = runNode({u"--check"_s, path});
        QVERIFY2(checked.isEmpty(), qPrintable(checked));
        const QString ran = runNode({path});
        QVERIFY2(ran.isEmpty(), qPrintable(ran));
    }

    void messageCannotHoldThePageInItsScript_data()
    {
        QTest::addColumn<QString>("incorrect");
        QTest::addColumn<QString>("correct");
        // "<!--" puts the HTML tokenizer into the script's escaped state and "<script" then into the double escaped
        // one, where the page's own "</SCRIPT>" no longer ends the script: the whole body became script text.
        QTest::newRow("incorrect") << u"<!--<script>"_s << u"Well done!"_s;
        QTest::newRow("correct, upper case") << u"Sorry!"_s << u"<!-- <SCRIPT >"_s;
        // Both messages stand in the same script, so the tokenizer's state can carry over from one
        // to the other. A slash ends the tag name just as a space or ">" does.
        QTest::newRow("apart, slash") << u"a <!-- b"_s << u"c <Script/ d"_s;
    }

    void messageCannotHoldThePageInItsScript()
    {
        QFETCH(QString, incorrect);
        QFETCH(QString, correct);
        ExportInput input = fixtures::catInput();
        input.messages.Incorrect = incorrect;
        input.messages.Correct = correct;
        const QByteArray page = buildPuzzlePage(input);

        const QByteArray open = "<SCRIPT LANGUAGE=\"JavaScript\">";
        const qsizetype start = page.indexOf(open);
        QVERIFY(start >= 0);
        // Searching for the closing tag together with the braces before it and the head's end
        // after it finds the page's own end, not a tag in a message.
        const qsizetype ownEnd = page.indexOf("}}}</SCRIPT></HEAD>");
        QVERIFY(ownEnd > start);
        // The 3 steps over the braces to the "<" of the closing tag. The scan has to follow the
        // tokenizer's states here: scriptOf takes the first "</script" it meets and would not
        // notice the difference.
        QCOMPARE(testing::browserScriptEnd(page, start + open.size()), ownEnd + 3);
    }
};

// Runs without a GUI application, so no display is needed. The moc file is included below because
// the Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(TestPuzzlePage)
#include "test_puzzlepage.moc"
