#include "core/puzzle/PuzzleFile.h"

#include "core/Error.h"
#include "core/puzzle/IpuzFile.h"
#include "core/puzzle/PuzFile.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace velmora {

OpenedPuzzle openPuzzleFile(const QString& path)
{
    OpenedPuzzle opened;
    const QString cannot = u"Cannot open "_s + path + u": "_s;
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        opened.error = cannot + file.errorString() + u'.';
        return opened;
    }
    const QByteArray bytes = file.read(MaximumPuzzleFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
        opened.error = cannot + file.errorString() + u'.';
        return opened;
    }

    if (looksLikePuz(bytes) && bytes.size() <= MaximumPuzzleFileSize) {
        try {
            const PuzOpened puz = readPuz(bytes, path);
            opened.puzzle = puz.puzzle;
            if (puz.damaged())
                opened.damaged = puzDamagedWarning(path);
            if (!puz.unloadedClues.empty())
                opened.unmatched = unloadedCluesMessage(puz.unloadedClues) + u'.';
            if (puz.scrambleKey)
                opened.unscrambled = unscrambledMessage(name, *puz.scrambleKey);
        } catch (const Error& error) {
            opened.error = error.message();
        }
        return opened;
    }

    const PuzzleRead read = readIpuz(bytes);
    if (!read) {
        opened.error = name + u' ' + read.error;
        return opened;
    }
    opened.puzzle = read.puzzle;
    opened.ipuz = true;
    if (!read.unmatched.isEmpty())
        opened.unmatched = unplacedCluesMessage(read.unmatched);
    return opened;
}

QString unscrambledMessage(const QString& name, int key)
{
    return u"%1 was scrambled: Velmora found its four-digit key, %2, and unscrambled the solution. Exports of it are "
           "not scrambled."_s.arg(name, u"%1"_s.arg(key, 4, 10, QChar(u'0')));
}

QString unplacedCluesMessage(const QList<UnmatchedClue>& clues)
{
    QStringList items;
    for (const UnmatchedClue& clue : clues) {
        items.append((clue.number.isEmpty() ? u"?"_s : clue.number)
            + (clue.direction == Direction::Across ? u" Across \""_s : u" Down \""_s) + clue.text + u'"');
    }
    const QString count = clues.size() == 1 ? u"1 clue matches"_s : u"%1 clues match"_s.arg(clues.size());
    return count + u" no word of the grid: "_s + items.join(u", "_s)
        + u". Save keeps them in the file as they are; the clue editor and the exports leave them out."_s;
}

} // namespace velmora
