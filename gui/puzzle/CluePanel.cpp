/*
 * Builds the clue box and the two clue lists, docks them in the window and keeps them in step with
 * the document's cursor and tables. A change of the document first refills the list models and
 * then runs showCurrentWord; a move of the cursor runs showCurrentWord alone. That method sets the
 * word, row and stored clue which showClueInBox and storeClue work from. Typed text goes the other
 * way, from the box through storeClue into the document. It has to be stored before the cursor
 * moves, since showing another word replaces both the text and the word it belongs to.
 */
#include "gui/puzzle/CluePanel.h"

#include "core/puzzle/PuzzleDocument.h"
#include "gui/Look.h"
#include "gui/Named.h"
#include "gui/puzzle/ClueListModel.h"
#include "gui/puzzle/ClueListView.h"

#include <QAction>
#include <QBoxLayout>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
/* returns whether the key is a modifier pressed alone or one of the clue box's own editing keys (Undo, Copy,
   Select All, ...) */
bool isEditingKey(const QKeyEvent* key)
{
    // The press of Ctrl or Alt that begins a key combination may already carry its own modifier
    // flag. Without this check the clue would be stored as soon as that key went down.
    for (const int modifier :
        {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Meta, Qt::Key_Alt, Qt::Key_AltGr, Qt::Key_Super_L, Qt::Key_Super_R}) {
        if (key->key() == modifier)
            return true;
    }
    // matches() compares with the platform's own bindings, so the list names actions rather than
    // key combinations.
    for (const QKeySequence::StandardKey editing : {QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Cut,
             QKeySequence::Copy, QKeySequence::Paste, QKeySequence::SelectAll, QKeySequence::Deselect,
             QKeySequence::MoveToNextWord, QKeySequence::MoveToPreviousWord, QKeySequence::SelectNextWord,
             QKeySequence::SelectPreviousWord, QKeySequence::MoveToStartOfLine, QKeySequence::MoveToEndOfLine,
             QKeySequence::SelectStartOfLine, QKeySequence::SelectEndOfLine, QKeySequence::DeleteStartOfWord,
             QKeySequence::DeleteEndOfWord, QKeySequence::DeleteEndOfLine, QKeySequence::Backspace}) {
        if (key->matches(editing))
            return true;
    }
    return false;
}

QLabel* heading(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(look::arial(13, true));
    look::setColour(label, QPalette::WindowText, look::Maroon);
    return label;
}
} // namespace

// The docks and their contents come first: showForKind needs both docks, and showCurrentWord needs
// the box, the lists and their models, all made by createCurrentClue and createLists. The window
// owns the panel.
CluePanel::CluePanel(PuzzleDocument& document, QMainWindow& window, QWidget* grid, QMenu& viewMenu)
    : QObject(&window)
    , m_document(document)
    , m_grid(grid)
{
    dckCurrentClue = named(new QDockWidget(tr("Current clue"), &window), u"dckCurrentClue"_s);
    dckCurrentClue->setWidget(createCurrentClue(window));
    dckClues = named(new QDockWidget(tr("Clues"), &window), u"dckClues"_s);
    dckClues->setWidget(createLists(window));
    // Without dock features the user cannot close, move or float the docks, and the empty widget
    // takes the place of the title bar.
    for (QDockWidget* dock : {dckCurrentClue, dckClues}) {
        dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
        dock->setTitleBarWidget(new QWidget(dock));
    }
    // the lists take the whole height on the right; the clue box stands above the client area only
    window.setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
    window.addDockWidget(Qt::TopDockWidgetArea, dckCurrentClue);
    window.addDockWidget(Qt::RightDockWidgetArea, dckClues);

    actClues = named(new QAction(tr("&Clues"), this), u"actClues"_s);
    actClues->setCheckable(true);
    // The choice is kept for the kind of grid now open: hiding the clues of a blocked puzzle
    // clears m_shownForBlocked and leaves m_shownForFreeForm as it was.
    connect(actClues, &QAction::toggled, this, [this](bool shown) {
        (m_document.grid().isBlocked() ? m_shownForBlocked : m_shownForFreeForm) = shown;
        setShown(shown);
    });
    // setChecked emits toggled only when the state changes, so setShown is called here as well.
    // For a free-form puzzle at the start the new action is already unchecked, nothing is emitted,
    // and the docks would otherwise stay visible. When toggled is emitted, it writes back the
    // value just read.
    const auto showForKind = [this] {
        const bool shown = m_document.grid().isBlocked() ? m_shownForBlocked : m_shownForFreeForm;
        actClues->setChecked(shown);
        setShown(shown);
    };
    showForKind();
    viewMenu.addAction(actClues);
    connect(&m_document, &PuzzleDocument::loaded, this, showForKind);
    // The models take the new tables before showCurrentWord, which looks up the word's row in
    // them. The signal comes last, so that its receivers find lists and box up to date.
    connect(&m_document, &PuzzleDocument::changed, this, [this] {
        const Puzzle now = m_document.filePuzzle();
        m_acrossModel->setTable(now.across, shownClues(now, Direction::Across));
        m_downModel->setTable(now.down, shownClues(now, Direction::Down));
        showCurrentWord();
        Q_EMIT tablesChanged();
    });
    connect(&m_document, &PuzzleDocument::cursorChanged, this, &CluePanel::showCurrentWord);
    m_grid->installEventFilter(this);
    window.installEventFilter(this);
    showCurrentWord();
}

