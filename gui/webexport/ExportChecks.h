#pragma once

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

} // namespace velmora
