#include "core/language/Language.h"

#include <QCoreApplication>

#include <iterator>

namespace velmora {

namespace {
/* Each language's code and English name (its source text for translations), in the order of Language. */
struct LanguageNames {
    QStringView code;
    const char* name = nullptr;
};

constexpr LanguageNames Names[] = {
    {u"en", QT_TRANSLATE_NOOP("Language", "English")},
    {u"de", QT_TRANSLATE_NOOP("Language", "German")},
    {u"fr", QT_TRANSLATE_NOOP("Language", "French")},
    {u"es", QT_TRANSLATE_NOOP("Language", "Spanish")},
    {u"it", QT_TRANSLATE_NOOP("Language", "Italian")},
    {u"nl", QT_TRANSLATE_NOOP("Language", "Dutch")},
    {u"pt", QT_TRANSLATE_NOOP("Language", "Portuguese")},
};
static_assert(std::size(Names) == std::size(AllLanguages));

const LanguageNames& namesOf(Language language)
{
    return Names[static_cast<std::size_t>(language)];
}
} // namespace

QString languageCode(Language language)
{
    return namesOf(language).code.toString();
}

std::optional<Language> languageOfCode(QStringView code)
{
    for (const Language language : AllLanguages) {
        if (code == namesOf(language).code)
            return language;
    }
    return std::nullopt;
}

QString languageName(Language language)
{
    return QCoreApplication::translate("Language", namesOf(language).name);
}

} // namespace velmora