QWidget* CluePanel::createCurrentClue(QMainWindow& window)
{
    auto* bar = new QWidget(&window);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(8, 4, 8, 4);
    lblCurrentWord = named(heading(QString(), bar), u"lblCurrentWord"_s);
    // Room for a three-digit number with its direction, so that the box does not shift sideways as
    // the cursor moves between words with shorter captions.
    lblCurrentWord->setMinimumWidth(
        lblCurrentWord->fontMetrics().horizontalAdvance(wordCaption(u"000"_s, Direction::Across)));
    edtClue = named(new QLineEdit(bar), u"edtClue"_s);
    edtClue->setPlaceholderText(tr("Type the clue for this word, then press Enter"));
    lblCurrentWord->setBuddy(edtClue);
    layout->addWidget(lblCurrentWord);
    layout->addWidget(edtClue, 1);
    edtClue->installEventFilter(this);
    // Storing comes first: goToNextWord moves the cursor, after which m_word, m_row and the box
    // belong to another word.
    connect(edtClue, &QLineEdit::returnPressed, this, [this] {
        storeClue();
        goToNextWord();
    });
    return bar;
}

QWidget* CluePanel::createLists(QMainWindow& window)
{
    auto* lists = new QWidget(&window);
    // narrow enough that the window with its panels fits a small screen; it is wider when there is room
    lists->setMinimumWidth(200);
    auto* layout = new QVBoxLayout(lists);
    layout->setContentsMargins(8, 4, 8, 8);
    // The models are made before the views that createList connects to them. They belong to the
    // panel, while the views belong to the dock's contents.
    m_acrossModel = new ClueListModel(Direction::Across, m_document, this);
    m_downModel = new ClueListModel(Direction::Down, m_document, this);
    lblAcross = named(heading(tr("Across"), lists), u"lblAcross"_s);
    lstAcross = named(createList(m_acrossModel, lists), u"lstAcross"_s);
    lstAcross->setAccessibleName(tr("Across clues"));
    lblDown = named(heading(tr("Down"), lists), u"lblDown"_s);
    lstDown = named(createList(m_downModel, lists), u"lstDown"_s);
    lstDown->setAccessibleName(tr("Down clues"));
    layout->addWidget(lblAcross);
    layout->addWidget(lstAcross, 1);
    layout->addWidget(lblDown);
    layout->addWidget(lstDown, 1);
    return lists;
}

