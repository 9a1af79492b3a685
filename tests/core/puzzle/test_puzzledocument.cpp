#include "core/puzzle/GridShape.h"
#include "core/puzzle/PuzzleDocument.h"
#include "support/GridKeys.h"

#include <QSignalSpy>
#include <QTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {
Puzzle blockedPuzzle(const QStringList& rows, Symmetry symmetry = Symmetry::Rotational)
{
    Puzzle puzzle;
    puzzle.grid = LetterGrid::fromPicture(rows, GridKind::Blocked);
    puzzle.symmetry = symmetry;
    return puzzle;
}

/* types the letters into the document's current cell, one key each */
void type(PuzzleDocument& document, const QString& letters)
{
    for (const QChar letter : letters)
        document.pressKey(GridKey::Letter, letter);
}
} // namespace

class TestPuzzleDocument : public QObject {
    Q_OBJECT
private Q_SLOTS:
    /* a session of every kind of step; undo takes each back to the exact puzzle before it, redo does it again */
    void undoAndRedoReturnTheEarlierPuzzles()
    {
        PuzzleDocument document;
        document.load(emptyPuzzle({5, 5, GridKind::Blocked, Symmetry::Rotational}));
        std::vector<PuzzleState> states {document.state()};
        QStringList names;
        const auto step = [&](const QString& name) {
            QCOMPARE(document.undoText(), name);
            QVERIFY(!(document.state() == states.back()));
            states.push_back(document.state());
            names.append(name);
        };

        document.setCursor({1, 0, Direction::Across});
        document.pressKey(GridKey::Block);
        step(u"Block"_s);
        document.setCursor({0, 1, Direction::Across});
        type(document, u"cats"_s);
        step(u"Typing"_s);
        document.pressKey(GridKey::Backspace);
        document.pressKey(GridKey::Backspace);
        step(u"Delete"_s);
        document.setCursor({2, 2, Direction::Across});
        document.pressKey(GridKey::Block);
        step(u"Block"_s);
        document.setSymmetry(Symmetry::MirrorLeftRight);
        step(u"Symmetry"_s);
        document.setCursor({0, 0, Direction::Across});
        document.pressKey(GridKey::Block);
        step(u"Block"_s);
        document.resize(7, 6);
        step(u"Size"_s);
        document.setProperties({u"Monday"_s, u"Ann"_s, QString(), QString()});
        step(u"Properties"_s);
        document.addClues();
        document.setClue(Direction::Across, 0, u"Felines"_s);
        document.commitClues();
        step(u"Clues"_s);
        document.placeLetters({{QPoint(4, 1), u'z'}, {QPoint(0, 1), u'q'}}, u"Suggestion"_s);
        step(u"Suggestion"_s);

        QCOMPARE(states[3].puzzle.grid.picture(),
            (QStringList {u".#..."_s, u"CA..."_s, u"....."_s, u"....."_s, u"...#."_s}));
        QCOMPARE(states[4].puzzle.grid.picture(),
            (QStringList {u".#..."_s, u"CA..."_s, u"..#.."_s, u"....."_s, u"...#."_s}));
        QCOMPARE(states[6].puzzle.grid.picture(),
            (QStringList {u"##..#"_s, u"CA..."_s, u"..#.."_s, u"....."_s, u"...#."_s}));
        QCOMPARE(states[7].puzzle.grid.picture(),
            (QStringList {u"##..#.."_s, u"CA....."_s, u"..#...."_s, u"......."_s, u"...#..."_s, u"......."_s}));
        QVERIFY(states[8].GridModified);
        QVERIFY(!states[9].GridModified);
        QCOMPARE(states[9].Clues.ClueTexts.value(0), u"Felines"_s);
        QCOMPARE(states[10].puzzle.grid.cell(4, 1), u"Z"_s);
        QCOMPARE(states[10].puzzle.grid.cell(0, 1), u"C"_s);

        for (qsizetype i = names.size(); i > 0; --i) {
            QCOMPARE(document.undoText(), names[i - 1]);
            document.undo();
            QCOMPARE(document.grid().picture(), states[std::size_t(i - 1)].puzzle.grid.picture());
            QVERIFY2(document.state() == states[std::size_t(i - 1)], qPrintable(names[i - 1]));
        }
        QVERIFY(!document.canUndo());
        QVERIFY(!document.isModified());
        for (qsizetype i = 0; i < names.size(); ++i) {
            QCOMPARE(document.redoText(), names[i]);
            document.redo();
            QVERIFY2(document.state() == states[std::size_t(i + 1)], qPrintable(names[i]));
        }
        QVERIFY(!document.canRedo());
    }

