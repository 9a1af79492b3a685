/*
 * Gathers the offensive words a fill has to avoid from text files built into the program. The
 * files are read and folded once, into one sorted list per language, and a set of languages gets
 * the union of its lists. fillExclusions then drops what the author allowed or added, and gives
 * nothing when the choices turn the exclusion off.
 */
#include "core/words/Exclusions.h"

#include "core/words/WordListFile.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
/* the entries of each file of the exclusion list, by the language its name ends in ("cuss-pt-pt.txt" is pt's) */
std::vector<std::pair<Language, QStringList>> exclusionFiles()
{
    std::vector<std::pair<Language, QStringList>> files;
    const QDir folder(u":/velmora/exclusions"_s);
    for (const QString& name : folder.entryList({u"*.txt"_s}, QDir::Files, QDir::Name)) {
        // The code is the second part between hyphens, before the first dot: "cuss-pt-pt.txt"
        // gives "cuss-pt-pt", then "pt". A file whose code names no language is skipped.
        const std::optional<Language> language = languageOfCode(name.section(u'.', 0, 0).section(u'-', 1, 1));
        QFile file(folder.filePath(name));
        if (!language || !file.open(QIODevice::ReadOnly))
            continue;
        files.emplace_back(*language, QString::fromUtf8(file.readAll()).split(u'\n'));
    }
    return files;
}

/* the words of the files whose language is one of languages (all of them when that is empty), folded in foldIn */
std::vector<QByteArray> foldedExclusions(
    const std::vector<std::pair<Language, QStringList>>& files, const std::set<Language>& languages, Language foldIn)
{
    std::vector<QByteArray> words;
    for (const auto& [language, entries] : files) {
        if (!languages.empty() && !languages.contains(language))
            continue;
        for (const QString& entry : entries) {
            if (const std::optional<QByteArray> word = ownListWord(entry, foldIn))
                words.push_back(*word);
        }
    }
    // unique only drops equal neighbours, so the sort has to come first; the union of several
    // languages' lists relies on this order too.
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}
} // namespace

const std::vector<QByteArray>& defaultExclusions(Language language)
{
    // read once: the files are part of the program and never change while it runs
    static const std::vector<std::vector<QByteArray>> byLanguage = [] {
        const std::vector<std::pair<Language, QStringList>> files = exclusionFiles();
        std::vector<std::vector<QByteArray>> words;
        // The result is indexed by the enum's value, so AllLanguages has to name the languages in
        // that order, leaving none out.
        for (const Language each : AllLanguages) {
            words.push_back(each == Language::English ? foldedExclusions(files, {}, each)
                                                      : foldedExclusions(files, {each, Language::English}, each));
        }
        return words;
    }();
    return byLanguage[static_cast<std::size_t>(language)];
}

std::vector<QByteArray> defaultExclusions(const std::set<Language>& languages)
{
    std::vector<QByteArray> words;
    for (const Language language : languages) {
        const std::vector<QByteArray>& more = defaultExclusions(language);
        std::vector<QByteArray> both;
        both.reserve(words.size() + more.size());
        // Both inputs are sorted, so a word in both lists comes out once and the result stays
        // sorted for the next round. An empty set of languages gives an empty list, not every
        // file's words.
        std::set_union(words.begin(), words.end(), more.begin(), more.end(), std::back_inserter(both));
        words = std::move(both);
    }
    return words;
}

QStringList fillExclusions(
    const WordChoices& choices, const std::vector<QByteArray>& defaults, const std::set<QByteArray>& ownWords)
{
    QStringList excluded;
    if (!choices.excludeOffensive)
        return excluded;
    std::set<QByteArray> allowed(ownWords);
    for (const QString& word : choices.allowed)
        allowed.insert(word.toLatin1());
    // Words are compared byte for byte, so an allowed or own word only counts when spelled in the
    // folded form of the defaults.
    for (const QByteArray& word : defaults) {
        if (!allowed.contains(word))
            excluded.append(QString::fromLatin1(word));
    }
    return excluded;
}

} // namespace velmora
