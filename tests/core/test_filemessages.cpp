/*
 * Checks the sentences that turn a system error number into advice for the author, and the wrapper
 * that decides which failures get one. The table goes straight to plainFileMessage with an action,
 * an error number and a path, so no file is touched and rare disk faults can be tested anywhere.
 * The last test throws errors through withPlainFileMessage and compares the message that comes
 * out. It builds some expected texts with plainFileMessage itself, so their exact wording is
 * checked by the table alone.
 */
#include "core/FileMessages.h"

#include "support/Errors.h"

#include <QTest>

#include <cerrno>
#include <functional>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

// Lets QTest::addColumn and QFETCH carry the enum in a table. It has to stand outside any
// namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(velmora::FileAction)

/* The sentences that tell the author why a file could not be saved, written or opened. */
class TestFileMessages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sentences_data()
    {
        // The bracketed tail of each message repeats the error number and the system's text for
        // it. Both are written out as Linux has them, such as 122 for a used-up quota, so the rows
        // hold only on a system with the same numbers and texts.
        QTest::addColumn<FileAction>("action");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        QTest::newRow("save, a folder of others") << FileAction::Save << EACCES << u"/shared/none/test.ipuz"_s
                                                  << u"Velmora could not save test.ipuz in /shared/none: you may not "
                                                     "write in that folder. Choose a folder of your own, such as your "
                                                     "Documents folder. (I/O error 13: Permission denied)"_s;
        // EPERM gets the same sentence and advice as EACCES above; only the tail tells them apart.
        QTest::newRow("save, not permitted")
            << FileAction::Save << EPERM << u"/shared/none/test.ipuz"_s
            << u"Velmora could not save test.ipuz in /shared/none: you may not write in that folder. Choose a folder "
               "of your own, such as your Documents folder. (I/O error 1: Operation not permitted)"_s;
        QTest::newRow("write, a read-only disk")
            << FileAction::Write << EROFS << u"/media/cd/cat.pdf"_s
            << u"Velmora could not write cat.pdf in /media/cd: that disk can only be read. Choose a folder on another "
               "disk. (I/O error 30: Read-only file system)"_s;
        QTest::newRow("write, a quota") << FileAction::Write << EDQUOT << u"/home/ann/cat.puz"_s
                                        << u"Velmora could not write cat.puz in /home/ann: you have used all the room "
                                           "you may use on that disk. Make room on it, or choose another disk. (I/O "
                                           "error 122: Disk quota exceeded)"_s;
        QTest::newRow("write, a file size limit")
            << FileAction::Write << EFBIG << u"/home/ann/cat.html"_s
            << u"Velmora could not write cat.html in /home/ann: the file would be larger than this computer lets you "
               "write. Choose another disk. (I/O error 27: File too large)"_s;
        QTest::newRow("write, a folder gone")
            << FileAction::Write << ENOENT << u"/home/ann/gone/cat.html"_s
            << u"Velmora could not write cat.html in /home/ann/gone: that folder does not exist. Choose another "
               "folder. (I/O error 2: No such file or directory)"_s;
        // The same error number means different things by action: in saving, a folder occupies the
        // wanted name, while in opening, the author picked a folder instead of a puzzle.
        QTest::newRow("save, a folder in the way")
            << FileAction::Save << EISDIR << u"/home/ann/cat.ipuz"_s
            << u"Velmora could not save cat.ipuz in /home/ann: a folder of that name is in the way. Choose another "
               "name. (I/O error 21: Is a directory)"_s;
        QTest::newRow("write, a disk fault")
            << FileAction::Write << EIO << u"/media/usb/cat.pdf"_s
            << u"Velmora could not write cat.pdf in /media/usb: the disk reported a fault. Check the disk, or choose "
               "another one. (I/O error 5: Input/output error)"_s;
        QTest::newRow("open, a folder") << FileAction::Open << EISDIR << u"/home/ann/cat.ipuz"_s
                                        << u"Velmora could not open cat.ipuz in /home/ann: that is a folder, not a "
                                           "puzzle file. Choose a puzzle file in it. (I/O error 21: Is a directory)"_s;
        // The cause is worded as in the writing row, but the advice changes: another disk does not
        // help someone who wants to read this file, a copy does.
        QTest::newRow("open, a disk fault")
            << FileAction::Open << EIO << u"/media/usb/cat.ipuz"_s
            << u"Velmora could not open cat.ipuz in /media/usb: the disk reported a fault. Check the disk, or open a "
               "copy from elsewhere. (I/O error 5: Input/output error)"_s;
        // An error without a sentence of its own still names the file and the folder, then goes
        // straight to the tail, with neither a cause nor advice made up.
        QTest::newRow("no words for it") << FileAction::Write << EBADF << u"/home/ann/cat.pdf"_s
                                         << u"Velmora could not write cat.pdf in /home/ann. (I/O error 9: Bad file "
                                            "descriptor)"_s;
    }

    void sentences()
    {
        QFETCH(FileAction, action);
        QFETCH(int, error);
        QFETCH(QString, path);
        QFETCH(QString, message);
        QCOMPARE(plainFileMessage(action, error, path), message);
    }

    /* only a FileError for the file at hand is made plain, from its error number and never from its text; every
       other failure goes on as it was */
    void plainOnlyForTheFileAtHand()
    {
        const QString path = u"/home/ann/cat.puz"_s;
        // Runs the failure inside the wrapper, always as a write to path, and gives back the
        // message of the error that leaves it.
        const auto failing = [&path](const std::function<void()>& failure) {
            return errorOf([&] { withPlainFileMessage(FileAction::Write, path, failure); });
        };
        // Both conditions hold here, a FileError and the same path, so the plain sentence replaces
        // the raw one.
        QCOMPARE(failing([&] { throw FileError(ENOSPC, path); }), plainFileMessage(FileAction::Write, ENOSPC, path));
        // The same error for another file keeps its raw text, since a sentence about cat.puz would
        // blame the wrong file.
        QCOMPARE(failing([] { throw FileError(ENOSPC, u"/other.puz"_s); }), ioError(ENOSPC, u"/other.puz"_s));
        // The text is exactly that of an I/O error for this path, but the type is a plain Error.
        // It passes unchanged, which shows that the text is not searched.
        QCOMPARE(failing([&] { throw Error(ioError(ENOSPC, path)); }), ioError(ENOSPC, path));
        QCOMPARE(failing([] { throw Error(u"The grid holds no letters"_s); }), u"The grid holds no letters"_s);
        // Without a failure nothing is thrown, and errorOf gives an empty text.
        QCOMPARE(failing([] {}), QString());
    }
};

QTEST_GUILESS_MAIN(TestFileMessages)
#include "test_filemessages.moc"
