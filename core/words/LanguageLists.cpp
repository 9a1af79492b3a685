/*
 * Reads the word lists that Debian installs into words the grid can take, and works out which
 * languages a set of list choices involves. Reading goes from folder to path to raw bytes to
 * lines; each line then passes the proper-name filter and the folding, which yields a word or
 * nothing. No state is kept between calls, and a failed read leaves as an Error that names the
 * path.
 */
#include "core/words/LanguageLists.h"

#include "core/language/LetterFolding.h"
#include "core/words/WordChoices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
bool isApostrophe(QChar ch)
{
    return ch == u'\'' || ch == u'\u2019';
}

bool isSpaceHyphenOrApostrophe(QChar ch)
{
    return ch == u' ' || ch == u'-' || isApostrophe(ch);
}

/* calls add for each line of text without its line end ("\n" or "\r\n") */
template <typename Add> void forEachLine(QByteArrayView text, Add&& add)
{
    // A line end closing the text adds no empty last line, since nothing is left after it; a last
    // line without one is still passed on.
    while (!text.isEmpty()) {
        const qsizetype end = text.indexOf('\n');
        QByteArrayView line = end < 0 ? text : text.first(end);
        text = end < 0 ? QByteArrayView() : text.sliced(end + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        add(line);
    }
}
} // namespace

QString languageListFile(Language language)
{
    // in the order of Language, English's (SCOWL's folder) first
    constexpr QStringView Files[] = {u"", u"ngerman", u"french", u"spanish", u"italian", u"dutch", u"portuguese"};
    // This compares only the counts: a name put in the wrong place would still compile and give a
    // language another's file.
    static_assert(std::size(Files) == std::size(AllLanguages));
    return Files[static_cast<std::size_t>(language)].toString();
}

QString languageListPackage(Language language)
{
    // Debian names each package after its file, German's after the new spelling of 1996 ("ngerman")
    return language == Language::English ? u"scowl"_s : u"w"_s + languageListFile(language);
}

bool isProperName(QStringView entry, Language language)
{
    // sliced(1) and front() below both need at least one character.
    if (entry.isEmpty())
        return false;
    for (const QChar ch : entry.sliced(1)) {
        if (ch.isUpper())
            return true;
    }
    return language != Language::German && entry.front().isUpper();
}

std::optional<QByteArray> languageListWord(QStringView entry, Language language)
{
    // This must look at the raw entry: the folding drops apostrophes, so aujourd' would otherwise
    // come out as the word AUJOURD.
    if (!entry.isEmpty() && isApostrophe(entry.back()))
        return std::nullopt;
    if (language == Language::Italian && std::any_of(entry.begin(), entry.end(), isApostrophe))
        return std::nullopt;
    return foldToGrid(entry, language, isSpaceHyphenOrApostrophe);
}

ReadList parseLanguageList(QByteArrayView text, Language language, bool properNames)
{
    ReadList list;
    forEachLine(text, [&](QByteArrayView line) {
        const QString entry = QString::fromUtf8(line).trimmed();
        // Proper names are tested before the folding, which loses the case. They and blank lines
        // are left out silently; passedOver counts only entries that the folding refuses.
        if (entry.isEmpty() || (!properNames && isProperName(entry, language)))
            return;
        if (const std::optional<QByteArray> word = languageListWord(entry, language))
            list.words.add(*word, DefaultScore);
        else
            ++list.passedOver;
    });
    return list;
}

ReadList readLanguageList(const QString& folder, Language language, bool properNames)
{
    const QString path = QDir(folder).filePath(languageListFile(language));
    // Tested apart from the read, so that a missing list gets the message naming its package and
    // other failures keep the system's reason.
    if (!QFileInfo::exists(path)) {
        throw Error(QCoreApplication::translate("LanguageLists", "%1 does not exist (Debian's package %2 installs it)")
                        .arg(QDir::toNativeSeparators(path), languageListPackage(language)));
    }
    QByteArray text;
    try {
        text = readListFile(path);
    } catch (const Error& error) {
        throw Error(u"%1: %2"_s.arg(QDir::toNativeSeparators(path), listFailureReason(error)));
    }
    return parseLanguageList(text, language, properNames);
}

Language ownListLanguage(const WordChoices& choices)
{
    for (const WordListSource& source : choices.lists) {
        if (source.scowl)
            return Language::English;
        if (source.language)
            return *source.language;
    }
    return Language::English;
}

std::set<Language> choiceLanguages(const WordChoices& choices)
{
    // An author's list takes its language from the whole of the choices, even from a list after
    // it: an own list followed by the Dutch one gives just Dutch. No lists at all give an empty
    // set, though ownListLanguage then says English.
    std::set<Language> languages;
    for (const WordListSource& source : choices.lists) {
        if (source.scowl)
            languages.insert(Language::English);
        else if (source.language)
            languages.insert(*source.language);
        else
            languages.insert(ownListLanguage(choices));
    }
    return languages;
}

} // namespace velmora
