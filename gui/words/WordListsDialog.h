#pragma once

#include "core/words/WordChoices.h"
#include "core/words/WordLists.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace velmora {

class Dialogs;

/* Grid > "Word Lists…": the lists the words come from in their order of precedence (SCOWL's and the author's own
   files, added, removed and moved), SCOWL's English and its proper names, the minimum score, the words never
   to suggest, whether fills leave out the words of the exclusion list and which of them are allowed all the same,
   and Autofill's time budget. Each list shows how it was last read. OK gives the choices (choices()). */
class WordListsDialog : public QDialog {
    Q_OBJECT
public:
    WordListsDialog(Dialogs& dialogs, const WordChoices& choices, const std::vector<ListReport>& reports,
        QWidget* parent = nullptr);

    /* the choices as the dialog holds them now */
    WordChoices choices() const;

private:
    void addList();
    void moveList(int step);
    void addItem(const WordListSource& source, int row = -1);
    void updateButtons();
    /* the words of a box of words, one a line, folded to "A" to "Z", each once */
    static QStringList wordsOf(const QPlainTextEdit* box);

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
};

} // namespace velmora
