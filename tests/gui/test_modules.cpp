#include "gui/Modules.h"
#include "gui/print/PrintService.h"
#include "gui/webexport/PreviewService.h"
#include "support/Errors.h"
#include "support/Files.h"
#include "support/OtherUser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace velmora;

namespace {
// set in the environment of this test's copy outside the build tree (below)
constexpr char CopyVariable[] = "VELMORA_TEST_INSTALLED_COPY";
// the file the planted module makes as it is loaded (support/PlantedModule.cpp)
constexpr char MarkVariable[] = "VELMORA_TEST_PLANTED_MARK";
// what the copy prints of the print module's loading
constexpr char ErrorLine[] = "print module: ";

const QString BelongsToNobody = u"%1 belongs to another user, nobody; Velmora loads only modules that belong to you "
                                "or to root, in folders that belong to you or to root"_s;
const QString OthersMayChange = u"other users may change %1; Velmora loads only modules that no one else can change "
                                "or put in their place"_s;

bool setMode(const QString& path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

bool giveToNobody(const QString& path)
{
    return ::chown(QFile::encodeName(path).constData(), testing::NobodyId, testing::NobodyId) == 0;
}
} // namespace

/* The modules, loaded from the build tree's module folder, and by a copy of this test outside the build tree from the
   installed folder beside it, and only from there. */
class TestModules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // one copy of this program, linked into each installation the tests below make
        QVERIFY(m_copies.isValid());
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), m_copies.filePath(u"test_modules"_s)));
    }

    void theModulesLoadOnceAsTheirInterfaces()
    {
        PreviewModule& preview = module<PreviewModule>(u"preview"_s);
        QCOMPARE(&module<PreviewModule>(u"preview"_s), &preview);
        const std::unique_ptr<PreviewService> service = preview.createPreview();
        QVERIFY(!service->isListening());
        QVERIFY(service->urlOf(u"/tmp/a.htm"_s).isEmpty());

        QCOMPARE(&printModule(), &module<PrintModule>(u"print"_s));
    }

    void aModuleOfAnotherKindIsRefused()
    {
        QCOMPARE(testing::errorOf([] { module<PrintModule>(u"preview"_s); }),
            u"Velmora could not load its preview module (the module preview is not the one this version of Velmora "
            "uses)"_s);
    }

    void aMissingModuleNamesItsFileAndItsFolder()
    {
        QCOMPARE(testing::errorOf([] { loadModule(u"missing"_s); }),
            u"Velmora could not load its missing module (no file libvelmora_missing.so in "_s
                + QString::fromUtf8(VELMORA_TEST_MODULE_DIR) + u')');
    }

    /* A program outside the build tree takes the print module installed beside it (bin/../lib/velmora) and no
       other: with none there, or one that cannot be loaded, it says so and does not fall back to the build tree's.
       It loads a module only when no one but this user and root can have put it there or changed it: the module
       planted here runs (it marks a file) when it is this user's in this user's folders, and with every other owner
       or mode of it or of a folder on its way it is refused, with the reason, before any of it runs. */
    void aCopyLoadsOnlyTheModuleBesideItThatNoOneElseCouldPlant_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("runs");
        QTest::addColumn<QString>("reason"); // %1: the installation's folder
        const QString module = u"%1/lib/velmora/libvelmora_print.so"_s;
        const QString notPrint = moduleNotOfKind(u"print"_s);
        QTest::newRow("this user's, in this user's folders") << u"mine"_s << true << notPrint;
        QTest::newRow("a folder above with its sticky bit, as /tmp") << u"sticky above"_s << true << notPrint;
        QTest::newRow("none installed: not the build tree's")
            << u"none"_s << false << u"no file libvelmora_print.so in %1/lib/velmora"_s;
        QTest::newRow("no library") << u"broken"_s << false << module + u": "_s;
        QTest::newRow("the module is nobody's") << u"nobody's module"_s << false << BelongsToNobody.arg(module);
        QTest::newRow("its folder is nobody's")
            << u"nobody's folder"_s << false << BelongsToNobody.arg(u"the folder %1/lib/velmora"_s);
        QTest::newRow("others may write the module")
            << u"module others write"_s << false << OthersMayChange.arg(module);
        QTest::newRow("others may write its folder")
            << u"folder others write"_s << false << OthersMayChange.arg(u"the folder %1/lib/velmora"_s);
        QTest::newRow("its group may write a folder above")
            << u"folder above group writes"_s << false << OthersMayChange.arg(u"the folder %1/lib"_s);
        QTest::newRow("a link to a module in a folder others may write")
            << u"link"_s << false << OthersMayChange.arg(u"the folder %1/drop"_s);
    }

    void aCopyLoadsOnlyTheModuleBesideItThatNoOneElseCouldPlant()
    {
        QFETCH(QString, layout);
        QFETCH(bool, runs);
        QFETCH(QString, reason);
        if (layout.startsWith(u"nobody's"_s) && ::geteuid() != 0)
            QSKIP("giving a file to another user needs root");
        QTemporaryDir place;
        const QString prefix = QDir(place.path()).canonicalPath();
        const QString program = prefix + u"/bin/test_modules"_s;
        const QString folder = prefix + u'/' + QString::fromUtf8(VELMORA_INSTALLED_MODULE_DIR);
        const QString file = folder + u"/libvelmora_print.so"_s;
        QVERIFY(QDir().mkpath(prefix + u"/bin"_s) && QDir().mkpath(folder));
        QVERIFY(::link(QFile::encodeName(m_copies.filePath(u"test_modules"_s)).constData(),
                    QFile::encodeName(program).constData())
            == 0);
        const QString planted = QString::fromUtf8(VELMORA_PLANTED_MODULE);
        if (layout == u"broken") {
            testing::writeBytes(file, QByteArray(4096, 'x'));
        } else if (layout == u"link") {
            QVERIFY(QDir().mkpath(prefix + u"/drop"_s) && setMode(prefix + u"/drop"_s, 0777));
            QVERIFY(QFile::copy(planted, prefix + u"/drop/libvelmora_print.so"_s));
            QVERIFY(QFile::link(u"../../drop/libvelmora_print.so"_s, file));
        } else if (layout != u"none") {
            QVERIFY(QFile::copy(planted, file));
        }
        if (layout == u"sticky above")
            QVERIFY(setMode(prefix, 01777));
        if (layout == u"nobody's module")
            QVERIFY(giveToNobody(file));
        if (layout == u"nobody's folder")
            QVERIFY(giveToNobody(folder));
        if (layout == u"module others write")
            QVERIFY(setMode(file, 0666));
        if (layout == u"folder others write")
            QVERIFY(setMode(folder, 0777));
        if (layout == u"folder above group writes")
            QVERIFY(setMode(prefix + u"/lib"_s, 0775));

        const QString mark = place.filePath(u"ran"_s);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(CopyVariable), u"1"_s);
        environment.insert(QString::fromLatin1(MarkVariable), mark);
        QProcess copy;
        copy.setProcessEnvironment(environment);
        copy.setProcessChannelMode(QProcess::MergedChannels);
        copy.start(program, {u"loadAsInstalled"_s});
        QVERIFY(copy.waitForFinished(60000));
        const QByteArray output = copy.readAll();
        QVERIFY2(copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0, output.constData());
        const qsizetype line = output.indexOf(ErrorLine);
        QVERIFY2(line >= 0, output.constData());
        const QString error = QString::fromUtf8(output.mid(line + qsizetype(sizeof ErrorLine) - 1).split('\n').front());

        QCOMPARE(QFile::exists(mark), runs);
        const QString expected = moduleErrorText(u"print"_s, QString(reason).replace(u"%1"_s, prefix));
        if (layout == u"broken") // the loader's own reason after the file's name, before the ")"
            QVERIFY2(error.startsWith(expected.chopped(1)) && error.size() > expected.size(), qPrintable(error));
        else
            QCOMPARE(error, expected);
    }

    /* the copy's part of the test above: loads the print module and prints why it is not loaded */
    void loadAsInstalled()
    {
        if (!qEnvironmentVariableIsSet(CopyVariable))
            QSKIP("the part of a copy outside the build tree");
        const QString error = testing::errorOf([] { module<PrintModule>(u"print"_s); });
        QVERIFY(!error.isEmpty());
        std::printf("%s%s\n", ErrorLine, error.toUtf8().constData());
    }

private:
    QTemporaryDir m_copies;
};

QTEST_MAIN(TestModules)
#include "test_modules.moc"
