#pragma once

#include "core/words/WordChoices.h"
#include "core/words/WordLists.h"

#include <QDialog>

#include <set>

class QCheckBox;
class QComboBox;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace velmora {

class Dialogs;

/* Grid > "Word Lists…": the lists the words come from in their order of precedence (SCOWL's, Debian's lists of
   the other languages from languageFolder, and the author's own files, added, removed and moved), SCOWL's English and
   its proper names, the minimum score, the words never to suggest, whether fills leave out the words of the exclusion
   list and which of them are allowed all the same, and Autofill's time budget. Each list shows how it was last read. OK
   gives the choices (choices()). */
class WordListsDialog : public QDialog {
    Q_OBJECT
public:
    WordListsDialog(Dialogs& dialogs, const WordChoices& choices, const std::vector<ListReport>& reports,
        const QString& languageFolder, QWidget* parent = nullptr);

    /* the choices as the dialog holds them now */
    WordChoices choices() const;

private:
    void addList();
    void moveList(int step);
    void addItem(const WordListSource& source, int row = -1);
    void updateButtons();
    /* the lists as the dialog holds them now */
    std::vector<WordListSource> lists() const;
    /* the words of a box of words, one a line, folded to "A" to "Z" in language, each once */
    static QStringList wordsOf(const QPlainTextEdit* box, Language language);

    QComboBox* cboVariety = nullptr;
    QCheckBox* chkProperNames = nullptr;
    QSpinBox* spnMinimumScore = nullptr;
    QListWidget* lstLists = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnAddScowl = nullptr;
    QPushButton* btnRemove = nullptr;
    QPushButton* btnUp = nullptr;
    QPushButton* btnDown = nullptr;
    QPlainTextEdit* mmoBans = nullptr;
    QCheckBox* chkExclude = nullptr;
    QPlainTextEdit* mmoAllowed = nullptr;
    QSpinBox* spnBudget = nullptr;
    QPushButton* btnOK = nullptr;

    Dialogs& m_dialogs;
    WordChoices m_choices;
    std::vector<ListReport> m_reports;
    QString m_lastFolder;
    /* "Add Language List": Debian's list of each language but English, the ones not installed named so */
    QPushButton* m_addLanguage = nullptr;
    QMenu* m_languages = nullptr;
    std::set<Language> m_notInstalled;
};

} // namespace velmora
