#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTest>

// Files as the tests see them: byte for byte.
namespace velmora::testing {

/* the file's bytes; a text that no written file holds when it cannot be read */
inline QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable: ") + path.toUtf8() + '>';
}

/* creates or replaces the file with bytes (a test step: it fails the test when it cannot) */
inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

/* every name in the folder, hidden ones too, sorted */
inline QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

#ifdef VELMORA_TEST_DATA
/* the bytes of a golden file in the test's data folder */
inline QByteArray dataFile(const QString& name)
{
    return readBytes(QString::fromUtf8(VELMORA_TEST_DATA "/") + name);
}
#endif

} // namespace velmora::testing
