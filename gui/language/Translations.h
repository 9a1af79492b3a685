#pragma once

#include "core/language/Language.h"

#include <QLocale>

namespace velmora {

class UserOptions;

/* The language of the windows: the one chosen in View > Language… (the options file's "language"), else the
   system's (locale) where Velmora has it, else English. */
Language windowLanguage(const UserOptions& options, const QLocale& locale = QLocale::system());

/* the language the author chose in View > Language… (kept in the options file); none: the system's */
std::optional<Language> chosenLanguage(const UserOptions& options);
/* keeps the choice of View > Language… (none: the system's) in the options file */
void chooseLanguage(UserOptions& options, std::optional<Language> language);

/* Installs the windows' texts in language, and Qt's own (its dialogs' buttons and the like) from the system's Qt
   translations, into the application; English installs its plural forms ("1 white square has"). Numbers and dates
   follow the language from then on (QLocale's default). Call it before any window is made: the windows take their
   texts when they are made. */
void installTranslations(Language language);

} // namespace velmora
