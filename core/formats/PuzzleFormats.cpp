#include "core/formats/PuzzleFormats.h"

#include "core/Error.h"
#include "core/Linux.h"
#include "core/formats/FileKinds.h"
#include "core/formats/Refusals.h"
#include "core/formats/ipuz/IpuzReader.h"
#include "core/formats/jpz/JpzReader.h"
#include "core/formats/puz/PuzReader.h"
#include "core/formats/xd/XdReader.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
[[noreturn]] void refuse(const QString& path, const QString& reason)
{
    throw Error(QFileInfo(path).fileName() + u' ' + reason);
}

/* what opening a file tells of its clues that no word took */
OpenedPuzzle openedOf(Puzzle puzzle, const std::vector<UnloadedClue>& unloaded)
{
    OpenedPuzzle opened;
    opened.puzzle = std::move(puzzle);
    if (!unloaded.empty())
        opened.unmatched = unloadedCluesMessage(unloaded) + u'.';
    return opened;
}
} // namespace

OpenedPuzzle openPuzzleFile(const QString& path)
{
    QByteArray bytes;
    if (const int error = os::readAtMost(path, MaximumPuzzleFileSize + 1, bytes))
        throw FileError(error, path, FileAction::Open);
    if (bytes.size() > MaximumPuzzleFileSize)
        refuse(path, fileTooLargeReason());

    switch (fileKindOf(bytes)) {
    case FileKind::Puz: {
        const PuzOpened puz = readPuz(bytes, path);
        OpenedPuzzle opened = openedOf(puz.puzzle, puz.unloadedClues);
        opened.folded = puz.folded;
        if (puz.damaged())
            opened.damaged = puzDamagedWarning(path);
        if (puz.scrambleKey)
            opened.unscrambled = unscrambledMessage(QFileInfo(path).fileName(), *puz.scrambleKey);
        return opened;
    }
    case FileKind::Zip:
    case FileKind::Jpz: {
        JpzRead jpz = readJpz(bytes, path);
        OpenedPuzzle opened = openedOf(std::move(jpz.puzzle), jpz.unloaded);
        opened.folded = std::move(jpz.folded);
        return opened;
    }
    case FileKind::Xd: {
        XdRead xd = readXd(bytes, path);
        OpenedPuzzle opened = openedOf(std::move(xd.puzzle), xd.unloaded);
        opened.folded = std::move(xd.folded);
        return opened;
    }
    case FileKind::Exolve:
        refuse(path, exolveReason());
    case FileKind::CrossFire:
        refuse(path, crossFireReason());
    case FileKind::OtherXml:
        refuse(path, otherXmlReason(rootElementOf(bytes)));
    case FileKind::Other:
        break;
    }

    PuzzleRead read = readIpuz(bytes, path);
    OpenedPuzzle opened;
    opened.puzzle = std::move(read.puzzle);
    opened.ipuz = true;
    opened.folded = std::move(read.folded);
    if (!read.unmatched.isEmpty())
        opened.unmatched = unplacedCluesMessage(read.unmatched);
    return opened;
}

} // namespace velmora
