#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <csignal>
#include <memory>

namespace velmora::testing {

using namespace Qt::StringLiterals;

/* A real small disk: a tmpfs mounted at a new folder for the life of the object. Mounting needs root; without it
   (or when mount fails) isMounted() is false and whyNot() says why, for a QSKIP. */
class SmallDisk {
public:
    static constexpr qint64 BlockSize = 4096;

    explicit SmallDisk(int kilobytes)
    {
        if (::geteuid() != 0) {
            m_whyNot = u"mounting a small tmpfs needs root"_s;
            return;
        }
        m_dir = std::make_unique<QTemporaryDir>();
        QProcess mount;
        mount.start(u"mount"_s,
            {u"-t"_s, u"tmpfs"_s, u"-o"_s, u"size=%1k,mode=0755"_s.arg(kilobytes), u"tmpfs"_s, m_dir->path()});
        if (!mount.waitForFinished(10000) || mount.exitCode() != 0) {
            m_whyNot = u"mount -t tmpfs failed: "_s + QString::fromLocal8Bit(mount.readAllStandardError());
            return;
        }
        m_mounted = true;
    }

    ~SmallDisk()
    {
        if (m_mounted)
            QProcess::execute(u"umount"_s, {u"-l"_s, m_dir->path()});
    }

    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool isMounted() const { return m_mounted; }
    QString whyNot() const { return m_whyNot; }
    /* the disk's folder; "" when none was made (not root) */
    QString path() const { return m_dir ? m_dir->path() : QString(); }
    QString filePath(const QString& name) const { return m_dir ? m_dir->filePath(name) : QString(); }

    qint64 freeBytes() const
    {
        struct statvfs status { };
        return ::statvfs(QFile::encodeName(path()).constData(), &status) == 0
            ? static_cast<qint64>(status.f_bavail) * static_cast<qint64>(status.f_frsize)
            : -1;
    }

    /* fills the disk with a file of its own (".filler") until exactly wanted bytes, rounded up to whole blocks,
       are left free; returns whether that worked */
    bool fillLeaving(qint64 wanted)
    {
        const QByteArray filler = QFile::encodeName(filePath(u".filler"_s));
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(BlockSize, 'f');
        qint64 size = 0;
        while (::write(fd, block.constData(), static_cast<size_t>(block.size())) == block.size())
            size += block.size();
        const qint64 keep = (wanted + BlockSize - 1) / BlockSize * BlockSize;
        const bool ok = size >= keep && ::ftruncate(fd, size - keep) == 0;
        ::close(fd);
        return ok && freeBytes() == keep;
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    bool m_mounted = false;
    QString m_whyNot;
};

/* A limit on the size of the files this process writes (RLIMIT_FSIZE) while the object lives. A write past it
   fails with EFBIG instead of raising SIGXFSZ, which is ignored meanwhile. */
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = m_before;
        limit.rlim_cur = bytes;
        m_set = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }

    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }

    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool isSet() const { return m_set; }

private:
    struct rlimit m_before { };
    void (*m_handler)(int) = nullptr;
    bool m_set = false;
};

} // namespace velmora::testing
