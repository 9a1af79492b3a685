/*
 * Fills a blocked grid with words in two stages that drive one FillSearch: raiseFloor looks for
 * fills whose lowest word score is ever higher, then improve holds the floor reached and lowers
 * the total cost. The search calls back into Autofiller: keepGoing decides whether it goes on, and
 * filled weighs the fill it holds against the best so far. Each run has a limit that grows with
 * the restarts. settle, stopped and finish write the outcome, and the two text functions word a
 * failure for the author.
 */
#include "core/words/Autofill.h"

#include "core/words/FillSearch.h"
#include "core/words/SlotWords.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <chrono>

namespace velmora {

namespace {
/* restarts in a row that find nothing better before the search settles for what it has */
constexpr int PatientRestarts = 40;
/* the failures of the first run, and how much each restart's limit grows */
constexpr double FirstLimit = 64;
// The limits run 64, 73, 84 and so on: the product is kept as a double and cut to a whole number
// only for the call.
constexpr double LimitGrowth = 1.15;

using Clock = std::chrono::steady_clock;

/* One fill the search found: its letters and how good it is. */
struct Fill {
    FillFound found;
    // The sum of entryCost over the chosen entries; it decides only between fills with the same
    // lowest score.
    std::int64_t cost = 0;
};

class Autofiller {
public:
    // The words, grid, request and monitor are held by reference and must outlive this object.
    // m_cells and m_chosen are copied out of problem before it is moved into m_search, which works
    // because members are initialised in the order of their declaration.
    Autofiller(const WordSelection& words, const LetterGrid& grid, const FillRequest& request,
        const FillMonitor& monitor, FillProblem problem)
        : m_words(words)
        , m_grid(grid)
        , m_request(request)
        , m_monitor(monitor)
        , m_cells(problem.cells)
        , m_chosen(problem.chosen)
        , m_search(words, grid, std::move(problem), request.seed)
        , m_started(Clock::now())
    {
        // Both callbacks capture this, so a copied or moved Autofiller would still call into the
        // old object.
        m_search.keepGoing = [this] { return keepGoing(); };
        m_search.onFill = [this] { filled(); };
    }

    FillOutcome run()
    {
        m_outcome = solve();
        // Set last, because settle, stopped and finish may replace the whole outcome with a fresh
        // one.
        m_outcome.steps = m_search.steps();
        return m_outcome;
    }

private:
    FillOutcome solve()
    {
        const int floor = std::max(m_words.minimumScore(), m_request.previousLowest);
        if (!m_request.previous.empty()) {
            // Fill Again: at least a third of the entries differ
            m_mostSame = m_chosen - (m_chosen + 2) / 3;
            // With 10 entries, (10 + 2) / 3 is 4, so at most 6 may stay the same; with 9 entries
            // it is 3, and again 6 may stay.
            m_search.setMostSame(m_mostSame);
        }
        if (!raiseFloor(floor))
            return m_outcome;
        improve();
        return m_outcome;
    }

    /* finds a fill at floor, then at ever higher floors; false when the outcome is settled without a fill */
    bool raiseFloor(int floor)
    {
        int level = floor;
        for (;;) {
            // A result of 0 or more is the slot that has no word at this level; a negative one
            // means that the search can run.
            const int wiped = m_search.start(level);
            if (wiped >= 0) {
                if (!m_best)
                    return settle(FillOutcome::Kind::NoFill, wiped);
                return true; // no word for a slot at this floor: the floor reached is the highest
            }
            int fruitless = 0;
            double limit = FirstLimit;
            for (;;) {
                const FillSearch::Result result = m_search.run(static_cast<std::int64_t>(limit), true);
                limit *= LimitGrowth;
                if (result == FillSearch::Result::Stopped)
                    return stopped();
                if (result == FillSearch::Result::Found) {
                    // Jumps past the score just reached: a fill whose lowest word scores 58, found
                    // at floor 40, makes 59 the next floor.
                    level = m_best->found.score.lowest + 1;
                    break;
                }
                if (result == FillSearch::Result::Exhausted) {
                    if (m_best)
                        return true; // no fill at a higher floor
                    // Exhausted before any fill: one more entry may stay the same and the limits
                    // start again, until all m_chosen may stay. Without a previous fill m_mostSame
                    // is INT32_MAX, so this branch is passed over.
                    if (m_mostSame < m_chosen) {
                        // the grid allows no more difference from the previous fill
                        m_search.setMostSame(++m_mostSame);
                        limit = FirstLimit;
                        continue;
                    }
                    return settle(FillOutcome::Kind::NoFill, m_search.firstChoice());
                }
                // Patience counts only once there is a fill; before that the search goes on until
                // it is stopped or exhausted. Half the budget is the most spent on raising the
                // floor from then on, which leaves the rest to improve.
                if (m_best && (++fruitless >= PatientRestarts || spent() > 0.5))
                    return true;
            }
            if (level > 100)
                return true;
        }
    }

