#pragma once

#include "core/language/Language.h"

#include <QCoreApplication>
#include <QString>

namespace velmora {

/* The three feedback messages as the author typed them; line breaks are CR LF. */
struct Messages {
    QString Intro;
    QString Incorrect;
    QString Correct;

    bool operator==(const Messages&) const = default;

    /* each of these messages that is not blank (empty, or only spaces and line breaks), else fallback's */
    Messages orElse(const Messages& fallback) const;

    /* the built-in texts, used where the settings file has no value */
    static Messages defaults();
    /* the built-in texts in language: defaults() in English, else their translations, which name the buttons of the
       single web page in that language */
    static Messages builtIn(Language language);
    /* these messages with each that is the English built-in text (one the author has not written) as language's */
    Messages inLanguage(Language language) const;
};

inline Messages Messages::orElse(const Messages& fallback) const
{
    const auto either = [](const QString& own, const QString& other) { return own.trimmed().isEmpty() ? other : own; };
    return {either(Intro, fallback.Intro), either(Incorrect, fallback.Incorrect), either(Correct, fallback.Correct)};
}

/* the built-in texts, as the translations know them */
inline constexpr const char* BuiltInMessages[] = {
    QT_TRANSLATE_NOOP("Messages",
        "Welcome! Click on each box to enter letters in the crossword, then press the \"Check my answers\" button to "
        "see if you are right. If you are stuck, you can press the \"cheat\" button to get a free letter."),
    QT_TRANSLATE_NOOP(
        "Messages", "Sorry! You still have some mistakes. Wrong letters have been blanked out. Try again!"),
    QT_TRANSLATE_NOOP("Messages", "Well done!"),
};

inline Messages Messages::defaults()
{
    return builtIn(Language::English);
}

inline Messages Messages::builtIn(Language language)
{
    const auto text = [language](int which) { return translatedIn(language, "Messages", BuiltInMessages[which]); };
    return {text(0), text(1), text(2)};
}

inline Messages Messages::inLanguage(Language language) const
{
    const Messages english = defaults();
    const Messages own = builtIn(language);
    const auto either = [](const QString& message, const QString& builtIn, const QString& translated) {
        return message == builtIn ? translated : message;
    };
    return {either(Intro, english.Intro, own.Intro), either(Incorrect, english.Incorrect, own.Incorrect),
        either(Correct, english.Correct, own.Correct)};
}

} // namespace velmora
