/*
 * Turns an action, a system error number and a path into the sentence shown to the author.
 * plainFileMessage names the file and its folder, takes the cause and the advice from openReason
 * or writeReason, and ends with the system's own words. The two tables are separate because one
 * number can mean different things: ENOENT is a missing folder to a writer but a missing file to a
 * reader.
 */
#include "core/FileMessages.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
/* why, and what the author can do, as two sentences; "" when there are no words for it */
struct Reason {
    // A clause that follows a colon, so it has no capital and no full stop; plainFileMessage adds
    // the stop.
    QString why;
    // A whole sentence; it must be filled whenever why is, for plainFileMessage tests only why.
    QString advice;
};

Reason writeReason(int error, const QString& path)
{
    const QFileInfo file(path);
    switch (error) {
    // The number alone does not tell file from folder, so the file is looked at: one that exists
    // and cannot be written is itself the obstacle, otherwise the folder is blamed.
    case EACCES:
    case EPERM:
        if (file.exists() && !file.isWritable())
            return {QCoreApplication::translate("FileMessages", "you may not change that file"),
                QCoreApplication::translate("FileMessages", "Choose another name, or a folder of your own.")};
        return {QCoreApplication::translate("FileMessages", "you may not write in that folder"),
            QCoreApplication::translate("FileMessages", "Choose a folder of your own, such as your Documents folder.")};
    case EROFS:
        return {QCoreApplication::translate("FileMessages", "that disk can only be read"),
            QCoreApplication::translate("FileMessages", "Choose a folder on another disk.")};
    case ENOSPC:
        return {QCoreApplication::translate("FileMessages", "the disk is full"),
            QCoreApplication::translate("FileMessages", "Make room on it, or choose another disk.")};
    case EDQUOT:
        return {QCoreApplication::translate("FileMessages", "you have used all the room you may use on that disk"),
            QCoreApplication::translate("FileMessages", "Make room on it, or choose another disk.")};
    case EFBIG:
        return {
            QCoreApplication::translate("FileMessages", "the file would be larger than this computer lets you write"),
            QCoreApplication::translate("FileMessages", "Choose another disk.")};
    case ENOENT:
        return {QCoreApplication::translate("FileMessages", "that folder does not exist"),
            QCoreApplication::translate("FileMessages", "Choose another folder.")};
    case ENOTDIR:
        return {QCoreApplication::translate("FileMessages", "a file stands where a folder of its path should be"),
            QCoreApplication::translate("FileMessages", "Choose another folder.")};
    case EISDIR:
        return {QCoreApplication::translate("FileMessages", "a folder of that name is in the way"),
            QCoreApplication::translate("FileMessages", "Choose another name.")};
    case ENAMETOOLONG:
        return {QCoreApplication::translate("FileMessages", "the name is too long"),
            QCoreApplication::translate("FileMessages", "Choose a shorter name.")};
    case EIO:
        return {QCoreApplication::translate("FileMessages", "the disk reported a fault"),
            QCoreApplication::translate("FileMessages", "Check the disk, or choose another one.")};
    // With why empty, plainFileMessage closes its first sentence at once and goes on to the
    // system's words.
    default:
        return {};
    }
}

Reason openReason(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return {QCoreApplication::translate("FileMessages", "you may not read that file"),
            QCoreApplication::translate("FileMessages", "Ask its owner to share it with you, or open a copy of it.")};
    case ENOENT:
        return {QCoreApplication::translate("FileMessages", "there is no such file"),
            QCoreApplication::translate("FileMessages", "Check its name and its folder.")};
    case ENOTDIR:
        return {QCoreApplication::translate("FileMessages", "a file stands where a folder of its path should be"),
            QCoreApplication::translate("FileMessages", "Check its name and its folder.")};
    case EISDIR:
        return {QCoreApplication::translate("FileMessages", "that is a folder, not a puzzle file"),
            QCoreApplication::translate("FileMessages", "Choose a puzzle file in it.")};
    case ENAMETOOLONG:
        return {QCoreApplication::translate("FileMessages", "the name is too long"),
            QCoreApplication::translate("FileMessages", "Check its name.")};
    case EIO:
        return {QCoreApplication::translate("FileMessages", "the disk reported a fault"),
            QCoreApplication::translate("FileMessages", "Check the disk, or open a copy from elsewhere.")};
    default:
        return {};
    }
}
} // namespace

QString plainFileMessage(FileAction action, int error, const QString& path)
{
    const QFileInfo file(path);
    // The macro only marks the literals for the translation tools; the lookup is the translate
    // call below, which must use the same context. An action that is neither Save nor Write is
    // worded as opening.
    const char* could = action == FileAction::Save
        ? QT_TRANSLATE_NOOP("FileMessages", "Velmora could not save %1 in %2")
        : action == FileAction::Write ? QT_TRANSLATE_NOOP("FileMessages", "Velmora could not write %1 in %2")
                                      : QT_TRANSLATE_NOOP("FileMessages", "Velmora could not open %1 in %2");
    const Reason reason = action == FileAction::Open ? openReason(error) : writeReason(error, path);
    // One arg call with both strings fills the places in a single pass, so a file name that itself
    // holds %2 stays as it is. A relative path is shown with its absolute folder.
    QString message = QCoreApplication::translate("FileMessages", could).arg(file.fileName(), file.absolutePath());
    // ENOSPC adds ": the disk is full. Make room on it, or choose another disk."
    message += reason.why.isEmpty() ? u"."_s : u": %1. %2"_s.arg(reason.why, reason.advice);
    return message
        + QCoreApplication::translate("FileMessages", " (I/O error %1: %2)")
              .arg(QString::number(error), systemErrorText(error));
}

} // namespace velmora
