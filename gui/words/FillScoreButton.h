#pragma once

#include "core/words/FillScores.h"

#include <QToolButton>

#include <vector>

class QMenu;

namespace velmora {

class PuzzleDocument;

/* The status bar's figure of the fill: the lowest score and the mean of the grid's entries (its slots whose squares
   all hold letters). A click opens the list of the entries under WeakEntryScore, lowest first; a click there puts
   the cursor on the entry's word. Hidden while the grid has no entry. */
class FillScoreButton : public QToolButton {
    Q_OBJECT
public:
    FillScoreButton(PuzzleDocument& document, QWidget* parent = nullptr);

    /* the grid's entries now, in the order of wordSlots */
    void setEntries(std::vector<ScoredEntry> entries);

Q_SIGNALS:
    /* the author chose an entry of the list: the cursor is on it now */
    void entryChosen();

private:
    void showWeakEntries();

    /* the list of the weak entries; made at each click */
    QMenu* mnuWeakEntries = nullptr;
    PuzzleDocument& m_document;
    std::vector<ScoredEntry> m_entries;
};

} // namespace velmora
