#pragma once

#include "core/words/LanguageLists.h"
#include "core/words/WordChoices.h"
#include "core/words/WordIndex.h"
#include "core/words/WordListFile.h"

#include <QString>

#include <atomic>
#include <exception>
#include <memory>
#include <set>
#include <vector>

namespace velmora {

/* One SCOWL file and the score of its words: 100 - its level (english-words.10 scores 90, .95 scores 5). */
struct ScowlFile {
    QString path;
    int score = 0;
};

/* the SCOWL files in folder that the choices take: english-words.N and the variety's words.N, and when proper
   names are on the upper.N and proper-names.N of both; in the order of their names */
std::vector<ScowlFile> scowlFiles(const QString& folder, Variety variety, bool properNames);
/* adds the words of those files to words, file by file (a word in several takes its best score); throws Error when
   the folder holds none of them, and, with the words of the files before it added, for a file that cannot be read
   ("<its path>: <the system's words>") */
void addScowlLists(const QString& folder, Variety variety, bool properNames, WordList& words);

/* How one list of the choices was read. */
struct ListReport {
    QString caption; // sourceCaption
    int words = 0;
    int skipped = 0;
    int passedOver = 0; // ReadList::passedOver
    std::exception_ptr failure; // the Error reading it threw; null when it was read

    /* why it could not be read (listFailureReason of failure); "" when it was */
    QString reason() const;
};

/* The lists read and their index. */
struct ReadWords {
    std::shared_ptr<const WordIndex> index = std::make_shared<WordIndex>();
    std::vector<ListReport> reports; // one per list of the choices, in their order
    std::set<QByteArray> ownWords; // the words of the author's own list (ownList), when it is one of them
};

/* reads every list of choices (SCOWL's from scowlFolder, the other languages' from languageFolder, the author's
   own folded in ownListLanguage) and builds their index; a list that cannot be read is reported and the others
   still serve. stop (may be null) is looked at between the files: once it is set the result is no use. ownList:
   the path of the author's own list (myListPath), whose words pass the exclusions */
ReadWords readWordLists(const WordChoices& choices, const QString& scowlFolder, const std::atomic<bool>* stop = nullptr,
    const QString& ownList = QString(), const QString& languageFolder = QString::fromUtf16(LanguageListFolder));

/* the one message about the lists that could not be read, held no words or had lines skipped; "" when every list
   was read whole */
QString listProblems(const std::vector<ListReport>& reports);

} // namespace velmora
