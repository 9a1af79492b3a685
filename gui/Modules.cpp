#include "gui/Modules.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPluginLoader>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
/* The folders modules are loaded from, fixed when the program is built. Never the working folder, the program's
   own folder as found at run time or a folder named by the environment: a module runs with the author's rights,
   so only the folders the build and the installation wrote are trusted. */
QStringList moduleFolders()
{
    return {QString::fromUtf8(VELMORA_BUILD_MODULE_DIR), QString::fromUtf8(VELMORA_INSTALLED_MODULE_DIR)};
}
} // namespace

QObject* loadModule(const QString& name, QString* error)
{
    // the loaders of the modules loaded so far; a loader's instance lives as long as the program
    static QHash<QString, QPluginLoader*> loaders;
    if (QPluginLoader* loader = loaders.value(name))
        return loader->instance();

    const QString fileName = u"libvelmora_%1.so"_s.arg(name);
    QString reason = u"no file %1 in %2"_s.arg(fileName, moduleFolders().join(u" or "_s));
    for (const QString& folder : moduleFolders()) {
        const QString path = QDir(folder).filePath(fileName);
        if (!QFileInfo::exists(path))
            continue;
        auto* loader = new QPluginLoader(path);
        if (QObject* root = loader->instance()) {
            loaders.insert(name, loader);
            return root;
        }
        reason = loader->errorString();
        delete loader;
        break;
    }
    *error = reason;
    return nullptr;
}

QString moduleNotOfKind(const QString& name)
{
    return u"the module %1 is not the one this version of Velmora uses"_s.arg(name);
}

QString moduleErrorText(const QString& name, const QString& reason)
{
    return u"Velmora could not load its %1 module (%2)"_s.arg(name, reason);
}

} // namespace velmora
