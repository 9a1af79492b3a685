#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <functional>

namespace velmora {

/* the largest options file Velmora reads or writes, in bytes (16 MiB) */
inline constexpr qint64 MaximumOptionsSize = qint64(16) * 1024 * 1024;

/* The author's own choices that are no part of a puzzle or of the messages: kept per user in a small JSON file of
   their own (never in velmora.ini). Several running copies of Velmora share the file: each change is written under
   a lock (the file's name + ".lock"), after reading the file again, as only what this copy changed since it last
   read applied to what is there (mergeOptions), and this copy then takes the result, the other copies' changes
   with it. Any option is a JSON value under a name of its own; an array is a set of items, merged as the items
   added and removed.
   A file that cannot be read (no JSON object, or larger than MaximumOptionsSize) is never written over: it is kept
   aside as "<name>.unreadable-YYYY-MM-DD" beside the file it is, with a notice, and the options start from their
   defaults. A file that cannot be written keeps the choice for this run; a preference is not the author's work, so
   only a write refused for a link (LinkAtName::Follow) or for its size has a notice. */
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

    /* any option by name; undefined when it is not set */
    QJsonValue value(QStringView name) const { return m_values.value(name); }
    /* sets the option name to value (an undefined value removes it) and writes the file as above */
    void setValue(QStringView name, const QJsonValue& value);
    /* every option as this copy holds it */
    const QJsonObject& values() const { return m_values; }

    /* reads the file again: the options other copies wrote since this one last read, with what this copy changed
       and could not write yet applied over them */
    void refresh();

    /* handler is called after the options changed by setValue or refresh, or a notice came (the other copies'
       changes come with this copy's own writes) */
    void setChangedHandler(std::function<void()> handler) { m_changed = std::move(handler); }
    /* what the author is to be told about the file (kept aside, not written), once; "" when nothing is */
    QString takeNotice();

private:
    /* the file read again and taken as base, this copy's changes kept over it */
    void take(QJsonObject file);
    /* the file's values; keeps an unreadable file aside (with a notice) and gives nothing for it */
    QJsonObject readKeepingAside();
    void write();
    void tell(const QString& notice);
    void changed();

    QString m_path;
    QJsonObject m_base; // the file as this copy last read or wrote it
    QJsonObject m_values;
    QString m_notice;
    QStringList m_told; // every notice of this run, told once
    std::function<void()> m_changed;
};

} // namespace velmora
