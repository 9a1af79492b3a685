/*
 * Edits a set of word choices: the ordered word lists, SCOWL's variety of English, the minimum
 * score, the banned and allowed words and Autofill's time. The constructor fills the widgets,
 * which hold the state from then on; choices() writes their values over a copy of m_choices, so a
 * field without a widget passes through unchanged. The list widget is the only record of the lists
 * being edited: addItem stores a source in an item's data and lists() rebuilds the sources from
 * there. updateButtons follows changes to the list and turns off what cannot be added again.
 */
#include "gui/words/WordListsDialog.h"

#include "core/language/Language.h"
#include "core/words/LanguageLists.h"
#include "core/words/WordListFile.h"
#include "gui/Dialogs.h"
#include "gui/Guard.h"
#include "gui/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
// addItem writes these roles and lists() reads them back, so a source is never worked out from the
// text of its row, which also carries word counts and errors.
constexpr int ScowlRole = Qt::UserRole;
constexpr int PathRole = Qt::UserRole + 1;
constexpr int LanguageRole = Qt::UserRole + 2; // a Language for Debian's list of one, else nothing
} // namespace

WordListsDialog::WordListsDialog(Dialogs& dialogs, const WordChoices& choices, const std::vector<ListReport>& reports,
    const QString& languageFolder, QWidget* parent)
    : QDialog(parent)
    , m_dialogs(dialogs)
    , m_choices(choices)
    , m_reports(reports)
{
    setWindowTitle(tr("Word Lists"));
    auto* layout = new QVBoxLayout(this);

    layout->addWidget(new QLabel(tr("&Lists, in order: the first list that has a word gives its score"), this));
    auto* lists = new QGridLayout;
    lstLists = named(new QListWidget(this), u"lstLists"_s);
    lstLists->setMinimumWidth(420);
    // Item 0 of the layout is the label added just above, so nothing may be put before it. As its
    // buddy, the list gets the focus when the label's shortcut is used.
    static_cast<QLabel*>(layout->itemAt(0)->widget())->setBuddy(lstLists);
    btnAdd = named(new QPushButton(tr("&Add\u2026"), this), u"btnAdd"_s);
    btnAddScowl = named(new QPushButton(tr("Add S&COWL"), this), u"btnAddScowl"_s);
    m_addLanguage = new QPushButton(tr("Add Lan&guage List"), this);
    m_addLanguage->setObjectName(u"btnAddLanguage"_s);
    m_addLanguage->setToolTip(tr("Debian's word list of another language: its words score %1 unless a list above "
                                 "it gives them a score")
                                  .arg(DefaultScore));
    m_languages = new QMenu(m_addLanguage);
    m_languages->setObjectName(u"mnuLanguageLists"_s);
    for (const Language language : ListLanguages) {
        // A language counts as installed when its list file exists in languageFolder. One that is
        // missing stays in the menu, disabled, with the name of the package that brings it, and
        // m_notInstalled keeps updateButtons from enabling it later.
        const bool installed = QFileInfo::exists(QDir(languageFolder).filePath(languageListFile(language)));
        if (!installed)
            m_notInstalled.insert(language);
        // each language's name starts with a letter of its own, which picks it in the menu
        const QString caption = installed
            ? u"&"_s + sourceCaption(WordListSource(language), choices)
            : tr("&%1 (%2 is not installed)").arg(languageName(language), languageListPackage(language));
        QAction* action = m_languages->addAction(caption, this, [this, language] {
            addItem(WordListSource(language));
            updateButtons();
        });
        // updateButtons casts the data of each action in this menu to a Language, so an action
        // added here must carry one.
        action->setData(static_cast<int>(language));
        action->setEnabled(installed);
    }
    m_addLanguage->setMenu(m_languages);
    btnRemove = named(new QPushButton(tr("&Remove"), this), u"btnRemove"_s);
    btnUp = named(new QPushButton(tr("Move &Up"), this), u"btnUp"_s);
    btnDown = named(new QPushButton(tr("Move &Down"), this), u"btnDown"_s);
    // The list spans seven rows: six for the buttons and a last, empty one that takes the spare
    // height and keeps the buttons at the top. One more button means raising the span, the loop's
    // end and the stretch row together.
    lists->addWidget(lstLists, 0, 0, 7, 1);
    QPushButton* buttons[] = {btnAdd, btnAddScowl, m_addLanguage, btnRemove, btnUp, btnDown};
    for (int i = 0; i < 6; ++i)
        lists->addWidget(buttons[i], i, 1);
    lists->setRowStretch(6, 1);
    layout->addLayout(lists);

    auto* form = new QFormLayout;
    cboVariety = named(new QComboBox(this), u"cboVariety"_s);
    for (const Variety variety : AllVarieties)
        cboVariety->addItem(varietyCaption(variety), static_cast<int>(variety));
    // Looked up by the stored value and not by position, so the order of AllVarieties can change
    // freely.
    cboVariety->setCurrentIndex(cboVariety->findData(static_cast<int>(choices.variety)));
    form->addRow(tr("SCOWL's &English:"), cboVariety);
    chkProperNames = named(
        new QCheckBox(tr("&Proper names (SCOWL's upper-case and proper-name lists)"), this), u"chkProperNames"_s);
    chkProperNames->setToolTip(tr("Also the capitalised entries of the other languages' lists, and the ones with a "
                                  "capital after their first letter (ABC, GHz); German nouns are always taken"));
    chkProperNames->setChecked(choices.properNames);
    form->addRow(QString(), chkProperNames);
    spnMinimumScore = named(new QSpinBox(this), u"spnMinimumScore"_s);
    // The range has to come before the value: a spin box starts with 0 to 99, and a minimum score
    // of 100 set first would be cut to 99.
    spnMinimumScore->setRange(0, 100);
    spnMinimumScore->setValue(choices.minimumScore);
    form->addRow(tr("&Minimum score:"), spnMinimumScore);
    mmoBans = named(new QPlainTextEdit(this), u"mmoBans"_s);
    mmoBans->setPlainText(choices.bans.join(u'\n'));
    // Tab moves on to the next field instead of typing a tab into the word list.
    mmoBans->setTabChangesFocus(true);
    mmoBans->setMaximumHeight(120);
    form->addRow(tr("&Never suggest\n(a word a line):"), mmoBans);
    chkExclude = named(new QCheckBox(tr("Leave &offensive words out of every fill (Velmora's exclusion list)"), this),
        u"chkExclude"_s);
    chkExclude->setToolTip(tr("Slurs and obscenities from the cuss and LDNOOBW lists, of each list's language and "
                              "of English (of every language for English lists): Autofill never uses them, and "
                              "the suggestions show them last"));
    chkExclude->setChecked(choices.excludeOffensive);
    form->addRow(QString(), chkExclude);
    mmoAllowed = named(new QPlainTextEdit(this), u"mmoAllowed"_s);
    mmoAllowed->setPlainText(choices.allowed.join(u'\n'));
    mmoAllowed->setTabChangesFocus(true);
    mmoAllowed->setMaximumHeight(80);
    mmoAllowed->setToolTip(tr("Words of the exclusion list that fills may use all the same; the words you add with "
                              "Grid > Add Word to My List are allowed too"));
    form->addRow(tr("Allo&w all the same\n(a word a line):"), mmoAllowed);
    spnBudget = named(new QSpinBox(this), u"spnBudget"_s);
    // A stored time outside this range is moved to the nearer end by setValue, and choices() then
    // returns the moved value.
    spnBudget->setRange(1, MaximumAutofillSeconds);
    spnBudget->setSuffix(tr(" s"));
    spnBudget->setValue(choices.autofillSeconds);
    spnBudget->setToolTip(tr("How long Autofill looks for a better fill before it stops with the best it found"));
    form->addRow(tr("Autofill &time:"), spnBudget);
    connect(chkExclude, &QCheckBox::toggled, mmoAllowed, &QWidget::setEnabled);
    // The box was checked before the connection was made, and toggled reports changes only, so the
    // first state is set by hand. Disabling the field keeps its text, and choices() still reads
    // it, so the allowed words survive while the exclusion is off.
    mmoAllowed->setEnabled(choices.excludeOffensive);
    layout->addLayout(form);

    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    btnOK = named(box->button(QDialogButtonBox::Ok), u"btnOK"_s);
    layout->addWidget(box);

    for (const WordListSource& source : choices.lists)
        addItem(source);
    // addItem makes each new item current, so the loop ends on the last list; this goes back to
    // the first.
    if (lstLists->count() > 0)
        lstLists->setCurrentRow(0);

    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // addList opens a file dialog and so runs under guarded; the other buttons only rearrange the
    // list.
    connect(btnAdd, &QPushButton::clicked, this, [this] { guarded(m_dialogs, this, [this] { addList(); }); });
    connect(btnAddScowl, &QPushButton::clicked, this, [this] {
        // SCOWL has no path. It goes in at row 0, ahead of the lists already there, so its scores
        // win until the author moves it down.
        addItem({true, QString()}, 0);
        updateButtons();
    });
    connect(btnRemove, &QPushButton::clicked, this, [this] {
        // takeItem hands the item over to the caller, so it has to be deleted here. With no
        // current row it returns null, which delete accepts.
        delete lstLists->takeItem(lstLists->currentRow());
        // currentRowChanged can arrive while the item being taken is still in the list, so the
        // buttons are worked out once more after it has gone.
        updateButtons();
    });
    connect(btnUp, &QPushButton::clicked, this, [this] { moveList(-1); });
    connect(btnDown, &QPushButton::clicked, this, [this] { moveList(1); });
    // Connected only after the rows are filled in, which saves a run of updateButtons for each of
    // them. The call below sets the first state.
    connect(lstLists, &QListWidget::currentRowChanged, this, &WordListsDialog::updateButtons);
    updateButtons();
}

