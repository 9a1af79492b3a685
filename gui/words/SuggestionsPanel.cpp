/*
 * Keeps a list of fitting words in step with the document's cursor and puts a chosen word into the
 * grid. Changes of the document or cursor, new words from setWords and the panel becoming visible
 * all lead to refresh(), which looks for words again only if the slot or the grid differs from
 * what m_shown recorded. The filter box and the check box act on the model alone and start no new
 * search. Enter, a double click and the menu's Place all end in placeRow.
 */
#include "gui/words/SuggestionsPanel.h"

#include "core/language/Language.h"
#include "core/puzzle/PuzzleDocument.h"
#include "gui/Guard.h"
#include "gui/Named.h"
#include "gui/words/SuggestionModel.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

SuggestionsPanel::SuggestionsPanel(Dialogs& dialogs, PuzzleDocument& document, QWidget* parent)
    : QDockWidget(tr("Suggestions"), parent)
    , m_dialogs(dialogs)
    , m_document(document)
{
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    lblSlot = named(new QLabel(content), u"lblSlot"_s);
    lblSlot->setWordWrap(true);
    edtFilter = named(new QLineEdit(content), u"edtFilter"_s);
    edtFilter->setPlaceholderText(tr("Filter: letters the word contains"));
    edtFilter->setClearButtonEnabled(true);
    // a short caption, so that the panel stays narrow beside the grid; the tip says it in full
    chkHideDeadEnds = named(new QCheckBox(tr("&Hide dead ends"), content), u"chkHideDeadEnds"_s);
    chkHideDeadEnds->setToolTip(tr("Hide the words that would leave a crossing slot with no word at all"));
    m_model = new SuggestionModel(this);
    lstWords = named(new QTreeView(content), u"lstWords"_s);
    lstWords->setModel(m_model);
    lstWords->setRootIsDecorated(false);
    lstWords->setUniformRowHeights(true);
    lstWords->setAllColumnsShowFocus(true);
    lstWords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstWords->header()->setStretchLastSection(false);
    lstWords->header()->setSectionResizeMode(SuggestionModel::WordColumn, QHeaderView::Stretch);
    // a width of its own, not one measured over every row after each key
    lstWords->header()->setSectionResizeMode(SuggestionModel::ScoreColumn, QHeaderView::Fixed);
    // The header's caption with a three-digit score beside it, measured once in the list's own
    // font. The model has its captions before it has any words, so this can be done here.
    lstWords->header()->resizeSection(SuggestionModel::ScoreColumn,
        lstWords->fontMetrics().horizontalAdvance(
            m_model->headerData(SuggestionModel::ScoreColumn, Qt::Horizontal).toString() + u" 100"_s));
    lstWords->header()->setSectionResizeMode(SuggestionModel::LeavesColumn, QHeaderView::Fixed);
    // The same measure, with room for a count of five digits.
    lstWords->header()->resizeSection(SuggestionModel::LeavesColumn,
        lstWords->fontMetrics().horizontalAdvance(
            m_model->headerData(SuggestionModel::LeavesColumn, Qt::Horizontal).toString() + u" 99999"_s));
    // Never Here: a word kept out of this slot by the later fills of the run
    lstWords->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lstWords, &QWidget::customContextMenuRequested, this, &SuggestionsPanel::showWordMenu);
    layout->addWidget(lblSlot);
    layout->addWidget(edtFilter);
    layout->addWidget(chkHideDeadEnds);
    layout->addWidget(lstWords, 1);
    setWidget(content);

    // eventFilter sees the key presses of the list and the filter box before the widgets do, which
    // lets Enter place a word from either and Down lead from the box to the list.
    lstWords->installEventFilter(this);
    edtFilter->installEventFilter(this);
    // textChanged also fires when code changes the text, so the clear() in refresh() empties the
    // model's filter as well. textEdited would miss it.
    connect(edtFilter, &QLineEdit::textChanged, m_model, &SuggestionModel::setFilter);
    connect(chkHideDeadEnds, &QCheckBox::toggled, m_model, &SuggestionModel::setDeadEndsHidden);
    connect(lstWords, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) { placeRow(index.row()); });
    connect(&m_document, &PuzzleDocument::changed, this, &SuggestionsPanel::refresh);
    connect(&m_document, &PuzzleDocument::cursorChanged, this, &SuggestionsPanel::refresh);
    // refresh() does nothing while the panel is hidden, so whatever changed in that time is caught
    // up with here.
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            refresh();
    });
}

void SuggestionsPanel::setWords(const WordSelection& words)
{
    m_words = words;
    // m_shown does not record which words were used. Without this reset refresh() would see the
    // same slot and grid, return early and leave the old words in the list. If the panel is
    // hidden, the reset holds until it is next shown.
    m_shown.reset();
    refresh();
}

