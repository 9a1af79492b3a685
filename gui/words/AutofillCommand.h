#pragma once

#include "core/words/Autofill.h"

#include <QFutureWatcher>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QStatusBar;
class QWidget;

namespace velmora {

class AutofillProgress;
class Dialogs;
class LetterGridWidget;
class PuzzleDocument;

/* Grid > "Autofill" and "Fill Again" at work: runs the search beside the window, shows its progress box after a
   short delay, refuses every input to the main window from the start of a fill to its end, places the fill as one
   undo step and says how it ended. It remembers for the run the squares its last fill filled that the author has not
   touched since (what Fill Again refills) and the words kept out of a slot ("Never Here"); New and Open forget
   both. */
class AutofillCommand : public QObject {
    Q_OBJECT
public:
    /* grid: the window's letter grid, which the boxes are shown over and which gets the keys back after a fill;
       statusBar: the window's, for the outcomes */
    AutofillCommand(Dialogs& dialogs, PuzzleDocument& document, LetterGridWidget& grid, QStatusBar& statusBar,
        QObject* parent = nullptr);
    ~AutofillCommand() override;

    /* how long a fill runs before its progress box shows, in milliseconds (250 at first) */
    void setProgressDelay(int milliseconds) { m_progressDelay = milliseconds; }
    bool isRunning() const { return m_filling.isRunning() || m_running; }
    /* >= 0: each fill stops after this many search steps instead of its time (tests); -1 at first */
    void setStepBudget(std::int64_t steps) { m_stepBudget = steps; }

    /* fills cells (white squares without a letter; none: every one) from words within budget milliseconds */
    void fill(const WordSelection& words, std::vector<QPoint> cells, int budget);
    /* refills the squares of the last fill that the author has not touched since */
    void fillAgain(const WordSelection& words, int budget);
    /* whether Fill Again has squares to refill */
    bool canFillAgain() const { return !m_lastFill.empty(); }

    /* keeps word out of the slot for the later fills of this run */
    void keepOut(const SlotPlace& slot, const QByteArray& word);
    const std::vector<std::pair<SlotPlace, QByteArray>>& neverHere() const { return m_neverHere; }

Q_SIGNALS:
    /* a fill ended: filled, none found, cancelled or nothing to fill */
    void finished(FillOutcome::Kind kind);
    /* a fill started or ended */
    void runningChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /* What one run of the search was asked. */
    struct Run {
        WordSelection words;
        LetterGrid grid; // the grid the search fills: for Fill Again, with the refilled squares emptied
        FillRequest request;
        bool again = false;
    };

    void start(Run run);
    void fillFinished();
    /* after a change of the grid: the squares of the last fill that now hold another letter are the author's */
    void gridChanged();
    /* the new fill's squares, for Fill Again */
    void remember(const std::vector<std::pair<QPoint, QChar>>& letters, const FillScore& score);
    void forgetRun();
    void closeProgress();
    /* the outcome's message in the status bar or a box */
    void tell(const FillOutcome& outcome);

    /* shown while a fill runs, once its delay has passed; null otherwise */
    AutofillProgress* dlgProgress = nullptr;
    Dialogs& m_dialogs;
    PuzzleDocument& m_document;
    LetterGridWidget& m_grid;
    QStatusBar& m_statusBar;
    QWidget* m_window = nullptr; // the grid's window while a fill runs: it and the panels docked in it take no input
    int m_progressDelay = 250;
    std::int64_t m_stepBudget = -1;
    QTimer m_showProgress;
    QFutureWatcher<FillOutcome> m_filling;
    std::shared_ptr<std::atomic<FillCommand>> m_command;
    Run m_run;
    LetterGrid m_started; // the document's grid when the fill started
    bool m_running = false; // from the start of a fill until its outcome is told
    std::uint64_t m_seed = 1; // each fill of the run takes the next, so that a fill asked again can differ
    std::map<std::pair<int, int>, QChar> m_lastFill; // (row, col): the letter the last fill put there
    int m_lastLowest = 0;
    std::vector<std::pair<SlotPlace, QByteArray>> m_neverHere;
};

} // namespace velmora