    void signalsOnlyOnChange()
    {
        PuzzleDocument document;
        document.load(blockedPuzzle({u"....."_s, u"....."_s, u"....."_s}));
        QSignalSpy changed(&document, &PuzzleDocument::changed);
        QSignalSpy modified(&document, &PuzzleDocument::modifiedChanged);
        QSignalSpy history(&document, &PuzzleDocument::historyChanged);
        QSignalSpy cursor(&document, &PuzzleDocument::cursorChanged);

        // keys that change nothing: Delete and Backspace on empty cells, an arrow at the edge, a digit
        QVERIFY(document.pressKey(GridKey::Delete));
        QVERIFY(document.pressKey(GridKey::Backspace));
        QVERIFY(document.pressKey(GridKey::Left));
        document.typeCharacter(u'7');
        QCOMPARE(changed.size(), 0);
        QCOMPARE(cursor.size(), 0);
        QCOMPARE(history.size(), 0);

        QVERIFY(document.pressKey(GridKey::Right));
        QCOMPARE(cursor.size(), 1);
        QCOMPARE(changed.size(), 0);

        type(document, u"ab"_s);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(history.size(), 2);
        QCOMPARE(modified.size(), 1);
        QCOMPARE(modified[0][0].toBool(), true);
        QCOMPARE(cursor.size(), 3);
        QCOMPARE(document.undoText(), u"Typing"_s);

        // the same letter again over itself is no change
        document.setCursor({1, 0, Direction::Across});
        changed.clear();
        type(document, u"a"_s);
        QCOMPARE(changed.size(), 0);

        document.undo();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(modified.size(), 2);
        QCOMPARE(modified[1][0].toBool(), false);
        QVERIFY(!document.isModified());
        // a view needs to know nothing more when undo has nothing to do
        document.undo();
        QCOMPARE(changed.size(), 1);
    }

    void theSavedStateIsClean()
    {
        PuzzleDocument document;
        document.load(blockedPuzzle({u"....."_s, u"....."_s, u"....."_s}), u"/tmp/a.ipuz"_s, true);
        QCOMPARE(document.filePath(), u"/tmp/a.ipuz"_s);
        type(document, u"ab"_s);
        QVERIFY(document.isModified());
        document.saved(u"/tmp/b.ipuz"_s);
        QVERIFY(!document.isModified());
        QCOMPARE(document.filePath(), u"/tmp/b.ipuz"_s);
        type(document, u"c"_s);
        QVERIFY(document.isModified());
        document.undo();
        QVERIFY(!document.isModified());
        QCOMPARE(document.grid().picture()[0], u"AB..."_s);
        document.undo();
        QVERIFY(document.isModified());
        document.redo();
        QVERIFY(!document.isModified());
    }

    void newAndOpenStartAFreshHistory()
    {
        PuzzleDocument document;
        document.load(blockedPuzzle({u"....."_s, u"....."_s, u"....."_s}));
        type(document, u"abc"_s);
        QSignalSpy loaded(&document, &PuzzleDocument::loaded);
        QSignalSpy modified(&document, &PuzzleDocument::modifiedChanged);
        document.load(blockedPuzzle({u"##..."_s, u"#...."_s, u"....."_s}));
        QCOMPARE(loaded.size(), 1);
        QCOMPARE(modified.size(), 1);
        QVERIFY(!document.canUndo());
        QVERIFY(!document.canRedo());
        QVERIFY(!document.isModified());
        QVERIFY(!document.state().GridModified);
        QCOMPARE(document.cursor(), (GridCursor {2, 0, Direction::Across}));
    }

