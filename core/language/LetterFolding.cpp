#include "core/language/LetterFolding.h"

#include <QString>

namespace velmora {

namespace {
constexpr char16_t CombiningDiaeresis = u'\u0308';

/* the letters that do not come apart into a letter and accents, as the grid writes them */
const char* foldedLetter(char16_t code)
{
    switch (code) {
    case u'\u00DF': // ß
    case u'\u1E9E': // ẞ
        return "SS";
    case u'\u00C6':
    case u'\u00E6':
        return "AE";
    case u'\u0152':
    case u'\u0153':
        return "OE";
    case u'\u0132':
    case u'\u0133':
        return "IJ";
    case u'\u00D8':
    case u'\u00F8':
        return "O";
    case u'\u0141':
    case u'\u0142':
        return "L";
    case u'\u0110':
    case u'\u0111':
        return "D";
    default:
        return nullptr;
    }
}

bool isAsciiLetter(char16_t code)
{
    return (code >= u'a' && code <= u'z') || (code >= u'A' && code <= u'Z');
}

char upper(char16_t code)
{
    return static_cast<char>(code >= u'a' ? code - u'a' + 'A' : code);
}

/* whether the combining marks from `from` on (up to the next character that is none) hold a diaeresis */
bool diaeresisFollows(QStringView text, qsizetype from)
{
    for (qsizetype i = from; i < text.size() && text[i].category() == QChar::Mark_NonSpacing; ++i) {
        if (text[i] == CombiningDiaeresis)
            return true;
    }
    return false;
}

/* the German umlauts' vowels, which take an E for their diaeresis */
bool isUmlautVowel(char16_t code)
{
    switch (code) {
    case u'A':
    case u'O':
    case u'U':
    case u'a':
    case u'o':
    case u'u':
        return true;
    default:
        return false;
    }
}

bool isAscii(QStringView text)
{
    for (const QChar ch : text) {
        if (ch.unicode() >= 0x80)
            return false;
    }
    return true;
}

/* the letters of text, decomposed: each letter with accents written as its letter and combining marks */
std::optional<QByteArray> folded(QStringView text, Language language, bool (*dropped)(QChar))
{
    QByteArray word;
    word.reserve(text.size() + 4);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        const char16_t code = ch.unicode();
        if (isAsciiLetter(code)) {
            word.append(upper(code));
            if (language == Language::German && isUmlautVowel(code) && diaeresisFollows(text, i + 1))
                word.append('E');
        } else if (const char* letters = foldedLetter(code)) {
            word.append(letters);
        } else if (ch.category() == QChar::Mark_NonSpacing || (dropped && dropped(ch))) {
            continue;
        } else {
            return std::nullopt;
        }
    }
    if (word.isEmpty())
        return std::nullopt;
    return word;
}
} // namespace

std::optional<QByteArray> foldToGrid(QStringView text, Language language, bool (*dropped)(QChar))
{
    if (isAscii(text))
        return folded(text, language, dropped);
    // decomposed, a letter with accents is its letter and combining marks, whichever way it was written
    return folded(text.toString().normalized(QString::NormalizationForm_D), language, dropped);
}

} // namespace velmora
