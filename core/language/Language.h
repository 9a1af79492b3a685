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

} // namespace velmora
