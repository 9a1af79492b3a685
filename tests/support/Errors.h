#pragma once

#include "core/Error.h"

#include <QString>

#include <cstring>
#include <functional>

namespace velmora::testing {

/* the message of the Error that action throws, or "" when it throws none */
inline QString errorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Error& error) {
        return error.message();
    }
    return QString();
}

/* "I/O error N: <system text for N>: <path>", as a page that cannot be written is reported */
inline QString ioError(int code, const QString& path)
{
    using namespace Qt::StringLiterals;
    return u"I/O error %1: %2: %3"_s.arg(QString::number(code), QString::fromLocal8Bit(std::strerror(code)), path);
}

} // namespace velmora::testing
