#include "core/shell/UserOptions.h"

#include "core/FileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
// far larger than any options file Velmora writes
constexpr qint64 MaximumSize = qint64(1024) * 1024;
} // namespace

UserOptions::UserOptions(QString path)
    : m_path(std::move(path))
{
    QFile file(m_path);
    if (m_path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    const QJsonDocument document = QJsonDocument::fromJson(file.read(MaximumSize));
    if (document.isObject())
        m_values = document.object();
}

QString UserOptions::userFile()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return config.isEmpty() ? QString() : QDir(config).filePath(u"velmora/options.json"_s);
}

void UserOptions::setValue(QStringView name, const QJsonValue& value)
{
    if (m_values.value(name) == value)
        return;
    m_values.insert(name, value);
    if (m_path.isEmpty())
        return;
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    writeFileWhole(m_path, {QJsonDocument(m_values).toJson()}, LinkAtName::Follow);
}

} // namespace velmora
