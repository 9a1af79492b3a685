#include "core/puzzle/GridShape.h"
#include "core/puzzle/PuzzleDocument.h"

#include <QSignalSpy>
#include <QTest>

using namespace velmora;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(velmora::GridKind)

namespace {
/* the grid drawn by rows, of kind, with its tables as "Add Clues" fills them and clue i of each list on row i */
Puzzle cluedPuzzle(const QStringList& rows, GridKind kind, const QStringList& across, const QStringList& down)
{
    Puzzle puzzle;
    puzzle.grid = LetterGrid::fromPicture(rows, kind);
    StoredClues none;
    GenerateClues(puzzle.grid, puzzle.across, puzzle.down, none);
    for (std::size_t i = 0; i < puzzle.across.size(); ++i)
        puzzle.across[i].clue = across.value(qsizetype(i));
    for (std::size_t i = 0; i < puzzle.down.size(); ++i)
        puzzle.down[i].clue = down.value(qsizetype(i));
    return puzzle;
}

/* a table's rows as "number word: clue" */
QStringList rowsOf(const ClueTable& table)
{
    QStringList rows;
    for (const ClueRow& row : table)
        rows.append(row.number + u' ' + row.word + u": "_s + row.clue);
    return rows;
}

/* CAT across over a block (a gap in a free-form grid), COW and TOT down, WET across */
const QStringList Cat {u"CAT"_s, u"O#O"_s, u"WET"_s};
const QStringList FreeFormCat {u"CAT"_s, u"O.O"_s, u"WET"_s};
const QStringList CatAcross {u"Pet"_s, u"Damp"_s};
const QStringList CatDown {u"Milk giver"_s, u"Small child"_s};

/* types letter at (col, row) as the grid control does for the document's kind of grid */
void typeAt(PuzzleDocument& document, int col, int row, QChar letter)
{
    document.setCursor({col, row, Direction::Across});
    if (document.grid().isBlocked())
        document.pressKey(GridKey::Letter, letter);
    else
        document.typeCharacter(letter);
}
} // namespace

/* The clues the document keeps for the grid's words: in step with a blocked grid, carried over by their letters in a
   free-form one, and stored from the clue panel as a step of their own. */
class TestDocumentClues : public QObject {
    Q_OBJECT
private Q_SLOTS:
    /* a blocked grid's clue follows its word's place through letters, blocks, a new size and undo */
    void blockedCluesFollowTheGrid()
    {
        PuzzleDocument document;
        document.load(cluedPuzzle(Cat, GridKind::Blocked, CatAcross, CatDown), u"/x/cat.ipuz"_s, true);
        typeAt(document, 2, 0, u'r');
        QCOMPARE(rowsOf(document.puzzle().across), (QStringList {u"1 CAR: Pet"_s, u"3 WET: Damp"_s}));
        QCOMPARE(rowsOf(document.puzzle().down), (QStringList {u"1 COW: Milk giver"_s, u"2 ROT: Small child"_s}));
        QVERIFY(document.state().GridModified);
        QCOMPARE(document.filePuzzle(), document.puzzle());

        document.resize(4, 3);
        QCOMPARE(rowsOf(document.puzzle().across), (QStringList {u"1 CAR.: Pet"_s, u"4 O.: "_s, u"5 WET.: Damp"_s}));
        QCOMPARE(rowsOf(document.puzzle().down),
            (QStringList {u"1 COW: Milk giver"_s, u"2 ROT: Small child"_s, u"3 ...: "_s}));

        // a block on the first cell of CAR. and COW: the words that start below and beside it have no clue yet
        document.toggleBlock(0, 0);
        QCOMPARE(rowsOf(document.puzzle().across), (QStringList {u"1 AR.: "_s, u"5 O.: "_s, u"6 WET.: Damp"_s}));
        QCOMPARE(rowsOf(document.puzzle().down), (QStringList {u"2 ROT: Small child"_s, u"3 ...: "_s, u"4 OW: "_s}));

        document.undo();
        QCOMPARE(rowsOf(document.puzzle().down),
            (QStringList {u"1 COW: Milk giver"_s, u"2 ROT: Small child"_s, u"3 ...: "_s}));
        document.undo();
        document.undo();
        QCOMPARE(document.puzzle(), cluedPuzzle(Cat, GridKind::Blocked, CatAcross, CatDown));
    }

