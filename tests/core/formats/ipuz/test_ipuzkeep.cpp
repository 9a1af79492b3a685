// Save over another tool's .ipuz file: what Velmora shows is written in the file's own forms, everything else stays.
#include "core/formats/ipuz/IpuzExtensions.h"
#include "core/formats/ipuz/IpuzReader.h"
#include "core/formats/ipuz/IpuzWriter.h"
#include "support/Files.h"
#include "support/IpuzText.h"
#include "support/JsonTree.h"

#include <QTest>

#include <functional>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

using Edit = std::function<void(Puzzle&)>;
// Qt Test holds each cell of a data table by its meta type, so the function type is declared as
// one before addColumn<Edit> and QFETCH use it. The macro specialises a Qt template and so has to
// stand outside every namespace.
Q_DECLARE_METATYPE(Edit)

namespace {
const QString Origin = u"Velmora test"_s;

/* Another tool's 3 x 3 CAT in the form Velmora writes, but that its keys are out of order, one stands twice and one
   starts with U+FEFF (as UTF-8 bytes, unseen: "\ufeffnotes", and "\ufeffvalue" in the solution's last cell, which
   so gives no letter), numbers of every form stand in a key of another tool's, and the clues of 1 Across, 3 Across and
   1 Down are an object, a number and null. */
QByteArray keptForms()
{
    // VELMORA_TEST_DATA has to be a string literal from the build, as the compiler joins it to the
    // file name here.
    return testing::readBytes(QString::fromUtf8(VELMORA_TEST_DATA "/kept-forms.ipuz"));
}

/* each place where the saved file differs from the file, "path: before -> after", but for origin and Velmora's own
   extension, which every save writes */
QStringList differences(const QByteArray& file, const QByteArray& saved)
{
    QStringList found;
    // Both sides are parsed first, so this looks at values. The bytes themselves are compared only
    // in keptAsWritten and in the second save of gridKindsOverTheFile.
    for (const JsonDifference& difference : jsonDifferences(jsonObjectOf(file), jsonObjectOf(saved))) {
        // Only the first step of the path is tested, so a key named origin deeper in the file
        // would still be reported. value(0) gives an empty string for an empty path, so a
        // difference at the root is reported too.
        if (difference.path.value(0) != u"origin" && difference.path.value(0) != QString::fromUtf16(VelmoraExtension))
            found.append(describe(difference));
    }
    return found;
}

// Clues for the grid CAT / A#O / BOW: 1 Across CAT, 3 Across BOW, 1 Down CAB, 2 Down TOW. The
// first entry is an object and the others are [number, clue] pairs, so an expected path ends in
// "clue" for across[0] and in the index 1 for the rest.
const char* CatClues = "'clues': {'Across': [{'number': 1, 'clue': 'Pet', 'enumeration': '3'}, [3, 'Archer']],"
                       " 'Down': [[1, 'Taxi'], [2, 'Pull']]}";
} // namespace