    void freeFormTypingSetsGridModifiedAsEveryCharacterDoes()
    {
        PuzzleDocument document;
        document.load({LetterGrid::fromRows({u"A"_s})});
        QVERIFY(!document.state().GridModified);
        // the same letter again changes no cell: no step and nothing to save, but the grid was typed into
        document.typeCharacter(u'a');
        QVERIFY(document.state().GridModified);
        QVERIFY(!document.isModified());
        QVERIFY(!document.canUndo());
        document.typeCharacter(u'q');
        QVERIFY(document.isModified());
        QCOMPARE(document.undoText(), u"Typing"_s);
        QCOMPARE(document.cursor(), (GridCursor {0, 0, Direction::Across}));
        // in a free-form grid only the arrows are keys; "." and Space are characters of the key rule
        QVERIFY(!document.pressKey(GridKey::Block));
        QVERIFY(!document.pressKey(GridKey::NextWord));
        document.undo();
        QCOMPARE(document.grid().picture()[0], u"A........."_s);
        QVERIFY(document.state().GridModified);

        document.setMoveOnAfterLetter(true);
        document.typeCharacter(u'b');
        document.typeCharacter(u'e');
        QCOMPARE(document.grid().picture()[0], u"BE........"_s);
        QCOMPARE(document.cursor(), (GridCursor {2, 0, Direction::Across}));
        document.undo();
        QCOMPARE(document.grid().picture()[0], u"A........."_s);
    }

    /* the key rules of both kinds through the one call the grid control's keys make */
    void keystrokesOfBothKinds_data()
    {
        testing::addKeyRuleColumns();
        testing::addKeyRuleRows();
    }

    void keystrokesOfBothKinds()
    {
        const testing::KeyRuleRow row = testing::fetchKeyRuleRow();
        PuzzleDocument document;
        Puzzle puzzle;
        puzzle.grid = row.grid();
        puzzle.symmetry = row.symmetry;
        document.load(puzzle);
        document.setMoveOnAfterLetter(row.moveOn);
        document.setCursor(row.cursor);
        // a Tab the grid does not take leaves it; a key of no use stays in the grid, doing nothing
        bool stays = true;
        for (const QChar key : row.keys) {
            const GridKeystroke keystroke = testing::scriptKeystroke(key);
            const bool took = document.pressKey(keystroke);
            if (keystroke.key == GridKeystroke::Key::Tab || keystroke.key == GridKeystroke::Key::ShiftTab)
                stays = took;
        }
        QCOMPARE(document.grid().picture(), row.after);
        QCOMPARE(testing::cursorText(document.cursor()), row.cursorAfter);
        QCOMPARE(stays, row.taken);
    }

    /* what a key held with Ctrl, Alt or Meta, a key of no use and an input method's text are to each kind */
    void keystrokesWithModifiersAndComposedText_data()
    {
        using Key = GridKeystroke::Key;
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("control");
        QTest::addColumn<bool>("alt");
        QTest::addColumn<QString>("after"); // the first row of "CAT.."
        QTest::addColumn<QString>("cursorAfter"); // from 1,0,A
        QTest::addColumn<bool>("taken");
        const auto row = [](const char* name, bool blocked, Key key, const QString& text, bool control, bool alt,
                             const QString& after, const QString& cursorAfter, bool taken) {
            QTest::newRow(name) << blocked << int(key) << text << control << alt << after << cursorAfter << taken;
        };
        row("blocked: Ctrl+. is a shortcut", true, Key::Period, u"."_s, true, false, u"CAT.."_s, u"1,0,A"_s, false);
        row("blocked: Alt+Q is a menu's key", true, Key::Other, u"q"_s, false, true, u"CAT.."_s, u"1,0,A"_s, false);
        row("blocked: Ctrl+Right moves", true, Key::Right, QString(), true, false, u"CAT.."_s, u"2,0,A"_s, true);
        row("blocked: Return", true, Key::Return, u"\r"_s, false, false, u"CAT.."_s, u"1,0,A"_s, false);
        row("blocked: Escape", true, Key::Escape, u"\x1b"_s, false, false, u"CAT.."_s, u"1,0,A"_s, false);
        row("blocked: a digit", true, Key::Other, u"5"_s, false, false, u"CAT.."_s, u"1,0,A"_s, false);
        row("blocked: two letters in one key", true, Key::Other, u"xy"_s, false, false, u"CAT.."_s, u"1,0,A"_s, false);
        row("blocked: . from a keypad", true, Key::Other, u"."_s, false, false, u"C#T.."_s, u"1,0,A"_s, true);
        row("blocked: committed text types its letters", true, Key::Committed, u"o.p1"_s, false, false, u"COP.."_s,
            u"3,0,A"_s, true);
        row("free-form: Ctrl+C types its control character", false, Key::Other, u"\x03"_s, true, false, u"C.T.."_s,
            u"1,0,A"_s, true);
        row("free-form: Ctrl+Backspace", false, Key::Backspace, QString(), true, false, u"C.T.."_s, u"1,0,A"_s, true);
        row("free-form: Alt+J is a menu's key", false, Key::Other, u"j"_s, false, true, u"CAT.."_s, u"1,0,A"_s, false);
        row("free-form: Alt+Delete", false, Key::Delete, QString(), false, true, u"CAT.."_s, u"1,0,A"_s, false);
        row("free-form: Return", false, Key::Return, u"\r"_s, false, false, u"C.T.."_s, u"1,0,A"_s, true);
        row("free-form: Tab", false, Key::Tab, u"\t"_s, false, false, u"CAT.."_s, u"1,0,A"_s, false);
        row("free-form: a key without text", false, Key::Other, QString(), false, false, u"CAT.."_s, u"1,0,A"_s, false);
        row("free-form: committed text, the last character stays", false, Key::Committed, u"ob"_s, false, false,
            u"CBT.."_s, u"1,0,A"_s, true);
    }

