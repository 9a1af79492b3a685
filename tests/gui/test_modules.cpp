#include "gui/Modules.h"
#include "gui/print/PrintService.h"
#include "gui/webexport/PreviewService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace velmora;

/* The modules, loaded from the build tree's module folder. */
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
};

QTEST_MAIN(TestModules)
#include "test_modules.moc"
