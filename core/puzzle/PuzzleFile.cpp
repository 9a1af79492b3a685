#include "core/puzzle/PuzzleFile.h"

#include "core/Error.h"
#include "core/puzzle/IpuzFile.h"
#include "core/puzzle/PuzFile.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
/* the .ipuz reader's clues that matched no word, named as the information box lists them ("7 Across") */
std::vector<UnloadedClue> unloaded(const QList<UnmatchedClue>& clues)
{
    std::vector<UnloadedClue> named;
    for (const UnmatchedClue& clue : clues) {
        named.push_back({(clue.number.isEmpty() ? u"?"_s : clue.number)
                + (clue.direction == Direction::Across ? u" Across"_s : u" Down"_s),
            clue.text});
    }
    return named;
}
} // namespace

OpenedPuzzle openPuzzleFile(const QString& path)
{
    OpenedPuzzle opened;
    const QString cannot = u"Cannot open "_s + path + u": "_s;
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
        } catch (const Error& error) {
            opened.error = error.message();
        }
        return opened;
    }

    const PuzzleRead read = readIpuz(bytes);
    if (!read) {
        opened.error = cannot + read.error;
        return opened;
    }
    opened.puzzle = read.puzzle;
    opened.ipuz = true;
    if (!read.unmatched.isEmpty())
        opened.unmatched = unloadedCluesMessage(unloaded(read.unmatched)) + u'.';
    return opened;
}

} // namespace velmora
