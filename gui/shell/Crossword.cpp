#include "gui/shell/Crossword.h"

#include "core/shell/Settings.h"
#include "gui/Dialogs.h"
#include "gui/Guard.h"
#include "gui/Look.h"
#include "gui/WindowPlacement.h"
#include "gui/puzzle/AddClues.h"
#include "gui/puzzle/LetterGridWidget.h"
#include "gui/resources/Pictures.h"
#include "gui/shell/MessageEdit.h"

#include "BuildInfo.h"

#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace velmora {

TfrmCrossword::TfrmCrossword(
    Dialogs& dialogs, SettingsFiles settings, TfrmAddClues& frmAddClues, QDialog& frmInfo, QWidget* parent)
    : QMainWindow(parent)
    , m_dialogs(dialogs)
    , m_settings(std::move(settings))
    , m_export(dialogs, m_session)
    , m_puzExport(dialogs)
    , m_singlePage(dialogs)
    , m_print(dialogs)
    , m_files(dialogs, m_session, u"Velmora "_s + QLatin1StringView(build::version))
    , frmAddClues(frmAddClues)
    , frmInfo(frmInfo)
{
    setWindowTitle(u"Velmora"_s);
    setWindowIcon(applicationIcon());
    clientArea = new QWidget(this);
    clientArea->setFixedSize(555, 433);
    QFont base(u"MS Sans Serif"_s);
    base.setStyleHint(QFont::SansSerif);
    base.setPixelSize(11);
    clientArea->setFont(base);
    setCentralWidget(clientArea);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    createControls();
    createMenu();
    FormCreate();
}

void TfrmCrossword::createControls()
{
    auto label = [this](const QRect& place, const QString& text, int pixelSize, bool bold) {
        auto* result = new QLabel(text, clientArea);
        result->setGeometry(place);
        result->setFont(look::arial(pixelSize, bold));
        look::setColour(result, QPalette::WindowText, look::Maroon);
        return result;
    };
    auto messageBox = [this](const QRect& place) {
        auto* result = new MessageEdit(clientArea);
        result->setGeometry(place);
        return result;
    };
    auto button = [this](const QRect& place, const QString& caption, ButtonPicture picture) {
        auto* result = new QPushButton(caption, clientArea);
        result->setGeometry(place);
        look::styleCommandButton(result, buttonPicture(picture));
        return result;
    };

    lblCrossword = label({109, 16, 336, 33}, u"Velmora Crossword Maker"_s, 19, false);
    lblCrossword->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    CWGrid = new LetterGridWidget(clientArea);
    CWGrid->setGeometry(17, 60, 264, 265);
    lblWelcome = label({296, 56, 237, 25}, u"Welcome message:"_s, 13, true);
    mmoIntro = messageBox({296, 80, 241, 73});
    lblWrong = label({296, 160, 237, 25}, u"\"Incorrect\" message:"_s, 13, true);
    mmoIncorrect = messageBox({296, 188, 241, 53});
    Label1 = label({296, 248, 237, 25}, u"\"Correct\" message:"_s, 13, true);
    mmoCorrect = messageBox({296, 276, 241, 49});
    btnAddClues = button({11, 343, 128, 37}, u"Add Clues"_s, ButtonPicture::AddClues);
    BitBtn1 = button({146, 343, 128, 37}, u"Export to Web"_s, ButtonPicture::Export);
    btnInfo = button({280, 343, 129, 37}, u"Info"_s, ButtonPicture::Info);
    btnQuit = button({415, 343, 128, 37}, u"Quit"_s, ButtonPicture::Quit);
    lblCopyright = label({29, 396, 497, 25},
        u"Velmora \u00a9 2026 The Velmora developers. Free for teachers and puzzle makers."_s, 11, true);
    lblCopyright->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    QWidget* order[] = {CWGrid, mmoIntro, mmoIncorrect, mmoCorrect, btnAddClues, BitBtn1, btnInfo, btnQuit};
    for (QWidget* widget : order)
        widget->setFocusPolicy(Qt::StrongFocus);
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    CWGrid->setFocus();

    connect(CWGrid, &LetterGridWidget::characterTyped, this, &TfrmCrossword::CWGridKeyPress);
    connect(btnAddClues, &QPushButton::clicked, this, &TfrmCrossword::btnAddCluesClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TfrmCrossword::btnExportClick);
    connect(btnInfo, &QPushButton::clicked, this, &TfrmCrossword::btnInfoClick);
    connect(btnQuit, &QPushButton::clicked, this, &TfrmCrossword::btnQuitClick);
}

void TfrmCrossword::FormCreate()
{
    const Messages loaded = loadMessages(m_settings.readPath);
    mmoIntro->setMessage(loaded.Intro);
    mmoIncorrect->setMessage(loaded.Incorrect);
    mmoCorrect->setMessage(loaded.Correct);
}

Messages TfrmCrossword::messages() const
{
    return {mmoIntro->message(), mmoIncorrect->message(), mmoCorrect->message()};
}

void TfrmCrossword::FormClose()
{
    guarded(m_dialogs, this, [this] { saveMessages(m_settings.writePath, messages()); });
}

void TfrmCrossword::closeEvent(QCloseEvent* event)
{
    bool mayClose = true;
    guarded(m_dialogs, this, [&] { mayClose = m_closeAnswered || m_files.maybeSave(this, CWGrid->grid()); });
    m_closeAnswered = false;
    if (!mayClose) {
        event->ignore();
        return;
    }
    // The window closes even when the messages could not be saved: the error box has told the author.
    FormClose();
    event->accept();
}

void TfrmCrossword::showEvent(QShowEvent* event)
{
    centreOnScreen(this);
    QMainWindow::showEvent(event);
}

void TfrmCrossword::CWGridKeyPress(QChar key)
{
    guarded(m_dialogs, this, [&] {
        m_session.GridModified = true;
        const int col = CWGrid->currentColumn();
        const int row = CWGrid->currentRow();
        if (col >= 0 && row >= 0)
            CWGrid->setCellText(col, row, cellAfterKey(key));
        updateTitle();
    });
}

void TfrmCrossword::btnAddCluesClick()
{
    guarded(m_dialogs, this, [this] {
        m_session.addClues(CWGrid->grid());
        frmAddClues.showTables();
        frmAddClues.exec();
        m_session.commitClues();
        updateTitle();
    });
}

ExportInput TfrmCrossword::exportInput() const
{
    return {CWGrid->grid(), m_session.across, m_session.down, messages()};
}

Puzzle TfrmCrossword::puzzle() const
{
    return m_session.puzzleFor(CWGrid->grid());
}

void TfrmCrossword::btnExportClick()
{
    guarded(m_dialogs, this, [this] { m_export.run(this, exportInput()); });
}

void TfrmCrossword::btnInfoClick()
{
    guarded(m_dialogs, this, [this] { frmInfo.exec(); });
}

void TfrmCrossword::btnQuitClick()
{
    guarded(m_dialogs, this, [this] {
        if (m_session.hasUnsavedChanges(CWGrid->grid())) {
            // the save question takes the place of the quit question
            if (!m_files.maybeSave(this, CWGrid->grid()))
                return;
            m_closeAnswered = true;
            close();
            return;
        }
        const auto answer = m_dialogs.ask(
            this, Dialogs::Kind::Confirmation, u"Are you sure you want to quit?"_s, Dialogs::Buttons::YesNoCancel);
        if (answer == Dialogs::Answer::Yes)
            close();
    });
}

} // namespace velmora
