/*
 * Runs the search for a fill on a worker thread and brings its outcome back to the grid on the
 * window's thread. fill and fillAgain each build a Run, start gives the worker a copy of it, and
 * fillFinished places the letters and has the outcome told. The progress box stops a search
 * through a shared atomic command, whose value the search receives whenever it calls back. While
 * m_running is set, an event filter on the whole application keeps input from the main window. The
 * letters of the last fill are checked at each change of the document, so that a refill touches
 * none that the author has replaced.
 */
#include "gui/words/AutofillCommand.h"

#include "core/puzzle/PuzzleDocument.h"
#include "core/words/SlotWords.h"
#include "gui/Dialogs.h"
#include "gui/Guard.h"
#include "gui/Named.h"
#include "gui/puzzle/LetterGridWidget.h"
#include "gui/words/AutofillProgress.h"

#include <QApplication>
#include <QDockWidget>
#include <QEvent>
#include <QStatusBar>
#include <QtConcurrent>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
/* how long the status bar shows a message, in milliseconds */
constexpr int MessageTime = 8000;

QString stopText(FillOutcome::Stop stop)
{
    switch (stop) {
    case FillOutcome::Stop::Proven:
        return AutofillCommand::tr("no better fill exists");
    case FillOutcome::Stop::NoImprovement:
        return AutofillCommand::tr("no better fill turned up in many tries");
    case FillOutcome::Stop::Author:
        return AutofillCommand::tr("the fill you chose");
    case FillOutcome::Stop::Budget:
        return AutofillCommand::tr("the best found within the time");
    }
    // Reached only by a value that is none of the enumerators. The switch has no default, so a
    // compiler can warn when a new reason to stop has no text here.
    return QString();
}
} // namespace

AutofillCommand::AutofillCommand(
    Dialogs& dialogs, PuzzleDocument& document, LetterGridWidget& grid, QStatusBar& statusBar, QObject* parent)
    : QObject(parent)
    , m_dialogs(dialogs)
    , m_document(document)
    , m_grid(grid)
    , m_statusBar(statusBar)
{
    m_showProgress.setSingleShot(true);
    connect(&m_showProgress, &QTimer::timeout, this, [this] {
        // A fill can end before the delay does. The future is asked as well as the pointer,
        // because the search may be over while its finished signal still waits in the event loop.
        if (dlgProgress && m_filling.isRunning())
            dlgProgress->show();
    });
    connect(&m_filling, &QFutureWatcher<FillOutcome>::finished, this, &AutofillCommand::fillFinished);
    connect(&document, &PuzzleDocument::changed, this, &AutofillCommand::gridChanged);
    connect(&document, &PuzzleDocument::loaded, this, &AutofillCommand::forgetRun);
}

AutofillCommand::~AutofillCommand()
{
    // The worker uses this object, so it is told to cancel and then waited for before the members
    // go. The pointer is null if no fill was ever started.
    if (m_command)
        m_command->store(FillCommand::Cancel);
    m_filling.waitForFinished();
    qApp->removeEventFilter(this);
}

void AutofillCommand::fill(const WordSelection& words, std::vector<QPoint> cells, int budget)
{
    Run run;
    run.words = words;
    run.grid = m_document.grid();
    run.request.cells = std::move(cells);
    run.request.budgetMilliseconds = budget;
    start(std::move(run));
}

void AutofillCommand::fillAgain(const WordSelection& words, int budget)
{
    Run run;
    run.words = words;
    run.grid = m_document.grid();
    run.again = true;
    // The keys are (row, col) but QPoint takes (x, y), so the pair is swapped: the key (2, 5)
    // becomes QPoint(5, 2). The squares are emptied in the run's own grid; the document keeps its
    // letters until a new fill is placed, so a cancelled refill loses nothing.
    for (const auto& [place, letter] : m_lastFill) {
        const QPoint cell(place.second, place.first);
        run.request.cells.push_back(cell);
        run.request.previous.emplace_back(cell, letter);
        run.grid.setCell(cell.x(), cell.y(), QString());
    }
    run.request.previousLowest = m_lastLowest;
    run.request.budgetMilliseconds = budget;
    start(std::move(run));
}

void AutofillCommand::keepOut(const SlotPlace& slot, const QByteArray& word)
{
    const std::pair<SlotPlace, QByteArray> entry {slot, word};
    // A pair already listed is not added twice. The list is copied into the request by start, so a
    // new entry counts from the next fill on.
    if (std::find(m_neverHere.begin(), m_neverHere.end(), entry) == m_neverHere.end())
        m_neverHere.push_back(entry);
}

