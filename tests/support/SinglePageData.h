#pragma once

#include "support/Files.h"
#include "support/JsonRead.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace velmora::testing {

/* the data block of the single web page written at path, as its script reads it */
inline QJsonObject singlePageDataOf(const QString& path)
{
    const QByteArray page = readBytes(path);
    const QByteArray start = "id=\"puzzle-data\">";
    const qsizetype from = page.indexOf(start) + start.size();
    return readJson(page.mid(from, page.indexOf("</script>", from) - from), nullptr).object();
}

} // namespace velmora::testing
