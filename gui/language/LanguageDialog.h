#pragma once

#include "core/language/Language.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QAction;
class QMenu;

namespace velmora {

class UserOptions;

/* View > Language…: the language of the windows, the system's or one of Velmora's, taken at the next start. */
class LanguageDialog : public QDialog {
    Q_OBJECT

public:
    /* chosen: the language chosen before (none: the system's, which is system) */
    LanguageDialog(std::optional<Language> chosen, Language system, QWidget* parent = nullptr);

    /* the language chosen in the list; none: the system's */
    std::optional<Language> language() const;

private:
    QComboBox* cboLanguage = nullptr;
};

/* a list of Velmora's languages, each by its name in the windows' language, chosen the current one: a puzzle's
   language in File > New and File > Properties */
QComboBox* puzzleLanguageList(Language chosen, QWidget* parent);
/* the language chosen in such a list */
Language listedLanguage(const QComboBox& list);

/* adds "Language…" to menu (named actLanguage): the dialog, over window, its choice kept in options */
QAction* addLanguageCommand(QMenu& menu, UserOptions& options, QWidget* window);

} // namespace velmora
