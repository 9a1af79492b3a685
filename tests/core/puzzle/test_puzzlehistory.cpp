#include "core/puzzle/PuzzleHistory.h"

#include <QTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {
/* a state told apart by the letters of its first row */
PuzzleState stateOf(const QString& letters)
{
    PuzzleState state;
    state.puzzle.grid = LetterGrid::fromRows({letters});
    return state;
}
} // namespace

class TestPuzzleHistory : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void stepsAndTheirNames()
    {
        PuzzleHistory history(stateOf(u""_s));
        QVERIFY(!history.canUndo());
        QCOMPARE(history.undoLabel(), QString());
        QVERIFY(!history.record(stateOf(u""_s), u"Typing"_s));
        QVERIFY(!history.canUndo());
        QVERIFY(history.record(stateOf(u"A"_s), u"Typing"_s));
        QVERIFY(history.record(stateOf(u"AZ"_s), u"Block"_s));
        QCOMPARE(history.undoLabel(), u"Block"_s);
        history.undo();
        QCOMPARE(history.current(), stateOf(u"A"_s));
        QCOMPARE(history.undoLabel(), u"Typing"_s);
        QCOMPARE(history.redoLabel(), u"Block"_s);
        history.redo();
        QCOMPARE(history.current(), stateOf(u"AZ"_s));
        QVERIFY(!history.canRedo());
        // a new step after an undo drops what could be redone
        history.undo();
        QVERIFY(history.record(stateOf(u"AB"_s), u"Typing"_s));
        QVERIFY(!history.canRedo());
        history.undo();
        QCOMPARE(history.current(), stateOf(u"A"_s));
        QCOMPARE(history.redoLabel(), u"Typing"_s);
    }

    void runsOfTypingMerge()
    {
        PuzzleHistory history(stateOf(u""_s));
        history.record(stateOf(u"C"_s), u"Typing"_s, true);
        history.record(stateOf(u"CA"_s), u"Typing"_s, true);
        history.record(stateOf(u"CAT"_s), u"Typing"_s, true);
        history.undo();
        QCOMPARE(history.current(), stateOf(u""_s));
        QVERIFY(!history.canUndo());
        history.redo();
        QCOMPARE(history.current(), stateOf(u"CAT"_s));

        // an ended run, an undo or another step's name starts a new step
        history.endMerge();
        history.record(stateOf(u"CATS"_s), u"Typing"_s, true);
        history.record(stateOf(u"CATSQ"_s), u"Block"_s, true);
        history.record(stateOf(u"CATSQX"_s), u"Typing"_s, true);
        history.undo();
        QCOMPARE(history.current(), stateOf(u"CATSQ"_s));
        history.record(stateOf(u"CATSQY"_s), u"Typing"_s, true);
        history.undo();
        QCOMPARE(history.current(), stateOf(u"CATSQ"_s));
        history.undo();
        QCOMPARE(history.current(), stateOf(u"CATS"_s));
        history.undo();
        QCOMPARE(history.current(), stateOf(u"CAT"_s));
    }

    void aRunBackWhereItBeganIsNoStep()
    {
        PuzzleHistory history(stateOf(u"A"_s));
        history.record(stateOf(u"B"_s), u"Typing"_s, true);
        QVERIFY(history.record(stateOf(u"A"_s), u"Typing"_s, true));
        QVERIFY(!history.canUndo());
        QVERIFY(history.isClean());
    }

    void theSavedState()
    {
        PuzzleHistory history(stateOf(u""_s));
        QVERIFY(history.isClean());
        history.record(stateOf(u"C"_s), u"Typing"_s, true);
        QVERIFY(!history.isClean());
        history.markClean();
        QVERIFY(history.isClean());
        // typing on after a save is a step of its own, so that undo comes back to the saved state
        history.record(stateOf(u"CA"_s), u"Typing"_s, true);
        QVERIFY(!history.isClean());
        history.undo();
        QVERIFY(history.isClean());
        QCOMPARE(history.current(), stateOf(u"C"_s));
        history.undo();
        QVERIFY(!history.isClean());
        history.redo();
        QVERIFY(history.isClean());
        // once the saved state can no longer be redone, no state is the saved one
        history.undo();
        history.record(stateOf(u"X"_s), u"Typing"_s);
        history.undo();
        QVERIFY(!history.isClean());
        history.redo();
        QVERIFY(!history.isClean());
    }

    void oldStepsAreDroppedPastTheLimit()
    {
        PuzzleHistory history(stateOf(u""_s));
        history.markClean();
        for (int i = 0; i <= PuzzleHistory::Limit; ++i) {
            PuzzleState state;
            state.puzzle.properties.title = QString::number(i);
            history.record(state, u"Properties"_s);
        }
        int undone = 0;
        while (history.canUndo()) {
            history.undo();
            ++undone;
        }
        QCOMPARE(undone, PuzzleHistory::Limit);
        QCOMPARE(history.current().puzzle.properties.title, u"0"_s);
        QVERIFY(!history.isClean());
    }
};

QTEST_GUILESS_MAIN(TestPuzzleHistory)
#include "test_puzzlehistory.moc"
