#pragma once

#include "core/puzzle/PuzzleDocument.h"
#include "gui/puzzle/AddClues.h"
#include "gui/shell/Crossword.h"
#include "gui/shell/Info.h"
#include "gui/shell/Splash.h"

namespace velmora {

class Dialogs;
class PrintDialogs;

/* The program's puzzle document and its four windows. Each is made after what it uses: the document, the clue
   editor (on the document) and the information dialog, the main window that shows them, then the splash, whose
   timer runs from then on. They live until the program ends; the secondary windows are only shown and hidden. */
class Velmora {
public:
    /* options: the user's own options file (none: nothing is kept) */
    Velmora(Dialogs& dialogs, PrintDialogs& printDialogs, const SettingsFiles& settings,
        UserOptions options = UserOptions());

    /* shows the splash modally until its timer closes it, then the main window; then opens the puzzle file at
       puzzlePath when one is given (the program's argument) */
    void start(const QString& puzzlePath = QString());

    /* the puzzle every window is a view of */
    PuzzleDocument document;
    TfrmAddClues frmAddClues;
    TfrmInfo frmInfo;
    TfrmCrossword frmCrossword;
    TfrmSplash frmSplash;
};

} // namespace velmora
