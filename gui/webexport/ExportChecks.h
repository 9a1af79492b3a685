#pragma once

#include "core/puzzle/ExportLosses.h"
#include "core/puzzle/GridAnalysis.h"
#include "core/puzzle/Puzzle.h"

#include <functional>

class QWidget;

namespace velmora {

class Dialogs;

/* The questions an export asks before its save dialog. Each returns whether the export goes on. */

/* "You have modified the grid since you entered the clues. ..." (OK / Cancel) */
bool goOnAfterGridChange(Dialogs& dialogs, QWidget* parent);
/* "You haven't entered all of the clues. ..." (OK / Cancel) */
bool goOnWithMissingClues(Dialogs& dialogs, QWidget* parent);
/* takes the author to a word (the first without a clue): the window's part in the question below */
using GoToWord = std::function<void(const Slot&)>;
/* "56 of 72 words have no clue." when any word has none (Go to First / Continue / Cancel); Go to First stops the
   export and hands the first such word to goToFirst (when set) */
bool goOnWithUncluedWords(Dialogs& dialogs, QWidget* parent, const Puzzle& puzzle, const GoToWord& goToFirst);
/* the count as the question and the status bar say it: "56 of 72 words have no clue" */
QString uncluedWordsText(int missing, int words);
/* a grid without letters, or with white squares that have none yet, cannot be exported: says why (OK) and returns
   false (unfinishedGridReason) */
bool gridIsFinished(Dialogs& dialogs, QWidget* parent, const LetterGrid& grid);
/* a diagramless grid cannot go into the three web pages, which would show its blocks: says so, naming the single web
   page instead (OK), and returns false; true for any other grid */
bool threePagesCanShow(Dialogs& dialogs, QWidget* parent, const LetterGrid& grid);
/* what the format does not hold of the puzzle is left out: says so when there is any (leftOutQuestion, OK / Cancel);
   returns whether the export goes on */
bool goOnLeavingOut(Dialogs& dialogs, QWidget* parent, const Puzzle& puzzle, const QString& format, FormatHolds holds);

} // namespace velmora