void AutofillCommand::start(Run run)
{
    run.request.neverHere = m_neverHere;
    run.request.seed = m_seed++;
    // A step budget already in the request stays, so that the doubled one of a More Time run is
    // not replaced by the default.
    if (run.request.stepBudget < 0)
        run.request.stepBudget = m_stepBudget;
    m_run = std::move(run);
    m_started = m_document.grid();
    m_running = true;
    // Each fill gets a new atomic, shared by the box's handlers and the worker. A command stored
    // for an earlier fill therefore cannot stop this one.
    m_command = std::make_shared<std::atomic<FillCommand>>(FillCommand::Go);
    // from now until the fill ends the window takes no key and no click: what the fill was given stays as it was
    m_window = m_grid.window();
    qApp->installEventFilter(this);
    dlgProgress = named(new AutofillProgress(m_run.again, &m_grid), u"dlgProgress"_s);
    const std::shared_ptr<std::atomic<FillCommand>> command = m_command;
    connect(dlgProgress, &AutofillProgress::useFillClicked, this, [command] { command->store(FillCommand::UseBest); });
    connect(dlgProgress, &AutofillProgress::cancelled, this, [command] { command->store(FillCommand::Cancel); });
    // The worker searches in its own copy of the run, because m_run belongs to the window's thread
    // and is replaced by the next start.
    m_filling.setFuture(QtConcurrent::run([this, command, run = m_run] {
        return autofill(run.words, run.grid, run.request, [this, command](const FillFound* better) {
            if (better) {
                // Widgets may be touched only on their own thread, so the score travels by value
                // in a queued call. The box can be gone when that call runs, hence the test inside
                // it.
                QMetaObject::invokeMethod(
                    this,
                    [this, score = better->score] {
                        if (dlgProgress)
                            dlgProgress->showBetter(score);
                    },
                    Qt::QueuedConnection);
            }
            // Cancel and the use of the best fill take effect here, at the search's next call,
            // whether or not that call brings a better fill.
            return command->load();
        });
    }));
    m_showProgress.start(m_progressDelay);
    Q_EMIT runningChanged();
}

void AutofillCommand::closeProgress()
{
    // the box goes before anything else is shown: it must never come up over the outcome
    m_showProgress.stop();
    if (dlgProgress) {
        // Disconnected first, so that nothing the box signals while it is hidden or deleted is
        // taken for a click of the author.
        dlgProgress->disconnect(this);
        dlgProgress->hide();
        delete dlgProgress;
        dlgProgress = nullptr;
    }
}

void AutofillCommand::fillFinished()
{
    guarded(m_dialogs, &m_grid, [this] {
        const bool cancelled = m_command->load() == FillCommand::Cancel;
        closeProgress();
        // The filter comes off before tell is called, because More Time goes through start, which
        // installs it again.
        qApp->removeEventFilter(this);
        m_running = false;
        // the keys go back to the grid, where the author was (a platform need not give them back by itself)
        m_grid.activateWindow();
        m_grid.setFocus(Qt::OtherFocusReason);
        FillOutcome outcome;
        if (m_filling.future().resultCount() > 0)
            outcome = m_filling.result();
        // Cancel wins even when the search completed a fill just as it was clicked. A search that
        // ended without a result, for example by an exception, counts as cancelled too.
        if (cancelled || m_filling.future().resultCount() == 0)
            outcome.kind = FillOutcome::Kind::Cancelled;
        if (outcome.kind == FillOutcome::Kind::Filled && m_document.grid() != m_started) {
            // nothing reaches the grid while a fill runs; should anything have, the author's change wins
            outcome.kind = FillOutcome::Kind::Cancelled;
            m_dialogs.ask(&m_grid, Dialogs::Kind::Information,
                tr("The grid changed while Autofill ran: the fill was left out."), Dialogs::Buttons::Ok);
        } else if (outcome.kind == FillOutcome::Kind::Filled) {
            if (m_run.again)
                m_document.replaceLetters(outcome.letters, tr("Fill Again"));
            else
                m_document.placeLetters(outcome.letters, tr("Autofill"));
            // Noted once the letters are placed, since gridChanged erases entries whose square
            // shows anything else.
            remember(outcome.letters, outcome.score);
        }
        Q_EMIT runningChanged();
        // This can wait for an answer in a box, and More Time starts the next fill from inside it.
        // The signal below then reports this outcome while that fill is already running.
        tell(outcome);
        Q_EMIT finished(outcome.kind);
    });
}

