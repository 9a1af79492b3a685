/*
 * Builds the main window and connects it to the shared puzzle document. The constructor makes the
 * controls, menus, panels and status bar, then subscribes to the document's signals, so later
 * edits come back as refreshed commands, figures and title. User actions go the other way: key
 * presses and button clicks run inside guarded(), which shows an error box for a failure, and call
 * the document or a command object. Closing passes through closeEvent, which settles the save
 * question before the panels and messages are stored. The suggestions panel is made on the first
 * show, not in the constructor.
 */
#include "gui/shell/Crossword.h"

#include "core/puzzle/GridStatistics.h"
#include "core/shell/Settings.h"
#include "gui/Dialogs.h"
#include "gui/Guard.h"
#include "gui/Look.h"
#include "gui/Named.h"
#include "gui/WindowPlacement.h"
#include "gui/controls/MessageEdit.h"
#include "gui/language/LanguageDialog.h"
#include "gui/puzzle/AddClues.h"
#include "gui/puzzle/CluePanel.h"
#include "gui/puzzle/GridKindTools.h"
#include "gui/puzzle/LetterGridWidget.h"
#include "gui/resources/Pictures.h"
#include "gui/shell/SolverMessages.h"
#include "gui/words/SuggestionsPanel.h"
#include "gui/words/WordTools.h"

#include "BuildInfo.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDockWidget>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
// the document's names of its steps, as Edit > Undo and Redo show them
[[maybe_unused]] constexpr const char* HistorySteps[]
    = {QT_TRANSLATE_NOOP("PuzzleDocument", "Typing"), QT_TRANSLATE_NOOP("PuzzleDocument", "Delete"),
        QT_TRANSLATE_NOOP("PuzzleDocument", "Block"), QT_TRANSLATE_NOOP("PuzzleDocument", "Symmetry"),
        QT_TRANSLATE_NOOP("PuzzleDocument", "Size"), QT_TRANSLATE_NOOP("PuzzleDocument", "Circle"),
        QT_TRANSLATE_NOOP("PuzzleDocument", "Shade"), QT_TRANSLATE_NOOP("PuzzleDocument", "Properties"),
        QT_TRANSLATE_NOOP("PuzzleDocument", "Clue"), QT_TRANSLATE_NOOP("PuzzleDocument", "Clues")};

// The document hands over its step names as untranslated source text, and they are translated here
// when shown, under the context "PuzzleDocument". A label without an entry in the loaded
// translation comes back unchanged. A new step therefore also needs a line in HistorySteps, which
// is how the translation tools find the text.
QString historyStep(const QString& label)
{
    return QCoreApplication::translate("PuzzleDocument", label.toUtf8().constData());
}
} // namespace

