#include "gui/words/WordTools.h"

#include "core/Error.h"
#include "core/puzzle/PuzzleDocument.h"
#include "core/shell/UserOptions.h"
#include "core/words/SlotWords.h"
#include "gui/Dialogs.h"
#include "gui/Guard.h"
#include "gui/puzzle/LetterGridWidget.h"
#include "gui/words/SuggestionsPanel.h"
#include "gui/words/WordListsDialog.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QProgressDialog>
#include <QStatusBar>
#include <QTimer>
#include <QtConcurrent>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
// a fill that ends sooner shows no progress dialog
} // namespace

WordTools::WordTools(QMainWindow& window, Dialogs& dialogs, PuzzleDocument& document, UserOptions& options,
    LetterGridWidget& grid, QMenu& gridMenu, QMenu& viewMenu, QString scowlFolder)
    : QObject(&window)
    , m_window(window)
    , m_dialogs(dialogs)
    , m_document(document)
    , m_options(options)
    , m_grid(grid)
    , m_scowlFolder(std::move(scowlFolder))
    , m_choices(WordChoices::fromOptions(options))
{
    gridMenu.addSeparator();
    actAutofill = gridMenu.addAction(u"&Autofill"_s);
    actAutofill->setShortcut(QKeySequence(u"Ctrl+Shift+F"_s));
    connect(actAutofill, &QAction::triggered, this, &WordTools::autofill);
    actAddWord = gridMenu.addAction(u"Add &Word to My List"_s);
    connect(actAddWord, &QAction::triggered, this, &WordTools::addWordToMyList);
    actWordLists = gridMenu.addAction(u"Word &Lists\u2026"_s);
    connect(actWordLists, &QAction::triggered, this, &WordTools::editWordLists);

    // the panel itself is made when the window first shows, after the splash
    actSuggestions = viewMenu.addAction(u"&Suggestions"_s);
    actSuggestions->setCheckable(true);
    actSuggestions->setChecked(document.grid().isBlocked());

    connect(&document, &PuzzleDocument::changed, this, &WordTools::update);
    connect(&document, &PuzzleDocument::cursorChanged, this, &WordTools::update);
    connect(&document, &PuzzleDocument::loaded, this, [this] {
        if (pnlSuggestions)
            pnlSuggestions->setVisible(m_document.grid().isBlocked());
        else
            actSuggestions->setChecked(m_document.grid().isBlocked());
    });
    connect(&m_reading, &QFutureWatcher<ReadWords>::finished, this, &WordTools::listsRead);
    connect(&m_filling, &QFutureWatcher<FillOutcome>::finished, this, &WordTools::fillFinished);
    window.installEventFilter(this);
    update();
}

WordTools::~WordTools()
{
    if (m_stopReading)
        m_stopReading->store(true);
    m_filling.cancel();
    m_reading.waitForFinished();
    m_filling.waitForFinished();
}

bool WordTools::eventFilter(QObject* watched, QEvent* event)
{
    // The lists are read once the window has shown itself, never before: the splash and the window come first.
    if (watched == &m_window && event->type() == QEvent::Show && !m_started) {
        m_started = true;
        makePanel();
        QTimer::singleShot(0, this, &WordTools::readLists);
    }
    return QObject::eventFilter(watched, event);
}

void WordTools::makePanel()
{
    pnlSuggestions = new SuggestionsPanel(m_dialogs, m_document, &m_window);
    m_window.addDockWidget(Qt::RightDockWidgetArea, pnlSuggestions);
    pnlSuggestions->setVisible(actSuggestions->isChecked());
    pnlSuggestions->setWords(m_words);
    connect(actSuggestions, &QAction::triggered, pnlSuggestions, &QWidget::setVisible);
    connect(pnlSuggestions->toggleViewAction(), &QAction::toggled, actSuggestions, &QAction::setChecked);
}

