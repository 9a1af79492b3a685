#pragma once

#include "core/words/Autofill.h"
#include "core/words/WordChoices.h"
#include "core/words/WordLists.h"
#include "core/words/WordSelection.h"

#include <QFutureWatcher>
#include <QObject>

#include <atomic>
#include <memory>
#include <set>

class QAction;
class QMenu;
class QStatusBar;

namespace velmora {

class AutofillCommand;
class Dialogs;
class FillScoreButton;
class LetterGridWidget;
class PuzzleDocument;
class SuggestionsPanel;
class UserOptions;

/* The word lists at work in the main window: reads the lists the author chose once the window first shows (off
   the UI thread), marks the dead ends in the grid as the author types, shows the fill's scores in the status bar,
   and adds to the window's Grid menu "Autofill", "Fill Again", "Word Lists…", "Add Word to My List" and to its View
   menu "Suggestions", which shows the suggestions panel. */
class WordTools : public QObject {
    Q_OBJECT
public:
    /* grid: the window's letter grid, which the boxes are shown over; gridMenu and viewMenu get the commands,
       statusBar the fill's figure and the commands' messages; the lists are read from scowlFolder (SCOWL's),
       languageFolder (Debian's lists of the other languages) and options */
    WordTools(Dialogs& dialogs, PuzzleDocument& document, UserOptions& options, LetterGridWidget& grid, QMenu& gridMenu,
        QMenu& viewMenu, QStatusBar& statusBar, QObject* parent = nullptr,
        QString scowlFolder = QString::fromUtf16(ScowlFolder),
        QString languageFolder = QString::fromUtf16(LanguageListFolder));
    ~WordTools() override;

    /* the window has shown itself for the first time: panel (docked in it) shows the suggestions from now on, and
       the lists are read */
    void start(SuggestionsPanel& panel);

    /* whether the lists have been read once (while they are read again, the words read before serve) */
    bool isReady() const { return m_ready; }
    /* whether lists are being read now */
    bool isReading() const { return m_reading.isRunning(); }
    const WordSelection& words() const { return m_words; }
    const WordChoices& choices() const { return m_choices; }
    /* reads the lists of the choices anew (the one running is stopped) */
    void readLists();
    /* takes the choices the options hold now (another running copy may have changed them): the lists are read
       again when they changed, the words selected again when the score or the bans did */
    void optionsChanged();
    /* how long a fill runs before its progress box shows, in milliseconds (250 at first) */
    void setProgressDelay(int milliseconds);
    /* Autofill and Fill Again at work */
    AutofillCommand& autofillCommand() { return *m_autofill; }

Q_SIGNALS:
    /* the lists have been read and serve from now on */
    void wordsReady();
    /* a fill ended: filled, none found, cancelled or nothing to fill */
    void autofillFinished(FillOutcome::Kind kind);

public Q_SLOTS:
    void autofill();
    void fillAgain();
    void editWordLists();
    void addWordToMyList();

private:
    void takeChoices(const WordChoices& choices);
    void listsRead();
    /* whether a fill can start now; tells the author why not */
    bool mayFill();
    /* the dead ends and the commands after the grid, the cursor or the words changed */
    void update();
    /* the words from the index read last, with the choices' minimum score and bans */
    void select();

    QAction* actAutofill = nullptr;
    QAction* actFillAgain = nullptr;
    QAction* actWordLists = nullptr;
    QAction* actAddWord = nullptr;
    QAction* actSuggestions = nullptr;
    /* the status bar's figure of the fill and its list of weak entries */
    FillScoreButton* btnFillScore = nullptr;
    /* the window's, from start() */
    SuggestionsPanel* pnlSuggestions = nullptr;

    Dialogs& m_dialogs;
    PuzzleDocument& m_document;
    UserOptions& m_options;
    LetterGridWidget& m_grid;
    QStatusBar& m_statusBar;
    const QString m_scowlFolder;
    const QString m_languageFolder;
    WordChoices m_choices;
    WordSelection m_words;
    std::shared_ptr<const WordIndex> m_index;
    std::vector<ListReport> m_reports;
    std::set<QByteArray> m_ownWords; // the words of the author's own list, which pass the exclusions
    bool m_ready = false;
    bool m_started = false;
    bool m_readAgain = false;
    std::shared_ptr<std::atomic<bool>> m_stopReading;
    QFutureWatcher<ReadWords> m_reading;
    AutofillCommand* m_autofill = nullptr;
};

} // namespace velmora
