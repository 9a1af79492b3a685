// The main window's tools beside the menus: the grid's edit commands and the square's menu, F6 between the panes,
// and Go to First of the missing-clue warnings.
#include "gui/shell/Crossword.h"

#include "gui/puzzle/CluePanel.h"
#include "gui/puzzle/GridCommands.h"
#include "gui/puzzle/LetterGridWidget.h"
#include "gui/shell/PaneCycle.h"
#include "gui/webexport/ExportChecks.h"
#include "gui/words/SuggestionsPanel.h"

#include <QLabel>
#include <QMenu>

namespace velmora {

void TfrmCrossword::createToolCommands()
{
    m_gridCommands = new GridCommands(m_dialogs, m_document, *CWGrid, *mnuEdit, *mnuGrid, *actCircle, *actShade);

    // the grid with the messages and buttons around it, the clue panel, the suggestions
    m_panes = new PaneCycle(*this, *mnuView);
    m_panes->addPane({[] { return true; },
        [this](const QWidget* widget) { return widget == clientArea || clientArea->isAncestorOf(widget); },
        [this] { CWGrid->setFocus(Qt::OtherFocusReason); }});
    m_panes->addPane({[this] { return pnlClues->isShown(); },
        [this](const QWidget* widget) { return pnlClues->holds(widget); }, [this] { pnlClues->editClue(); }});
    m_panes->addPane({[this] { return pnlSuggestions && pnlSuggestions->isVisible(); },
        [this](const QWidget* widget) { return pnlSuggestions && pnlSuggestions->isAncestorOf(widget); },
        [this] { pnlSuggestions->focusWords(); }});

    const GoToWord goTo = [this](const Slot& word) { goToWord(word); };
    m_puzExport.setGoToWord(goTo);
    m_singlePage.setGoToWord(goTo);
    m_print.setGoToWord(goTo);
}

void TfrmCrossword::updateClueCount()
{
    const auto [missing, words] = pnlClues->uncluedWords();
    lblClueCount->setText(missing > 0 ? uncluedWordsText(missing, words) : QString());
}

void TfrmCrossword::goToWord(const Slot& word)
{
    m_document.setCursor({word.col, word.row, word.direction});
    pnlClues->editClue();
}

} // namespace velmora
