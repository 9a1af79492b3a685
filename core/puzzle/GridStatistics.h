#pragma once

#include "core/puzzle/LetterGrid.h"

#include <QString>

namespace velmora {

/* The figures of a grid the status bar shows. */
struct GridStatistics {
    int acrossWords = 0;
    int downWords = 0;
    double averageLength = 0; // of all words, in cells
    int blocks = 0; // blocks and void cells
    double blockShare = 0; // of all cells, 0..1
    int bars = 0; // edges with a bar
    int rebusSquares = 0; // squares of more than one letter
    int whiteSquares = 0; // open cells of a blocked grid without a letter
    int uncheckedSquares = 0; // word cells in one word only (usual in a barred grid: counted, never flagged)
    int twoLetterWords = 0;
    int repeatedWords = 0; // words whose complete letters stand more than once (each repeat counted once)

    bool operator==(const GridStatistics&) const = default;
};

GridStatistics gridStatistics(const LetterGrid& grid);

/* the status bar's line: "Words: 38 across, 38 down, average 5.9 · blocks: 38 (17%) · empty: 4 · unchecked: 0 ·
   two-letter: 0 · repeated: 0"; a free-form grid has no blocks and no empty squares; a grid with bars or rebus
   squares tells how many after its blocks ("bars: 24", "rebus: 3") */
QString statisticsText(const GridStatistics& statistics, GridKind kind);
/* the same figures in full, one a line (the line's tooltip) */
QString statisticsDetails(const GridStatistics& statistics, GridKind kind);

} // namespace velmora