// Qt Test runs each private slot as a test, and runs a slot ending in _data first to fill the
// table for the slot named before it. The class holds no state: each row reads its own file into a
// fresh Puzzle, edits that and saves it.
class TestIpuzKeep : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives a file, an edit made after reading, and the differences expected after
    // saving. Rows with the edit "none" and an empty list state that nothing may change; the
    // others list each changed path, in the order in which differences() reports them. Edits name
    // squares as (column, row), while paths run row first: square (2, 0) is puzzle/0/2.
    void saveOverTheFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QStringList>("changed");
        const Edit none = [](Puzzle&) {};
        const QByteArray cat = catFile(CatClues);

        // Each withKey sets one top-level key, among them one under another tool's own address.
        // The empty list says that the mark-up in intro comes back as it was too.
        QTest::newRow("fields Velmora does not show") << withKey(
            withKey(
                withKey(withKey(withKey(cat, u"intro"_s, "'Solve it <b>fast</b>'"), u"explanation"_s, "'It is a cat'"),
                    u"uniqueid"_s, "'cat-0001'"),
                u"annotation"_s, "'Made for a test'"),
            u"http://example.com/ipuz/timer"_s, "{'seconds': 42}")
                                                      << none << QStringList();
        // Three forms of entry in one file: a bare string, an object with more fields, and a pair
        // with a third member. None may be turned into another form, nor lose what follows its
        // clue.
        QTest::newRow("a clue's other fields, a bare string") << catFile(
            "'clues': {'Across': ['Pet', {'number': 3, 'clue': 'Archer', 'answer': 'bow', 'references': []}], 'Down': "
            "[[1, 'Taxi', {'highlight': true}], [2, 'Pull']]}")
                                                              << none << QStringList();
        // The same grid in other spellings: numbers as strings, a cell with a style but no number,
        // a small 't', and null where the block is in the solution. A value that still means the
        // same must not be rewritten in Velmora's own spelling.
        QTest::newRow("cells as objects, text and styles")
            << withKey(withKey(cat, u"puzzle"_s,
                           "[[{'cell': '1', 'style': {'barred': 'R', 'shapebg': 'circle'}}, '0', {'cell': 2}],"
                           " ['0', '#', {'style': {'color': 'C0C0C0'}}], [{'cell': 3, 'value': 'B'}, 0, 0]]"),
                   u"solution"_s, "[[{'value': 'C', 'cell': 1}, 'A', 't'], ['A', null, 'O'], ['B', 'O', 'W']]")
            << none << QStringList();
        QTest::newRow("a 2 x 2 file stays 2 x 2") << ipuzText(
            "{'version': 'http://ipuz.org/v1', 'kind': ['http://ipuz.org/crossword#1'], 'dimensions': {'width': 2, "
            "'height': 2}, 'puzzle': [[1, 2], [3, 0]], 'solution': [['A', 'B'], ['C', 'D']], 'clues': {'Across': [[1, "
            "'AB'], [3, 'CD']], 'Down': [[1, 'AC'], [2, 'BD']]}}")
                                                  << none << QStringList();
        QByteArray arrays = cat;
        arrays.replace("'dimensions': {'width': 3, 'height': 3},", "");
        QTest::newRow("a size given by the arrays alone") << ipuzText(arrays.constData()) << none << QStringList();
        // Compare "properties changed" below: mark-up is replaced only when the title is edited,
        // so an untouched title keeps its tags and its &amp;.
        QTest::newRow("a title in mark-up, unchanged")
            << withKey(cat, u"title"_s, "'The <i>Cat</i> &amp; co'") << none << QStringList();

        // The entry is an object, so only its clue field changes; its enumeration stays.
        QTest::newRow("a clue typed") << cat << Edit([](Puzzle& puzzle) { puzzle.across[0].clue = u"Kitten"_s; })
                                      << QStringList {u"clues/Across/0/clue: \"Pet\" -> \"Kitten\""_s};
        QTest::newRow("a clue typed into a pair") << cat << Edit([](Puzzle& puzzle) { puzzle.down[1].clue = u"Tug"_s; })
                                                  << QStringList {u"clues/Down/1/1: \"Pull\" -> \"Tug\""_s};
        // Each list lacks one word's clue. The new entry takes the form its list already uses, a
        // pair in Across and an object in Down, and goes in by number: 1 before 3, and 1 before 2.
        QTest::newRow("a clue for a word the file gave none")
            << catFile("'clues': {'Across': [[3, 'Archer']], 'Down': [{'number': 2, 'clue': 'Pull'}]}")
            << Edit([](Puzzle& puzzle) {
                   puzzle.across[0].clue = u"Pet"_s;
                   puzzle.down[0].clue = u"Taxi"_s;
               })
            << QStringList {u"clues/Across: [[3,\"Archer\"]] -> [[1,\"Pet\"],[3,\"Archer\"]]"_s,
                   u"clues/Down: [{\"number\":2,\"clue\":\"Pull\"}] -> [{\"number\":1,\"clue\":\"Taxi\"},"
                   "{\"number\":2,\"clue\":\"Pull\"}]"_s};
        // A bare number has no room for a style, so the cell becomes an object that keeps the old
        // value, here 0, under "cell".
        QTest::newRow("a circle drawn") << cat << Edit([](Puzzle& puzzle) {
            puzzle.styles.set(1, 0, CellMark::Circle, true);
        }) << QStringList {u"puzzle/0/1: 0 -> {\"cell\":0,\"style\":{\"shapebg\":\"circle\"}}"_s};
        // Only shapebg may go: the style still holds the bar, so the style object has to stay.
        QTest::newRow("a circle taken away, the bar kept")
            << withKey(cat, u"puzzle"_s,
                   "[[{'cell': 1, 'style': {'barred': 'R', 'shapebg': 'circle'}}, 0, 2], [0, '#', 0], [3, 0, 0]]")
            << Edit([](Puzzle& puzzle) { puzzle.styles.set(0, 0, CellMark::Circle, false); })
            << QStringList {u"puzzle/0/0/style/shapebg: \"circle\" -> (nothing)"_s};
        // Square (2, 1) loses the only entry of its style, so the whole style goes while the cell
        // stays an object. The new shading on (2, 2) is written as highlight, not as the colour
        // the file used elsewhere.
        QTest::newRow("shading drawn and taken away")
            << withKey(cat, u"puzzle"_s, "[[1, 0, 2], [0, '#', {'cell': 0, 'style': {'color': '999999'}}], [3, 0, 0]]")
            << Edit([](Puzzle& puzzle) {
                   puzzle.styles.set(2, 1, CellMark::Shade, false);
                   puzzle.styles.set(2, 2, CellMark::Shade, true);
               })
            << QStringList {u"puzzle/1/2/style: {\"color\":\"999999\"} -> (nothing)"_s,
                   u"puzzle/2/2: 0 -> {\"cell\":0,\"style\":{\"highlight\":true}}"_s};
        // The changed cell was a plain string and stays one, though the C in the same array is an
        // object: the form is kept cell by cell.
        QTest::newRow("a letter changed in a solution of objects")
            << withKey(cat, u"solution"_s, "[[{'value': 'C'}, 'A', 'T'], ['A', '#', 'O'], ['B', 'O', 'W']]")
            << Edit([](Puzzle& puzzle) {
                   // W becomes T, so BOW turns into BOT and TOW into TOT. These two words get new
                   // clues below, while CAT and CAB keep theirs.
                   puzzle.grid.setCell(2, 2, u"T"_s);
                   puzzle = withTablesFromGrid(puzzle); // the clue editor's tables after the change
                   puzzle.across[1].clue = u"Stern"_s;
                   puzzle.down[1].clue = u"Toot"_s;
               })
            << QStringList {u"clues/Across/1/1: \"Archer\" -> \"Stern\""_s, u"clues/Down/1/1: \"Pull\" -> \"Toot\""_s,
                   u"solution/2/2: \"W\" -> \"T\""_s};
        // CAT becomes CA, and TOW OW: new words, whose clues the author has still to give
        QTest::newRow("a block where a word was: its clue goes, a new word comes")
            << cat << Edit([](Puzzle& puzzle) { puzzle.grid.setKindAt(2, 0, CellKind::Block); })
            << QStringList {u"clues/Across/0/clue: \"Pet\" -> \"\""_s, u"clues/Down/1/1: \"Pull\" -> \"\""_s,
                   u"puzzle/0/2: 2 -> \"#\""_s, u"puzzle/1/2: 0 -> 2"_s, u"solution/0/2: \"T\" -> \"#\""_s};
        // An object, a number, null and an entry with no clue at all. None is a string, and since
        // no clue is typed each has to come back as it was.
        QTest::newRow("clues that are no strings, left as they are")
            << catFile("'clues': {'Across': [{'number': 1, 'clue': {'text': 'Rich', 'format': 'html'}}, [3, 12345]],"
                       " 'Down': [{'number': 1, 'clue': null}, [2, null], [2]]}")
            << none << QStringList();
        // What is typed is saved as a string, so 12345 becomes "12346" in quotes. The null of 1
        // Down was not typed over and stays null.
        QTest::newRow("clues that are no strings, two of them typed over")
            << keptForms() << Edit([](Puzzle& puzzle) {
                   puzzle.across[0].clue = u"Kitten"_s;
                   puzzle.across[1].clue = u"12346"_s;
               })
            << QStringList {u"clues/Across/0/clue: {\"text\":\"Rich <i>pet</i>\",\"format\":\"html\"} -> \"Kitten\""_s,
                   u"clues/Across/1/1: 12345 -> \"12346\""_s};
        // a new entry goes after those of its number and those without one, before the next number
        QTest::newRow("a new clue after an entry of its number that is no word's")
            << catFile("'clues': {'Across': [{'number': 1, 'cells': [[7, 7], [8, 7]], 'clue': 'Off the grid'},"
                       " [3, 'Archer']]}")
            << Edit([](Puzzle& puzzle) { puzzle.across[0].clue = u"Pet"_s; })
            << QStringList {u"clues/Across: [{\"number\":1,\"cells\":[[7,7],[8,7]],\"clue\":\"Off the grid\"},"
                            "[3,\"Archer\"]] -> [{\"number\":1,\"cells\":[[7,7],[8,7]],\"clue\":\"Off the grid\"},"
                            "{\"number\":1,\"clue\":\"Pet\"},[3,\"Archer\"]]"_s};
        // The lettered entry has no number to sort by. It keeps its place, and the new 1 goes
        // between it and 2, as an object like its neighbours.
        QTest::newRow("a new clue after an entry without a number")
            << catFile("'clues': {'Down': [{'label': 'A', 'clue': 'Lettered'}, {'number': 2, 'clue': 'Pull'}]}")
            << Edit([](Puzzle& puzzle) { puzzle.down[0].clue = u"Taxi"_s; })
            << QStringList {
                   u"clues/Down: [{\"label\":\"A\",\"clue\":\"Lettered\"},{\"number\":2,\"clue\":\"Pull\"}] -> "
                   "[{\"label\":\"A\",\"clue\":\"Lettered\"},{\"number\":1,\"clue\":\"Taxi\"},"
                   "{\"number\":2,\"clue\":\"Pull\"}]"_s};
        // With no entry whose form could be copied, the new ones are pairs. Across has no list and
        // no typed clue, so no list is made for it.
        QTest::newRow("new clues into an empty list, in number order") << catFile(
            "'clues': {'Down': []}") << Edit([](Puzzle& puzzle) {
            // 2 Down is typed before 1 Down, yet the saved list has to run 1, 2.
            puzzle.down[1].clue = u"Pull"_s;
            puzzle.down[0].clue = u"Taxi"_s;
        }) << QStringList {u"clues/Down: [] -> [[1,\"Taxi\"],[2,\"Pull\"]]"_s};
        // a block and an empty value that Velmora cannot write as they are: null reads as a void cell, and a white
        // cell's 0 as a block where the file's block is 0
        // (the file's numbers are its own: the author numbers it the standard way, and the number goes)
        const Edit standard([](Puzzle& puzzle) { puzzle.numbers = {}; });
        QTest::newRow("empty null: a number that goes, as 0") << withKey(withKey(cat, u"empty"_s, "null"), u"puzzle"_s,
            "[[1, 5, 2], [0, '#', 0], [3, 0, 0]]") << standard << QStringList {u"puzzle/0/1: 5 -> 0"_s};
        QTest::newRow("block null: a new block as \"#\"")
            << withKey(cat, u"block"_s, "null")
            << Edit([](Puzzle& puzzle) { puzzle.grid.setKindAt(2, 0, CellKind::Block); })
            << QStringList {u"clues/Across/0/clue: \"Pet\" -> \"\""_s, u"clues/Down/1/1: \"Pull\" -> \"\""_s,
                   u"puzzle/0/2: 2 -> \"#\""_s, u"puzzle/1/2: 0 -> 2"_s, u"solution/0/2: \"T\" -> \"#\""_s};
        QTest::newRow("block 0: a number that goes, as \"\"")
            << withKey(withKey(cat, u"block"_s, "0"), u"puzzle"_s, "[[1, 4, 2], ['', 0, ''], [3, '', '']]") << standard
            << QStringList {u"puzzle/0/1: 4 -> \"\""_s};
        // One property is replaced, one emptied and one added. An emptied property loses its key
        // rather than staying as "", and the new title is written as typed, its & not turned into
        // &amp;.
        QTest::newRow("properties changed")
            << withKey(withKey(cat, u"title"_s, "'The <i>Cat</i>'"), u"notes"_s, "'Note'") << Edit([](Puzzle& puzzle) {
                   puzzle.properties.title = u"Dog & Cat"_s;
                   puzzle.properties.notes.clear();
                   puzzle.properties.author = u"Ann"_s;
               })
            << QStringList {u"author: (nothing) -> \"Ann\""_s, u"notes: \"Note\" -> (nothing)"_s,
                   u"title: \"The <i>Cat</i>\" -> \"Dog & Cat\""_s};
    }

    /* Open, the edit, Save: only what the edit changed differs from the file */
    void saveOverTheFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(Edit, edit);
        QFETCH(QStringList, changed);
        // The save below gets the puzzle and no file, so whatever of the file has to survive must
        // travel inside the Puzzle that readIpuz returns.
        const PuzzleRead read = readIpuz(file, u"puzzle.ipuz"_s);
        Puzzle puzzle = read.puzzle;
        edit(puzzle);
        const QByteArray saved = ipuzBytes(puzzle, Origin);
        // Joined into one text, so that a failure shows the lists themselves and not just the
        // first entry that differs.
        QCOMPARE(differences(file, saved).join(u'\n'), changed.join(u'\n'));
        // differences() leaves out the origin and Velmora's extension, so both are checked here on
        // the saved bytes.
        const QJsonObject object = QJsonDocument::fromJson(saved).object();
        QCOMPARE(object.value(u"origin"_s).toString(), Origin);
        QCOMPARE(
            object.value(QString::fromUtf16(VelmoraExtension)).toObject().value(u"kind"_s).toString(), u"blocked"_s);
    }

    /* rebus squares, bars, the diagramless kind and a file's own numbers: each read, saved as the file gave it, and
       written in the file's forms where the author changed it */
    void gridKindsOverTheFile_data()
    {
        // picture is the grid after the edit, one string a row: # is a block, | a bar between two
        // squares, = a bar below the square before it, and [CAT] a square holding several letters.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("picture");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QStringList>("changed");
        const Edit none = [](Puzzle&) {};
        // C|AT: the file shows the bar as the left edge of the A's square, and numbers its cells for it
        const QByteArray barred
            = withKey(withKey(catFile("'clues': {'Across': [[2, 'At'], [4, 'Archer']], 'Down': "
                                      "[[1, 'Taxi'], [3, 'Pull']]}"),
                          u"puzzle"_s, "[[1, {'cell': 2, 'style': {'barred': 'L'}}, 3], [0, '#', 0], [4, 0, 0]]"),
                u"styles"_s, "{'edge': {'barred': 'B'}}");
        // The bar leaves C without an across word and starts AT at the A. The numbers therefore
        // run 1 for C (down), 2 for A (across), 3 for T (down) and 4 for B (across), which is how
        // the clues above are numbered.
        const QStringList barredCat {u"C|AT"_s, u"A#O"_s, u"BOW"_s};
        QTest::newRow("bars, as given") << barred << barredCat << none << QStringList();
        // The neighbour is a block, so the bar is written as the right edge of the white square.
        // It parts no word, so no number and no clue changes.
        QTest::newRow("a bar the author adds, beside a block: on the square's own edge")
            << barred << QStringList {u"C|AT"_s, u"A|#O"_s, u"BOW"_s}
            << Edit([](Puzzle& puzzle) { puzzle.grid.setBar(0, 1, Side::Right, true); })
            << QStringList {u"puzzle/1/0: 0 -> {\"cell\":0,\"style\":{\"barred\":\"R\"}}"_s};
        // The bar comes from the file's styles table, which the cell names as 'edge'. The name has
        // to be saved as it stands, not replaced by the style it leads to.
        QTest::newRow("a named style's bar below the A of CAB")
            << withKey(barred, u"puzzle"_s,
                   "[[1, {'cell': 2, 'style': {'barred': 'L'}}, 3], [{'cell': 0, 'style': 'edge'}, '#', 0], [4, 0, 0]]")
            << QStringList {u"C|AT"_s, u"A=#O"_s, u"BOW"_s} << none << QStringList();
        // CAT is one word again, so T goes from 3 to 2 and B from 4 to 3. Archer and Pull stay
        // with their words under new numbers. The entry of AT is reused for CAT, but its clue is
        // emptied because the word is a new one.
        QTest::newRow("the bar taken away: the file's side goes, and the standard numbers come")
            << barred << QStringList {u"CAT"_s, u"A#O"_s, u"BOW"_s}
            << Edit([](Puzzle& puzzle) { puzzle.grid.setBar(1, 0, Side::Left, false); })
            << QStringList {u"clues/Across/0/0: 2 -> 1"_s, u"clues/Across/0/1: \"At\" -> \"\""_s,
                   u"clues/Across/1/0: 4 -> 3"_s, u"clues/Down/1/0: 3 -> 2"_s, u"puzzle/0/1/cell: 2 -> 0"_s,
                   u"puzzle/0/1/style: {\"barred\":\"L\"} -> (nothing)"_s, u"puzzle/0/2: 3 -> 2"_s,
                   u"puzzle/2/0: 4 -> 3"_s};
        const QByteArray rebus = withKey(catFile(CatClues), u"solution"_s,
            "[[{'value': 'Cat', 'cell': 1}, 'A', 'T'], ['A', '#', 'O'], ['B', 'O', 'WL']]");
        // The picture shows the file's 'Cat' in capitals, yet the file's own spelling has to come
        // back, since the square was not changed.
        QTest::newRow("rebus squares, as given")
            << rebus << QStringList {u"[CAT]AT"_s, u"A#O"_s, u"BO[WL]"_s} << none << QStringList();
        QTest::newRow("a rebus the author changes")
            << rebus << QStringList {u"[CAT]AT"_s, u"A#O"_s, u"BO[WLS]"_s} << Edit([](Puzzle& puzzle) {
                   // as the document does: each clue stays with its word's place
                   const LetterGrid before = puzzle.grid;
                   // The copy above has to be taken before this line: GenerateCluesBySlot matches
                   // the words of the old grid with those of the new one, and both would be the
                   // same grid if it were taken later.
                   puzzle.grid.setCell(2, 2, u"WLS"_s);
                   GenerateCluesBySlot(before, puzzle.grid, puzzle.across, puzzle.down);
               })
            << QStringList {u"solution/2/2: \"WL\" -> \"WLS\""_s};
        const QByteArray diagramless
            = withKey(withKey(catFile(CatClues), u"kind"_s, "['http://ipuz.org/crossword/diagramless#1']"), u"puzzle"_s,
                "[[1, 0, 2], [0, 0, 0], [3, 0, 0]]");
        // The puzzle array gives 0 for the middle square, as a diagramless file hides its blocks.
        // The # in the picture comes from the solution.
        QTest::newRow("diagramless, as given")
            << diagramless << QStringList {u"CAT"_s, u"A#O"_s, u"BOW"_s} << none << QStringList();
        // Once the blocks are no longer hidden, two things have to change together: the kind, and
        // the middle square, which now shows its block.
        QTest::newRow("diagramless no more") << diagramless << QStringList {u"CAT"_s, u"A#O"_s, u"BOW"_s}
                                             << Edit([](Puzzle& puzzle) { puzzle.grid.setDiagramless(false); })
                                             << QStringList {u"kind/0: \"http://ipuz.org/crossword/diagramless#1\" -> "
                                                             u"\"http://ipuz.org/crossword#1\""_s,
                                                    u"puzzle/1/1: 0 -> \"#\""_s};
        // code numbers: every white square numbered, as the file gives them
        const QByteArray coded = withKey(catFile(""), u"puzzle"_s, "[['7', '12', 'A'], [12, '#', 3], [9, 3, 5]]");
        // The labels are strings, numbers and a letter, and 12 and 3 each stand twice. Such
        // numbers need be neither unique nor in order, and each keeps its JSON type.
        QTest::newRow("own numbers, as given")
            << coded << QStringList {u"CAT"_s, u"A#O"_s, u"BOW"_s} << none << QStringList();
        // T becomes a block and its label A goes with it; the other labels stay. OW now starts
        // below the block on the square labelled 3, which gives the one new clue entry, 3 Down,
        // still empty.
        QTest::newRow("own numbers kept on the squares a change left")
            << coded << QStringList {u"CA#"_s, u"A#O"_s, u"BOW"_s} << Edit([](Puzzle& puzzle) {
                   const LetterGrid before = puzzle.grid;
                   puzzle.grid.setKindAt(2, 0, CellKind::Block);
                   // Setting the numbers again keeps the file's labels on the squares that did not
                   // change. It needs the grid from before the edit to tell which those are.
                   puzzle.numbers = numbersOnUnchangedSquares(puzzle.numbers, before, puzzle.grid);
               })
            << QStringList {u"clues: (nothing) -> {\"Down\":[[3,\"\"]]}"_s, u"puzzle/0/2: \"A\" -> \"#\""_s,
                   u"solution/0/2: \"T\" -> \"#\""_s};
    }

    void gridKindsOverTheFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(Edit, edit);
        const PuzzleRead read = readIpuz(file, u"kinds.ipuz"_s);
        Puzzle puzzle = read.puzzle;
        edit(puzzle);
        // QTEST takes the expected value from the named column, so picture and changed are not
        // fetched above. The grid is checked before saving, which tells a wrong read or edit from
        // a wrong save.
        QTEST(puzzle.grid.picture(), "picture");
        const QByteArray saved = ipuzBytes(puzzle, Origin);
        QTEST(differences(file, saved), "changed");
        // what was saved reads as what was shown, and saves as the same bytes
        const Puzzle again = readIpuz(saved, u"again.ipuz"_s).puzzle;
        QCOMPARE(again.grid, puzzle.grid);
        QCOMPARE(again.numbers, puzzle.numbers);
        // A second save must add nothing, otherwise a file would drift a little each time it is
        // opened and saved.
        QCOMPARE(ipuzBytes(again, Origin), saved);
    }

    /* another tool's file in the form Velmora writes comes back byte for byte: its keys in their order and with their
       characters, its numbers as written, its clues that are no strings as they are */
    void keptAsWritten()
    {
        const PuzzleRead read = readIpuz(keptForms(), u"kept-forms.ipuz"_s);
        QCOMPARE(read.puzzle.grid.picture(), (QStringList {u"CAT"_s, u"A#O"_s, u"BO."_s}));
        // How clues that are no strings are shown: the object and the null as empty text, the
        // number as its digits. That they show as empty must not make the save overwrite them.
        QCOMPARE(
            cluesOf(read), (QStringList {u"1 Across: "_s, u"3 Across: 12345"_s, u"1 Down: "_s, u"2 Down: Pull"_s}));
        // Compares all bytes, so it also covers what differences() leaves out or cannot see: the
        // origin, the extension, the order of keys, one that stands twice, and how numbers are
        // written.
        QCOMPARE(ipuzBytes(read.puzzle, Origin), keptForms());
    }

    void cluesWithoutAList_data()
    {
        // replaced lists the keys whose old value the save had to give up to make room for the
        // typed clues.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QStringList>("changed");
        QTest::addColumn<QStringList>("replaced");
        // Types both across words, 1 and 3. A row whose file has Down clues expects these to stay
        // as they are.
        const Edit across = [](Puzzle& puzzle) {
            puzzle.across[0].clue = u"Pet"_s;
            puzzle.across[1].clue = u"Archer"_s;
        };
        const QString typed = u"[[1,\"Pet\"],[3,\"Archer\"]]"_s;
        const QStringList none;
        const QStringList key {u"Across"_s};
        const char* down = " 'Down': [[1, 'Taxi'], [2, 'Pull']]";
        QTest::newRow("{}") << catFile(QByteArray("'clues': {'Across': {},").append(down).append('}')) << across
                            << QStringList {u"clues/Across: {} -> "_s + typed} << key;
        QTest::newRow("null") << catFile(QByteArray("'clues': {'Across': null,").append(down).append('}')) << across
                              << QStringList {u"clues/Across: null -> "_s + typed} << key;
        QTest::newRow("a string") << catFile(QByteArray("'clues': {'Across': 'On the back',").append(down).append('}'))
                                  << across << QStringList {u"clues/Across: \"On the back\" -> "_s + typed} << key;
        // The list goes under the key the file already has, display name included, and the save
        // reports that full key. No second Across key may appear beside it.
        QTest::newRow("a display name, kept")
            << catFile("'clues': {'Across:Horizontal': {}}") << across
            << QStringList {u"clues/Across:Horizontal: {} -> "_s + typed} << QStringList {u"Across:Horizontal"_s};
        // Two keys stand for Across, and only one is a list. The clues go into that list, so the
        // {} stays and nothing counts as replaced.
        QTest::newRow("a list of the direction beside it takes the clues")
            << catFile("'clues': {'Across': {}, 'Across:Horizontal': [[3, 'Archer']]}") << across
            << QStringList {u"clues/Across:Horizontal: [[3,\"Archer\"]] -> "_s + typed} << none;
        // Here the whole clues value is in the way, so the key reported is clues and not Across.
        // No Down clue was typed, so the new object holds Across alone.
        QTest::newRow("clues null") << catFile("'clues': null") << across
                                    << QStringList {u"clues: null -> {\"Across\":"_s + typed + u'}'}
                                    << QStringList {u"clues"_s};
        QTest::newRow("clues a list") << catFile("'clues': ['Pet', 'Archer']") << across
                                      << QStringList {u"clues: [\"Pet\",\"Archer\"] -> {\"Across\":"_s + typed + u'}'}
                                      << QStringList {u"clues"_s};
        // Same file as the first row but without an edit: an empty object is given up only when
        // there is a clue to put in its place.
        QTest::newRow("no clue typed: kept as it is")
            << catFile(QByteArray("'clues': {'Across': {},").append(down).append('}')) << Edit([](Puzzle&) {}) << none
            << none;
        QTest::newRow("clues null, no clue typed") << catFile("'clues': null") << Edit([](Puzzle&) {}) << none << none;
    }

    /* an Across list, or the clues, in a form that holds no clue: Save writes the clues typed into a list in its
       place, and names what it replaced; while there is no clue to keep it stays */
    void cluesWithoutAList()
    {
        QFETCH(QByteArray, file);
        QFETCH(Edit, edit);
        QFETCH(QStringList, changed);
        QFETCH(QStringList, replaced);
        Puzzle puzzle = readIpuz(file, u"puzzle.ipuz"_s).puzzle;
        edit(puzzle);
        // Unlike ipuzBytes above, ipuzSave also returns what it replaced, next to the bytes.
        const IpuzSave save = ipuzSave(puzzle, Origin);
        QCOMPARE(differences(file, save.bytes).join(u'\n'), changed.join(u'\n'));
        QStringList keys;
        for (const ReplacedValue& value : save.replaced)
            keys.append(value.key);
        QCOMPARE(keys, replaced);
        // The saved file, read again, must show the clues the puzzle in memory holds. cluesOf
        // takes a PuzzleRead, so the edited puzzle is wrapped in one whose other members are
        // empty.
        QCOMPARE(cluesOf(readIpuz(save.bytes, u"puzzle.ipuz"_s)), cluesOf(PuzzleRead {puzzle, {}, {}}));
        // Saving once more replaces nothing: typed clues now stand in a proper list, and where
        // none were typed there is still nothing to write.
        QCOMPARE(ipuzSave(readIpuz(save.bytes, u"puzzle.ipuz"_s).puzzle, Origin).replaced, QList<ReplacedValue>());
    }

    /* a file without a solution gets one once the author types its letters in, and keeps its white squares' cells */
    void solutionOfAnUnsolvedFile()
    {
        QJsonObject file = QJsonDocument::fromJson(catFile(CatClues)).object();
        file.remove(u"solution"_s);
        const QByteArray bytes = QJsonDocument(file).toJson();
        Puzzle puzzle = readIpuz(bytes, u"puzzle.ipuz"_s).puzzle;
        // A grid without any letters must not gain a solution key just by being saved.
        QCOMPARE(differences(bytes, ipuzBytes(puzzle, Origin)), QStringList());
        puzzle.grid.setCell(0, 0, u"C"_s);
        // One letter is enough for a solution of the full size: white squares still without a
        // letter are null, and the block is "#".
        QCOMPARE(differences(bytes, ipuzBytes(puzzle, Origin)).join(u'\n'),
            u"solution: (nothing) -> [[\"C\",null,null],[null,\"#\",null],[null,null,null]]"_s);
    }
};

// Runs the tests on a QCoreApplication, without a display. The .moc include below is needed
// because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_GUILESS_MAIN(TestIpuzKeep)
#include "test_ipuzkeep.moc"