// The members are initialised in the order the header declares them, not in the order of this
// list. m_fileDialogs has to stay declared after m_options and m_document and before the export
// and print commands, since it is built from the former and handed to the latter. It takes
// m_options, because the parameter options has been moved from by then.
TfrmCrossword::TfrmCrossword(Dialogs& dialogs, PrintDialogs& printDialogs, SettingsFiles settings,
    PuzzleDocument& document, TfrmAddClues& frmAddClues, QDialog& frmInfo, QWidget* parent, UserOptions options)
    : QMainWindow(parent)
    , m_dialogs(dialogs)
    , m_settings(std::move(settings))
    , m_options(std::move(options))
    , m_document(document)
    , m_fileDialogs(dialogs, m_document, m_options)
    , m_export(m_fileDialogs)
    , m_puzExport(m_fileDialogs)
    , m_jpzExport(m_fileDialogs, ExportFormat::Jpz)
    , m_xdExport(m_fileDialogs, ExportFormat::Xd)
    , m_singlePage(m_fileDialogs)
    , m_print(m_fileDialogs, printDialogs)
    , m_files(m_fileDialogs, m_document, u"Velmora "_s + QLatin1StringView(build::version))
    , frmAddClues(frmAddClues)
    , frmInfo(frmInfo)
{
    // Qt replaces [*] with the modified mark while setWindowModified(true) holds, and shows
    // nothing in its place otherwise.
    setWindowTitle(tr("Velmora[*]"));
    setWindowIcon(applicationIcon());
    clientArea = named(new QWidget(this), u"clientArea"_s);
    // Set on the parent so that the controls in the client area inherit it unless they set their
    // own, as the labels do. The style hint picks a sans serif font where the named family is not
    // installed.
    QFont base(u"MS Sans Serif"_s);
    base.setStyleHint(QFont::SansSerif);
    base.setPixelSize(11);
    clientArea->setFont(base);
    setCentralWidget(clientArea);

    m_document.setMoveOnAfterLetter(m_options.moveOnAfterLetter());
    // The order of these calls matters: the tools made next dereference CWGrid, mnuGrid and
    // mnuView, so the controls and menus must exist first.
    createControls();
    createMenu();
    createEditMenus();
    new GridKindTools(m_dialogs, m_document, *this, *CWGrid, *mnuGrid);
    m_words = new WordTools(m_dialogs, m_document, m_options, *CWGrid, *mnuGrid, *mnuView, *statusBar(), this);
    // Registered once actMoveOn and m_words exist, because optionsChanged uses both without
    // checking them for null.
    m_options.setChangedHandler([this] { optionsChanged(); });
    pnlClues = named(new CluePanel(m_document, *this, CWGrid, *mnuView), u"pnlClues"_s);
    createToolCommands();
    createMessagesPanel();
    // Reaches the panels made so far. The suggestions panel does not exist yet, so showEvent
    // passes it to watchPanel itself.
    for (QDockWidget* dock : findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly))
        watchPanel(dock);
    mnuView->addSeparator();
    addLanguageCommand(*mnuView, m_options, this);
    lblStatistics = named(new QLabel(this), u"lblStatistics"_s);
    lblStatistics->setFont(base);
    // a long line is cut at the window's edge rather than widening the window
    lblStatistics->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->addWidget(lblStatistics, 1);
    // at the right, where a long line of figures does not cut it off
    lblClueCount = named(new QLabel(this), u"lblClueCount"_s);
    lblClueCount->setFont(base);
    statusBar()->addPermanentWidget(lblClueCount);
    // The signal reports later changes only, so the direct call after it fills in the first count.
    connect(pnlClues, &CluePanel::tablesChanged, this, &TfrmCrossword::updateClueCount);
    updateClueCount();
    statusBar()->setSizeGripEnabled(true);
    connect(&m_document, &PuzzleDocument::changed, this, &TfrmCrossword::updateGridCommands);
    connect(&m_document, &PuzzleDocument::historyChanged, this, &TfrmCrossword::updateHistoryCommands);
    connect(&m_document, &PuzzleDocument::modifiedChanged, this, &TfrmCrossword::updateTitle);
    connect(&m_document, &PuzzleDocument::loaded, this, &TfrmCrossword::fitGridAndPanels);
    FormCreate();
    // The document comes from outside and may have changed before the signals were connected;
    // these two calls bring the commands and figures level with its present state.
    updateGridCommands();
    updateHistoryCommands();
    // Comes last so that the size hint takes in the menus, the panels and the status bar.
    resize(sizeHint());
}

