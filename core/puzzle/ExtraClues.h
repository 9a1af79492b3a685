#pragma once

#include "core/puzzle/LetterGrid.h"

#include <QPoint>
#include <QString>

#include <vector>

namespace velmora {

/* A clue of a list that is neither Across nor Down (a file's "Jelly Rolls", "Clues", a diagonal). */
struct ExtraClue {
    QString number; // its number or label as the file gives it; "" for none
    std::vector<QPoint> cells; // the cells of its answer in the file's order, (column, row) from 0; none when unnamed
    QString clue; // as the author typed it: HTML mark-up

    bool operator==(const ExtraClue&) const = default;
};

/* One such list, kept with its name. */
struct ExtraClueList {
    QString key; // the list's name in the file, e.g. "Jelly Rolls" or "Diagonal:Southeast"
    std::vector<ExtraClue> clues;

    /* the name the author sees: the display name after a colon ("Southeast"), else the key */
    QString name() const;

    bool operator==(const ExtraClueList&) const = default;
};

using ExtraClueLists = std::vector<ExtraClueList>;

/* the letters of the clue's cells in the grid, a white square or a cell that is no word cell as "."; "" when the
   clue names no cells */
QString extraClueWord(const LetterGrid& grid, const ExtraClue& clue);

/* the number of clues of every list */
qsizetype extraClueCount(const ExtraClueLists& lists);

} // namespace velmora
