/*
 * Builds lists of languages whose entries carry a language code as their data, and reads a choice
 * back by turning the current entry's code into a Language. The dialog's list has one more entry,
 * without a code, for the system's language. addLanguageCommand ties the dialog to the options: it
 * opens with the kept choice and stores the new one when accepted.
 */
#include "gui/language/LanguageDialog.h"

#include "core/shell/UserOptions.h"
#include "gui/language/Translations.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <iterator>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
/* each language's name in itself, as a language list shows it to whoever reads it */
constexpr QStringView OwnNames[]
    = {u"English", u"Deutsch", u"Fran\u00e7ais", u"Espa\u00f1ol", u"Italiano", u"Nederlands", u"Portugu\u00eas"};
// OwnNames is indexed by the value of Language, so its order must follow the enum; this checks the
// number of names, not their order.
static_assert(std::size(OwnNames) == std::size(AllLanguages));
} // namespace

LanguageDialog::LanguageDialog(std::optional<Language> chosen, Language system, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Language"));
    auto* layout = new QVBoxLayout(this);
    auto* caption = new QLabel(tr("&Language of the windows:"), this);
    caption->setObjectName(u"lblLanguage"_s);
    layout->addWidget(caption);
    cboLanguage = new QComboBox(this);
    cboLanguage->setObjectName(u"cboLanguage"_s);
    //: the first entry of the language list; %1 is the system's language, as Velmora takes it
    cboLanguage->addItem(tr("The system's (%1)").arg(languageName(system)));
    // The entry added first is current until another is set, so with nothing chosen the list stays
    // on the system's language.
    for (const Language language : AllLanguages) {
        cboLanguage->addItem(OwnNames[static_cast<std::size_t>(language)].toString(), languageCode(language));
        if (chosen == language)
            cboLanguage->setCurrentIndex(cboLanguage->count() - 1);
    }
    // The caption's & shortcut moves the focus to its buddy; without one it would do nothing.
    caption->setBuddy(cboLanguage);
    layout->addWidget(cboLanguage);
    auto* note = new QLabel(tr("Velmora shows its windows in the language chosen here from its next start."), this);
    note->setObjectName(u"lblRestart"_s);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    layout->addWidget(buttons);
}

std::optional<Language> LanguageDialog::language() const
{
    // The system's entry was added without data, so it yields no code and the result is none.
    return languageOfCode(cboLanguage->currentData().toString());
}

QComboBox* puzzleLanguageList(Language chosen, QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(u"cboPuzzleLanguage"_s);
    for (const Language language : AllLanguages) {
        list->addItem(languageName(language), languageCode(language));
        if (language == chosen)
            list->setCurrentIndex(list->count() - 1);
    }
    return list;
}

Language listedLanguage(const QComboBox& list)
{
    // English also stands in when the list has no current entry.
    return languageOfCode(list.currentData().toString()).value_or(Language::English);
}

QAction* addLanguageCommand(QMenu& menu, UserOptions& options, QWidget* window)
{
    QAction* action = menu.addAction(LanguageDialog::tr("&Language\u2026"));
    action->setObjectName(u"actLanguage"_s);
    // options is held by reference and must outlive the connection, which ends when window is
    // destroyed.
    QObject::connect(action, &QAction::triggered, window, [&options, window] {
        // windowLanguage puts a kept choice first, so it is given fresh options here to find the
        // system's language for the first entry.
        LanguageDialog dialog(chosenLanguage(options), windowLanguage(UserOptions()), window);
        // Cancel leaves the kept choice as it was; accepting the first entry passes none, which
        // sets the option to undefined.
        if (dialog.exec() == QDialog::Accepted)
            chooseLanguage(options, dialog.language());
    });
    return action;
}

} // namespace velmora