    /* lowers the cost of the fill at the floor reached */
    void improve()
    {
        // Needs m_best, which raiseFloor guarantees when it returns true. The search starts again
        // at the best fill's own lowest score, not at the higher level that failed.
        if (m_search.start(m_best->found.score.lowest) >= 0) {
            finish(FillOutcome::Stop::Proven);
            return;
        }
        m_improving = true;
        // From here on filled passes each lower cost to the search as well, so the bound follows
        // the best fill.
        m_search.setBound(m_best->cost);
        int fruitless = 0;
        double limit = FirstLimit;
        for (;;) {
            const std::int64_t cost = m_best->cost;
            const FillSearch::Result result = m_search.run(static_cast<std::int64_t>(limit), false);
            limit *= LimitGrowth;
            if (result == FillSearch::Result::Stopped) {
                stopped();
                return;
            }
            if (result == FillSearch::Result::Exhausted) {
                finish(FillOutcome::Stop::Proven);
                return;
            }
            // Progress is read from the best cost before and after the run; any drop starts the
            // count of fruitless runs again.
            fruitless = m_best->cost < cost ? 0 : fruitless + 1;
            if (fruitless >= PatientRestarts) {
                finish(FillOutcome::Stop::NoImprovement);
                return;
            }
        }
    }

    /* the share of the budget spent */
    double spent() const
    {
        // A step budget of 0 or more replaces the clock, and 0 counts as wholly spent, which also
        // avoids dividing by zero.
        if (m_request.stepBudget >= 0)
            return m_request.stepBudget == 0
                ? 1.0
                : static_cast<double>(m_search.steps()) / static_cast<double>(m_request.stepBudget);
        const double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - m_started).count();
        return elapsed / std::max(1, m_request.budgetMilliseconds);
    }

    bool keepGoing()
    {
        // Looked at first, since filled may have taken a command from the monitor after the last
        // call.
        if (m_command != FillCommand::Go) {
            m_stop = FillOutcome::Stop::Author;
            return false;
        }
        const std::int64_t steps = m_search.steps();
        if (m_request.stepBudget >= 0 && steps > m_request.stepBudget) {
            m_stop = FillOutcome::Stop::Budget;
            return false;
        }
        // The clock and the monitor are consulted only when the step count is a multiple of 128;
        // the step budget above is checked on every call.
        if (steps % 128 != 0)
            return true;
        if (m_request.stepBudget < 0 && spent() >= 1.0) {
            m_stop = FillOutcome::Stop::Budget;
            return false;
        }
        if (m_monitor) {
            // A null pointer tells the monitor that there is no new fill to show; filled passes
            // the fill itself.
            m_command = m_monitor(nullptr);
            if (m_command != FillCommand::Go) {
                m_stop = FillOutcome::Stop::Author;
                return false;
            }
        }
        return true;
    }

    /* the search holds a fill: better than the best so far, by floor first, then by cost */
    void filled()
    {
        const WordIndex& index = m_words.index();
        Fill fill;
        long total = 0;
        fill.found.score.lowest = 100;
        for (std::size_t i = 0; i < m_search.slots().size(); ++i) {
            const FillSlot& slot = m_search.slots()[i];
            if (!slot.chosen)
                continue;
            const int score = index.score(slot.length, m_search.wordOf(static_cast<int>(i)));
            fill.found.score.lowest = std::min(fill.found.score.lowest, score);
            total += score;
            fill.cost += entryCost(score);
        }
        fill.found.score.entries = m_chosen;
        // m_chosen cannot be 0 here, as autofill returns early in that case.
        fill.found.score.mean = static_cast<double>(total) / m_chosen;
        // A fill with lowest score 60 replaces one with 50 even at a higher cost; at equal lowest
        // scores the cost must be strictly lower.
        if (m_best
            && (fill.found.score.lowest < m_best->found.score.lowest
                || (fill.found.score.lowest == m_best->found.score.lowest && fill.cost >= m_best->cost)))
            return;
        // A cell's number is row * width + column: in a grid 15 wide, cell 37 is column 7, row 2.
        for (const int cell : m_cells) {
            fill.found.letters.emplace_back(QPoint(cell % m_grid.width(), cell / m_grid.width()),
                QChar(static_cast<char16_t>(m_search.letterAt(cell))));
        }
        fill.found.steps = m_search.steps();
        m_best = std::move(fill);
        if (m_improving)
            m_search.setBound(m_best->cost);
        // The monitor is asked only while the command is still Go, so an earlier Cancel or UseBest
        // is not overwritten. The fill it is shown lives in m_best and is overwritten by the next
        // better one.
        if (m_monitor && m_command == FillCommand::Go)
            m_command = m_monitor(&m_best->found);
    }

