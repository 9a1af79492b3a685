#include "webexport/WebExport.h"

#include "puzzle/GridAnalysis.h"
#include "shell/Error.h"
#include "webexport/FramePages.h"
#include "webexport/PuzzlePage.h"

#include <QFile>
#include <QSaveFile>
#include <QUrl>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {
constexpr int CutLength = 4;

[[noreturn]] void throwIoError(int code, const QString& path)
{
    throw Error(QStringLiteral("I/O error %1: %2: %3")
                    .arg(QString::number(code), QString::fromLocal8Bit(std::strerror(code)), path));
}

/* QSaveFile reports no error number, and errno after its failure may come from a later call or, when it refuses a
   directory itself, from none. So the steps of its open are repeated here with plain system calls: the target must
   not be a directory and must be writable if it exists, and a new file must be creatable beside it (QSaveFile
   writes a temporary file there and renames it). Returns the first step's errno, or 0 when none fails. */
int probeOpenFailure(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    if (::stat(native.constData(), &status) == 0) {
        if (S_ISDIR(status.st_mode))
            return EISDIR;
        if (::access(native.constData(), W_OK) != 0)
            return errno;
    }
    QByteArray probe = native + ".XXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0)
        return errno;
    ::close(fd);
    ::unlink(probe.constData());
    return 0;
}

int firstNonZero(int a, int b)
{
    return a != 0 ? a : (b != 0 ? b : EIO);
}
} // namespace

QString bareFileName(const QString& path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QByteArray frameSource(const QString& path)
{
    return QUrl::toPercentEncoding(bareFileName(path));
}

ExportFiles exportFilesFor(const QString& rootFile)
{
    const QString name = bareFileName(rootFile);
    const qsizetype nameStart = rootFile.size() - name.size();
    // Walk back over the last four characters; a surrogate pair is one character.
    qsizetype cut = rootFile.size();
    for (int chars = 0; chars < CutLength && cut > nameStart; ++chars) {
        --cut;
        if (cut > nameStart && rootFile[cut].isLowSurrogate() && rootFile[cut - 1].isHighSurrogate())
            --cut;
    }
    if (cut <= nameStart) {
        throw Error(QStringLiteral("The file name \"%1\" is too short: it needs more than four characters, because "
                                   "its last four are replaced to name the puzzle and welcome pages")
                        .arg(name));
    }
    const QString base = rootFile.left(cut);
    return {rootFile, base + QStringLiteral("q.htm"), base + QStringLiteral("w.htm")};
}

void writePage(const QString& path, const QByteArray& text)
{
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        const int lastErrno = errno;
        throwIoError(firstNonZero(probeOpenFailure(path), lastErrno), path);
    }
    errno = 0;
    const bool written = file.write(text) == text.size() && file.write("\r\n", 2) == 2;
    if (!written || !file.commit()) {
        // The failing write, flush or rename was the last system call that set errno.
        const int lastErrno = errno;
        throwIoError(firstNonZero(lastErrno, probeOpenFailure(path)), path);
    }
}

ExportFiles exportToWeb(const ExportInput& input, const QString& rootFile)
{
    const GridSize size = FindGridSize(input.grid);
    if (size.isEmpty())
        throw Error(QStringLiteral("The grid holds no letters, so there is no crossword to export"));
    const ExportFiles files = exportFilesFor(rootFile);

    const QByteArray puzzlePage = MakePage(MakeLetterArray(size.LetterList), MakeClueTable(input.across, input.down),
        MakeGridTable(input.grid, size), input.messages.Incorrect, input.messages.Correct);
    const QByteArray welcomePage = MakeWelcomePage(input.messages.Intro);
    const QByteArray rootPage = MakeFramePage(files.WelcomeFile, files.PuzzleFile);

    writePage(files.PuzzleFile, puzzlePage);
    writePage(files.WelcomeFile, welcomePage);
    writePage(files.RootFile, rootPage);
    return files;
}

} // namespace velmora
