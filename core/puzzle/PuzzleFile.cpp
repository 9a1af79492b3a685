#include "core/puzzle/PuzzleFile.h"

#include "core/Error.h"
#include "core/puzzle/IpuzFile.h"
#include "core/puzzle/PuzFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
/* reads the first limit bytes of the file at path, or all of a shorter one, into bytes; returns the system's error
   number, 0 when it was read */
int readAtMost(const QString& path, qsizetype limit, QByteArray& bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int error = 0;
    char buffer[65536];
    while (bytes.size() < limit) {
        const ssize_t got
            = ::read(fd, buffer, static_cast<size_t>(std::min<qsizetype>(sizeof buffer, limit - bytes.size())));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            error = errno;
        if (got <= 0)
            break;
        bytes.append(buffer, got);
    }
    ::close(fd);
    return error;
}
} // namespace

OpenedPuzzle openPuzzleFile(const QString& path)
{
    QByteArray bytes;
    if (const int error = readAtMost(path, MaximumPuzzleFileSize + 1, bytes)) {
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
