#include "gui/Modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPluginLoader>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
/* The folders modules are loaded from, in order: for a program that runs from the build tree (Velmora, its tests
   and benchmarks) the build tree's; else the installed one beside the program (bin/../lib/velmora, under whatever
   prefix it was installed), then the build tree's (a copy of a test run by another user has none installed), so
   that an installed Velmora takes its own modules. Never the working folder or a folder named by the environment:
   a module runs with the author's rights, so only the folders the build and the installation wrote are trusted. */
QStringList moduleFolders()
{
    const QString built = QString::fromUtf8(VELMORA_BUILD_MODULE_DIR);
    // both as the system names them, without links: the program's path comes from /proc/self/exe
    const QString buildTree = QFileInfo(QString::fromUtf8(VELMORA_BUILD_DIR)).canonicalFilePath() + u'/';
    const QFileInfo program(QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
    if (buildTree.size() > 1 && program.filePath().startsWith(buildTree))
        return {built};
    return {QDir::cleanPath(program.path() + u"/../"_s + QString::fromUtf8(VELMORA_INSTALLED_MODULE_DIR)), built};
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
