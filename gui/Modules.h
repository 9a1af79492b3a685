#pragma once

#include "core/Error.h"

#include <QObject>
#include <QString>

namespace velmora {

/* The root object of the module library `name` (libvelmora_<name>.so, a Qt plugin), loaded on the first call and
   kept loaded until the program ends. Modules are looked for in one folder only: the build tree's modules folder for
   a program in the build tree, else the lib/velmora installed beside the program. A module is loaded only when no
   one but this user and root can have put it there or changed it (os::openTrustedFile), checked just before it is
   loaded, on the file loaded: anything else is refused before any of it runs. Throws Error(moduleErrorText(name,
   the reason)) when it cannot be loaded. */
QObject* loadModule(const QString& name);

/* the reason given when a module loads but is not of the kind asked for (another version of Velmora's) */
QString moduleNotOfKind(const QString& name);

/* the error box's text when the module `name` cannot be loaded for reason (the box adds the full stop) */
QString moduleErrorText(const QString& name, const QString& reason);

/* the module's root object as the interface T; throws Error(moduleErrorText(...)) when it cannot be loaded or is
   not a T */
template <class T> T& module(const QString& name)
{
    T* typed = qobject_cast<T*>(loadModule(name));
    if (!typed)
        throw Error(moduleErrorText(name, moduleNotOfKind(name)));
    return *typed;
}

} // namespace velmora