void WordTools::readLists()
{
    m_started = true;
    if (m_reading.isRunning()) {
        m_stopReading->store(true);
        m_readAgain = true;
        return;
    }
    auto stop = std::make_shared<std::atomic<bool>>(false);
    m_stopReading = stop;
    m_reading.setFuture(QtConcurrent::run(
        [choices = m_choices, folder = m_scowlFolder, stop] { return readWordLists(choices, folder, stop.get()); }));
}

void WordTools::optionsChanged()
{
    takeChoices(WordChoices::fromOptions(m_options));
}

void WordTools::takeChoices(const WordChoices& choices)
{
    if (choices == m_choices)
        return;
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
    if (m_readAgain) {
        m_readAgain = false;
        readLists();
        return;
    }
    if (m_stopReading->load())
        return;
    const ReadWords read = m_reading.result();
    m_index = read.index;
    m_reports = read.reports;
    m_ready = true;
    select();
    Q_EMIT wordsReady();
    const QString problems = listProblems(m_reports);
    if (!problems.isEmpty()) {
        guarded(m_dialogs, &m_window,
            [&] { m_dialogs.ask(&m_window, Dialogs::Kind::Warning, problems, Dialogs::Buttons::Ok); });
    }
}

void WordTools::select()
{
    m_words = m_index ? WordSelection(m_index, m_choices.minimumScore, m_choices.bans) : WordSelection();
    if (pnlSuggestions)
        pnlSuggestions->setWords(m_words);
    update();
}

void WordTools::update()
{
    const LetterGrid& grid = m_document.grid();
    m_grid.setDeadEnds(m_ready ? deadEndSlots(m_words, grid) : std::vector<Slot>());
    const std::optional<Slot> slot = cursorSlot(grid, m_document.cursor());
    actAddWord->setEnabled(slot && !slotPattern(grid, *slot).contains('.') && !myListPath(m_options).isEmpty());
    actAutofill->setEnabled(grid.isBlocked() && !m_filling.isRunning());
}

void WordTools::autofill()
{
    guarded(m_dialogs, &m_window, [this] {
        if (m_filling.isRunning())
            return;
        const LetterGrid grid = m_document.grid();
        if (!grid.isBlocked()) {
            m_dialogs.ask(&m_window, Dialogs::Kind::Information,
                u"Autofill fills the white squares of a grid with blocks."_s, Dialogs::Buttons::Ok);
            return;
        }
        if (!m_ready) {
            m_dialogs.ask(&m_window, Dialogs::Kind::Information,
                u"The word lists are still being read: try again in a moment."_s, Dialogs::Buttons::Ok);
            return;
        }
        const QRect selected = m_grid.selectedCells();
        std::optional<CellRect> region;
        if (selected.width() * selected.height() > 1)
            region = CellRect {selected.left(), selected.top(), selected.right(), selected.bottom()};

        m_fillCancelled = false;
        m_fillGrid = grid;
        dlgProgress = new QProgressDialog(u"Filling the grid\u2026"_s, u"Cancel"_s, 0, 0, &m_window);
        dlgProgress->setWindowTitle(u"Autofill"_s);
        dlgProgress->setWindowModality(Qt::WindowModal);
        dlgProgress->setMinimumDuration(m_progressDelay);
        dlgProgress->setAutoClose(false);
        dlgProgress->setAutoReset(false);
        dlgProgress->setValue(0);
        // the Cancel button, and Escape or the close box
        const auto cancel = [this] {
            m_fillCancelled = true;
            m_filling.cancel();
        };
        connect(dlgProgress, &QProgressDialog::canceled, this, cancel);
        connect(dlgProgress, &QDialog::rejected, this, cancel);
        QProgressDialog* progress = dlgProgress;
        connect(&m_filling, &QFutureWatcher<FillOutcome>::progressRangeChanged, progress, &QProgressDialog::setRange);
        connect(&m_filling, &QFutureWatcher<FillOutcome>::progressValueChanged, progress, &QProgressDialog::setValue);
        m_filling.setFuture(QtConcurrent::run([words = m_words, grid, region](QPromise<FillOutcome>& promise) {
            const FillOutcome outcome = velmora::autofill(words, grid, region, [&](int filled, int slots) {
                promise.setProgressRange(0, slots);
                promise.setProgressValue(filled);
                return !promise.isCanceled();
            });
            promise.addResult(outcome);
        }));
        update();
    });
}

