/*
 * Keeps one selection of words in step with the author's choices and gives it to the grid's dead
 * ends, the status bar's scores, the suggestions panel and the fills. readLists() reads on a pool
 * thread, listsRead() takes the result, select() makes m_words from the index and the choices, and
 * update() shows what follows from them. New choices enter through takeChoices(), which starts at
 * readLists() or only at select(). The choices alone start no reading before m_started is set, and
 * no fill begins before m_ready is.
 */
#include "gui/words/WordTools.h"

#include "core/Error.h"
#include "core/puzzle/PuzzleDocument.h"
#include "core/shell/UserOptions.h"
#include "core/words/Exclusions.h"
#include "core/words/SlotWords.h"
#include "gui/Dialogs.h"
#include "gui/Guard.h"
#include "gui/Named.h"
#include "gui/puzzle/LetterGridWidget.h"
#include "gui/words/AutofillCommand.h"
#include "gui/words/FillScoreButton.h"
#include "gui/words/SuggestionsPanel.h"
#include "gui/words/WordListsDialog.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>
#include <QtConcurrent>

using namespace Qt::StringLiterals;

namespace velmora {

WordTools::WordTools(Dialogs& dialogs, PuzzleDocument& document, UserOptions& options, LetterGridWidget& grid,
    QMenu& gridMenu, QMenu& viewMenu, QStatusBar& statusBar, QObject* parent, QString scowlFolder,
    QString languageFolder)
    : QObject(parent)
    , m_dialogs(dialogs)
    , m_document(document)
    , m_options(options)
    , m_grid(grid)
    , m_statusBar(statusBar)
    , m_scowlFolder(std::move(scowlFolder))
    , m_languageFolder(std::move(languageFolder))
    , m_choices(WordChoices::fromOptions(options))
{
    // Made before the actions, since two connections below take it as their sender.
    m_autofill = new AutofillCommand(dialogs, document, grid, statusBar, this);
    gridMenu.addSeparator();
    // both commands stay enabled in every grid, so that their keys are always commands and never reach a
    // free-form grid as characters; they say why when there is nothing to do
    actAutofill = named(gridMenu.addAction(tr("&Autofill")), u"actAutofill"_s);
    actAutofill->setShortcut(QKeySequence(u"Ctrl+Shift+F"_s));
    connect(actAutofill, &QAction::triggered, this, &WordTools::autofill);
    actFillAgain = named(gridMenu.addAction(tr("Fill A&gain")), u"actFillAgain"_s);
    actFillAgain->setShortcut(QKeySequence(u"Ctrl+Shift+G"_s));
    actFillAgain->setToolTip(tr("Fill the squares of the last Autofill again, with other words where the grid allows"));
    connect(actFillAgain, &QAction::triggered, this, &WordTools::fillAgain);
    connect(m_autofill, &AutofillCommand::finished, this, &WordTools::autofillFinished);
    connect(m_autofill, &AutofillCommand::runningChanged, this, &WordTools::update);
    actAddWord = named(gridMenu.addAction(tr("Add &Word to My List")), u"actAddWord"_s);
    connect(actAddWord, &QAction::triggered, this, &WordTools::addWordToMyList);
    actWordLists = named(gridMenu.addAction(tr("Word &Lists\u2026")), u"actWordLists"_s);
    connect(actWordLists, &QAction::triggered, this, &WordTools::editWordLists);

    // the panel itself is made when the window first shows, after the splash
    actSuggestions = named(viewMenu.addAction(tr("&Suggestions")), u"actSuggestions"_s);
    actSuggestions->setCheckable(true);
    // Until start() brings the panel, this check mark alone holds whether it is to be shown.
    actSuggestions->setChecked(document.grid().isBlocked());

    btnFillScore = named(new FillScoreButton(document, &statusBar), u"btnFillScore"_s);
    statusBar.addPermanentWidget(btnFillScore);
    connect(btnFillScore, &FillScoreButton::entryChosen, this, [this] { m_grid.setFocus(Qt::OtherFocusReason); });

    connect(&document, &PuzzleDocument::changed, this, &WordTools::update);
    connect(&document, &PuzzleDocument::cursorChanged, this, &WordTools::update);
    connect(&document, &PuzzleDocument::loaded, this, [this] {
        if (pnlSuggestions)
            pnlSuggestions->setVisible(m_document.grid().isBlocked());
        else
            actSuggestions->setChecked(m_document.grid().isBlocked());
    });
    // The watcher belongs to this object's thread, so listsRead() may touch the widgets although
    // the reading ran elsewhere.
    connect(&m_reading, &QFutureWatcher<ReadWords>::finished, this, &WordTools::listsRead);
    update();
}

WordTools::~WordTools()
{
    // The flag is null when nothing was ever read. It is set before the wait, which would
    // otherwise last as long as the whole reading.
    if (m_stopReading)
        m_stopReading->store(true);
    m_reading.waitForFinished();
}

void WordTools::setProgressDelay(int milliseconds)
{
    m_autofill->setProgressDelay(milliseconds);
}

void WordTools::start(SuggestionsPanel& panel)
{
    // A second call changes nothing, so the connections below are not made twice.
    if (pnlSuggestions)
        return;
    pnlSuggestions = &panel;
    pnlSuggestions->setVisible(actSuggestions->isChecked());
    pnlSuggestions->setWords(m_words);
    // triggered comes from the author's own choice and not from setChecked(), so the next
    // connection, which sets the mark when the panel is closed by its own means, does not come
    // back here as another setVisible().
    connect(actSuggestions, &QAction::triggered, pnlSuggestions, &QWidget::setVisible);
    connect(pnlSuggestions->toggleViewAction(), &QAction::toggled, actSuggestions, &QAction::setChecked);
    connect(pnlSuggestions, &SuggestionsPanel::neverHere, this, [this](const Slot& slot, const QByteArray& word) {
        m_autofill->keepOut({slot.col, slot.row, slot.direction}, word);
        m_statusBar.showMessage(
            tr("Autofill keeps %1 out of %2 for the rest of this run.").arg(QString::fromLatin1(word), slotName(slot)),
            5000);
    });
    // Skipped if readLists() was called before. The timer lets the event loop go round first, so
    // that the reading does not begin within the window's showing.
    if (!m_started) {
        m_started = true;
        QTimer::singleShot(0, this, &WordTools::readLists);
    }
}

// At most one reading runs at a time. A call during a reading only asks it to stop and leaves a
// note in m_readAgain; listsRead() then starts the next one. Three calls during one reading thus
// lead to one more reading, with the choices as they are by then.
void WordTools::readLists()
{
    m_started = true;
    if (m_reading.isRunning()) {
        m_stopReading->store(true);
        m_readAgain = true;
        return;
    }
    // A new flag for each reading, since one that has been set stays set and would stop the next
    // reading too. The task shares its ownership.
    auto stop = std::make_shared<std::atomic<bool>>(false);
    m_stopReading = stop;
    // The task gets copies of all it needs: m_choices may change on this thread while it reads.
    m_reading.setFuture(QtConcurrent::run(
        [choices = m_choices, folder = m_scowlFolder, stop, own = myListPath(m_options), languages = m_languageFolder] {
            return readWordLists(choices, folder, stop.get(), own, languages);
        }));
}

void WordTools::optionsChanged()
{
    takeChoices(WordChoices::fromOptions(m_options));
}

void WordTools::takeChoices(const WordChoices& choices)
{
    if (choices == m_choices)
        return;
    // These three decide what is read; their order in the lists counts too, so moving a list reads
    // again. The other choices need only select(): a minimum score raised from 40 to 50 is applied
    // to the index already there.
    const bool reread = choices.lists != m_choices.lists || choices.variety != m_choices.variety
        || choices.properNames != m_choices.properNames;
    m_choices = choices;
    // before the window first shows, the lists are not read yet: they will be, with these choices
    if (!m_started)
        return;
    if (reread)
        readLists();
    else
        select();
}

void WordTools::listsRead()
{
    // The result of the stopped reading is passed over, as it belongs to choices or files that
    // have changed since.
    if (m_readAgain) {
        m_readAgain = false;
        readLists();
        return;
    }
    // A reading told to stop may have ended part way, so the words read before stay in use.
    if (m_stopReading->load())
        return;
    const ReadWords read = m_reading.result();
    m_index = read.index;
    m_reports = read.reports;
    m_ownWords = read.ownWords;
    // Set before select(), whose update() shows no dead ends and no scores while this is false.
    m_ready = true;
    select();
    // Sent once m_words is new, so that a receiver finds the new selection in words().
    Q_EMIT wordsReady();
    const QString problems = listProblems(m_reports);
    if (!problems.isEmpty()) {
        guarded(m_dialogs, &m_grid,
            [&] { m_dialogs.ask(&m_grid, Dialogs::Kind::Warning, problems, Dialogs::Buttons::Ok); });
    }
}

void WordTools::select()
{
    // The index is shared as const and stays as it was read, so that other scores and bans can be
    // applied to it later. Without an index the selection is empty.
    m_words = m_index ? WordSelection(m_index, m_choices.minimumScore, m_choices.bans,
                  fillExclusions(m_choices, defaultExclusions(choiceLanguages(m_choices)), m_ownWords))
                      : WordSelection();
    if (pnlSuggestions)
        pnlSuggestions->setWords(m_words);
    update();
}

void WordTools::update()
{
    const LetterGrid& grid = m_document.grid();
    // Before the first reading has ended m_words holds nothing to judge the grid by, so the marks
    // and the scores are cleared instead.
    m_grid.setDeadEnds(m_ready ? deadEndSlots(m_words, grid) : std::vector<Slot>());
    btnFillScore->setEntries(m_ready ? scoredEntries(m_words, grid) : std::vector<ScoredEntry>());
    const std::optional<Slot> slot = cursorSlot(grid, m_document.cursor());
    // The word must be whole: "CAT" can be added, "C.T" cannot. Without a path for the author's
    // list there is nowhere to put it.
    actAddWord->setEnabled(slot && !slotPattern(grid, *slot).contains('.') && !myListPath(m_options).isEmpty());
}

bool WordTools::mayFill()
{
    // The one refusal without a box. Of the other two the kind of grid comes first, since waiting
    // for the lists would not help there.
    if (m_autofill->isRunning())
        return false;
    if (!m_document.grid().isBlocked()) {
        m_dialogs.ask(&m_grid, Dialogs::Kind::Information,
            tr("Autofill fills the white squares of a grid with blocks."), Dialogs::Buttons::Ok);
        return false;
    }
    if (!m_ready) {
        m_dialogs.ask(&m_grid, Dialogs::Kind::Information,
            tr("The word lists are still being read: try again in a moment."), Dialogs::Buttons::Ok);
        return false;
    }
    return true;
}

void WordTools::autofill()
{
    guarded(m_dialogs, &m_grid, [this] {
        if (!mayFill())
            return;
        const LetterGrid& grid = m_document.grid();
        const QRect selected = m_grid.selectedCells();
        std::vector<QPoint> cells;
        // A single cell counts as no selection and leaves cells empty, which means the whole grid.
        // A selection of 3 by 2 has its six cells looked at, and the white squares among them are
        // filled.
        if (selected.width() * selected.height() > 1) {
            for (int row = selected.top(); row <= selected.bottom(); ++row) {
                for (int col = selected.left(); col <= selected.right(); ++col) {
                    if (grid.isWhiteSquare(col, row))
                        cells.emplace_back(col, row);
                }
            }
            if (cells.empty()) {
                // no cells would mean every white square of the grid
                m_dialogs.ask(&m_grid, Dialogs::Kind::Information,
                    tr("Every white square there has a letter: there is nothing to fill."), Dialogs::Buttons::Ok);
                // fill() is not reached here, so the end is announced from this place.
                Q_EMIT autofillFinished(FillOutcome::Kind::NothingToFill);
                return;
            }
        }
        // The choices hold seconds, the command takes milliseconds: 20 becomes 20000.
        m_autofill->fill(m_words, std::move(cells), m_choices.autofillSeconds * 1000);
    });
}

void WordTools::fillAgain()
{
    guarded(m_dialogs, &m_grid, [this] {
        if (!mayFill())
            return;
        if (!m_autofill->canFillAgain()) {
            m_dialogs.ask(&m_grid, Dialogs::Kind::Information,
                tr("Fill Again fills the squares of the last Autofill anew, but every one of them has been changed "
                   "since, or no Autofill has run yet."),
                Dialogs::Buttons::Ok);
            return;
        }
        // The squares are those of the last fill, but the words and the time are those of the
        // present choices.
        m_autofill->fillAgain(m_words, m_choices.autofillSeconds * 1000);
    });
}

void WordTools::editWordLists()
{
    guarded(m_dialogs, &m_grid, [this] {
        // the dialog shows what another running copy chose since
        m_options.refresh();
        optionsChanged();
        // The reports are those of the last reading taken; one that optionsChanged() has just
        // started is not among them yet.
        WordListsDialog dialog(m_dialogs, m_choices, m_reports, m_languageFolder, &m_grid);
        if (dialog.exec() != QDialog::Accepted)
            return;
        const WordChoices chosen = dialog.choices();
        if (chosen == m_choices)
            return;
        chosen.save(m_options);
        // what the file holds now: these choices, and what other copies changed that these did not
        optionsChanged();
    });
}

void WordTools::addWordToMyList()
{
    guarded(m_dialogs, &m_grid, [this] {
        const LetterGrid& grid = m_document.grid();
        const std::optional<Slot> slot = cursorSlot(grid, m_document.cursor());
        const QString path = myListPath(m_options);
        // Asked again although update() disables the action, since the path is taken from the
        // options anew.
        if (!slot || path.isEmpty())
            return;
        const QByteArray word = slotPattern(grid, *slot);
        if (word.contains('.'))
            return;
        // Looked up in the index and not in m_words, so that a word banned or below the minimum
        // score is found with its score as well.
        const int number = m_index ? m_index->find(word) : -1;
        // The word gets DefaultScore at least, and keeps a higher score the index has for it, so
        // that adding it does not lower it.
        const int score
            = std::max(DefaultScore, number >= 0 ? m_index->score(static_cast<int>(word.size()), number) : 0);
        // The file is written first: if that throws, the choices stay as they were.
        addToOwnList(path, word, score);
        WordChoices chosen = m_choices;
        const WordListSource mine {false, path};
        // A list not chosen yet goes to the front, where it has precedence; one already there
        // keeps its place and is not entered twice.
        if (std::find(chosen.lists.begin(), chosen.lists.end(), mine) == chosen.lists.end())
            chosen.lists.insert(chosen.lists.begin(), mine);
        // A ban left standing would keep the added word out.
        chosen.bans.removeAll(QString::fromLatin1(word));
        chosen.save(m_options);
        optionsChanged();
        m_statusBar.showMessage(
            tr("%1 is in your list now (%2).").arg(QString::fromLatin1(word), QDir::toNativeSeparators(path)), 5000);
        // the list is read again for its new word (a reading the new choices started is started again)
        readLists();
    });
}

} // namespace velmora
