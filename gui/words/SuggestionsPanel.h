#pragma once

#include "core/puzzle/GridAnalysis.h"
#include "core/words/WordSelection.h"

#include <QDockWidget>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTreeView;

namespace velmora {

class Dialogs;
class PuzzleDocument;
class SuggestionModel;

/* View > "Suggestions": beside the grid, the words that fit the current slot (PuzzleDocument::cursor), best score
   first, then the most left to the crossings, with a filter box and a choice to hide the words that would leave a
   crossing slot without a word. Enter or a double click places the chosen word into the slot's white squares as
   one undo step; the context menu also has "Never Here". It follows the cursor and the grid at once while it is
   shown. */
class SuggestionsPanel : public QDockWidget {
    Q_OBJECT
public:
    SuggestionsPanel(Dialogs& dialogs, PuzzleDocument& document, QWidget* parent = nullptr);

    /* the words to suggest from now on */
    void setWords(const WordSelection& words);
    /* reads the current slot's words anew (when shown) */
    void refresh();
    /* places the word of a row of the list into the current slot */
    void placeRow(int row);
    /* gives the list the focus, its chosen word (the first when none is) current: Up and Down choose, Enter
       places */
    void focusWords();

    SuggestionModel* model() const { return m_model; }

Q_SIGNALS:
    /* the author chose "Never Here" for word in slot (the list's context menu) */
    void neverHere(const Slot& slot, const QByteArray& word);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /* the context menu of the word at at (the list's viewport): Place, Never Here */
    void showWordMenu(const QPoint& at);

    /* what the list was made for: the slot and the grid around it */
    struct Shown {
        std::optional<Slot> slot;
        LetterGrid grid;
    };

    QLabel* lblSlot = nullptr;
    QLineEdit* edtFilter = nullptr;
    QCheckBox* chkHideDeadEnds = nullptr;
    QTreeView* lstWords = nullptr;

    Dialogs& m_dialogs;
    PuzzleDocument& m_document;
    WordSelection m_words;
    SuggestionModel* m_model = nullptr;
    std::optional<Slot> m_slot; // the slot the list is for
    std::optional<Shown> m_shown;
};

} // namespace velmora