// Adds a row for source and makes it current; a negative row puts it at the end. Duplicates are
// not looked for here: addList checks the path first, and updateButtons disables the actions for
// SCOWL and the languages already listed.
void WordListsDialog::addItem(const WordListSource& source, int row)
{
    QString text = sourceCaption(source, m_choices);
    // A report belongs to the source whose caption it bears. A source without one, such as a file
    // just chosen, shows its caption alone. After a match the text has grown by the result, so a
    // second report with the same caption no longer matches.
    for (const ListReport& report : m_reports) {
        if (report.caption != text)
            continue;
        if (report.failure)
            text = tr("%1 \u2014 cannot be read: %2").arg(text, report.reason());
        else
            text = tr("%1 \u2014 %2")
                       .arg(text,
                           countedText("velmora::WordListsDialog",
                               QT_TRANSLATE_N_NOOP("velmora::WordListsDialog", "%Ln words"), "1 word", report.words))
                + (report.skipped > 0 ? countedText("velmora::WordListsDialog",
                       QT_TRANSLATE_N_NOOP("velmora::WordListsDialog", ", %Ln lines skipped"), ", 1 line skipped",
                       report.skipped)
                                      : QString())
                + (report.passedOver > 0 ? countedText("velmora::WordListsDialog",
                       QT_TRANSLATE_N_NOOP(
                           "velmora::WordListsDialog", ", %Ln entries passed over (a character outside A to Z left)"),
                       ", 1 entry passed over (a character outside A to Z left)", report.passedOver)
                                         : QString());
    }
    auto* item = new QListWidgetItem(text);
    item->setData(ScowlRole, source.scowl);
    item->setData(PathRole, source.path);
    // Left unset for SCOWL and for files, since lists() takes the mere presence of this role as
    // the sign of a language list.
    if (source.language)
        item->setData(LanguageRole, static_cast<int>(*source.language));
    lstLists->insertItem(row < 0 ? lstLists->count() : row, item);
    lstLists->setCurrentItem(item);
}

