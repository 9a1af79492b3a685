#include "gui/Modules.h"
#include "gui/print/PrintService.h"
#include "gui/webexport/PreviewService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace velmora;

namespace {
// set in the environment of this test's copy outside the build tree (below): "broken" or "none" installed
constexpr char InstalledVariable[] = "VELMORA_TEST_INSTALLED_MODULE";

/* Runs the test function function of a copy of this program in prefix/bin, with prefix/<libdir>/velmora holding a
   print module that is no library (installed "broken") or nothing (installed "none"); returns whether it passed. */
bool runInstalledCopy(const QString& function, const QString& installed, QByteArray& output)
{
    QTemporaryDir prefix;
    const QString program = prefix.filePath(u"bin/test_modules"_s);
    const QString modules = prefix.filePath(QString::fromUtf8(VELMORA_INSTALLED_MODULE_DIR));
    if (!QDir().mkpath(prefix.filePath(u"bin"_s)) || !QDir().mkpath(modules)
        || !QFile::copy(QCoreApplication::applicationFilePath(), program))
        return false;
    if (installed == u"broken") {
        QFile broken(QDir(modules).filePath(u"libvelmora_print.so"_s));
        if (!broken.open(QIODevice::WriteOnly) || broken.write("not a library") != 13)
            return false;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(InstalledVariable), installed);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, {function});
    const bool finished = process.waitForFinished(60000);
    output = process.readAll();
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0
        && output.contains("PASS   : TestModules::" + function.toUtf8() + "()");
}
} // namespace

/* The modules, loaded from the build tree's module folder (and, by a copy of this test outside the build tree, from
   an installed one beside it). */
class TestModules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theModulesLoadOnceAsTheirInterfaces()
    {
        QString error;
        PreviewModule* preview = module<PreviewModule>(u"preview"_s, &error);
        QVERIFY2(preview, qPrintable(error));
        QCOMPARE(module<PreviewModule>(u"preview"_s, &error), preview);
        const std::unique_ptr<PreviewService> service = preview->createPreview();
        QVERIFY(!service->isListening());
        QVERIFY(service->urlOf(u"/tmp/a.htm"_s).isEmpty());

        QVERIFY2(module<PrintModule>(u"print"_s, &error), qPrintable(error));
        QCOMPARE(&printModule(), module<PrintModule>(u"print"_s, &error));
    }

    void aModuleOfAnotherKindIsRefused()
    {
        QString error;
        QVERIFY(!module<PrintModule>(u"preview"_s, &error));
        QCOMPARE(error, moduleNotOfKind(u"preview"_s));
    }

    void aMissingModuleNamesItsFileAndTheFolders()
    {
        QString error;
        QVERIFY(!loadModule(u"missing"_s, &error));
        QVERIFY2(error.startsWith(u"no file libvelmora_missing.so in "_s + QString::fromUtf8(VELMORA_MODULE_DIR)),
            qPrintable(error));
        QCOMPARE(moduleErrorText(u"missing"_s, error), u"Velmora could not load its missing module ("_s + error + u')');
    }

    void aBrokenModuleGivesTheLoadersReason()
    {
        const QString path = QDir(QString::fromUtf8(VELMORA_MODULE_DIR)).filePath(u"libvelmora_broken.so"_s);
        QFile broken(path);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a library");
        broken.close();
        QString error;
        const QObject* root = loadModule(u"broken"_s, &error);
        QFile::remove(path);
        QVERIFY(!root);
        QVERIFY2(error.contains(path), qPrintable(error));
        QVERIFY2(!error.startsWith(u"no file"_s), qPrintable(error));
    }
    /* A program outside the build tree takes the print module installed beside it (bin/../lib/velmora): one that is
       no library there is tried and named, not passed over for the build tree's; with none installed there (a copy
       of a test run by another user), the build tree's serves. */
    void anInstalledProgramTakesTheModulesBesideIt_data()
    {
        QTest::addColumn<QString>("installed");
        QTest::newRow("a broken module installed") << u"broken"_s;
        QTest::newRow("none installed") << u"none"_s;
    }

    void anInstalledProgramTakesTheModulesBesideIt()
    {
        QFETCH(QString, installed);
        if (qEnvironmentVariableIsSet(InstalledVariable))
            QSKIP("the copy's own run");
        QByteArray output;
        QVERIFY2(runInstalledCopy(u"loadAsInstalled"_s, installed, output), output.constData());
    }

    /* the copy's part of the test above; passes by itself where nothing is installed beside this program */
    void loadAsInstalled()
    {
        const QString installed = qEnvironmentVariable(InstalledVariable, u"none"_s);
        const QString beside = QDir::cleanPath(QCoreApplication::applicationDirPath() + u"/../"_s
            + QString::fromUtf8(VELMORA_INSTALLED_MODULE_DIR) + u"/libvelmora_print.so"_s);
        QString error;
        const PrintModule* print = module<PrintModule>(u"print"_s, &error);
        if (installed == u"broken") {
            QVERIFY(!print);
            QVERIFY2(error.contains(beside), qPrintable(error));
        } else {
            QVERIFY2(print, qPrintable(error));
        }
    }
};

QTEST_MAIN(TestModules)
#include "test_modules.moc"
