#include "core/language/Language.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace velmora {

QString languageCode(Language language)
{
    switch (language) {
    case Language::English:
        return u"en"_s;
    case Language::German:
        return u"de"_s;
    case Language::French:
        return u"fr"_s;
    case Language::Spanish:
        return u"es"_s;
    case Language::Italian:
        return u"it"_s;
    case Language::Dutch:
        return u"nl"_s;
    case Language::Portuguese:
        return u"pt"_s;
    }
    return u"en"_s;
}

std::optional<Language> languageOfCode(QStringView code)
{
    for (const Language language : AllLanguages) {
        if (code == languageCode(language))
            return language;
    }
    return std::nullopt;
}

QString languageName(Language language)
{
    switch (language) {
    case Language::English:
        return QCoreApplication::translate("Language", "English");
    case Language::German:
        return QCoreApplication::translate("Language", "German");
    case Language::French:
        return QCoreApplication::translate("Language", "French");
    case Language::Spanish:
        return QCoreApplication::translate("Language", "Spanish");
    case Language::Italian:
        return QCoreApplication::translate("Language", "Italian");
    case Language::Dutch:
        return QCoreApplication::translate("Language", "Dutch");
    case Language::Portuguese:
        return QCoreApplication::translate("Language", "Portuguese");
    }
    return QCoreApplication::translate("Language", "English");
}

} // namespace velmora
