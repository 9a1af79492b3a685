#pragma once

#include <QObject>
#include <QString>

namespace velmora {

/* The root object of the module library `name` (libvelmora_<name>.so, a Qt plugin), loaded on the first call and
   kept loaded until the program ends; nullptr when it cannot be loaded, with *error the reason to show. Modules
   are looked for in one folder only: the build tree's modules folder for a program in the build tree, else the
   lib/velmora installed beside the program. A module is loaded only when no one but this user and root can have put
   it there or changed it (os::openTrustedFile), checked just before it is loaded, on the file loaded: anything else
   is refused before any of it runs. */
QObject* loadModule(const QString& name, QString* error);

/* the reason given when a module loads but is not of the kind asked for (another version of Velmora's) */
QString moduleNotOfKind(const QString& name);

/* the module's root object as the interface T; nullptr with *error set when it cannot be loaded or is not a T */
template <class T> T* module(const QString& name, QString* error)
{
    QObject* root = loadModule(name, error);
    if (!root)
        return nullptr;
    T* typed = qobject_cast<T*>(root);
    if (!typed)
        *error = moduleNotOfKind(name);
    return typed;
}

/* the error box's text when the module `name` cannot be loaded for reason (the box adds the full stop) */
QString moduleErrorText(const QString& name, const QString& reason);

} // namespace velmora