    /* "Add Clues" shows a blocked grid's tables as they are: a changed word keeps its clue there too */
    void blockedAddCluesKeepsTheSlots()
    {
        PuzzleDocument document;
        document.load(cluedPuzzle(Cat, GridKind::Blocked, CatAcross, CatDown), u"/x/cat.ipuz"_s, true);
        typeAt(document, 0, 0, u'b');
        document.addClues();
        QVERIFY(!document.state().CluesComplete);
        QCOMPARE(rowsOf(document.puzzle().across), (QStringList {u"1 BAT: Pet"_s, u"3 WET: Damp"_s}));
        QCOMPARE(rowsOf(document.puzzle().down), (QStringList {u"1 BOW: Milk giver"_s, u"2 TOT: Small child"_s}));
        document.commitClues();
        QVERIFY(document.state().CluesComplete);
        QVERIFY(!document.state().GridModified);
        QCOMPARE(document.undoText(), u"Clues"_s);
    }

    /* a new blocked grid has no tables yet; its first change and "Add Clues" list its words */
    void newBlockedGridGetsItsWords()
    {
        PuzzleDocument document;
        document.load(emptyPuzzle({3, 3, GridKind::Blocked, Symmetry::Rotational}));
        QVERIFY(document.puzzle().across.empty());
        QCOMPARE(document.filePuzzle().across.size(), std::size_t(3));
        document.addClues();
        QCOMPARE(rowsOf(document.puzzle().across), (QStringList {u"1 ...: "_s, u"4 ...: "_s, u"5 ...: "_s}));
        document.commitClues();
        document.storeClue(Direction::Down, 2, u"Third"_s);
        typeAt(document, 2, 0, u'x');
        QCOMPARE(rowsOf(document.puzzle().down), (QStringList {u"1 ...: "_s, u"2 ...: "_s, u"3 X..: Third"_s}));
    }

    /* a free-form grid keeps the clue editor's rule: tables change only at "Add Clues", by the words' letters */
    void freeFormCarriesCluesByLetters()
    {
        PuzzleDocument document;
        document.load(cluedPuzzle({u"CAT"_s, u"O"_s, u"W"_s}, GridKind::FreeForm, {u"Pet"_s}, {u"Milk giver"_s}));
        const ClueTable across = document.puzzle().across;
        typeAt(document, 2, 0, u'r');
        QCOMPARE(document.puzzle().across, across); // as the clue editor last left it
        QCOMPARE(rowsOf(document.filePuzzle().across), QStringList {u"1 CAR: "_s});
        document.addClues();
        QCOMPARE(rowsOf(document.puzzle().across), QStringList {u"1 CAR: "_s});
        QCOMPARE(rowsOf(document.puzzle().down), QStringList {u"1 COW: Milk giver"_s});
        document.commitClues();
        QVERIFY(!document.state().CluesComplete);
    }

    void storedClueIsOneStep_data()
    {
        QTest::addColumn<GridKind>("kind");
        QTest::newRow("free-form") << GridKind::FreeForm;
        QTest::newRow("blocked") << GridKind::Blocked;
    }

