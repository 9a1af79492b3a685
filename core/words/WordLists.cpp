#include "core/words/WordLists.h"

#include <QDir>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace velmora {

std::vector<ScowlFile> scowlFiles(const QString& folder, Variety variety, bool properNames)
{
    QString kinds = u"words"_s;
    if (properNames)
        kinds += u"|upper|proper-names"_s;
    const QRegularExpression name(u"^(english|%1)-(%2)\\.(\\d+)$"_s.arg(varietyName(variety), kinds));
    std::vector<ScowlFile> files;
    const QDir dir(folder);
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Readable, QDir::Name)) {
        const QRegularExpressionMatch match = name.match(entry);
        if (!match.hasMatch())
            continue;
        const int level = match.captured(3).toInt();
        if (level >= 0 && level <= 100)
            files.push_back({dir.filePath(entry), 100 - level});
    }
    return files;
}

ReadList readScowl(const QString& folder, Variety variety, bool properNames)
{
    ReadList list;
    const std::vector<ScowlFile> files = scowlFiles(folder, variety, properNames);
    if (files.empty()) {
        list.error = QDir(folder).exists() ? u"it holds no %1 word lists"_s.arg(varietyCaption(variety))
                                           : u"%1 does not exist (Debian's package scowl installs it)"_s.arg(folder);
        return list;
    }
    QByteArray text;
    for (const ScowlFile& file : files) {
        const QString error = readListFile(file.path, text);
        if (!error.isEmpty()) {
            list.error = u"%1: %2"_s.arg(file.path, error);
            return list;
        }
        addScowlWords(text, file.score, list.words);
    }
    return list;
}

ReadWords readWordLists(const WordChoices& choices, const QString& scowlFolder, const std::atomic<bool>* stop,
    const QString& ownList, const QString& languageFolder)
{
    ReadWords result;
    std::vector<WordList> lists;
    const Language ownLanguage = ownListLanguage(choices);
    for (const WordListSource& source : choices.lists) {
        if (stop && stop->load())
            return result;
        ReadList read = source.scowl ? readScowl(scowlFolder, choices.variety, choices.properNames)
            : source.language        ? readLanguageList(languageFolder, *source.language, choices.properNames)
                                     : readOwnList(source.path, ownLanguage);
        result.reports.push_back({sourceCaption(source, choices), static_cast<int>(read.words.size()), read.skipped,
            read.passedOver, read.error});
        if (!source.scowl && !ownList.isEmpty() && source.path == ownList) {
            for (qsizetype i = 0; i < read.words.size(); ++i)
                result.ownWords.insert(read.words.letters(i).toByteArray());
        }
        lists.push_back(std::move(read.words));
    }
    if (stop && stop->load())
        return result;
    result.index = std::make_shared<const WordIndex>(WordIndex::build(lists));
    return result;
}

QString listProblems(const std::vector<ListReport>& reports)
{
    QStringList problems;
    int serving = 0;
    for (const ListReport& report : reports) {
        if (!report.error.isEmpty()) {
            problems.append(u"\u201C%1\u201D cannot be read: %2."_s.arg(report.caption, report.error));
            continue;
        }
        if (report.words == 0)
            problems.append(u"\u201C%1\u201D holds no words."_s.arg(report.caption));
        else
            ++serving;
        if (report.skipped > 0) {
            problems.append(u"\u201C%1\u201D: %2 skipped (a character other than a letter, or a score that is not "
                            u"0 to 100)."_s.arg(
                                report.caption, report.skipped == 1 ? u"1 line"_s : u"%1 lines"_s.arg(report.skipped)));
        }
    }
    if (problems.isEmpty())
        return QString();
    QString text = u"Some word lists could not be used in full:\n"_s + problems.join(u'\n');
    if (serving > 0)
        text += u"\nThe suggestions and Autofill use the words that were read."_s;
    return text;
}

} // namespace velmora
