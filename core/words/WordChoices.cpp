/*
 * Turns the word choices into one JSON object in the options and back. Reading starts from
 * defaults, lets each stored key that makes sense replace one, and brings numbers and words into
 * the form the rest of the program expects. Saving reads the options again the same way and writes
 * just the differences, so the two directions must agree on every key and on how a list is
 * spelled. The remaining functions derive captions, the default variety and the path of the
 * author's own list.
 */
#include "core/words/WordChoices.h"

#include "core/shell/UserOptions.h"
#include "core/words/LanguageLists.h"
#include "core/words/WordListFile.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
// the options file's key of the word choices, and the keys inside it
constexpr QStringView Key = u"words";
// These strings are what options files already hold: if one is changed, fromOptions no longer
// finds the stored value and falls back to the default.
constexpr QStringView VarietyKey = u"variety";
constexpr QStringView ProperNamesKey = u"properNames";
constexpr QStringView MinimumScoreKey = u"minimumScore";
constexpr QStringView ListsKey = u"lists";
constexpr QStringView BansKey = u"bans";
constexpr QStringView ExcludeKey = u"excludeOffensive";
constexpr QStringView AllowedKey = u"allowed";
constexpr QStringView SecondsKey = u"autofillSeconds";
// how the lists name SCOWL's, and Debian's list of another language ("debian:de")
constexpr QStringView ScowlEntry = u"scowl:";
// A prefix, with the language code after it, whereas ScowlEntry has to match the whole entry.
constexpr QStringView LanguageEntry = u"debian:";
} // namespace

