#pragma once

#include "core/puzzle/LetterGrid.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace velmora {

/* One word row of a clue table: the clue number as decimal text, the word, the clue as typed. */
struct ClueRow {
    QString number;
    QString word;
    QString clue;

    bool operator==(const ClueRow&) const = default;
};

/* The word rows of one clue table (across or down), in the order of the numbered scan.
   It holds exactly one row per word of its direction, however many there are. */
using ClueTable = std::vector<ClueRow>;

/* Clues carried from one visit of the clue editor to the next: entry i of texts is the clue of entry i of words. */
struct StoredClues {
    QStringList ClueWords;
    QStringList ClueTexts;

    bool operator==(const StoredClues&) const = default;
};

/* Refills both tables from the grid; each word takes (and removes from stored) the first stored clue
   for the same letters, compared without regard to case. */
void GenerateClues(const LetterGrid& grid, ClueTable& across, ClueTable& down, StoredClues& stored);

/* Refills both tables for grid, which was before when the tables listed its words (a blocked grid after a letter,
   a block or a new size): each word takes the clue of the word of before that started at the same cell in the same
   direction, so a clue stays with its place when letters of its word change or the words are renumbered; a word
   that starts where none did has none. */
void GenerateCluesBySlot(const LetterGrid& before, const LetterGrid& grid, ClueTable& across, ClueTable& down);
/* GenerateClues, except that a word only filled in or emptied since previousAcross and previousDown were made (a row of
   its direction with its number whose word agrees with it wherever both have a letter; a white square reads ".")
   keeps that row's clue, taking one stored clue of the row's word out of stored. In a grid without white squares
   this is GenerateClues. */
void RefillClues(const LetterGrid& grid, const ClueTable& previousAcross, const ClueTable& previousDown,
    ClueTable& across, ClueTable& down, StoredClues& stored);

/* Rebuilds stored from the across table, then the down table; returns whether every word has a clue. */
bool commitClues(const ClueTable& across, const ClueTable& down, StoredClues& stored);

} // namespace velmora
