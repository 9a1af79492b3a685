#include "core/language/Language.h"

#include <QCoreApplication>
#include <QMutex>
#include <QTranslator>

#include <array>
#include <memory>

#include <iterator>

using namespace Qt::StringLiterals;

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

QString translatedIn(Language language, const char* context, const char* source)
{
    if (language == Language::English)
        return QString::fromUtf8(source);
    // each language's translations, loaded at their first use (exports run on worker threads too)
    static QMutex loading;
    static std::array<std::unique_ptr<QTranslator>, std::size(AllLanguages)> translators;
    QTranslator* translator = nullptr;
    {
        const QMutexLocker lock(&loading);
        std::unique_ptr<QTranslator>& slot = translators[static_cast<std::size_t>(language)];
        if (!slot) {
            slot = std::make_unique<QTranslator>();
            if (!slot->load(u"velmora_"_s + languageCode(language), u":/i18n"_s))
                qWarning("Velmora has no translations into %s", qPrintable(languageCode(language)));
        }
        translator = slot.get();
    }
    QString translated = translator->translate(context, source);
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

QString countedText(const char* context, const char* source, const char* one, qsizetype count)
{
    const int n = static_cast<int>(count);
    QString translated = QCoreApplication::translate(context, source, nullptr, n);
    // the source with its count put in, as Qt puts it in where it has no translation (%n, %Ln)
    if (n == 1 && translated == QCoreApplication::translate("", source, nullptr, n))
        return QString::fromUtf8(one);
    return translated;
}

} // namespace velmora
