#include "core/formats/PuzzleFormats.h"

#include "core/Error.h"
#include "core/Linux.h"
#include "core/formats/Refusals.h"
#include "core/formats/ipuz/IpuzReader.h"
#include "core/formats/puz/PuzReader.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace velmora {

OpenedPuzzle openPuzzleFile(const QString& path)
{
    QByteArray bytes;
    if (const int error = os::readAtMost(path, MaximumPuzzleFileSize + 1, bytes))
        throw FileError(error, path, FileAction::Open);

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

} // namespace velmora
