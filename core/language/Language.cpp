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

QString countedText(const char* context, const char* source, const char* one, qsizetype count)
{
    const int n = static_cast<int>(count);
    const QString translated = QCoreApplication::translate(context, source, nullptr, n);
    // the source with its count put in, as Qt puts it in where it has no translation (%n, %Ln)
    if (n == 1 && translated == QCoreApplication::translate("", source, nullptr, n))
        return QString::fromUtf8(one);
    return translated;
}

} // namespace velmora