QString varietyCaption(Variety variety)
{
    switch (variety) {
    case Variety::American:
        return u"American"_s;
    case Variety::British:
        return u"British"_s;
    case Variety::Canadian:
        return u"Canadian"_s;
    case Variety::Australian:
        return u"Australian"_s;
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new variety is not handled.
    return u"American"_s;
}

QString varietyName(Variety variety)
{
    // Since this name is stored, changing a caption also changes what fromOptions recognises in
    // existing files.
    return varietyCaption(variety).toLower();
}

Variety varietyForLocale(const QLocale& locale)
{
    // Only the territory counts; the locale's language plays no part.
    switch (locale.territory()) {
    case QLocale::UnitedKingdom:
    case QLocale::Ireland:
        return Variety::British;
    case QLocale::Canada:
        return Variety::Canadian;
    case QLocale::Australia:
    case QLocale::NewZealand:
        return Variety::Australian;
    default:
        return Variety::American;
    }
}

WordChoices WordChoices::fromOptions(const UserOptions& options, const QLocale& locale)
{
    WordChoices choices;
    // Set before the stored name is looked at: a missing or unknown name matches no variety in the
    // loop below, and this one stays.
    choices.variety = varietyForLocale(locale);
    const QJsonObject kept = options.value(Key).toObject();
    const QString variety = kept.value(VarietyKey).toString();
    for (const Variety each : AllVarieties) {
        if (variety == varietyName(each))
            choices.variety = each;
    }
    choices.properNames = kept.value(ProperNamesKey).toBool(false);
    // A missing or non-integer value gives the default 30; 250 becomes 100 and -5 becomes 0.
    choices.minimumScore = std::clamp(kept.value(MinimumScoreKey).toInt(choices.minimumScore), 0, 100);
    // Tests for the key, not for entries: without the key the default SCOWL list stays, while a
    // stored empty array means no lists at all.
    if (kept.contains(ListsKey)) {
        choices.lists.clear();
        for (const QJsonValue entry : kept.value(ListsKey).toArray()) {
            const QString path = entry.toString();
            if (path == ScowlEntry) {
                choices.lists.emplace_back(true, QString());
            } else if (path.startsWith(LanguageEntry)) {
                // a language this copy has no list of (English's is "scowl:") is left out
                const std::optional<Language> language = languageOfCode(QStringView(path).sliced(LanguageEntry.size()));
                if (language && *language != Language::English)
                    choices.lists.emplace_back(*language);
            } else if (!path.isEmpty()) {
                choices.lists.emplace_back(false, path);
            }
        }
    }
    // as the Word Lists dialog takes them: a hand-edited file may hold "erne" or "Ésne"
    const Language language = ownListLanguage(choices);
    // Words that ownListWord turns down are dropped, and spellings that fold to the same word are
    // kept once.
    for (const QJsonValue ban : kept.value(BansKey).toArray()) {
        const std::optional<QByteArray> word = ownListWord(ban.toString(), language);
        if (word && !choices.bans.contains(QString::fromLatin1(*word)))
            choices.bans.append(QString::fromLatin1(*word));
    }
    choices.excludeOffensive = kept.value(ExcludeKey).toBool(true);
    for (const QJsonValue word : kept.value(AllowedKey).toArray()) {
        // kept as the dialog writes it; a hand-edited file may hold lower case or accents
        if (const std::optional<QByteArray> folded = ownListWord(word.toString(), language);
            folded && !choices.allowed.contains(QString::fromLatin1(*folded)))
            choices.allowed.append(QString::fromLatin1(*folded));
    }
    // At least one second: a stored 0 becomes 1, and 1000 becomes 600.
    choices.autofillSeconds
        = std::clamp(kept.value(SecondsKey).toInt(DefaultAutofillSeconds), 1, MaximumAutofillSeconds);
    return choices;
}

void WordChoices::save(UserOptions& options) const
{
    // Only what differs from the options is set: another running copy's choice that this one never touched stays
    // (see mergeOptions), and a default is not written down.
    const WordChoices before = fromOptions(options);
    // Starts from the stored object, so that keys not inserted below survive. A stored value that
    // was only adjusted in reading also stays as written: 250 reads as 100 on both sides, which is
    // no difference.
    QJsonObject kept = options.value(Key).toObject();
    if (variety != before.variety)
        kept.insert(VarietyKey, varietyName(variety));
    if (properNames != before.properNames)
        kept.insert(ProperNamesKey, properNames);
    if (minimumScore != before.minimumScore)
        kept.insert(MinimumScoreKey, minimumScore);
    if (lists != before.lists) {
        QJsonArray sources;
        // The order of entries is their precedence, so the whole array is rewritten when any list
        // changes.
        for (const WordListSource& source : lists)
            sources.append(source.scowl ? ScowlEntry.toString()
                    : source.language   ? LanguageEntry.toString() + languageCode(*source.language)
                                        : source.path);
        kept.insert(ListsKey, sources);
    }
    if (bans != before.bans)
        kept.insert(BansKey, QJsonArray::fromStringList(bans));
    if (excludeOffensive != before.excludeOffensive)
        kept.insert(ExcludeKey, excludeOffensive);
    if (allowed != before.allowed)
        kept.insert(AllowedKey, QJsonArray::fromStringList(allowed));
    if (autofillSeconds != before.autofillSeconds)
        kept.insert(SecondsKey, autofillSeconds);
    options.setValue(Key, kept);
}

QString myListPath(const UserOptions& options)
{
    // An empty path would otherwise be resolved against the working directory.
    if (options.path().isEmpty())
        return QString();
    return QFileInfo(options.path()).dir().filePath(u"my-words.txt"_s);
}

QString sourceCaption(const WordListSource& source, const WordChoices& choices)
{
    // The variety is a choice for all SCOWL lists, not part of the source, which is why the
    // choices are passed in.
    if (source.scowl)
        return u"SCOWL (%1)"_s.arg(varietyCaption(choices.variety));
    if (source.language)
        return u"%1 (%2)"_s.arg(languageName(*source.language), languageListPackage(*source.language));
    return QDir::toNativeSeparators(source.path);
}

} // namespace velmora
