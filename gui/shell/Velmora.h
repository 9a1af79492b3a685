#pragma once

#include "core/puzzle/PuzzleDocument.h"
#include "gui/puzzle/AddClues.h"
#include "gui/shell/Crossword.h"
#include "gui/shell/Info.h"
#include "gui/shell/Splash.h"

namespace velmora {

class Dialogs;
class PrintDialogs;

/* The program's puzzle document and its four windows. The splash comes first, its timer running from then on; the
   others are made after it, each after what it uses: the clue editor (on the document) and the information dialog,
   then the main window that shows them. They live until the program ends; the secondary windows are only shown and
   hidden. */
class Velmora {
public:
    /* when the splash shows: at once, before the other windows are made, so that the author sees it while they are
       (the program), or only at start() (windows made to be looked at without it) */
    enum class SplashShows { AtOnce, AtStart };

    /* options: the user's own options file (none: nothing is kept) */
    Velmora(Dialogs& dialogs, PrintDialogs& printDialogs, const SettingsFiles& settings,
        UserOptions options = UserOptions(), SplashShows splashShows = SplashShows::AtStart);

    /* shows the splash modally until its timer closes it, then the main window; then opens the puzzle file at
       puzzlePath when one is given (the program's argument) */
    void start(const QString& puzzlePath = QString());

    /* the puzzle every window is a view of */
    PuzzleDocument document;
    TfrmSplash frmSplash;

private:
    /* shows the splash (modal) and hands its window to the screen when asked, before the windows below are made */
    struct SplashShown {
        SplashShown(TfrmSplash& splash, SplashShows shows);
    } m_splashShown;

public:
    TfrmAddClues frmAddClues;
    TfrmInfo frmInfo;
    TfrmCrossword frmCrossword;
};

} // namespace velmora