    void keystrokesWithModifiersAndComposedText()
    {
        QFETCH(bool, blocked);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, control);
        QFETCH(bool, alt);
        QFETCH(QString, after);
        QFETCH(QString, cursorAfter);
        QFETCH(bool, taken);
        PuzzleDocument document;
        const QStringList rows {u"CAT.."_s, u"....."_s, u"....."_s};
        document.load({LetterGrid::fromPicture(rows, blocked ? GridKind::Blocked : GridKind::FreeForm)});
        document.setCursor({1, 0, Direction::Across});
        QCOMPARE(document.pressKey(GridKeystroke {GridKeystroke::Key(key), text, control, alt}), taken);
        QCOMPARE(document.grid().picture()[0], after);
        QCOMPARE(testing::cursorText(document.cursor()), cursorAfter);
        QCOMPARE(document.state().GridModified, after != rows[0] || (!blocked && taken && !text.isEmpty()));
    }

    void sizeKeepsTheCellsInOneStep()
    {
        PuzzleDocument document;
        document.load(
            blockedPuzzle({u"AB#.."_s, u"....."_s, u"..#.C"_s, u"....."_s, u"....."_s}, Symmetry::QuarterTurn));
        document.setCursor({4, 4, Direction::Down});
        document.resize(4, 7);
        QCOMPARE(document.grid().picture(),
            (QStringList {u"AB#."_s, u"...."_s, u"..#."_s, u"...."_s, u"...."_s, u"...."_s, u"...."_s}));
        QCOMPARE(document.puzzle().symmetry, Symmetry::None);
        QCOMPARE(document.cursor(), (GridCursor {3, 4, Direction::Down}));
        QCOMPARE(document.undoText(), u"Size"_s);
        // a quarter turn needs a square
        document.setSymmetry(Symmetry::QuarterTurn);
        QCOMPARE(document.puzzle().symmetry, Symmetry::None);
        document.undo();
        QCOMPARE(document.grid().width(), 5);
        QCOMPARE(document.grid().picture()[2], u"..#.C"_s);
        QCOMPARE(document.puzzle().symmetry, Symmetry::QuarterTurn);
        QVERIFY(!document.canUndo());
    }

    void sizeTakesTheMarksOfTheCellsItCuts_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QList<QPoint>>("kept");
        // circles at the corners of a 5 x 4 grid, and one inside
        QTest::newRow("narrower") << QSize(4, 4) << QList<QPoint> {{0, 0}, {2, 1}, {0, 3}};
        QTest::newRow("lower") << QSize(5, 3) << QList<QPoint> {{0, 0}, {4, 0}, {2, 1}};
        QTest::newRow("both") << QSize(3, 2) << QList<QPoint> {{0, 0}, {2, 1}};
        QTest::newRow("larger") << QSize(6, 6) << QList<QPoint> {{0, 0}, {4, 0}, {2, 1}, {0, 3}, {4, 3}};
    }

    /* Grid > Size: a cell it cuts off loses its mark, and when the grid grows again its cell has none; undo brings
       the marks back */
    void sizeTakesTheMarksOfTheCellsItCuts()
    {
        QFETCH(QSize, size);
        QFETCH(QList<QPoint>, kept);
        PuzzleDocument document;
        Puzzle puzzle = blockedPuzzle({u"ABCDE"_s, u"F...G"_s, u"H...I"_s, u"JKLMN"_s}, Symmetry::None);
        const std::vector<QPoint> circled {{0, 0}, {4, 0}, {2, 1}, {0, 3}, {4, 3}};
        for (const QPoint& cell : circled)
            puzzle.styles.set(cell.x(), cell.y(), CellMark::Circle, true);
        document.load(puzzle);
        document.resize(size.width(), size.height());
        document.resize(6, 6);
        const std::vector<QPoint> marks = document.puzzle().styles.cellsWith(CellMark::Circle);
        QCOMPARE(QList<QPoint>(marks.begin(), marks.end()), kept);
        document.undo();
        document.undo();
        QCOMPARE(document.puzzle().styles.cellsWith(CellMark::Circle), circled);
    }

    void choosingASymmetryChangesNoCell()
    {
        PuzzleDocument document;
        const Puzzle start = blockedPuzzle({u"#...."_s, u"....."_s, u"....."_s}, Symmetry::None);
        document.load(start);
        for (const Symmetry symmetry : AllSymmetries) {
            document.setSymmetry(symmetry);
            QCOMPARE(document.grid(), start.grid);
        }
        QCOMPARE(document.puzzle().symmetry, Symmetry::MirrorTopBottom);
        document.setCursor({1, 0, Direction::Across});
        document.pressKey(GridKey::Block);
        QCOMPARE(document.grid().picture(), (QStringList {u"##..."_s, u"....."_s, u".#..."_s}));
    }

    /* Insert's entry, a bar by key and by edge, and the diagramless mark: each one step, undone whole */
    void rebusBarsAndDiagramlessAreSteps()
    {
        PuzzleDocument document;
        document.load(blockedPuzzle({u"....."_s, u"....."_s, u"....."_s}));
        document.setCursor({1, 0, Direction::Across});
        QVERIFY(document.enterSquare(u"heart"_s));
        QCOMPARE(document.grid().picture()[0], u".[HEART]..."_s);
        QCOMPARE(document.cursor(), (GridCursor {2, 0, Direction::Across}));
        QCOMPARE(document.undoText(), u"Rebus"_s);
        type(document, u"x"_s);
        QCOMPARE(document.undoText(), u"Typing"_s);
        QVERIFY(!document.enterSquare(u"R2D2"_s));
        QCOMPARE(document.undoText(), u"Typing"_s);

        QVERIFY(document.pressKey(GridKey::Bar));
        QCOMPARE(document.grid().picture(), (QStringList {u".[HEART]X.|."_s, u"....."_s, u".|...."_s}));
        QCOMPARE(document.undoText(), u"Bar"_s);
        document.toggleBar(1, 2, Side::Left); // the partner's edge, from the square on its right
        QCOMPARE(document.grid().picture(), (QStringList {u".[HEART]X.."_s, u"....."_s, u"....."_s}));
        document.setDiagramless(true);
        QVERIFY(document.grid().isDiagramless());
        QCOMPARE(document.undoText(), u"Diagramless"_s);

        for (int step = 0; step < 4; ++step)
            document.undo();
        QCOMPARE(document.grid().picture()[0], u".[HEART]..."_s);
        document.undo();
        QCOMPARE(document.grid().picture()[0], u"....."_s);
        QVERIFY(!document.canUndo());

        // a free-form grid keeps one letter a square, and has no bars
        document.load({});
        QVERIFY(!document.enterSquare(u"AB"_s));
        QVERIFY(!document.pressKey(GridKey::Bar));
        document.toggleBar(0, 0, Side::Right);
        QVERIFY(!document.canUndo());
    }

    /* "This puzzle has its own numbers.": asked at the first change that would renumber, never for letters */
    void ownNumbersQuestion_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QStringList>("grid");
        QTest::addColumn<QString>("numbers");
        QTest::addColumn<int>("asked");
        const QStringList blocked {u"#B..#"_s, u"....."_s, u"#...#"_s};
        QTest::newRow("keep them on unchanged squares")
            << int(NumbersChoice::KeepOnUnchangedSquares) << blocked << u"7@1,0 9@0,1 12@1,2"_s << 1;
        QTest::newRow("number it the standard way")
            << int(NumbersChoice::NumberStandardWay) << blocked << u"1@1,0 2@2,0 3@3,0 4@0,1 5@1,2"_s << 1;
        QTest::newRow("cancel") << int(NumbersChoice::Cancel) << QStringList {u"AB..."_s, u"....."_s, u"....."_s}
                                << u"8@0,0 7@1,0 9@0,1 12@1,2"_s << 2;
    }

    void ownNumbersQuestion()
    {
        QFETCH(int, choice);
        QFETCH(int, asked);
        PuzzleDocument document;
        Puzzle puzzle = blockedPuzzle({u"....."_s, u"....."_s, u"....."_s});
        puzzle.numbers.set(0, 0, u"8"_s);
        puzzle.numbers.set(1, 0, u"7"_s);
        puzzle.numbers.set(0, 1, u"9"_s);
        puzzle.numbers.set(1, 2, u"12"_s);
        document.load(puzzle);
        int questions = 0;
        document.setNumbersQuestion([&] {
            ++questions;
            return NumbersChoice(choice);
        });
        type(document, u"ab"_s);
        document.setCursor({0, 0, Direction::Across});
        QCOMPARE(questions, 0);
        document.pressKey(GridKey::Block); // and its partner at (4, 2)
        QCOMPARE(questions, 1);
        QCOMPARE(document.cursor(), (GridCursor {0, 0, Direction::Across}));
        // once kept, the numbers of the squares a change leaves alone stay without another question
        document.toggleBlock(4, 0);
        QCOMPARE(questions, asked);
        QTEST(document.grid().picture(), "grid");
        QStringList shown;
        for (const auto& [cell, number] : squareNumbers(document.puzzle()))
            shown.append(u"%1@%2,%3"_s.arg(number).arg(cell.x()).arg(cell.y()));
        QTEST(shown.join(u' '), "numbers");
        // undo brings the numbers back with the grid
        while (document.canUndo() && document.undoText() != u"Typing"_s)
            document.undo();
        QCOMPARE(document.puzzle().numbers, puzzle.numbers);
    }

    void numberingTheStandardWayIsAStep()
    {
        PuzzleDocument document;
        Puzzle puzzle = blockedPuzzle({u"....."_s, u"....."_s, u"....."_s});
        document.numberStandardWay();
        puzzle.numbers.set(2, 1, u"A"_s);
        document.load(puzzle);
        document.numberStandardWay();
        QVERIFY(!hasOwnNumbers(document.puzzle()));
        QCOMPARE(squareNumber(document.puzzle(), 2, 0), u"3"_s);
        QCOMPARE(document.undoText(), u"Numbers"_s);
        document.undo();
        QCOMPARE(squareNumber(document.puzzle(), 2, 1), u"A"_s);
    }

    void theClueEditorsVisitIsOneStep()
    {
        PuzzleDocument document;
        document.load({LetterGrid::fromRows({u"CAT"_s, u"O"_s, u"W"_s})});
        const PuzzleState before = document.state();
        document.addClues();
        QVERIFY(!document.canUndo());
        document.setClue(Direction::Across, 0, u"Pet"_s);
        document.setClue(Direction::Down, 0, u"Milker"_s);
        QCOMPARE(document.puzzle().across[0].clue, u"Pet"_s);
        document.commitClues();
        QVERIFY(document.state().CluesComplete);
        QCOMPARE(document.undoText(), u"Clues"_s);
        document.undo();
        QVERIFY(document.state() == before);
        QVERIFY(!document.state().CluesComplete);
    }
};

QTEST_GUILESS_MAIN(TestPuzzleDocument)
#include "test_puzzledocument.moc"
