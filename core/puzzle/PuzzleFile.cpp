#include "core/puzzle/PuzzleFile.h"

#include "core/Error.h"
#include "core/puzzle/IpuzFile.h"
#include "core/puzzle/PuzFile.h"

#include <QFile>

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
    QByteArray bytes;
    if (const int error = readAtMost(path, MaximumPuzzleFileSize + 1, bytes)) {
        opened.ioError = error;
        opened.error = cannot + QString::fromLocal8Bit(std::strerror(error)) + u'.';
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