void TfrmCrossword::createControls()
{
    auto label = [this](const QString& name, const QString& text, int pixelSize, bool bold) {
        auto* result = named(new QLabel(text, clientArea), name);
        result->setFont(look::arial(pixelSize, bold));
        look::setColour(result, QPalette::WindowText, look::Maroon);
        return result;
    };
    auto button = [this](const QString& name, const QString& caption, ButtonPicture picture) {
        auto* result = named(new QPushButton(caption, clientArea), name);
        look::styleCommandButton(result, buttonPicture(picture));
        return result;
    };

    lblCrossword = label(u"lblCrossword"_s, tr("Velmora Crossword Maker"), 19, false);
    lblCrossword->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    CWGrid = named(new LetterGridWidget(m_document, clientArea), u"CWGrid"_s);
    lblWelcome = label(u"lblWelcome"_s, tr("Welcome message:"), 13, true);
    mmoIntro = named(new MessageEdit(clientArea), u"mmoIntro"_s);
    lblWrong = label(u"lblWrong"_s, tr("\"Incorrect\" message:"), 13, true);
    mmoIncorrect = named(new MessageEdit(clientArea), u"mmoIncorrect"_s);
    Label1 = label(u"Label1"_s, tr("\"Correct\" message:"), 13, true);
    mmoCorrect = named(new MessageEdit(clientArea), u"mmoCorrect"_s);
    btnAddClues = button(u"btnAddClues"_s, tr("Add Clues"), ButtonPicture::AddClues);
    BitBtn1 = button(u"BitBtn1"_s, tr("Export to Web"), ButtonPicture::Export);
    btnInfo = button(u"btnInfo"_s, tr("Info"), ButtonPicture::Info);
    btnQuit = button(u"btnQuit"_s, tr("Quit"), ButtonPicture::Quit);
    lblCopyright = label(u"lblCopyright"_s,
        tr("Velmora \u00a9 2026 The Velmora developers. Free for teachers and puzzle makers."), 11, true);
    lblCopyright->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Needs all the controls above, since it places them in the layout.
    createClientLayout();

    // One list serves both the focus policy and the Tab order. setTabOrder links one pair at a
    // time, so the eight widgets take seven calls, from CWGrid to mmoIntro up to btnInfo to
    // btnQuit. A control added to the client area needs a place here to join the chain.
    QWidget* order[] = {CWGrid, mmoIntro, mmoIncorrect, mmoCorrect, btnAddClues, BitBtn1, btnInfo, btnQuit};
    for (QWidget* widget : order)
        widget->setFocusPolicy(Qt::StrongFocus);
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    CWGrid->setFocus();

    // The handler's result tells the grid whether the key was taken.
    CWGrid->setKeyHandler([this](const GridKeystroke& key) { return CWGridKeyPress(key); });
    connect(btnAddClues, &QPushButton::clicked, this, &TfrmCrossword::btnAddCluesClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TfrmCrossword::btnExportClick);
    connect(btnInfo, &QPushButton::clicked, this, &TfrmCrossword::btnInfoClick);
    connect(btnQuit, &QPushButton::clicked, this, &TfrmCrossword::btnQuitClick);
}

// Fills the three message edits, so it has to run after createControls. It reads from readPath
// while FormClose writes to writePath; the two are separate settings and need not name the same
// file.
void TfrmCrossword::FormCreate()
{
    const Messages loaded = loadMessages(m_settings.readPath);
    mmoIntro->setMessage(loaded.Intro);
    mmoIncorrect->setMessage(loaded.Incorrect);
    mmoCorrect->setMessage(loaded.Correct);
}

// Returns what the edits hold at this moment, saved or not. The values are given by position, so
// their order must match that of Messages: intro, incorrect, correct.
Messages TfrmCrossword::messages() const
{
    return {mmoIntro->message(), mmoIncorrect->message(), mmoCorrect->message()};
}

// The choice is made message by message: a puzzle with only a "Correct" text of its own is
// exported with that text and with the window's welcome and "Incorrect" messages.
Messages TfrmCrossword::puzzleMessages() const
{
    return m_document.puzzle().properties.messages.orElse(messages());
}

void TfrmCrossword::FormClose()
{
    savePanels();
    guarded(m_dialogs, this, [this] { saveMessages(m_settings.writePath, messages()); });
}

void TfrmCrossword::closeEvent(QCloseEvent* event)
{
    bool mayClose = true;
    guarded(m_dialogs, this, [&] { mayClose = m_closeAnswered || m_files.maybeSave(this); });
    // The answer given in btnQuitClick counts for one close only. Left set, it would let a later
    // close of the same window skip the save question.
    m_closeAnswered = false;
    if (!mayClose) {
        event->ignore();
        return;
    }
    // The window closes even when the messages could not be saved: the error box has told the author.
    FormClose();
    event->accept();
}

// A window can be shown more than once, so each step meant for the first time has its own guard:
// pnlSuggestions, m_panelsRestored and m_shown.
void TfrmCrossword::showEvent(QShowEvent* event)
{
    // The suggestions and the word lists come once the window has shown itself, never before: the splash and the
    // window come first.
    if (!pnlSuggestions) {
        pnlSuggestions = named(new SuggestionsPanel(m_dialogs, m_document, this), u"pnlSuggestions"_s);
        addDockWidget(Qt::RightDockWidgetArea, pnlSuggestions);
        watchPanel(pnlSuggestions);
        // the messages stay the lowest panel
        addDockWidget(Qt::RightDockWidgetArea, dckMessages);
        m_words->start(*pnlSuggestions);
    }
    centreOnScreen(this);
    QMainWindow::showEvent(event);
    if (!m_panelsRestored)
        restorePanels();
    // what reading the options file found at start, once the window is there to hold the box
    if (!m_shown) {
        m_shown = true;
        // A zero timer fires when control is back in the event loop, so the box does not open in
        // the middle of handling the show event.
        QTimer::singleShot(0, this, &TfrmCrossword::tellOptionsNotice);
    }
}