void WordListsDialog::addList()
{
    const QString path = m_dialogs.openFile(this, tr("Word lists (*.txt *.dict *.lst);;All files (*)"),
        tr("Add Word List"), m_lastFolder.isEmpty() ? QString() : m_lastFolder + u'/');
    // An empty path means that no file was chosen, and the list stays as it is.
    if (path.isEmpty())
        return;
    m_lastFolder = QFileInfo(path).absolutePath();
    // A file already listed is not added twice; its row becomes current instead. SCOWL's row holds
    // an empty path and cannot match, as path is not empty here.
    for (int row = 0; row < lstLists->count(); ++row) {
        if (lstLists->item(row)->data(PathRole).toString() == path) {
            lstLists->setCurrentRow(row);
            return;
        }
    }
    addItem({false, path});
    updateButtons();
}

// step is -1 for up and 1 for down. A move past either end does nothing: row 0 with -1 gives
// target -1, and row 2 of three lists with 1 gives target 3, which equals the count.
void WordListsDialog::moveList(int step)
{
    const int row = lstLists->currentRow();
    const int target = row + step;
    if (row < 0 || target < 0 || target >= lstLists->count())
        return;
    QListWidgetItem* item = lstLists->takeItem(row);
    // target is right for both directions, since the item is already out of the list. Moving A
    // down in A, B, C leaves B, C, and inserting at 1 gives B, A, C.
    lstLists->insertItem(target, item);
    // Taking the item out made another row current. Setting it again lets the author press the
    // button repeatedly to move the same list further.
    lstLists->setCurrentRow(target);
}

