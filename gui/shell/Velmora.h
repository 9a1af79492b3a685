#pragma once

#include "gui/puzzle/AddClues.h"
#include "gui/shell/Crossword.h"
#include "gui/shell/Info.h"
#include "gui/shell/Splash.h"

namespace velmora {

class Dialogs;
class PrintDialogs;

/* The program's four windows, created in start-up order: main window, clue editor (on the main window's
   document), information dialog, splash. They live until the program ends; the secondary ones are only shown and
   hidden. */
class Velmora {
public:
    /* options: the user's own options file (none: nothing is kept) */
    Velmora(Dialogs& dialogs, PrintDialogs& printDialogs, const SettingsFiles& settings,
        UserOptions options = UserOptions());

    /* shows the splash modally until its timer closes it, then the main window; then opens the puzzle file at
       puzzlePath when one is given (the program's argument) */
    void start(const QString& puzzlePath = QString());

    TfrmCrossword frmCrossword;
    TfrmAddClues frmAddClues;
    TfrmInfo frmInfo;
    TfrmSplash frmSplash;
};

} // namespace velmora
