/*
 * Reads each chosen word list into a WordList of its own and builds one WordIndex over them all.
 * readWordLists drives this: a SCOWL source goes through addScowlLists, which takes its files and
 * scores from scowlFiles, while other sources are read by readLanguageList or readOwnList. An
 * Error ends only the list it came from and is kept in that list's ListReport. listProblems later
 * turns the reports into one text, and reason() rethrows the kept Error to get its words.
 */
#include "core/words/WordLists.h"

#include "core/language/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
/* why SCOWL's folder gave no list of variety: a whole sentence for each, so that a translator renders it */
QString noScowlListsReason(Variety variety)
{
    switch (variety) {
    case Variety::American:
        return QCoreApplication::translate("WordLists", "it holds no American word lists");
    case Variety::British:
        return QCoreApplication::translate("WordLists", "it holds no British word lists");
    case Variety::Canadian:
        return QCoreApplication::translate("WordLists", "it holds no Canadian word lists");
    case Variety::Australian:
        return QCoreApplication::translate("WordLists", "it holds no Australian word lists");
    }
    return QCoreApplication::translate("WordLists", "it holds no %1 word lists").arg(varietyCaption(variety));
}
} // namespace

std::vector<ScowlFile> scowlFiles(const QString& folder, Variety variety, bool properNames)
{
    QString kinds = u"words"_s;
    if (properNames)
        kinds += u"|upper|proper-names"_s;
    // Anchored at both ends, so english-words.10 matches but english-words.10.bak does not. The
    // third group is the level.
    const QRegularExpression name(u"^(english|%1)-(%2)\\.(\\d+)$"_s.arg(varietyName(variety), kinds));
    std::vector<ScowlFile> files;
    const QDir dir(folder);
    // A missing folder gives an empty list here, not an error, and a file without read permission
    // is left out just as quietly.
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Readable, QDir::Name)) {
        const QRegularExpressionMatch match = name.match(entry);
        if (!match.hasMatch())
            continue;
        const int level = match.captured(3).toInt();
        // A level above 100 would give a score below 0 (120 would give -20), so such a file is
        // left out.
        if (level >= 0 && level <= 100)
            files.push_back({dir.filePath(entry), 100 - level});
    }
    return files;
}

void addScowlLists(const QString& folder, Variety variety, bool properNames, WordList& words)
{
    const std::vector<ScowlFile> files = scowlFiles(folder, variety, properNames);
    if (files.empty()) {
        // An empty result has two causes, and the message tells them apart: a folder without
        // matching files, or no folder at all.
        throw Error(QDir(folder).exists()
                ? noScowlListsReason(variety)
                : QCoreApplication::translate("WordLists", "%1 does not exist (Debian's package scowl installs it)")
                      .arg(folder));
    }
    for (const ScowlFile& file : files) {
        QByteArray text;
        try {
            text = readListFile(file.path);
        } catch (const Error& error) {
            // One SCOWL source spans several files, so the path is put in the message. The new
            // Error is no FileError, so listFailureReason later returns this text unchanged.
            throw Error(u"%1: %2"_s.arg(file.path, listFailureReason(error)));
        }
        addScowlWords(text, file.score, words);
    }
}

QString ListReport::reason() const
{
    if (!failure)
        return QString();
    // An exception_ptr can only be looked into by throwing it again. The FileError type survives
    // this, which listFailureReason depends on. Only an Error is caught, and readWordLists stores
    // nothing else.
    try {
        std::rethrow_exception(failure);
    } catch (const Error& error) {
        return listFailureReason(error);
    }
}

ReadWords readWordLists(const WordChoices& choices, const QString& scowlFolder, const std::atomic<bool>* stop,
    const QString& ownList, const QString& languageFolder)
{
    ReadWords result;
    std::vector<WordList> lists;
    const Language ownLanguage = ownListLanguage(choices);
    for (const WordListSource& source : choices.lists) {
        // Stopping here returns the reports so far with the empty index that ReadWords starts
        // with, so index is not null even then.
        if (stop && stop->load())
            return result;
        ReadList read;
        ListReport report;
        report.caption = sourceCaption(source, choices);
        try {
            if (source.scowl)
                addScowlLists(scowlFolder, choices.variety, choices.properNames, read.words);
            else if (source.language)
                read = readLanguageList(languageFolder, *source.language, choices.properNames);
            else
                read = readOwnList(source.path, ownLanguage);
        } catch (const Error&) {
            // The loop goes on after a failure. For a language's or the author's list read is
            // still empty then, but addScowlLists fills read.words in place, so words of earlier
            // SCOWL files still count and reach the index.
            report.failure = std::current_exception();
        }
        report.words = static_cast<int>(read.words.size());
        report.skipped = read.skipped;
        report.passedOver = read.passedOver;
        result.reports.push_back(std::move(report));
        // Must come before read.words is moved away below. The paths are compared as text, so
        // ownList has to be spelt as in the source.
        if (!source.scowl && !ownList.isEmpty() && source.path == ownList) {
            for (qsizetype i = 0; i < read.words.size(); ++i)
                result.ownWords.insert(read.words.letters(i).toByteArray());
        }
        // A failed or empty list is added too, so lists and result.reports keep the same
        // positions.
        lists.push_back(std::move(read.words));
    }
    // Looked at once more because the build is not handed stop and runs to its end.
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
        if (report.failure) {
            problems.append(QCoreApplication::translate("WordLists", "“%1” cannot be read: %2.")
                                .arg(report.caption, report.reason()));
            // A failed list gets this one message, not a second one about holding no words.
            continue;
        }
        if (report.words == 0)
            problems.append(QCoreApplication::translate("WordLists", "“%1” holds no words.").arg(report.caption));
        else
            ++serving;
        // Separate from the test above: a list with 0 words and 3 skipped lines gets both
        // messages.
        if (report.skipped > 0) {
            problems.append(countedText("WordLists",
                QT_TRANSLATE_N_NOOP("WordLists",
                    "“%1”: %n lines skipped (a character other than a letter, or a score that is not 0 to "
                    "100)."),
                "“%1”: 1 line skipped (a character other than a letter, or a score that is not 0 to 100).",
                report.skipped)
                                .arg(report.caption));
        }
    }
    if (problems.isEmpty())
        return QString();
    QString text = QCoreApplication::translate("WordLists", "Some word lists could not be used in full:") + u'\n'
        + problems.join(u'\n');
    // Said only when a list that was read without failure gave words; otherwise there might be
    // none to suggest.
    if (serving > 0)
        text += u'\n'
            + QCoreApplication::translate("WordLists", "The suggestions and Autofill use the words that were read.");
    return text;
}

} // namespace velmora
