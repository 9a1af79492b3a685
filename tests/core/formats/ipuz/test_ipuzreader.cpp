// What Velmora reads of other tools' .ipuz files besides the grid: every clue list, the word a clue's cells name,
// and the circles and shading of the cells.
#include "core/formats/ipuz/IpuzReader.h"
#include "support/IpuzText.h"

#include <QTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {
/* "List: number [word] clue" of every clue of the puzzle's extra lists, the list by the name the author sees */
QStringList extraCluesOf(const Puzzle& puzzle)
{
    // One line a clue, in the order of the lists and of the clues within them, so a comparison
    // catches a list or clue that is lost, doubled or moved.
    QStringList clues;
    for (const ExtraClueList& list : puzzle.extraClues) {
        // The arg() call with four strings fills its places in one pass, so a clue text holding %1
        // would stay as typed. A clue without cells gives empty brackets, and one without a number
        // leaves two spaces after the colon, as in "Clues:  [] A bare clue".
        for (const ExtraClue& clue : list.clues)
            clues.append(
                u"%1: %2 [%3] %4"_s.arg(list.name(), clue.number, extraClueWord(puzzle.grid, clue), clue.clue));
    }
    return clues;
}

// The clues of the grid CAT / A#O / BOW: CAT and BOW across, CAB and TOW down. Across comes first,
// each direction by number, whatever the order in the file.
const QStringList CatClues {u"1 Across: Pet"_s, u"3 Across: Archer\u2019s"_s, u"1 Down: Taxi"_s, u"2 Down: Pull"_s};
} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills a table, and the
// slot of the same name without that ending runs once for each row; hiddenSolution and diagramless
// have no table and run once.
class TestIpuzReader : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void clueLists_data()
    {
        // Column names and types have to match the QFETCH lines in clueLists(); a mismatch shows
        // only when the test runs, not when it compiles.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("clues");
        QTest::addColumn<QStringList>("extra");

        // Cells are [column, row], counted from 1. The jelly roll runs along the top row and then
        // down to column 3, row 2: C, A, T, O. The slant goes from C to the block in the middle,
        // which shows as a dot. Of "Diagonal:Southeast" only the part after the colon is the name.
        QTest::newRow("lists of other names are kept by name, in the file's order")
            << catFile("'clues': {'Across': [[1, 'Pet'], [3, 'Archer\\u2019s']], 'Down': [[1, 'Taxi'], [2, 'Pull']],"
                       " 'Jelly Rolls': [{'number': '1', 'cells': [[1, 1], [2, 1], [3, 1], [3, 2]], 'clue': 'Roll'}],"
                       " 'Clues': ['A bare clue', [5, 'A numbered one']],"
                       " 'Diagonal:Southeast': [{'number': 1, 'clue': 'Slant', 'cells': [[1, 1], [2, 2]]}]}")
            << CatClues
            << QStringList {u"Jelly Rolls: 1 [CATO] Roll"_s, u"Clues:  [] A bare clue"_s,
                   u"Clues: 5 [] A numbered one"_s, u"Southeast: 1 [C.] Slant"_s};
        // Here the part after the colon changes nothing: the part before it decides that a list is
        // Across or Down, and no extra list comes of it.
        QTest::newRow("Across and Down with display names")
            << catFile("'clues': {'Across:Horizontal': [[1, 'Pet'], [3, 'Archer\\u2019s']],"
                       " 'Down:Vertical': [{'number': '1', 'clue': 'Taxi'}, {'number': 2, 'clue': 'Pull'}]}")
            << CatClues << QStringList();
        // Number 7 exists nowhere in the grid, yet its cells are the whole bottom row, so the clue
        // goes to 3 Across. The Down clues have their numbers swapped and are put right the same
        // way.
        QTest::newRow("cells that disagree with the number: the cells place it") << catFile(
            "'clues': {'Across': [{'number': 7, 'cells': [[1, 3], [2, 3], [3, 3]], 'clue': 'Archer\\u2019s'},"
            " {'number': 3, 'cells': [[1, 1], [2, 1], [3, 1]], 'clue': 'Pet'}],"
            " 'Down': [{'number': 1, 'cells': [[3, 1], [3, 2], [3, 3]], 'clue': 'Pull'},"
            " {'number': 2, 'cells': [[1, 1], [1, 2], [1, 3]], 'clue': 'Taxi'}]}")
                                                                                 << CatClues << QStringList();
        // A 0 among the cells shows that the file counts from 0, so [0, 2] to [2, 2] is the bottom
        // row. The file has no Down list, and the two down words stay with empty clues.
        QTest::newRow("cells counted from 0")
            << catFile(
                   "'clues': {'Across': [{'number': 1, 'cells': [[0, 2], [1, 2], [2, 2]], 'clue': 'Archer\\u2019s'},"
                   " {'number': 3, 'cells': [[0, 0], [1, 0], [2, 0]], 'clue': 'Pet'}]}")
            << QStringList {u"1 Across: Pet"_s, u"3 Across: Archer\u2019s"_s, u"1 Down: "_s, u"2 Down: "_s}
            << QStringList();
        // no cell of column 0: only the row shows the count from 0
        QTest::newRow("cells counted from 0, which only a row shows")
            << catFile("'clues': {'Down': [{'number': 7, 'cells': [[2, 0], [2, 1], [2, 2]], 'clue': 'Pull'}]}")
            << QStringList {u"1 Across: "_s, u"3 Across: "_s, u"1 Down: "_s, u"2 Down: Pull"_s} << QStringList();
        // 2.50 has to keep its last zero, which is lost once the number is turned into a double.
        // An object or null leaves the clue empty and is not listed as a clue without a word.
        QTest::newRow("clues that are numbers, as written; others none")
            << catFile("'clues': {'Across': [[1, 1984], {'number': 3, 'clue': 2.50}],"
                       " 'Down': [{'number': 1, 'clue': {'text': 'Rich', 'format': 'html'}}, [2, null]]}")
            << QStringList {u"1 Across: 1984"_s, u"3 Across: 2.50"_s, u"1 Down: "_s, u"2 Down: "_s} << QStringList();
        // The first two cells of CAT are not a whole word, and CAB is no across word. Neither clue
        // falls back on its number: 1 Across stays empty, and both are listed with a question
        // mark. The third clue, also numbered 3, still finds its word.
        QTest::newRow("cells of no word, and of a down word in the Across list")
            << catFile("'clues': {'Across': [{'number': 1, 'cells': [[1, 1], [2, 1]], 'clue': 'Two cells'},"
                       " {'number': 3, 'cells': [[1, 1], [1, 2], [1, 3]], 'clue': 'Down in across'},"
                       " {'number': 3, 'cells': [[1, 3], [2, 3], [3, 3]], 'clue': 'Archer\\u2019s'}]}")
            << QStringList {u"1 Across: "_s, u"3 Across: Archer\u2019s"_s, u"1 Down: "_s, u"2 Down: "_s,
                   u"1 Across? Two cells"_s, u"3 Across? Down in across"_s}
            << QStringList();
        // '02' is text with a leading zero and still means 2. The first clue for a word stays; the
        // later one does not replace it but is listed after the words.
        QTest::newRow("without cells the number decides; a second clue for a word is listed")
            << catFile(
                   "'clues': {'Across': [[3, 'Archer\\u2019s'], [1, 'Pet'], [1, 'Again']], 'Down': [['02', 'Pull']]}")
            << QStringList {u"1 Across: Pet"_s, u"3 Across: Archer\u2019s"_s, u"1 Down: "_s, u"2 Down: Pull"_s,
                   u"1 Across? Again"_s}
            << QStringList();
        // The third string has no third across word to go to. It is listed without a number, which
        // is why its expected line starts with a space.
        QTest::newRow("bare strings: each the clue of the word at its place")
            << catFile("'clues': {'Across': ['Pet', 'Archer\\u2019s', 'One too many'], 'Down': ['Taxi', 'Pull']}")
            << QStringList(CatClues) + QStringList {u" Across? One too many"_s} << QStringList();
    }

    /* every list of a file is read: Across and Down clues go to their words, the rest are kept with their names */
    void clueLists()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, clues);
        QFETCH(QStringList, extra);
        const PuzzleRead read = readIpuz(file, u"puzzle.ipuz"_s);
        // This takes the whole read result, not just the puzzle, so the lines with a question mark
        // for clues that found no word are compared too.
        QCOMPARE(cluesOf(read), clues);
        QCOMPARE(extraCluesOf(read.puzzle), extra);
    }

    /* a solution the file hides (only a checksum of it) opens as white squares, its words and clues in place */
    void hiddenSolution()
    {
        QJsonObject file = QJsonDocument::fromJson(
            catFile("'checksum': ['9f2e5cd1'], 'clues': {'Across': [[1, 'Pet'], [3, 'Archer\\u2019s']], 'Down': "
                    "[[1, 'Taxi'], [2, 'Pull']]}"))
                               .object();
        // With the letters gone, the block in the middle can come only from the puzzle's own
        // cells, and so can the numbering that the clues need.
        file.remove(u"solution"_s);
        const PuzzleRead read = readIpuz(QJsonDocument(file).toJson(), u"puzzle.ipuz"_s);
        QCOMPARE(read.puzzle.grid.picture(), (QStringList {u"..."_s, u".#."_s, u"..."_s}));
        // Nine squares less the one block.
        QCOMPARE(read.puzzle.grid.whiteSquareCount(), 8);
        QCOMPARE(cluesOf(read), CatClues);
    }

    void styles_data()
    {
        QTest::addColumn<QByteArray>("cell");
        QTest::addColumn<bool>("circle");
        QTest::addColumn<bool>("shade");
        // QByteArray is spelled out in each row because Qt Test turns a bare literal into a
        // QString, which does not fit this column.
        QTest::newRow("shapebg circle") << QByteArray("{'cell': 1, 'style': {'shapebg': 'circle'}}") << true << false;
        QTest::newRow("highlight") << QByteArray("{'cell': 1, 'style': {'highlight': true}}") << false << true;
        QTest::newRow("highlight false") << QByteArray("{'cell': 1, 'style': {'highlight': false}}") << false << false;
        QTest::newRow("a grey colour") << QByteArray("{'cell': 1, 'style': {'color': 'C0C0C0'}}") << false << true;
        // White is no shading, in any of these spellings: six or three digits, with or without #,
        // in either case, or the name with spaces around it. A colour given as a number does count
        // as shading.
        QTest::newRow("white") << QByteArray("{'cell': 1, 'style': {'color': 'FFFFFF'}}") << false << false;
        QTest::newRow("#ffffff") << QByteArray("{'cell': 1, 'style': {'color': '#ffffff'}}") << false << false;
        QTest::newRow("fff") << QByteArray("{'cell': 1, 'style': {'color': 'fff'}}") << false << false;
        QTest::newRow("#FFF") << QByteArray("{'cell': 1, 'style': {'color': '#FFF'}}") << false << false;
        QTest::newRow("white by name") << QByteArray("{'cell': 1, 'style': {'color': ' White '}}") << false << false;
        QTest::newRow("a colour by number") << QByteArray("{'cell': 1, 'style': {'color': 3}}") << false << true;
        // The name is looked up in the styles that styles() puts in the file: ringed has a circle
        // and a grey colour, so both marks are expected.
        QTest::newRow("a named style") << QByteArray("{'cell': 1, 'style': 'ringed'}") << true << true;
        QTest::newRow("both, with bars kept aside")
            << QByteArray("{'cell': 1, 'style': {'shapebg': 'circle', 'highlight': true, 'barred': 'T'}}") << true
            << true;
        QTest::newRow("bars alone") << QByteArray("{'cell': 1, 'style': {'barred': 'T'}}") << false << false;
        QTest::newRow("another shape") << QByteArray("{'cell': 1, 'style': {'shapebg': 'square'}}") << false << false;
        // A block takes no mark, even where its style asks for a circle.
        QTest::newRow("a block's style") << QByteArray("{'cell': '#', 'style': {'shapebg': 'circle'}}") << false
                                         << false;
    }

    /* the cell at the top left of a file, styled as given, shows a circle or a shade, or neither */
    void styles()
    {
        QFETCH(QByteArray, cell);
        QFETCH(bool, circle);
        QFETCH(bool, shade);
        QByteArray file = catFile("'styles': {'ringed': {'shapebg': 'circle', 'color': '808080'}}");
        // QByteArray::replace changes nothing when it finds no match, so this text has to stand in
        // catFile's output exactly; otherwise the cell would be read without its style.
        file.replace("[[1, 0, 2]", "[[" + ipuzText(cell.constData()) + ", 0, 2]");
        if (cell.contains("'#'"))
            file.replace("[['C', 'A'", "[['#', 'A'");
        const PuzzleRead read = readIpuz(file, u"puzzle.ipuz"_s);
        QCOMPARE(read.puzzle.styles.has(0, 0, CellMark::Circle), circle);
        QCOMPARE(read.puzzle.styles.has(0, 0, CellMark::Shade), shade);
        // Each bool counts as 0 or 1, so the total proves that no other cell got a mark. For
        // ringed it is 2: one circle and one shade, both at the top left.
        QCOMPARE(read.puzzle.styles.cellsWith(CellMark::Circle).size()
                + read.puzzle.styles.cellsWith(CellMark::Shade).size(),
            std::size_t(circle) + std::size_t(shade));
    }

    /* a diagramless file shows no blocks in its puzzle: its solution's blocks are the grid's */
    void diagramless()
    {
        QByteArray file = catFile("'clues': {}");
        file.replace("[0, '#', 0]", "[0, 0, 0]").replace("crossword#1", "crossword/diagramless#1");
        const PuzzleRead read = readIpuz(file, u"puzzle.ipuz"_s);
        QCOMPARE(read.puzzle.grid.picture(), (QStringList {u"CAT"_s, u"A#O"_s, u"BOW"_s}));
    }
};

// The class is declared in a .cpp file, so the .moc file has to be included after it, or the
// Q_OBJECT code would be missing at link time.
QTEST_GUILESS_MAIN(TestIpuzReader)
#include "test_ipuzreader.moc"
