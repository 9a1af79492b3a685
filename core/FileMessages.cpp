#include "core/FileMessages.h"

#include <QFileInfo>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
/* why, and what the author can do, as two sentences; "" when there are no words for it */
struct Reason {
    QString why;
    QString advice;
};

Reason writeReason(int error, const QString& path)
{
    const QFileInfo file(path);
    switch (error) {
    case EACCES:
    case EPERM:
        if (file.exists() && !file.isWritable())
            return {u"you may not change that file"_s, u"Choose another name, or a folder of your own."_s};
        return {
            u"you may not write in that folder"_s, u"Choose a folder of your own, such as your Documents folder."_s};
    case EROFS:
        return {u"that disk can only be read"_s, u"Choose a folder on another disk."_s};
    case ENOSPC:
        return {u"the disk is full"_s, u"Make room on it, or choose another disk."_s};
    case EDQUOT:
        return {
            u"you have used all the room you may use on that disk"_s, u"Make room on it, or choose another disk."_s};
    case EFBIG:
        return {u"the file would be larger than this computer lets you write"_s, u"Choose another disk."_s};
    case ENOENT:
        return {u"that folder does not exist"_s, u"Choose another folder."_s};
    case ENOTDIR:
        return {u"a file stands where a folder of its path should be"_s, u"Choose another folder."_s};
    case EISDIR:
        return {u"a folder of that name is in the way"_s, u"Choose another name."_s};
    case ENAMETOOLONG:
        return {u"the name is too long"_s, u"Choose a shorter name."_s};
    case EIO:
        return {u"the disk reported a fault"_s, u"Check the disk, or choose another one."_s};
    default:
        return {};
    }
}

Reason openReason(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return {u"you may not read that file"_s, u"Ask its owner to share it with you, or open a copy of it."_s};
    case ENOENT:
        return {u"there is no such file"_s, u"Check its name and its folder."_s};
    case ENOTDIR:
        return {u"a file stands where a folder of its path should be"_s, u"Check its name and its folder."_s};
    case EISDIR:
        return {u"that is a folder, not a puzzle file"_s, u"Choose a puzzle file in it."_s};
    case ENAMETOOLONG:
        return {u"the name is too long"_s, u"Check its name."_s};
    case EIO:
        return {u"the disk reported a fault"_s, u"Check the disk, or open a copy from elsewhere."_s};
    default:
        return {};
    }
}
} // namespace

QString plainFileMessage(FileAction action, int error, const QString& path)
{
    const QFileInfo file(path);
    const QString verb = action == FileAction::Save ? u"save"_s : action == FileAction::Write ? u"write"_s : u"open"_s;
    const Reason reason = action == FileAction::Open ? openReason(error) : writeReason(error, path);
    QString message = u"Velmora could not %1 %2 in %3"_s.arg(verb, file.fileName(), file.absolutePath());
    message += reason.why.isEmpty() ? u"."_s : u": %1. %2"_s.arg(reason.why, reason.advice);
    return message + u" (I/O error %1: %2)"_s.arg(QString::number(error), systemErrorText(error));
}

} // namespace velmora