void SuggestionsPanel::refresh()
{
    if (!isVisible())
        return;
    const LetterGrid& grid = m_document.grid();
    // Empty when no word runs through the cursor's square.
    const std::optional<Slot> slot = cursorSlot(grid, m_document.cursor());
    // the same slot with the same letters in it and around it shows the same words
    const Shown shown {slot, grid};
    if (m_shown && m_shown->slot == shown.slot && m_shown->grid == shown.grid)
        return;
    m_shown = shown;
    // a filter typed for one slot is no use in the next
    if (slot != m_slot && !edtFilter->text().isEmpty())
        edtFilter->clear();
    // Set only after the test above, which compares with the slot of the previous refresh. New
    // letters in the same slot thus keep the filter, and a move to another slot clears it.
    m_slot = slot;
    if (!slot) {
        // Empties the table. With m_slot empty too, placeRow places nothing and showWordMenu opens
        // no menu.
        m_model->setSuggestions(m_words, 0, {});
        lblSlot->setText(tr("No word runs through the current square."));
        return;
    }
    // a rebus square spells several letters of the word: the words are as long as the slot's pattern
    const QByteArray pattern = slotPattern(grid, *slot);
    // A slot of five squares, one of them holding three letters, has a pattern of 4 + 3 = 7
    // letters, so the model looks its words up under length 7.
    m_model->setSuggestions(m_words, static_cast<int>(pattern.size()), suggestionsFor(m_words, grid, *slot));
    // Counted before the filter and the dead-end choice, so the label does not change as the
    // author types in the filter box.
    const int count = m_model->totalCount();
    //: the slot, its letters so far, and how many words fit it
    lblSlot->setText(tr("%1: %2 \u2014 %3")
                         .arg(slotName(*slot), QString::fromLatin1(pattern),
                             countedText("velmora::SuggestionsPanel",
                                 QT_TRANSLATE_N_NOOP("velmora::SuggestionsPanel", "%n words"), "1 word", count)));
}

void SuggestionsPanel::showWordMenu(const QPoint& at)
{
    // Invalid when the click falls on the empty space below the last row, where there is no word
    // to act on.
    const QModelIndex index = lstWords->indexAt(at);
    if (!index.isValid() || !m_slot)
        return;
    const QByteArray word = m_model->wordAt(index.row());
    lstWords->setCurrentIndex(index);
    QMenu menu(this);
    menu.setObjectName(u"wordMenu"_s);
    QAction* place = menu.addAction(tr("&Place in %1").arg(slotName(*m_slot)));
    connect(place, &QAction::triggered, this, [this, index] { placeRow(index.row()); });
    QAction* never = menu.addAction(tr("&Never Here"));
    never->setToolTip(
        tr("Autofill keeps %1 out of %2 from now on in this run").arg(QString::fromLatin1(word), slotName(*m_slot)));
    // Slot and word are captured as copies, so the signal carries what the menu was opened for,
    // even if m_slot changes while the menu is open.
    const Slot slot = *m_slot;
    connect(never, &QAction::triggered, this, [this, slot, word] { Q_EMIT neverHere(slot, word); });
    // exec() returns only once the menu is closed, so the menu can live on the stack.
    menu.exec(lstWords->viewport()->mapToGlobal(at));
}

void SuggestionsPanel::focusWords()
{
    lstWords->setFocus(Qt::OtherFocusReason);
    // Each model reset clears the current row, so after a new slot or filter the first word
    // becomes current. Otherwise the author's choice stays.
    if (!lstWords->currentIndex().isValid() && m_model->rowCount() > 0)
        lstWords->setCurrentIndex(m_model->index(0, 0));
}

// Any row number may be passed: one outside the table gives an empty word, which fails the length
// test below, and nothing is placed.
void SuggestionsPanel::placeRow(int row)
{
    guarded(m_dialogs, this, [&] {
        const QByteArray word = m_model->wordAt(row);
        // The length is checked against the grid as it is now. A word of 7 letters is not placed
        // into a slot whose pattern has 5.
        if (!m_slot || word.size() != slotPattern(m_document.grid(), *m_slot).size())
            return;
        const auto letters = slotLetters(m_document.grid(), *m_slot, word);
        // With no letters to place, the document is left alone.
        if (!letters.empty())
            m_document.placeLetters(letters, tr("Suggestion"));
    });
}

bool SuggestionsPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDockWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (watched == lstWords && enter) {
        // Without a current row, row 0 stands for the first word shown. In an empty list that
        // places nothing, but the key still counts as handled and goes no further.
        placeRow(lstWords->currentIndex().isValid() ? lstWords->currentIndex().row() : 0);
        return true;
    }
    if (watched == edtFilter && enter) {
        // the word chosen in the list, or the best one the filter leaves
        placeRow(lstWords->currentIndex().isValid() ? lstWords->currentIndex().row() : 0);
        return true;
    }
    // With no rows to go to, Down is passed on to the filter box as usual.
    if (watched == edtFilter && key == Qt::Key_Down && m_model->rowCount() > 0) {
        lstWords->setFocus();
        lstWords->setCurrentIndex(m_model->index(0, 0));
        return true;
    }
    return QDockWidget::eventFilter(watched, event);
}

} // namespace velmora
