/*
 * Sums up the scores of the grid's entries as the text of a button, and lists the weak ones in a
 * menu on a click. setEntries stores the entries and works out the text; showWeakEntries reads the
 * same stored entries later, so the menu shows the state of the last setEntries call. Choosing an
 * item first moves the document's cursor and then emits entryChosen, so a receiver already finds
 * the new cursor.
 */
#include "gui/words/FillScoreButton.h"

#include "core/puzzle/PuzzleDocument.h"
#include "core/words/SlotWords.h"
#include "gui/Named.h"

#include <QLocale>
#include <QMenu>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace velmora {

FillScoreButton::FillScoreButton(PuzzleDocument& document, QWidget* parent)
    : QToolButton(parent)
    , m_document(document)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    hide();
    connect(this, &QToolButton::clicked, this, &FillScoreButton::showWeakEntries);
}

void FillScoreButton::setEntries(std::vector<ScoredEntry> entries)
{
    m_entries = std::move(entries);
    if (m_entries.empty()) {
        hide();
        return;
    }
    // Scores of 40, 70 and 85 give a lowest of 40 and a mean of 195 / 3 = 65.0. The return for an
    // empty list above keeps the division below from a zero count.
    int lowest = 100;
    double sum = 0;
    for (const ScoredEntry& entry : m_entries) {
        lowest = std::min(lowest, entry.score);
        sum += entry.score;
    }
    const double mean = sum / static_cast<double>(m_entries.size());
    const auto weak = std::count_if(
        m_entries.begin(), m_entries.end(), [](const ScoredEntry& entry) { return entry.score < WeakEntryScore; });
    setText(tr("Fill: lowest %1, mean %2").arg(lowest).arg(QLocale().toString(mean, 'f', 1)));
    setToolTip(tr("The scores of the %1 entries whose squares all hold letters; %2 under %3. Click for the list.")
                   .arg(m_entries.size())
                   .arg(weak)
                   .arg(WeakEntryScore));
    show();
}

void FillScoreButton::showWeakEntries()
{
    // popup() returns at once, so the menu has to outlive this function. It is deleted at the next
    // click instead, and at the first click the pointer is null, which delete accepts.
    delete mnuWeakEntries;
    mnuWeakEntries = named(new QMenu(this), u"mnuWeakEntries"_s);
    mnuWeakEntries->setAttribute(Qt::WA_DeleteOnClose, false);
    const std::vector<ScoredEntry> weak = weakEntries(m_entries);
    if (weak.empty())
        mnuWeakEntries->addAction(tr("No entry scores under %1").arg(WeakEntryScore))->setEnabled(false);
    for (const ScoredEntry& entry : weak) {
        const QString word = QString::fromLatin1(entry.word);
        const QString text = entry.listed ? tr("%1: %2 (%3)").arg(slotName(entry.slot), word).arg(entry.score)
                                          : tr("%1: %2 (in no list)").arg(slotName(entry.slot), word);
        QAction* action = mnuWeakEntries->addAction(text);
        // The lambda takes this by value, since the entry belongs to a local list that is gone by
        // the time the action is triggered.
        const GridCursor cursor {entry.slot.col, entry.slot.row, entry.slot.direction};
        connect(action, &QAction::triggered, this, [this, cursor] {
            m_document.setCursor(cursor);
            Q_EMIT entryChosen();
        });
    }
    // above the button: the status bar is at the window's foot
    const QSize size = mnuWeakEntries->sizeHint();
    mnuWeakEntries->popup(mapToGlobal(QPoint(0, -size.height())));
}

} // namespace velmora
