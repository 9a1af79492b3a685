#pragma once

#include "core/puzzle/GridAnalysis.h"
#include "core/words/WordSelection.h"

#include <QChar>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace velmora::firstfit {

// The first-fit search that Autofill was before it propagated, learned, restarted and improved its fills, kept as
// it was (only its names changed): the floor that bench_words and scripts/autofill-vs-qxw.sh measure the search
// against, on the same grids and words.

/* What a fill came to. */
struct FillOutcome {
    enum class Kind {
        Filled, // letters fill every white square asked for
        NoFill, // no fill exists: failed names the slot that no word could be found for
        Cancelled,
        NothingToFill, // no white square asked for (a free-form grid has none)
    };
    Kind kind = Kind::NothingToFill;
    std::vector<std::pair<QPoint, QChar>> letters;
    std::optional<Slot> failed;
};

/* Told now and then, on the filling thread, how many of the slots to fill have a word; returning false stops the
   fill (Cancelled). */
using FillProgress = std::function<bool(int filled, int slots)>;

/* Fills the white squares of a blocked grid (those in region only, when one is given) so that every slot through
   them is a word of words: the letters there stay, no word is used twice in the grid (nor a word a finished slot
   already holds), and white squares outside region are left as they are, though the words through them must still
   be possible. A search over the slots, fewest possible words first, trying each slot's words best score first,
   with the letters every square can still hold kept consistent between crossing slots. */
FillOutcome fill(const WordSelection& words, const LetterGrid& grid, std::optional<CellRect> region = std::nullopt,
    const FillProgress& progress = {});

} // namespace velmora::firstfit