    // Returns false on every path, so that solve skips improve after a stop. UseBest with no fill
    // to use counts as a cancel.
    bool stopped()
    {
        if (m_command == FillCommand::Cancel || (!m_best && m_command == FillCommand::UseBest)) {
            m_outcome = FillOutcome();
            m_outcome.kind = FillOutcome::Kind::Cancelled;
            return false;
        }
        if (!m_best) {
            int worst = 0;
            for (std::size_t i = 0; i < m_search.slots().size(); ++i) {
                if (m_search.slots()[i].chosen && m_search.failuresOf(static_cast<int>(i)) > m_search.failuresOf(worst))
                    worst = static_cast<int>(i);
            }
            return settle(FillOutcome::Kind::NotFound, worst);
        }
        finish(m_stop);
        return false;
    }

    // Records a failure. The pattern is taken from the grid as given, not from letters the search
    // tried; a negative slot leaves the failed fields at their defaults.
    bool settle(FillOutcome::Kind kind, int slot)
    {
        m_outcome = FillOutcome();
        m_outcome.kind = kind;
        if (slot >= 0) {
            const Slot& failed = m_search.slots()[static_cast<std::size_t>(slot)].slot;
            m_outcome.failed = failed;
            m_outcome.failedPattern = slotPattern(m_grid, failed);
            m_outcome.failedFits = m_words.countMatches(m_outcome.failedPattern);
        }
        return false;
    }

    void finish(FillOutcome::Stop stop)
    {
        // The command may have come with the last fill, just before the search ended by itself, so
        // Cancel and UseBest are honoured here too.
        if (m_command == FillCommand::Cancel) {
            m_outcome = FillOutcome();
            m_outcome.kind = FillOutcome::Kind::Cancelled;
            return;
        }
        m_outcome.kind = FillOutcome::Kind::Filled;
        m_outcome.stop = m_command == FillCommand::UseBest ? FillOutcome::Stop::Author : stop;
        m_outcome.letters = m_best->found.letters;
        m_outcome.score = m_best->found.score;
    }

    const WordSelection& m_words;
    const LetterGrid& m_grid;
    const FillRequest& m_request;
    const FillMonitor& m_monitor;
    std::vector<int> m_cells;
    int m_chosen = 0;
    FillSearch m_search;
    Clock::time_point m_started;
    std::optional<Fill> m_best;
    int m_mostSame = INT32_MAX;
    bool m_improving = false; // the floor is reached: a better fill costs less
    FillCommand m_command = FillCommand::Go;
    FillOutcome::Stop m_stop = FillOutcome::Stop::Budget;
    FillOutcome m_outcome;
};
} // namespace

FillOutcome autofill(
    const WordSelection& words, const LetterGrid& grid, const FillRequest& request, const FillMonitor& monitor)
{
    if (!grid.isBlocked())
        return {};
    FillProblem problem = fillProblem(words, grid, request);
    // Nothing to fill: the default outcome is returned, and the mean in filled never divides by
    // zero.
    if (problem.chosen == 0)
        return {};
    Autofiller filler(words, grid, request, monitor, std::move(problem));
    return filler.run();
}

QString noFillText(const Slot& slot, QByteArrayView pattern, int fits)
{
    const QString name = slotName(slot);
    const QString letters = QString::fromLatin1(pattern);
    // Three whole sentences rather than one put together from parts, so that each can be
    // translated by itself. The arg call with several strings replaces all markers in one pass, so
    // a % in a value is not taken for a marker.
    if (fits == 1) {
        return QCoreApplication::translate(
            "Autofill", "No fill exists: the one word of the lists that fits %1 (%2) leads to no fill.")
            .arg(name, letters);
    }
    if (fits > 1) {
        return QCoreApplication::translate(
            "Autofill", "No fill exists: none of the %1 words of the lists that fit %2 (%3) leads to a fill.")
            .arg(QLocale().toString(fits), name, letters);
    }
    return QCoreApplication::translate("Autofill", "No fill exists: no word of the lists fits %1 (%2).")
        .arg(name, letters);
}

QString notFoundText(const Slot& slot, QByteArrayView pattern, int budgetMilliseconds)
{
    // Milliseconds are shown as seconds with up to three significant digits: 2500 gives 2.5, with
    // the locale's decimal sign.
    return QCoreApplication::translate("Autofill", "No fill was found in %1 s. The hardest slot was %2 (%3).")
        .arg(QLocale().toString(budgetMilliseconds / 1000.0, 'g', 3), slotName(slot), QString::fromLatin1(pattern));
}

} // namespace velmora