void AutofillCommand::tell(const FillOutcome& outcome)
{
    // Called before the box opens, so that the cursor already stands at the slot the text speaks
    // of. Without a failed slot the cursor stays where it is.
    const auto toFailed = [&] {
        if (outcome.failed)
            m_document.setCursor({outcome.failed->col, outcome.failed->row, outcome.failed->direction});
    };
    switch (outcome.kind) {
    case FillOutcome::Kind::Filled:
        m_statusBar.showMessage(tr("%1: lowest score %2, mean %3 (%4).")
                                    .arg(m_run.again ? tr("Filled again") : tr("Filled"))
                                    .arg(outcome.score.lowest)
                                    .arg(QLocale().toString(outcome.score.mean, 'f', 1))
                                    .arg(stopText(outcome.stop)),
            MessageTime);
        break;
    case FillOutcome::Kind::NoFill:
        toFailed();
        m_dialogs.ask(&m_grid, Dialogs::Kind::Information,
            outcome.failed ? noFillText(*outcome.failed, outcome.failedPattern, outcome.failedFits)
                           : tr("No fill exists."),
            Dialogs::Buttons::Ok);
        break;
    case FillOutcome::Kind::NotFound: {
        toFailed();
        const int budget = m_run.request.budgetMilliseconds;
        const QString text = outcome.failed ? notFoundText(*outcome.failed, outcome.failedPattern, budget)
                                            : tr("No fill was found within the time.");
        if (m_dialogs.ask(&m_grid, Dialogs::Kind::Information, text, Dialogs::Buttons::MoreTimeCancel)
            == Dialogs::Answer::MoreTime) {
            // the same fill again, with twice the time (or the steps)
            Run next = m_run;
            // Doubles the budget of the run that just ended, so repeated requests grow it each
            // time: 3000 ms, then 6000, then 12000.
            next.request.budgetMilliseconds = budget * 2;
            // A negative step budget means that time is the limit, and it stays negative. The
            // lower bound of 1 matters for 0, which doubling would leave at 0.
            if (next.request.stepBudget >= 0)
                next.request.stepBudget = std::max<std::int64_t>(1, next.request.stepBudget * 2);
            start(std::move(next));
        }
        break;
    }
    case FillOutcome::Kind::NothingToFill:
        m_dialogs.ask(&m_grid, Dialogs::Kind::Information,
            tr("Every white square there has a letter: there is nothing to fill."), Dialogs::Buttons::Ok);
        break;
    case FillOutcome::Kind::Cancelled:
        m_statusBar.showMessage(tr("Autofill cancelled: the grid is as it was."), MessageTime);
        break;
    }
}

void AutofillCommand::remember(const std::vector<std::pair<QPoint, QChar>>& letters, const FillScore& score)
{
    m_lastFill.clear();
    // Stored by (row, col) because QPoint has no ordering that std::map could use.
    for (const auto& [cell, letter] : letters)
        m_lastFill[{cell.y(), cell.x()}] = letter;
    m_lastLowest = score.lowest;
}

void AutofillCommand::gridChanged()
{
    const LetterGrid& grid = m_document.grid();
    for (auto it = m_lastFill.begin(); it != m_lastFill.end();) {
        const auto [row, col] = it->first;
        // The size is tested before the letter, since the grid may have become smaller: at width
        // 10 an entry in column 12 is dropped without a look at the grid. A dropped square does
        // not return when the author types the old letter again.
        const bool kept = col < grid.width() && row < grid.height() && grid.letterAt(col, row) == it->second;
        it = kept ? std::next(it) : m_lastFill.erase(it);
    }
}

void AutofillCommand::forgetRun()
{
    m_lastFill.clear();
    m_lastLowest = 0;
    m_neverHere.clear();
}

bool AutofillCommand::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_running)
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
        break;
    // Painting, timers and the like go through, so the window keeps redrawing during a fill.
    default:
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    // A filter on the application also sees objects that are no widgets, such as a QWindow. Their
    // events pass here and are stopped when they reach the widget.
    if (!widget)
        return false;
    // the main window and the panels docked in it; the progress box and any other box stay open to the author
    QWidget* top = widget->window();
    // A docked panel reports the main window as its window, but a floating one is a window of its
    // own and is recognised by its parent.
    const bool ours = top == m_window || (qobject_cast<QDockWidget*>(top) && top->parentWidget() == m_window);
    if (!ours)
        return false;
    // a shortcut taken here is no menu command: what the key would do is refused as well
    event->accept();
    // Told on the press alone, so that the release does not show the message a second time.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)
        m_statusBar.showMessage(tr("Autofill is running: the grid takes no keys until it ends."), 3000);
    return true;
}

} // namespace velmora
