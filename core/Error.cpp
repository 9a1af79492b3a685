/*
 * Makes the message of a file failure from its error number, path and action, for FileError and
 * for other callers.
 */
#include "core/Error.h"

#include <QCoreApplication>

#include <cstring>

using namespace Qt::StringLiterals;

namespace velmora {

// The base is built before m_path, so path is still whole when the message is made from it.
FileError::FileError(int error, QString path, FileAction action)
    : Error(fileErrorMessage(error, path, action))
    , m_error(error)
    , m_path(std::move(path))
{
}

QString systemErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString fileErrorMessage(int error, const QString& path, FileAction action)
{
    if (action == FileAction::Open)
        return QCoreApplication::translate("Error", "Cannot open %1: %2.").arg(path, systemErrorText(error));
    return QCoreApplication::translate("Error", "I/O error %1: %2: %3")
        .arg(QString::number(error), systemErrorText(error), path);
}

} // namespace velmora
