#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace velmora {

/* The author's own choices that are no part of a puzzle or of the messages: kept per user in a small JSON file of
   their own (never in velmora.ini), read once and written whole after each change. A file that cannot be read
   gives the defaults; one that cannot be written keeps the choice for this run (a preference is not the author's
   work, so no box interrupts for it). */
class UserOptions {
public:
    /* options that are not kept anywhere */
    UserOptions() = default;
    /* the options kept in the file at path */
    explicit UserOptions(QString path);

    /* velmora/options.json in the user's configuration folder ($XDG_CONFIG_HOME or ~/.config) */
    static QString userFile();

    const QString& path() const { return m_path; }

    /* Edit > "Move On After a Letter" (free-form grids); off at first */
    bool moveOnAfterLetter() const { return m_values.value(u"moveOnAfterLetter").toBool(false); }
    void setMoveOnAfterLetter(bool moveOn) { setValue(u"moveOnAfterLetter", moveOn); }

    /* the folder of the file last chosen in a file dialog; "" before any */
    QString lastFolder() const { return m_values.value(u"lastFolder").toString(); }
    void setLastFolder(const QString& folder) { setValue(u"lastFolder", folder); }

    /* any other option by name */
    QJsonValue value(QStringView name) const { return m_values.value(name); }
    void setValue(QStringView name, const QJsonValue& value);

private:
    QString m_path;
    QJsonObject m_values;
};

} // namespace velmora
