#pragma once

#include "core/puzzle/ExportLosses.h"
#include "core/puzzle/Puzzle.h"

class QWidget;

namespace velmora {

class Dialogs;

/* The questions an export asks before its save dialog. Each returns whether the export goes on. */

/* "You have modified the grid since you entered the clues. ..." (OK / Cancel) */
bool goOnAfterGridChange(Dialogs& dialogs, QWidget* parent);
/* "You haven't entered all of the clues. ..." (OK / Cancel) */
bool goOnWithMissingClues(Dialogs& dialogs, QWidget* parent);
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
