/*
 * Edits a puzzle's properties in a dialog of fixed size. The constructor copies the given values
 * into the controls, and properties() builds a new value from them, so the caller's data is not
 * written to and the caller decides, after OK or Cancel, whether to take the result. Small lambdas
 * create the repeated kinds of control, and every position is an absolute coordinate.
 */
#include "gui/shell/Properties.h"

#include "gui/Look.h"
#include "gui/Named.h"
#include "gui/WindowPlacement.h"
#include "gui/controls/MessageEdit.h"
#include "gui/language/LanguageDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace velmora {

TfrmProperties::TfrmProperties(const PuzzleProperties& properties, const Messages& fallback, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Properties"));
    setFixedSize(420, 672);
    // The control has to exist before its label, because the label takes it as its buddy: the
    // letter marked with & in the caption then moves the focus to that control. This is why the
    // labels are created after their controls below.
    const auto label = [this](const QRect& place, const QString& text, QWidget* buddy) {
        auto* result = new QLabel(text, this);
        result->setGeometry(place);
        result->setFont(look::arial(13, true));
        look::setColour(result, QPalette::WindowText, look::Maroon);
        result->setBuddy(buddy);
        return result;
    };
    // The puzzle's own text goes in as text, the fallback only as placeholder. Qt shows a
    // placeholder while the box is empty and never returns it as content, so a message left empty
    // comes back empty from properties() and does not become a copy of the fallback.
    const auto message = [this](const QRect& place, const QString& own, const QString& shown) {
        auto* result = new MessageEdit(this);
        result->setGeometry(place);
        result->setMessage(own);
        result->setPlaceholderText(shown);
        return result;
    };
    const auto line = [this](const QRect& place, const QString& text) {
        auto* result = new QLineEdit(text, this);
        result->setGeometry(place);
        return result;
    };
    edtTitle = named(line({112, 16, 292, 25}, properties.title), u"edtTitle"_s);
    edtAuthor = named(line({112, 52, 292, 25}, properties.author), u"edtAuthor"_s);
    edtCopyright = named(line({112, 88, 292, 25}, properties.copyright), u"edtCopyright"_s);
    mmoNotes = named(new QPlainTextEdit(properties.notes, this), u"mmoNotes"_s);
    mmoNotes->setGeometry(112, 124, 292, 64);
    mmoNotes->setTabChangesFocus(true);
    label({16, 16, 90, 25}, tr("&Title:"), edtTitle);
    label({16, 52, 90, 25}, tr("&Author:"), edtAuthor);
    label({16, 88, 90, 25}, tr("&Copyright:"), edtCopyright);
    label({16, 124, 90, 25}, tr("&Notes:"), mmoNotes);
    // the language of the puzzle's words, of its single page's and printed sheet's own texts
    cboPuzzleLanguage = puzzleLanguageList(properties.language, this);
    cboPuzzleLanguage->setGeometry(112, 199, 292, 25);
    label({16, 199, 90, 25}, tr("&Language:"), cboPuzzleLanguage);

    // This puzzle's messages, below the four properties across the dialog's width.
    const Messages& own = properties.messages;
    // Each box starts 24 below the top of its caption: 238 and 262, 326 and 350, 402 and 426. A
    // taller box means moving everything beneath it, down to the buttons, which end at 657 of the
    // dialog's 672.
    mmoIntro = named(message({16, 262, 388, 58}, own.Intro, fallback.Intro), u"mmoIntro"_s);
    mmoIncorrect = named(message({16, 350, 388, 46}, own.Incorrect, fallback.Incorrect), u"mmoIncorrect"_s);
    mmoCorrect = named(message({16, 426, 388, 46}, own.Correct, fallback.Correct), u"mmoCorrect"_s);
    label({16, 238, 388, 22}, tr("&Welcome message:"), mmoIntro);
    label({16, 326, 388, 22}, tr("\"&Incorrect\" message:"), mmoIncorrect);
    label({16, 402, 388, 22}, tr("\"C&orrect\" message:"), mmoCorrect);
    auto* hint = new QLabel(tr("A message left empty is the main window's."), this);
    hint->setGeometry(16, 476, 388, 20);

    // What the single web page lets its solvers do: a teacher turns helps off for a class.
    const auto help = [this](const QPoint& place, const QString& text, bool allowed) {
        auto* result = new QCheckBox(text, this);
        // The width fits two columns: a box at 16 ends at 206, and the second column starts at
        // 214.
        result->setGeometry(place.x(), place.y(), 190, 22);
        result->setChecked(allowed);
        return result;
    };
    const SolverHelps& helps = properties.helps;
    chkCheck = named(help({16, 532}, tr("c&heck squares and words"), helps.check), u"chkCheck"_s);
    chkReveal = named(help({214, 532}, tr("&reveal"), helps.reveal), u"chkReveal"_s);
    chkAutocheck = named(help({16, 556}, tr("use a&utocheck"), helps.autocheck), u"chkAutocheck"_s);
    chkCheat = named(help({214, 556}, tr("ch&eat"), helps.cheat), u"chkCheat"_s);
    chkTimer = named(help({16, 580}, tr("see the ti&mer"), helps.timer), u"chkTimer"_s);
    label({16, 506, 388, 22}, tr("Solvers may:"), chkCheck);
    auto* pageHint = new QLabel(tr("On the single web page, where \"Check my answers\" always stays."), this);
    pageHint->setGeometry(16, 602, 388, 20);

    btnOK = named(new QPushButton(tr("OK"), this), u"btnOK"_s);
    btnOK->setGeometry(196, 624, 100, 33);
    // Enter in a message box reaches this button, because MessageEdit passes the key on. In the
    // notes, a plain QPlainTextEdit, Enter starts a new line instead.
    btnOK->setDefault(true);
    look::styleCommandButton(btnOK, {});
    btnCancel = named(new QPushButton(tr("Cancel"), this), u"btnCancel"_s);
    btnCancel->setGeometry(304, 624, 100, 33);
    look::styleCommandButton(btnCancel, {});
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Each call puts its second control right after its first, so the chain is built from front to
    // back. A control added in the middle needs a call from the one before it and a call to the
    // one after it.
    setTabOrder(edtTitle, edtAuthor);
    setTabOrder(edtAuthor, edtCopyright);
    setTabOrder(edtCopyright, mmoNotes);
    setTabOrder(mmoNotes, cboPuzzleLanguage);
    setTabOrder(cboPuzzleLanguage, mmoIntro);
    setTabOrder(mmoIntro, mmoIncorrect);
    setTabOrder(mmoIncorrect, mmoCorrect);
    setTabOrder(mmoCorrect, chkCheck);
    setTabOrder(chkCheck, chkReveal);
    setTabOrder(chkReveal, chkAutocheck);
    setTabOrder(chkAutocheck, chkCheat);
    setTabOrder(chkCheat, chkTimer);
    setTabOrder(chkTimer, btnOK);
    setTabOrder(btnOK, btnCancel);
}

