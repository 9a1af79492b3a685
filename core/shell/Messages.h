#pragma once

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
};

inline Messages Messages::orElse(const Messages& fallback) const
{
    const auto either = [](const QString& own, const QString& other) { return own.trimmed().isEmpty() ? other : own; };
    return {either(Intro, fallback.Intro), either(Incorrect, fallback.Incorrect), either(Correct, fallback.Correct)};
}

inline Messages Messages::defaults()
{
    using namespace Qt::StringLiterals;
    return {
        u"Welcome! Click on each box to enter letters in the crossword, then press the "
        "\"Check my answers\" button to see if you are right. If you are stuck, you can press the "
        "\"cheat\" button to get a free letter."_s,
        u"Sorry! You still have some mistakes. Wrong letters have been blanked out. Try again!"_s,
        u"Well done!"_s,
    };
}

} // namespace velmora
