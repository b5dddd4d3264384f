#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

// A folder that cannot be written into while this lives, also by root, whom the mode bits do not
// stop: for root the folder gets the immutable attribute (no entry can be made, removed or
// renamed in it, and access(W_OK) answers EPERM), for anyone else the mode 0555. The folder is
// given back as it was when this goes, also when a test fails on the way.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &path) : m_path(QFile::encodeName(path))
    {
        if (::geteuid() == 0)
            makeImmutable();
        else
            takeWriteBits();
        if (m_why.isEmpty() && ::access(m_path.constData(), W_OK) == 0)
            m_why = QStringLiteral("%1 is still writable").arg(path);
    }
    ~ReadOnlyFolder() { restore(); }
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    // Empty while the folder is read-only; otherwise why it could not be made so (a reason to skip).
    QString why() const { return m_why; }

    void restore()
    {
        if (m_immutable) {
            const int fd = ::open(m_path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (fd >= 0) {
                int flags = 0;
                if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
                    flags &= ~FS_IMMUTABLE_FL;
                    m_immutable = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) != 0;
                }
                ::close(fd);
            }
        }
        if (m_mode >= 0 && ::chmod(m_path.constData(), mode_t(m_mode)) == 0)
            m_mode = -1;
    }

private:
    void makeImmutable()
    {
        const int fd = ::open(m_path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            m_why = QStringLiteral("cannot open %1: %2")
                        .arg(QFile::decodeName(m_path), QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        // The kernel takes the flags as an int, whatever the request's declared size.
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) {
            m_why = QStringLiteral("the file system of %1 keeps no file attributes (%2)")
                        .arg(QFile::decodeName(m_path), QString::fromLocal8Bit(std::strerror(errno)));
        } else {
            flags |= FS_IMMUTABLE_FL;
            if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0)
                m_immutable = true;
            else if (errno == EPERM)
                m_why = QStringLiteral("running as root without the right to set the immutable attribute "
                                       "(CAP_LINUX_IMMUTABLE), so no folder can be made read-only for this test");
            else
                m_why = QStringLiteral("the file system of %1 takes no immutable attribute (%2)")
                            .arg(QFile::decodeName(m_path), QString::fromLocal8Bit(std::strerror(errno)));
        }
        ::close(fd);
    }
    void takeWriteBits()
    {
        struct stat st {};
        if (::stat(m_path.constData(), &st) != 0 || ::chmod(m_path.constData(), 0555) != 0) {
            m_why = QStringLiteral("cannot change the mode of %1").arg(QFile::decodeName(m_path));
            return;
        }
        m_mode = int(st.st_mode & 07777);
    }

    QByteArray m_path;
    QString m_why;
    bool m_immutable = false;
    int m_mode = -1;
};