// Reads the controls as they stand, whether the dialog was accepted or not, so the caller checks
// the result of exec() first.
PuzzleProperties TfrmProperties::properties() const
{
    // the notes as typed: toPlainText() would turn a no-break space into a space
    QString notes = mmoNotes->document()->toRawText();
    // The raw text parts its paragraphs with U+2029, which becomes LF here: the lines a and b give
    // "a\nb". The three messages, in contrast, come back with CR LF.
    notes.replace(QChar::ParagraphSeparator, u'\n');
    // The values are matched to the fields by position alone. The five check boxes are all bool,
    // so two of them swapped would still compile and would quietly exchange what solvers may do;
    // keep them in the order of the struct's fields.
    return {edtTitle->text(), edtAuthor->text(), edtCopyright->text(), notes,
        {mmoIntro->message(), mmoIncorrect->message(), mmoCorrect->message()},
        {chkCheck->isChecked(), chkReveal->isChecked(), chkAutocheck->isChecked(), chkCheat->isChecked(),
            chkTimer->isChecked()},
        listedLanguage(*cboPuzzleLanguage)};
}

void TfrmProperties::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreOnScreen(this);
    // Every showing starts at the title, wherever the focus was when the dialog was last closed.
    edtTitle->setFocus(Qt::OtherFocusReason);
}

} // namespace velmora