void TfrmCrossword::optionsChanged()
{
    // Setting the value the action already has emits no toggled signal, so a change that began at
    // this menu item does not start another round.
    actMoveOn->setChecked(m_options.moveOnAfterLetter());
    m_words->optionsChanged();
    tellOptionsNotice();
}

void TfrmCrossword::tellOptionsNotice()
{
    guarded(m_dialogs, this, [this] {
        if (const QString notice = m_options.takeNotice(); !notice.isEmpty())
            m_dialogs.ask(this, Dialogs::Kind::Warning, notice, Dialogs::Buttons::Ok);
    });
}

bool TfrmCrossword::CWGridKeyPress(const GridKeystroke& key)
{
    // a key that failed was the grid's all the same: the error box has told the author
    bool taken = true;
    guarded(m_dialogs, this, [&] { taken = m_document.pressKey(key); });
    return taken;
}

void TfrmCrossword::btnAddCluesClick()
{
    guarded(m_dialogs, this, [this] {
        m_document.addClues();
        frmAddClues.showTables();
        // exec() returns when the dialog is closed. Its result is not looked at, so the clues are
        // committed however the author left the dialog. An exception in an earlier step skips the
        // commit.
        frmAddClues.exec();
        m_document.commitClues();
    });
}

// Takes puzzleMessages() rather than messages(), so that the puzzle's own texts win over the
// window's.
ExportInput TfrmCrossword::exportInput() const
{
    const Puzzle& shown = m_document.puzzle();
    return {shown.grid, shown.across, shown.down, puzzleMessages()};
}

void TfrmCrossword::btnExportClick()
{
    guarded(m_dialogs, this, [this] { m_export.run(this, m_document.state(), puzzleMessages()); });
}

void TfrmCrossword::btnInfoClick()
{
    guarded(m_dialogs, this, [this] { frmInfo.exec(); });
}

void TfrmCrossword::btnQuitClick()
{
    guarded(m_dialogs, this, [this] {
        if (m_document.isModified()) {
            // the save question takes the place of the quit question
            if (!m_files.maybeSave(this))
                return;
            // Must be set before close(), which delivers closeEvent before it returns. Without it
            // closeEvent would call maybeSave a second time for the same quit.
            m_closeAnswered = true;
            close();
            return;
        }
        // Reached only with nothing unsaved. No and Cancel both leave the window open.
        const auto answer = m_dialogs.ask(
            this, Dialogs::Kind::Confirmation, tr("Are you sure you want to quit?"), Dialogs::Buttons::YesNoCancel);
        if (answer == Dialogs::Answer::Yes)
            close();
    });
}

// A step labelled "Typing" gives "Undo Typing" in an untranslated menu. With nothing to undo or
// redo the plain word stands, and the document is not asked for a label.
void TfrmCrossword::updateHistoryCommands()
{
    actUndo->setEnabled(m_document.canUndo());
    actUndo->setText(m_document.canUndo() ? tr("&Undo %1").arg(historyStep(m_document.undoText())) : tr("&Undo"));
    actRedo->setEnabled(m_document.canRedo());
    actRedo->setText(m_document.canRedo() ? tr("&Redo %1").arg(historyStep(m_document.redoText())) : tr("&Redo"));
}

void TfrmCrossword::updateGridCommands()
{
    const LetterGrid& grid = m_document.grid();
    for (QAction* action : grpSymmetry->actions()) {
        // Each action carries its Symmetry as an int in its data. The check mark follows the
        // puzzle's symmetry whether or not the action is enabled.
        const auto symmetry = static_cast<Symmetry>(action->data().toInt());
        action->setEnabled(grid.isBlocked() && symmetryFits(symmetry, grid.width(), grid.height()));
        action->setChecked(symmetry == m_document.puzzle().symmetry);
    }
    mnuSymmetry->setEnabled(grid.isBlocked());
    // Worked out once for both texts, so the line and its tooltip agree. The tooltip stays
    // readable in full when a narrow window cuts the line.
    const GridStatistics figures = gridStatistics(grid);
    lblStatistics->setText(statisticsText(figures, grid.kind()));
    lblStatistics->setToolTip(statisticsDetails(figures, grid.kind()));
}

} // namespace velmora