void WordTools::fillFinished()
{
    guarded(m_dialogs, &m_window, [this] {
        if (dlgProgress) {
            dlgProgress->disconnect(this);
            dlgProgress->hide();
            dlgProgress->deleteLater();
            dlgProgress = nullptr;
            // the keys go back to the grid, where the author was (a platform need not give them back by itself)
            m_window.activateWindow();
            m_grid.setFocus(Qt::OtherFocusReason);
        }
        update();
        const bool done = !m_fillCancelled && !m_filling.isCanceled() && m_filling.future().resultCount() > 0;
        if (!done) {
            m_window.statusBar()->showMessage(u"Autofill cancelled: the grid is as it was."_s, 5000);
            Q_EMIT autofillFinished(FillOutcome::Kind::Cancelled);
            return;
        }
        const FillOutcome outcome = m_filling.result();
        switch (outcome.kind) {
        case FillOutcome::Kind::Filled:
            if (m_document.grid() == m_fillGrid)
                m_document.placeLetters(outcome.letters, u"Autofill"_s);
            break;
        case FillOutcome::Kind::NoFill:
            if (outcome.failed)
                m_document.setCursor({outcome.failed->col, outcome.failed->row, outcome.failed->direction});
            m_dialogs.ask(&m_window, Dialogs::Kind::Information,
                outcome.failed ? noFillText(*outcome.failed) : u"No fill exists."_s, Dialogs::Buttons::Ok);
            break;
        case FillOutcome::Kind::NothingToFill:
            m_dialogs.ask(&m_window, Dialogs::Kind::Information,
                u"Every white square there has a letter: there is nothing to fill."_s, Dialogs::Buttons::Ok);
            break;
        case FillOutcome::Kind::Cancelled:
            break;
        }
        Q_EMIT autofillFinished(outcome.kind);
    });
}

void WordTools::editWordLists()
{
    guarded(m_dialogs, &m_window, [this] {
        // the dialog shows what another running copy chose since
        m_options.refresh();
        optionsChanged();
        WordListsDialog dialog(m_dialogs, m_choices, m_reports, &m_window);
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
    guarded(m_dialogs, &m_window, [this] {
        const LetterGrid& grid = m_document.grid();
        const std::optional<Slot> slot = cursorSlot(grid, m_document.cursor());
        const QString path = myListPath(m_options);
        if (!slot || path.isEmpty())
            return;
        const QByteArray word = slotPattern(grid, *slot);
        if (word.contains('.'))
            return;
        const int number = m_index ? m_index->find(word) : -1;
        const int score = std::max(DefaultScore, number >= 0 ? m_index->score(slot->length, number) : 0);
        if (const QString error = addToOwnList(path, word, score); !error.isEmpty())
            throw Error(error);
        WordChoices chosen = m_choices;
        const WordListSource mine {false, path};
        if (std::find(chosen.lists.begin(), chosen.lists.end(), mine) == chosen.lists.end())
            chosen.lists.insert(chosen.lists.begin(), mine);
        chosen.bans.removeAll(QString::fromLatin1(word));
        chosen.save(m_options);
        optionsChanged();
        m_window.statusBar()->showMessage(
            u"%1 is in your list now (%2)."_s.arg(QString::fromLatin1(word), QDir::toNativeSeparators(path)), 5000);
        // the list is read again for its new word (a reading the new choices started is started again)
        readLists();
    });
}

} // namespace velmora
