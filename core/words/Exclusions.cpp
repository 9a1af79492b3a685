#include "core/words/Exclusions.h"

#include "core/words/WordListFile.h"

#include <QDir>
#include <QFile>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
std::vector<QByteArray> readExclusions()
{
    std::vector<QByteArray> words;
    const QDir folder(u":/velmora/exclusions"_s);
    for (const QString& name : folder.entryList({u"*.txt"_s}, QDir::Files, QDir::Name)) {
        if (name.startsWith(u"LICENSE"_s))
            continue;
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (const std::optional<QByteArray> word = ownListWord(QString::fromUtf8(line)))
                words.push_back(*word);
        }
    }
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}
} // namespace

const std::vector<QByteArray>& defaultExclusions()
{
    // read once: the files are part of the program and never change while it runs
    static const std::vector<QByteArray> words = readExclusions();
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
    for (const QByteArray& word : defaults) {
        if (!allowed.contains(word))
            excluded.append(QString::fromLatin1(word));
    }
    return excluded;
}

} // namespace velmora
