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

/* the letters of the state's first row */
QString lettersOf(const PuzzleState& state)
{
    QString letters;
    for (int col = 0; col < state.puzzle.grid.width(); ++col)
        letters += state.puzzle.grid.cell(col, 0);
    return letters;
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

    /* A run of typing ends at an undo and where it came back to the state before it: the next letter is a step of
       its own, so that undo does not take away more than that letter. Scripts: "+TEXT" types TEXT (a mergeable
       "Typing" step), "end" ends the run (the cursor moved), "undo"; then undo goes back through the states
       given. */
    void whereARunOfTypingEnds_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("back");
        QTest::newRow("one run") << u"+C +CA +CAT"_s << QStringList {u"CAT"_s, u""_s};
        QTest::newRow("an ended run") << u"+C end +CA"_s << QStringList {u"CA"_s, u"C"_s, u""_s};
        QTest::newRow("typing after an undo") << u"+X end +XA undo +XB"_s << QStringList {u"XB"_s, u"X"_s, u""_s};
        QTest::newRow("typing after a run came back where it began")
            << u"+X end +XA +X +XB"_s << QStringList {u"XB"_s, u"X"_s, u""_s};
    }

    void whereARunOfTypingEnds()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, back);
        PuzzleHistory history(stateOf(u""_s));
        for (const QString& action : script.split(u' ')) {
            if (action == u"end")
                history.endMerge();
            else if (action == u"undo")
                history.undo();
            else
                history.record(stateOf(action.mid(1)), u"Typing"_s, true);
        }
        QStringList reached;
        for (;;) {
            reached.append(lettersOf(history.current()));
            if (!history.canUndo())
                break;
            history.undo();
        }
        QCOMPARE(reached, back);
    }

    /* a key that changes no cell sets GridModified as no step: the history stays where it is, and so does the saved
       state; a run of typing that comes back to where it began is no step either, but leaves the flag set */
    void gridModifiedAloneIsNoStep()
    {
        PuzzleHistory history(stateOf(u"A"_s));
        history.markClean();
        history.setGridModified();
        QVERIFY(history.current().GridModified);
        QVERIFY(!history.canUndo());
        QVERIFY(history.isClean());

        PuzzleHistory typed(stateOf(u"A"_s));
        PuzzleState changed = stateOf(u"B"_s);
        changed.GridModified = true;
        typed.record(changed, u"Typing"_s, true);
        PuzzleState back = stateOf(u"A"_s);
        back.GridModified = true;
        QVERIFY(typed.record(back, u"Typing"_s, true));
        QVERIFY(!typed.canUndo());
        QVERIFY(typed.isClean());
        QVERIFY(typed.current() == back);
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

    /* With the oldest steps dropped past the limit, the saved state is the same state still: the title's "*" goes
       exactly where undo or redo comes back to it, and nowhere once it was dropped. Step i leads to the state of
       title i; savedAt steps are made, the puzzle saved, then after more. */
    void theSavedStatePastTheLimit_data()
    {
        QTest::addColumn<int>("savedAt");
        QTest::addColumn<int>("after");
        QTest::newRow("saved at the start, then 1,001 steps: dropped") << 0 << 1001;
        QTest::newRow("saved after step 1, then 1,000 more: the oldest kept") << 1 << 1000;
        QTest::newRow("saved after step 1, then 1,001 more: dropped") << 1 << 1001;
        QTest::newRow("saved after step 2, then 999 more") << 2 << 999;
        QTest::newRow("saved after step 1,000, then one more") << 1000 << 1;
        QTest::newRow("saved after step 1,001, then one more") << 1001 << 1;
        QTest::newRow("saved after step 1,001, then none") << 1001 << 0;
        QTest::newRow("saved after step 1,500, then 1,000 more") << 1500 << 1000;
    }

    void theSavedStatePastTheLimit()
    {
        QFETCH(int, savedAt);
        QFETCH(int, after);
        const auto titled = [](int step) {
            PuzzleState state;
            state.puzzle.properties.title = QString::number(step);
            return state;
        };
        PuzzleHistory history(titled(0));
        for (int step = 1; step <= savedAt + after; ++step) {
            history.record(titled(step), u"Properties"_s);
            if (step == savedAt)
                history.markClean();
        }
        if (savedAt == 0)
            QVERIFY(!history.isClean());
        const auto step = [&] { return history.current().puzzle.properties.title.toInt(); };
        QStringList wrong;
        const auto check = [&] {
            if (history.isClean() != (step() == savedAt))
                wrong.append(QString::number(step()));
        };
        check();
        while (history.canUndo()) {
            history.undo();
            check();
        }
        QCOMPARE(step(), std::max(0, savedAt + after - PuzzleHistory::Limit));
        while (history.canRedo()) {
            history.redo();
            check();
        }
        QCOMPARE(step(), savedAt + after);
        QVERIFY2(wrong.isEmpty(), qPrintable(u"clean at the wrong steps: "_s + wrong.join(u", "_s)));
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
