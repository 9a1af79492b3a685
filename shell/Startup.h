#pragma once

#include "puzzle/AddClues.h"
#include "shell/Crossword.h"
#include "shell/Info.h"
#include "shell/Splash.h"

namespace velmora {

class Dialogs;

/* The program's four windows, created in start-up order: main window, clue editor, information dialog, splash.
   They live until the program ends; the secondary ones are only shown and hidden. */
class Velmora {
public:
    Velmora(Dialogs& dialogs, const SettingsFiles& settings);

    /* shows the splash modally until its timer closes it, then the main window */
    void start();

    TfrmCrossword frmCrossword;
    TfrmAddClues frmAddClues;
    TfrmInfo frmInfo;
    TfrmSplash frmSplash;
};

} // namespace velmora
