#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>

/* Every direct Linux call the program makes, each where Qt alone does not serve. Paths are in the file system's own
   bytes (QFile::encodeName) where the caller already has them so; error numbers are errno values, 0 for none. */
namespace velmora::os {

/* the error number of the first step of opening native for writing that fails: a directory at the name, a file there
   that may not be written, a new file that cannot be made beside it; 0 when none fails. QSaveFile gives no error
   number for its failed open, and errno after it may come from a later call or from none. */
int writeOpenError(const QByteArray& native);

/* whether a symbolic link stands at native (not followed); QFileInfo caches what it found, this asks again */
bool isSymbolicLink(const QByteArray& native);

/* removes a symbolic link at native; 0 when there is none or it is gone, else the error number. QFile::remove gives
   no error number. */
int removeSymbolicLink(const QByteArray& native);

/* What stands in the way at a link that another user could have chosen. */
enum class ForeignName {
    None,
    Link, // a link of another user
    File, // the file at the links' end belongs to another user
    Nothing, // the links lead to a name where no file is
};

/* Where the symbolic links at a name lead, followed one by one (a relative link from its own folder). */
struct LinkTarget {
    QByteArray path; // the name at the end of the links: native itself when no link stands there
    QByteArray foreign; // the name of what foreignKind says; empty for None
    ForeignName foreignKind = ForeignName::None;
    int error = 0; // ELOOP when there are too many links, or the error number of reading one
};

/* follows the symbolic links at native. A name that is no link is its own end, whoever owns the file there (or
   when there is none). QFileInfo::symLinkTarget resolves every link of the path at once and names no owner. */
LinkTarget followLinks(const QByteArray& native);

/* renames from to to unless something is there already (EEXIST then); 0 or the error number. QFile::rename copies
   and removes when a rename fails, and checks for the new name apart from the rename. */
int renameWithoutReplacing(const QByteArray& from, const QByteArray& to);

/* the path of the file open as handle fd, as the kernel names it (an unnamed temporary file included); "" when it
   cannot tell. Qt cannot name the file behind a handle, such as QSaveFile's unnamed temporary file. */
QByteArray pathOfHandle(int fd);

/* pushes the written data of handle fd to the disk; 0 or the error number. QSaveFile::commit neither syncs nor
   reports the outcome of its flush, and Qt has no fdatasync. */
int syncData(int fd);

/* whether the user may create and remove files in folder. QFileInfo::isWritable reads the permission bits, not
   what the kernel allows (a disk mounted read-only, access lists). */
bool canWriteIn(const QString& folder);

/* the path of the running program, as the kernel names it; "" when it cannot tell. QCoreApplication's needs an
   application object and decodes the name. */
QByteArray executablePath();

/* reads the first limit bytes of the file at path, or all of a shorter one, into bytes; 0 when it was read, else
   the error number. QFile gives no error number. */
int readAtMost(const QString& path, qsizetype limit, QByteArray& bytes);

/* the file at path opened for reading when it is a regular file of this user of at most maxSize bytes, opened
   without following a link at the name and without waiting on a pipe there; nullptr otherwise. QFile has no
   O_NOFOLLOW, and cannot check what it opened by its handle. */
std::unique_ptr<QFile> openOwnRegularFile(const QString& path, qint64 maxSize);

/* Why openTrustedFile refused a file. */
struct Distrust {
    enum class Reason {
        None,
        Missing, // no file at the path
        NotPlainFile, // a folder, a pipe, a device, or a folder on the way that is none
        OtherOwner, // the file, or a folder on its way, belongs to another user
        OthersMayChange, // its group or everyone may write the file, or such a folder on its way (without sticky bit)
        Unreadable, // it, or a folder on its way, cannot be opened or looked at: error says why
    };
    Reason reason = Reason::None;
    QString path; // the file or the folder at fault, links resolved
    bool folder = false; // path is a folder on the file's way
    QString owner; // the user it belongs to (OtherOwner): the name, else the number
    int error = 0; // the error number (Missing, Unreadable)
};

/* The file at path opened for reading (a handle, closed by the caller) when no one but this user and root can have
   put it there or changed it: a regular file of this user's or root's that no one else may write, and every folder
   from the root down to it this user's or root's and writable by no one else, unless it has its sticky bit (as /tmp
   has). The links of path are resolved first; then each folder is opened from the one above it and checked on its
   handle, without following a link, and so is the file: what is checked is what is opened, whatever is put in its
   place meanwhile. -1 with *why set when the file is refused. */
int openTrustedFile(const QString& path, Distrust* why);

/* Loads the shared library open as handle fd, the file itself whatever stands at its name now (through its name in
   /proc/self/fd, which must stay open for as long as the library is loaded: it is the library's name), and returns
   its symbol symbol; the library runs its initialisers on loading. Throws Error with the loader's reason, path in
   place of the handle's name, when it cannot be loaded (the handle is closed then) or has no such symbol (it stays
   loaded then, with its handle open). */
QFunctionPointer loadLibrarySymbol(int fd, const QString& path, const char* symbol);

/* closes the sending half of the connected socket: the other side reads to the end, and can still send. QTcpSocket
   cannot half-close. */
void shutdownSending(qintptr socket);

/* How a program run by runProgram went. */
struct ProgramRun {
    enum class Outcome {
        Ended, // it ended by itself: status is its exit status, or signal the signal that ended it
        Running, // still running when the wait was over: left to run, and reaped when it ends
        NotStarted, // it could not be started: error says why
    };
    Outcome outcome = Outcome::NotStarted;
    int status = 0;
    int signal = 0;
    int error = 0;
};

/* runs program (looked up on PATH) with arguments, each handed to it as it is, without a shell, and waits up to
   timeoutMs for it to end. QProcess gives the exit status only while its object lives, and kills the program when it
   is destroyed; an opener may stay for as long as the browser it started. */
ProgramRun runProgram(const QByteArray& program, const QList<QByteArray>& arguments, int timeoutMs);

} // namespace velmora::os
