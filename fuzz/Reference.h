#pragma once

#include "Check.h"

#include "core/puzzle/LetterGrid.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

namespace velmora::fuzz {

/* Readings of the grid and of the author's texts written afresh from their definitions, to hold the code under test
   against. They favour plain over fast. */

struct ReferenceWord {
    int number = 0;
    QString word;
};

/* The words of a grid found as runs: a word is a row's or a column's run of two or more letter cells, its first cell
   is a word start, and the word starts are numbered from 1 in reading order. */
struct ReferenceReading {
    std::vector<ReferenceWord> across;
    std::vector<ReferenceWord> down;
    /* the number of each cell (row * 10 + column), 0 for a cell that starts no word */
    std::array<int, LetterGrid::Size * LetterGrid::Size> numbers {};
};

ReferenceReading readGrid(const LetterGrid& grid);

/* the first CR LF pair removed as long as there is one */
QString referenceStripReturns(const QString& text);

/* the characters of codes 0 to 32 removed from both ends */
QString referenceTrim(const QString& text);

/* ASCII kept, every other code point as &#N; (an unpaired surrogate as U+FFFD) */
QByteArray referenceNumericReferences(const QString& text);

} // namespace velmora::fuzz