void WordListsDialog::updateButtons()
{
    const int row = lstLists->currentRow();
    const std::vector<WordListSource> sources = lists();
    // SCOWL can be in the list once, so its button is enabled only while no row holds it.
    btnAddScowl->setEnabled(
        std::find(sources.begin(), sources.end(), WordListSource(true, QString())) == sources.end());
    for (QAction* action : m_languages->actions()) {
        const WordListSource source(static_cast<Language>(action->data().toInt()));
        // A language must be installed and not yet listed. Removing its row makes it available
        // again.
        action->setEnabled(!m_notInstalled.contains(*source.language)
            && std::find(sources.begin(), sources.end(), source) == sources.end());
    }
    btnRemove->setEnabled(row >= 0);
    btnUp->setEnabled(row > 0);
    // In a list of three, rows 0 and 1 can move down; row 2 cannot, as 2 + 1 is not less than 3.
    // Without a current row, row is -1 and all three buttons are disabled.
    btnDown->setEnabled(row >= 0 && row + 1 < lstLists->count());
}

WordChoices WordListsDialog::choices() const
{
    WordChoices choices = m_choices;
    choices.variety = static_cast<Variety>(cboVariety->currentData().toInt());
    choices.properNames = chkProperNames->isChecked();
    choices.minimumScore = spnMinimumScore->value();
    choices.lists = lists();
    // Asked only after choices.lists is set, so that the language follows from the lists as edited
    // here. Both word fields below are read with it.
    const Language language = ownListLanguage(choices);
    choices.bans = wordsOf(mmoBans, language);
    choices.excludeOffensive = chkExclude->isChecked();
    choices.allowed = wordsOf(mmoAllowed, language);
    choices.autofillSeconds = spnBudget->value();
    return choices;
}

// The order of the rows is the order of the result, and it matters: the first list that has a word
// gives its score.
std::vector<WordListSource> WordListsDialog::lists() const
{
    std::vector<WordListSource> sources;
    for (int row = 0; row < lstLists->count(); ++row) {
        const QListWidgetItem* item = lstLists->item(row);
        const QVariant language = item->data(LanguageRole);
        // A role that was never set reads as an invalid QVariant, which marks the row as SCOWL or
        // a file.
        if (language.isValid())
            sources.emplace_back(static_cast<Language>(language.toInt()));
        else
            sources.emplace_back(item->data(ScowlRole).toBool(), item->data(PathRole).toString());
    }
    return sources;
}

// Reads a field line by line. ownListWord turns a line into a word or gives nothing, and a line
// that gives nothing is left out. When two lines give the same word, it is kept once, at the place
// of the first.
QStringList WordListsDialog::wordsOf(const QPlainTextEdit* box, Language language)
{
    QStringList words;
    for (const QString& line : box->toPlainText().split(u'\n')) {
        const std::optional<QByteArray> word = ownListWord(line, language);
        if (word && !words.contains(QString::fromLatin1(*word)))
            words.append(QString::fromLatin1(*word));
    }
    return words;
}

} // namespace velmora
