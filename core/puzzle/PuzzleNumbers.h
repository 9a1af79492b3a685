#pragma once

#include "core/puzzle/GridAnalysis.h"
#include "core/puzzle/LetterGrid.h"

#include <QPoint>
#include <QString>

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace velmora {

/* A puzzle's own cell numbers, as a file gives them where they differ from the standard numbering (the numbered
   scan): code numbers, a spiral's, numbers printed elsewhere. Each is the text the file gives ("12", "A"); a
   square without one shows none. Empty: the puzzle is numbered the standard way. */
class CellNumbers {
public:
    /* the number of (col, row), "" for none */
    QString at(int col, int row) const;
    /* gives (col, row) the number, or none for "" */
    void set(int col, int row, const QString& number);

    bool isEmpty() const { return m_numbers.empty(); }
    std::size_t size() const { return m_numbers.size(); }
    /* the numbered squares in reading order: ((col, row), number) */
    std::vector<std::pair<QPoint, QString>> squares() const;

    bool operator==(const CellNumbers&) const = default;

private:
    std::map<std::pair<int, int>, QString> m_numbers; // (row, col): reading order
};

/* the standard numbers of a grid's squares (the numbered scan's) as CellNumbers */
CellNumbers standardNumbers(const LetterGrid& grid);

/* what a file tells of a clue besides its text: the label shown in place of its number ("2-3", "5/3/1A") and the
   words its answer goes on in (a linked clue: 8 Across goes on in 9 Across and 7 Down, whose own clues read "See 8
   Across") */
struct ClueLink {
    WordRef word; // the clue's own word
    QString label; // "" shows the number
    std::vector<WordRef> continued; // in the answer's order

    bool operator==(const ClueLink&) const = default;
};
using ClueLinks = std::vector<ClueLink>;

/* returns whether the squares of after are numbered the way those of before are: the same size and, for every
   square, the same kind and the same bars (letters never change numbers) */
bool sameNumbering(const LetterGrid& before, const LetterGrid& after);

/* the own numbers that stay after a change of the grid from before to after (the outcome "Keep Them on Unchanged
   Squares"): each number of a square that is open in both with the same bars on its four edges; a square that
   changed loses its number, and a new word start gets none */
CellNumbers numbersOnUnchangedSquares(const CellNumbers& numbers, const LetterGrid& before, const LetterGrid& after);

/* the links that still fit the grid: each whose word and continued words are words of it (a word that is gone
   drops its continuation; a link left with neither label nor continuation goes) */
ClueLinks linksWithin(const ClueLinks& links, const LetterGrid& grid);

} // namespace velmora
