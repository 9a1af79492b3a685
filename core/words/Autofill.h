#pragma once

#include "core/puzzle/GridAnalysis.h"
#include "core/words/WordSelection.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QPoint>
#include <QString>

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace velmora {

/* A slot named by its start square and direction (what "Never Here" keeps a word out of). */
struct SlotPlace {
    int col = 0;
    int row = 0;
    Direction direction = Direction::Across;
    auto operator<=>(const SlotPlace&) const = default;
};

/* What Autofill is asked. */
struct FillRequest {
    /* the squares to fill, each a white square without a letter; empty: every white square without a letter */
    std::vector<QPoint> cells;
    /* words kept out of one slot for this run ("Never Here") */
    std::vector<std::pair<SlotPlace, QByteArray>> neverHere;
    /* Fill Again: the letters the previous fill put into these cells. The new fill's lowest score is at least
       previousLowest, and at least a third of the refilled entries differ from the previous fill's where the grid
       allows it. Empty: a first fill. */
    std::vector<std::pair<QPoint, QChar>> previous;
    int previousLowest = 0;
    std::uint64_t seed = 1; // the randomness among the best candidates; fixed in tests and benchmarks
    int budgetMilliseconds = 3000; // the time budget (Grid > Word Lists…)
    std::int64_t stepBudget = -1; // >= 0: stop after this many search steps instead of a time (tests, benchmarks)
};

/* How good a fill is: over its entries (every slot through a square it fills). */
struct FillScore {
    int lowest = 0;
    double mean = 0;
    int entries = 0;
};

/* A fill better than the last one told. */
struct FillFound {
    std::vector<std::pair<QPoint, QChar>> letters;
    FillScore score;
    std::int64_t steps = 0; // the search steps taken until it was found
};

/* UseBest before any fill was found cancels */
enum class FillCommand { Go, UseBest, Cancel };

/* Called now and then on the filling thread, with each better fill as it is found (else null); its answer goes on,
   stops with the best fill so far ("Use This Fill"), or cancels. */
using FillMonitor = std::function<FillCommand(const FillFound* better)>;

/* What a fill came to. */
struct FillOutcome {
    enum class Kind {
        Filled, // letters fill every square asked for
        NoFill, // the search ran to its end: no fill exists; failed is the slot whose candidates ran out
        NotFound, // the budget ran out before any fill was found; failed is the slot that failed most often
        Cancelled,
        NothingToFill, // no white square asked for (a free-form grid has none)
    };
    /* why a Filled search stopped */
    enum class Stop { Proven, NoImprovement, Author, Budget };
    Kind kind = Kind::NothingToFill;
    Stop stop = Stop::Proven;
    std::vector<std::pair<QPoint, QChar>> letters;
    FillScore score;
    std::int64_t steps = 0; // the search steps taken
    std::optional<Slot> failed;
    QByteArray failedPattern; // the failed slot's letters, "." for an open square
    /* how many words of the lists fit the failed slot as the grid stands; when some do, each was tried and none
       leads to a fill */
    int failedFits = 0;
};

/* Fills the white squares asked for so that every slot through them is a word of words: the letters there stay, no
   word is used twice in the grid (nor a word a finished slot already holds), and white squares not asked for are
   left as they are, though the words through them must still be possible. */
FillOutcome autofill(
    const WordSelection& words, const LetterGrid& grid, const FillRequest& request, const FillMonitor& monitor = {});

/* "No fill exists: no word of the lists fits 12 Across (C.T).", or with fits > 0 "No fill exists: none of the 175
   words of the lists that fit 14 Down (.....) leads to a fill." */
QString noFillText(const Slot& slot, QByteArrayView pattern, int fits = 0);
/* the message when the budget ran out without a fill, naming the slot (the window adds More Time) */
QString notFoundText(const Slot& slot, QByteArrayView pattern, int budgetMilliseconds);

} // namespace velmora
