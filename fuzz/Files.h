#pragma once

#include "Check.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace velmora::fuzz {

/* a folder of this run's own for the files a fuzzer writes, removed when it exits */
inline const QString& runFolder()
{
    static QTemporaryDir dir;
    static const QString path = dir.isValid() ? dir.path() : QString();
    if (path.isEmpty())
        fail("temporary folder", __FILE__, __LINE__);
    return path;
}

/* creates or replaces the file at path with bytes */
inline void writeBytes(const QString& path, QByteArrayView bytes)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes.data(), bytes.size()) == bytes.size());
}

inline QByteArray readBytes(const QString& path)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

} // namespace velmora::fuzz
