#include "core/shell/Settings.h"
#include "support/OtherUser.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {
const auto ReadAndRun
    = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

/* the result of one run of settings_where: the read path and the write path */
struct Where {
    QString read;
    QString write;
};

/* runs the copy of settings_where at program (as nobody when this test runs as root, like any user of an installed
   copy) from the folder workingFolder, with the user's configuration folder config */
Where runWhere(
    const QString& program, const QString& workingFolder, const QString& config, const QStringList& args = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_CONFIG_HOME"_s, config);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingFolder);
    if (::geteuid() == 0) {
        process.start(QStandardPaths::findExecutable(u"setpriv"_s),
            QStringList {u"--reuid=%1"_s.arg(testing::NobodyId), u"--regid=%1"_s.arg(testing::NobodyId),
                u"--clear-groups"_s, u"--"_s, program}
                + args);
    } else {
        process.start(program, args);
    }
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {u"failed: "_s + QString::fromLocal8Bit(process.readAllStandardError()), {}};
    const QStringList lines = QString::fromLocal8Bit(process.readAllStandardOutput()).split(u'\n');
    return {lines.value(0), lines.value(1)};
}

/* a copy of settings_where in a new folder folder of base, which everyone can read and enter */
QString installCopy(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return {};
    const QString program = folder + u"/settings_where"_s;
    if (!QFile::copy(QString::fromUtf8(VELMORA_SETTINGS_WHERE), program) || !QFile::setPermissions(program, ReadAndRun))
        return {};
    return program;
}

void makeNobodysFolder(const QString& folder)
{
    QVERIFY(QDir().mkpath(folder));
    if (::geteuid() == 0)
        QCOMPARE(::chown(QFile::encodeName(folder).constData(), testing::NobodyId, testing::NobodyId), 0);
}
} // namespace

/* Where the settings file is, for the real program: found from the executable's own path. */
class TestSettingsLocation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_base = std::make_unique<QTemporaryDir>();
        QVERIFY(QFile::setPermissions(m_base->path(), ReadAndRun | QFile::WriteOwner));
        makeNobodysFolder(m_base->filePath(u"config"_s));
        makeNobodysFolder(m_base->filePath(u"elsewhere"_s));
    }

    /* a copy run from its own writable folder keeps its settings beside it, wherever it is started from */
    void besideTheExecutable()
    {
        const QString folder = m_base->filePath(u"velmora"_s);
        const QString program = installCopy(folder);
        QVERIFY(!program.isEmpty());
        makeNobodysFolder(folder);
        const Where where = runWhere(program, m_base->filePath(u"elsewhere"_s), m_base->filePath(u"config"_s));
        QCOMPARE(where.read, folder + u"/velmora.ini"_s);
        QCOMPARE(where.write, folder + u"/velmora.ini"_s);
    }

    /* installed into a folder the user cannot write: the administrator's file is read until the user saved */
    void installedCopy()
    {
        const QString bin = m_base->filePath(u"usr/bin"_s);
        const QString program = installCopy(bin);
        QVERIFY(!program.isEmpty());
        QFile defaults(bin + u"/velmora.ini"_s);
        QVERIFY(defaults.open(QIODevice::WriteOnly));
        defaults.write("[Strings]\nIntro=Welcome to room 12!\n");
        defaults.close();
        QVERIFY(QFile::setPermissions(bin, ReadAndRun));
        if (::geteuid() != 0 && ::access(QFile::encodeName(bin).constData(), W_OK) == 0)
            QSKIP("this user can write a read-only folder");

        const QString user = m_base->filePath(u"config/velmora/velmora.ini"_s);
        const QString elsewhere = m_base->filePath(u"elsewhere"_s);
        const QString config = m_base->filePath(u"config"_s);
        Where where = runWhere(program, elsewhere, config);
        QCOMPARE(where.read, bin + u"/velmora.ini"_s);
        QCOMPARE(where.write, user);
        QCOMPARE(loadMessages(where.read).Intro, u"Welcome to room 12!"_s);

        where = runWhere(program, elsewhere, config, {u"save"_s, u"Welcome, class!"_s});
        QCOMPARE(where.write, user);
        QCOMPARE(loadMessages(user).Intro, u"Welcome, class!"_s);
        where = runWhere(program, elsewhere, config);
        QCOMPARE(where.read, user);
        QCOMPARE(where.write, user);
        QVERIFY(QFile::setPermissions(bin, ReadAndRun | QFile::WriteOwner));
    }

    /* a folder whose name is not valid UTF-8 cannot be named as text: the per-user file is used */
    void folderNameNotUtf8()
    {
        const QByteArray folder = QFile::encodeName(m_base->path()) + "/caf\xe9-\xff";
        QCOMPARE(::mkdir(folder.constData(), 0755), 0);
        const QByteArray program = folder + "/settings_where";
        QFile source(QString::fromUtf8(VELMORA_SETTINGS_WHERE));
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray bytes = source.readAll();
        const int fd = ::open(program.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0755);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())), bytes.size());
        ::close(fd);
        QCOMPARE(::chmod(folder.constData(), 0777), 0);

        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"XDG_CONFIG_HOME"_s, m_base->filePath(u"config"_s));
        process.setProcessEnvironment(environment);
        process.setProgram(u"/bin/sh"_s);
        process.setArguments({u"-c"_s, u"exec \"$(printf 'caf\\351-\\377')/settings_where\""_s});
        process.setWorkingDirectory(m_base->path());
        process.start();
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        const QString user = m_base->filePath(u"config/velmora/velmora.ini"_s);
        QCOMPARE(QString::fromLocal8Bit(process.readAllStandardOutput()), user + u'\n' + user + u'\n');
        QVERIFY(!QFileInfo::exists(u"/velmora.ini"_s));
        // QTemporaryDir cannot remove a name that is not text
        QCOMPARE(::unlink(program.constData()), 0);
        QCOMPARE(::rmdir(folder.constData()), 0);
    }

    void rules()
    {
        QTemporaryDir dir;
        QCOMPARE(settingsFilesFor(dir.path(), u"/home/a/.config"_s), SettingsFiles(dir.filePath(u"velmora.ini"_s)));
        QCOMPARE(
            settingsFilesFor(QString(), u"/home/a/.config"_s), SettingsFiles(u"/home/a/.config/velmora/velmora.ini"_s));
        QCOMPARE(settingsFilesFor(dir.filePath(u"missing"_s), u"/home/a/.config"_s),
            SettingsFiles(dir.filePath(u"missing/velmora.ini"_s), u"/home/a/.config/velmora/velmora.ini"_s));
    }

private:
    std::unique_ptr<QTemporaryDir> m_base;
};

QTEST_GUILESS_MAIN(TestSettingsLocation)
#include "test_settingslocation.moc"