ClueListView* CluePanel::createList(ClueListModel* model, QWidget* parent)
{
    auto* view = new ClueListView(parent);
    view->setModel(model);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A click and an activation, such as by the keyboard, lead to the same place. Where the
    // platform activates on a single click both signals arrive, and the second repeats the first
    // with the same row.
    connect(view, &QListView::clicked, this, [this, model](const QModelIndex& index) { goToWord(model, index.row()); });
    connect(
        view, &QListView::activated, this, [this, model](const QModelIndex& index) { goToWord(model, index.row()); });
    return view;
}

// Asks the action and not the docks, whose visibility also depends on whether their window is on
// the screen.
bool CluePanel::isShown() const
{
    return actClues->isChecked();
}

// A null widget is not part of the panel, and neither are the two docks themselves, only what lies
// inside them.
bool CluePanel::holds(const QWidget* widget) const
{
    return widget && (dckCurrentClue->isAncestorOf(widget) || dckClues->isAncestorOf(widget));
}

// Counts over both tables. With 30 across and 34 down words, five of them without clue text and
// one of those five covered by a linked clue, the result is {4, 64}.
std::pair<int, int> CluePanel::uncluedWords() const
{
    int missing = 0;
    std::size_t words = 0;
    for (const ClueListModel* model : {m_acrossModel, m_downModel}) {
        const ClueTable& table = model->table();
        words += table.size();
        // a word that a linked clue goes on in ("See 8 Across") has its clue
        for (std::size_t row = 0; row < table.size(); ++row) {
            if (table[row].clue.isEmpty() && model->shownAt(static_cast<int>(row)).seeNumber.isEmpty())
                ++missing;
        }
    }
    return {missing, static_cast<int>(words)};
}

void CluePanel::editClue()
{
    // Checking the action shows the docks through its toggled signal, before the box is asked to
    // take the focus.
    actClues->setChecked(true);
    edtClue->setFocus(Qt::OtherFocusReason);
    // Selected after the focus has arrived, because the focus-in handling may replace a shortened
    // clue by the whole one, which would drop an earlier selection.
    edtClue->selectAll();
}

void CluePanel::setShown(bool shown)
{
    dckCurrentClue->setVisible(shown);
    dckClues->setVisible(shown);
}

// Finds the slot under the cursor, then its row in the table of its direction, and fills label,
// box and tooltip from that row. m_row is meaningful only while m_word is set; when no row is
// found it keeps its old value.
void CluePanel::showCurrentWord()
{
    // the lists' models hold the document's tables as they are now
    m_word = cursorSlot(m_document.grid(), m_document.cursor());
    std::optional<ClueRow> row;
    ShownClue shown;
    if (m_word) {
        const ClueListModel* model = m_word->direction == Direction::Across ? m_acrossModel : m_downModel;
        const ClueTable& table = model->table();
        // The table holds numbers as text, so slot 12 is looked for as "12".
        const auto found = std::find_if(table.begin(), table.end(),
            [this](const ClueRow& entry) { return entry.number == QString::number(m_word->number); });
        if (found != table.end()) {
            m_row = static_cast<std::size_t>(found - table.begin());
            row = *found;
            shown = model->shownAt(static_cast<int>(m_row));
        }
    }
    // A slot without a row in the table counts as no word: the box is disabled and storeClue has
    // nowhere to write.
    if (!row)
        m_word.reset();
    lblCurrentWord->setText(m_word ? wordCaption(shown.label, m_word->direction) : tr("No word"));
    edtClue->setEnabled(m_word.has_value());
    // a word that a linked clue goes on in: where that clue is
    edtClue->setPlaceholderText(seeCaption(shown));
    m_clue = row ? row->clue : QString();
    showClueInBox();
    edtClue->setToolTip(row ? row->word : QString());
    for (const auto& [view, model] : {std::pair {lstAcross, m_acrossModel}, std::pair {lstDown, m_downModel}}) {
        if (model->currentRow() >= 0)
            view->scrollTo(model->index(model->currentRow()));
    }
}

