#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace velmora {

/* The languages Velmora knows: of its word lists, and of the letters folded to the grid's A to Z. */
enum class Language { English, German, French, Spanish, Italian, Dutch, Portuguese };

inline constexpr Language AllLanguages[] = {Language::English, Language::German, Language::French, Language::Spanish,
    Language::Italian, Language::Dutch, Language::Portuguese};

/* the language's ISO 639-1 code: "en", "de", "fr", "es", "it", "nl", "pt" */
QString languageCode(Language language);
/* the language of an ISO 639-1 code ("de"); none for any other text */
std::optional<Language> languageOfCode(QStringView code);
/* the language's name as the windows show it: "German" (translated) */
QString languageName(Language language);

/* the translation of source, a text with %n for count (QCoreApplication::translate's plural forms), in context;
   where no translation of it is loaded (the core's tests, a build without its translations) it is English's: one
   for a count of 1, source for any other. Mark source with QT_TRANSLATE_N_NOOP so that lupdate finds it. */
QString countedText(const char* context, const char* source, const char* one, qsizetype count);

/* source (of context) in language, whatever the windows' language: the texts a puzzle's single page and printed
   sheet write in the puzzle's own language; source itself in English, or where Velmora has no translation of it */
QString translatedIn(Language language, const char* context, const char* source);

} // namespace velmora
