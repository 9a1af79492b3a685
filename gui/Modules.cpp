#include "gui/Modules.h"

#include "core/Linux.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
/* The folder modules are loaded from: for a program that runs from the build tree (Velmora, its tests and
   benchmarks) the build tree's; for any other, the installed one beside it (bin/../lib/velmora, under whatever
   prefix it was installed), and no other: a copy of the program elsewhere takes the modules beside it or none.
   Never the working folder or a folder named by the environment: a module runs with the author's rights. */
QString moduleFolder()
{
    // both as the system names them, without links: the program's path comes from /proc/self/exe
    const QString buildTree = QFileInfo(QString::fromUtf8(VELMORA_BUILD_DIR)).canonicalFilePath() + u'/';
    const QFileInfo program(QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
    if (buildTree.size() > 1 && program.filePath().startsWith(buildTree))
        return QString::fromUtf8(VELMORA_BUILD_MODULE_DIR);
    return QDir::cleanPath(program.path() + u"/../"_s + QString::fromUtf8(VELMORA_INSTALLED_MODULE_DIR));
}

/* the reason a module file is not loaded, as the error box gives it */
QString distrustText(const os::Distrust& why, const QString& fileName, const QString& folder)
{
    const QString what = why.folder ? QCoreApplication::translate("Modules", "the folder %1").arg(why.path) : why.path;
    switch (why.reason) {
    case os::Distrust::Reason::Missing:
        return QCoreApplication::translate("Modules", "no file %1 in %2").arg(fileName, folder);
    case os::Distrust::Reason::OtherOwner:
        return QCoreApplication::translate("Modules",
            "%1 belongs to another user, %2; Velmora loads only modules that belong to you or to root, in folders "
            "that belong to you or to root")
            .arg(what, why.owner);
    case os::Distrust::Reason::OthersMayChange:
        return QCoreApplication::translate("Modules",
            "other users may change %1; Velmora loads only modules that no one else can change or put in their place")
            .arg(what);
    case os::Distrust::Reason::NotPlainFile:
        return (why.folder ? QCoreApplication::translate("Modules", "%1 is not a plain folder")
                           : QCoreApplication::translate("Modules", "%1 is not a plain file"))
            .arg(why.path);
    case os::Distrust::Reason::Unreadable:
    case os::Distrust::Reason::None:
        break;
    }
    return QCoreApplication::translate("Modules", "%1 cannot be read (I/O error %2: %3)")
        .arg(what, QString::number(why.error), systemErrorText(why.error));
}
} // namespace

QObject* loadModule(const QString& name)
{
    // the root objects of the modules loaded so far; a module stays loaded as long as the program runs
    static QHash<QString, QObject*> roots;
    if (QObject* root = roots.value(name))
        return root;

    const QString folder = moduleFolder();
    const QString fileName = u"libvelmora_%1.so"_s.arg(name);
    const QString path = QDir(folder).filePath(fileName);
    // Checked on the file opened, just before it is loaded from that handle: nothing of a refused file runs.
    const auto refused = [&name](const QString& reason) { return Error(moduleErrorText(name, reason)); };
    os::Distrust why;
    const int fd = os::openTrustedFile(path, &why);
    if (fd < 0)
        throw refused(distrustText(why, fileName, folder));
    // the handle stays open while the module is loaded, that is until the program ends
    QObject* (*instance)() = nullptr;
    try {
        instance = reinterpret_cast<QObject* (*)()>(os::loadLibrarySymbol(fd, path, "qt_plugin_instance"));
    } catch (const Error& error) {
        throw refused(error.message());
    }
    QObject* root = instance();
    if (!root)
        throw refused(moduleNotOfKind(name));
    roots.insert(name, root);
    return root;
}

QString moduleNotOfKind(const QString& name)
{
    return QCoreApplication::translate("Modules", "the module %1 is not the one this version of Velmora uses")
        .arg(name);
}

QString moduleErrorText(const QString& name, const QString& reason)
{
    return QCoreApplication::translate("Modules", "Velmora could not load its %1 module (%2)").arg(name, reason);
}

} // namespace velmora
