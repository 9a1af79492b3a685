#include "gui/language/Translations.h"

#include "core/shell/UserOptions.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
constexpr QStringView LanguageOption = u"language";

/* the translator's file in folder for the first of names that has one */
bool loadFirst(QTranslator& translator, const QStringList& names, const QString& folder)
{
    for (const QString& name : names) {
        if (translator.load(name, folder))
            return true;
    }
    return false;
}
} // namespace

std::optional<Language> chosenLanguage(const UserOptions& options)
{
    return languageOfCode(options.value(LanguageOption).toString());
}

void chooseLanguage(UserOptions& options, std::optional<Language> language)
{
    options.setValue(
        LanguageOption, language ? QJsonValue(languageCode(*language)) : QJsonValue(QJsonValue::Undefined));
}

Language windowLanguage(const UserOptions& options, const QLocale& locale)
{
    if (const std::optional<Language> chosen = chosenLanguage(options))
        return *chosen;
    // the first of the system's languages that Velmora has (LANGUAGE=fr:de, then the locale's own)
    for (const QString& name : locale.uiLanguages()) {
        if (const std::optional<Language> language = languageOfCode(QLocale(name).name().section(u'_', 0, 0)))
            return *language;
    }
    return Language::English;
}

void installTranslations(Language language)
{
    const QString code = languageCode(language);
    // numbers as the language writes them, where the system's locale has another language
    if (language != Language::English && QLocale().language() != QLocale(code).language())
        QLocale::setDefault(QLocale(code));
    auto* own = new QTranslator(QCoreApplication::instance());
    if (own->load(u"velmora_"_s + code, u":/i18n"_s))
        QCoreApplication::installTranslator(own);
    if (language == Language::English)
        return;
    // Qt's own texts: Debian has Portuguese as Brazil's only
    auto* qt = new QTranslator(QCoreApplication::instance());
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QStringList names = language == Language::Portuguese ? QStringList {u"qtbase_pt_BR"_s, u"qtbase_pt"_s}
                                                               : QStringList {u"qtbase_"_s + code};
    if (loadFirst(*qt, names, folder))
        QCoreApplication::installTranslator(qt);
}

} // namespace velmora