    /* a clue from the panel: one step "Clue" that undo takes back, seen by "Add Clues" and the files, with the flags
       a commit of the clue editor sets */
    void storedClueIsOneStep()
    {
        QFETCH(GridKind, kind);
        PuzzleDocument document;
        const QStringList& rows = kind == GridKind::Blocked ? Cat : FreeFormCat;
        document.load(cluedPuzzle(rows, kind, CatAcross, {u"Milk giver"_s}), u"/x/cat.ipuz"_s, true);
        QSignalSpy changes(&document, &PuzzleDocument::changed);
        document.storeClue(Direction::Down, 1, u"<i>Tiny</i> tot"_s);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(document.undoText(), u"Clue"_s);
        QVERIFY(document.isModified());
        QVERIFY(document.state().CluesComplete);
        QCOMPARE(document.state().Clues.ClueTexts.last(), u"<i>Tiny</i> tot"_s);
        QCOMPARE(document.filePuzzle().down.at(1).clue, u"<i>Tiny</i> tot"_s);

        document.addClues();
        QCOMPARE(document.puzzle().down.at(1).clue, u"<i>Tiny</i> tot"_s);
        document.commitClues();
        QCOMPARE(document.undoText(), u"Clue"_s); // the visit changed nothing: no step

        // the same clue again is no step; a word past the table's end is none
        document.storeClue(Direction::Down, 1, u"<i>Tiny</i> tot"_s);
        document.storeClue(Direction::Down, 2, u"nowhere"_s);
        QCOMPARE(changes.size(), 3);

        document.undo();
        QVERIFY(!document.isModified());
        QCOMPARE(document.filePuzzle().down.at(1).clue, QString());
        QVERIFY(!document.state().CluesComplete);
        document.redo();
        QCOMPARE(document.filePuzzle().down.at(1).clue, u"<i>Tiny</i> tot"_s);
    }

    /* after the grid changed, a clue from the panel goes to the word as it is now, as a visit of the clue editor
       would: GridModified is cleared, and a word whose letters changed has lost its clue in a free-form grid */
    void storedClueAfterTheGridChanged_data()
    {
        QTest::addColumn<GridKind>("kind");
        QTest::addColumn<QStringList>("across");
        QTest::newRow("free-form") << GridKind::FreeForm << QStringList {u"1 CAR: "_s, u"3 WET: Wet"_s};
        QTest::newRow("blocked") << GridKind::Blocked << QStringList {u"1 CAR: Pet"_s, u"3 WET: Wet"_s};
    }

    void storedClueAfterTheGridChanged()
    {
        QFETCH(GridKind, kind);
        QFETCH(QStringList, across);
        PuzzleDocument document;
        const QStringList& rows = kind == GridKind::Blocked ? Cat : FreeFormCat;
        document.load(cluedPuzzle(rows, kind, CatAcross, CatDown), u"/x/cat.ipuz"_s, true);
        typeAt(document, 2, 0, u'r');
        QVERIFY(document.state().GridModified);
        document.storeClue(Direction::Across, 1, u"Wet"_s);
        QCOMPARE(rowsOf(document.puzzle().across), across);
        QVERIFY(!document.state().GridModified);
        QCOMPARE(document.state().CluesComplete, kind == GridKind::Blocked);
        document.undo();
        QCOMPARE(rowsOf(document.filePuzzle().across).last(), u"3 WET: Damp"_s);
        QVERIFY(document.state().GridModified);
    }

    /* while the clue editor is open, a clue stored from the panel is the editor's, and the visit stays one step */
    void storedClueDuringTheVisit()
    {
        PuzzleDocument document;
        document.load(cluedPuzzle(Cat, GridKind::Blocked, CatAcross, CatDown), u"/x/cat.ipuz"_s, true);
        document.addClues();
        document.storeClue(Direction::Across, 0, u"Feline"_s);
        document.setClue(Direction::Down, 0, u"Cattle"_s);
        QCOMPARE(document.undoText(), QString());
        document.commitClues();
        QCOMPARE(document.undoText(), u"Clues"_s);
        QCOMPARE(document.puzzle().across.at(0).clue, u"Feline"_s);
        document.undo();
        QCOMPARE(document.puzzle(), cluedPuzzle(Cat, GridKind::Blocked, CatAcross, CatDown));
    }
};

QTEST_GUILESS_MAIN(TestDocumentClues)
#include "test_documentclues.moc"