void CluePanel::showClueInBox()
{
    // A clue costs a layout of its whole text in the box whenever it is set: it is set only when it is another, and
    // while the author is not typing in the box only as much of a long clue as the box can show, from its start.
    const qsizetype shown = edtClue->hasFocus() ? m_clue.size() : std::max<qsizetype>(500, edtClue->width() / 2);
    // In a box 1200 pixels wide without the focus, the limit is max(500, 600) = 600 characters: a
    // clue of 2000 is cut to its first 600, one of 80 is set whole.
    const QString text = m_clue.left(shown);
    if (edtClue->text() != text) {
        edtClue->setText(text);
        // setText leaves the cursor at the end, which would scroll the box to the end of the
        // shortened text.
        if (text.size() < m_clue.size())
            edtClue->setCursorPosition(0);
    }
    // Needed even when setText was skipped, as when the typed text is already the stored clue. The
    // box then counts as unedited until the user types.
    edtClue->setModified(false);
}

// The modified flag is set by the user's typing and cleared by setText, so a clue that was merely
// shown, perhaps shortened, is never written back. Clearing it here lets several triggers follow
// one another, such as Enter and then the loss of the focus, with a single store.
void CluePanel::storeClue()
{
    if (m_word && edtClue->isModified())
        m_document.storeClue(m_word->direction, m_row, edtClue->text());
    edtClue->setModified(false);
}

void CluePanel::goToNextWord()
{
    const std::vector<Slot> slots = wordSlots(m_document.grid());
    if (slots.empty())
        return;
    const std::optional<Slot> current = cursorSlot(m_document.grid(), m_document.cursor());
    const auto at = current ? std::find(slots.begin(), slots.end(), *current) : slots.end();
    // The first test must precede the second, since at + 1 may not be formed from the end. With
    // five slots, index 1 leads to 2 and index 4 back to 0; a cursor on no word also leads to the
    // first.
    const Slot& next = at == slots.end() || at + 1 == slots.end() ? slots.front() : *(at + 1);
    m_document.setCursor({next.col, next.row, next.direction});
}

void CluePanel::goToWord(const ClueListModel* model, int row)
{
    // A row for which the model gives no cursor leaves both the cursor and the focus alone.
    if (const std::optional<GridCursor> cursor = model->cursorFor(row)) {
        m_document.setCursor(*cursor);
        m_grid->setFocus(Qt::OtherFocusReason);
    }
}

// Watches the box, the window and the grid. Only Escape in the box and Enter in the grid are
// consumed; the other cases do their work and let the event go on to its receiver.
bool CluePanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edtClue && event->type() == QEvent::FocusIn && edtClue->text().size() < m_clue.size()) {
        // the whole clue, to be typed in
        showClueInBox();
    } else if ((watched == edtClue && event->type() == QEvent::FocusOut)
        || (watched == edtClue->window() && event->type() == QEvent::Close)) {
        // on leaving the clue, and before the window asks whether to save
        storeClue();
    } else if (watched == edtClue && event->type() == QEvent::ShortcutOverride) {
        // the window's shortcuts (Save, Quit, a menu) act on the clue typed so far
        const auto* key = static_cast<QKeyEvent*>(event);
        // Qt sends ShortcutOverride before it triggers a shortcut, so with Ctrl+S the clue is in
        // the document by the time Save runs. Ctrl+C counts as editing and stores nothing.
        if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && !isEditingKey(key))
            storeClue();
    } else if (watched == edtClue && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // The box is put back before the focus leaves it. In the other order the focus-out would
        // store the very text that Escape is to discard.
        showCurrentWord();
        m_grid->setFocus(Qt::OtherFocusReason);
        return true;
    } else if (watched == m_grid && event->type() == QEvent::KeyPress && m_document.grid().isBlocked() && isShown()
        && edtClue->isEnabled()) {
        // a free-form grid's key rule takes Enter as a character that empties the cell; a blocked grid has no use
        // for it
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return is the main key, Enter the one on the numeric pad.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            edtClue->setFocus(Qt::OtherFocusReason);
            edtClue->selectAll();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace velmora
