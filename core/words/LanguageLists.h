#pragma once

#include "core/language/Language.h"
#include "core/words/WordListFile.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>
#include <set>

namespace velmora {

struct WordChoices;

/* Where Debian's packages put the word lists of the languages besides English (English's are SCOWL's, in
   ScowlFolder). */
inline constexpr char16_t LanguageListFolder[] = u"/usr/share/dict";

/* The languages with one of Debian's lists of their own: every one but English. */
inline constexpr Language ListLanguages[]
    = {Language::German, Language::French, Language::Spanish, Language::Italian, Language::Dutch, Language::Portuguese};

/* the name of Debian's list of language in LanguageListFolder ("ngerman", "french", ...); "" for English */
QString languageListFile(Language language);
/* the Debian package that installs it ("wngerman", "wfrench", ...); "scowl" for English */
QString languageListPackage(Language language);

/* whether an entry of Debian's list of language is a proper name or an abbreviation, which only the "proper names"
   choice takes: one with a capital letter after its first (ABC, GHz, IJsland, "koningin Beatrix"), or, in every
   language but German, one that starts with a capital (Adamo, Aalborg). A German entry that only starts with a
   capital is a noun (Haus) and always taken. */
bool isProperName(QStringView entry, Language language);
/* an entry of Debian's list of language as the grid takes it: spaces, hyphens and apostrophes dropped
   (abat-jour is ABATJOUR, aujourd'hui AUJOURDHUI, "à la carte" ALACARTE), the letters folded (foldToGrid); nothing
   for an entry that leaves another character (a digit, a full stop), an elided fragment that ends in an apostrophe
   (aujourd', Agnes'), and in Italian any entry with an apostrophe (l'abate, dell'abate: an article or preposition
   elided before a noun that the list holds by itself) */
std::optional<QByteArray> languageListWord(QStringView entry, Language language);

/* the words of the text of Debian's list of language (UTF-8, one entry a line), each scoring DefaultScore; the
   proper names only when properNames is set; the entries that give no word counted in passedOver */
ReadList parseLanguageList(QByteArrayView text, Language language, bool properNames);
/* Debian's list of language from folder, read as parseLanguageList reads it; throws Error when it is missing,
   naming the package that installs it, and when it cannot be read ("<its path>: <the system's words>") */
ReadList readLanguageList(const QString& folder, Language language, bool properNames);

/* the language in which the author's own lists (and the words typed into Word Lists…) are folded: the language of
   the first of Debian's lists (SCOWL's or another language's) in the choices' order; English when there is none */
Language ownListLanguage(const WordChoices& choices);
/* the languages of the choices' lists: English for SCOWL's, each Debian list's own, ownListLanguage for the
   author's lists */
std::set<Language> choiceLanguages(const WordChoices& choices);

} // namespace velmora
