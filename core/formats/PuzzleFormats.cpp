#include "core/puzzle/PuzzleFile.h"

#include "core/Error.h"
#include "core/Linux.h"
#include "core/formats/puz/PuzReader.h"
#include "core/puzzle/IpuzFile.h"

#include <QFileInfo>

#include <cstring>

using namespace Qt::StringLiterals;

namespace velmora {

OpenedPuzzle openPuzzleFile(const QString& path)
{
    QByteArray bytes;
    if (const int error = os::readAtMost(path, MaximumPuzzleFileSize + 1, bytes)) {
        throw FileError(
            u"Cannot open "_s + path + u": "_s + QString::fromLocal8Bit(std::strerror(error)) + u'.', error);
    }

    OpenedPuzzle opened;
    if (looksLikePuz(bytes) && bytes.size() <= MaximumPuzzleFileSize) {
        const PuzOpened puz = readPuz(bytes, path);
        opened.puzzle = puz.puzzle;
        if (puz.damaged())
            opened.damaged = puzDamagedWarning(path);
        if (!puz.unloadedClues.empty())
            opened.unmatched = unloadedCluesMessage(puz.unloadedClues) + u'.';
        if (puz.scrambleKey)
            opened.unscrambled = unscrambledMessage(QFileInfo(path).fileName(), *puz.scrambleKey);
        return opened;
    }

    PuzzleRead read = readIpuz(bytes, path);
    opened.puzzle = std::move(read.puzzle);
    opened.ipuz = true;
    if (!read.unmatched.isEmpty())
        opened.unmatched = unplacedCluesMessage(read.unmatched);
    return opened;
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

QString replacedValuesMessage(const QString& name, const QList<ReplacedValue>& replaced)
{
    QStringList held;
    for (const ReplacedValue& value : replaced) {
        QString text = QString::fromUtf8(toJson(value.was, JsonLayout::Compact));
        if (text.size() > 40)
            text = text.left(text.at(38).isHighSurrogate() ? 38 : 39) + u'\u2026';
        held.append(u"\"%1\" held %2"_s.arg(value.key, text));
    }
    const bool one = replaced.size() == 1;
    const bool oneList = one && replaced.first().key != u"clues";
    return u"%1 had no list where the clues you typed go: %2. Velmora saved them as %3 in %4 place, so that they are "
           "kept and other tools read them."_s.arg(
               name, held.join(u", "_s), oneList ? u"a list"_s : u"lists"_s, one ? u"its"_s : u"their"_s);
}

} // namespace velmora
