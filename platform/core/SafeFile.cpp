#include "platform/core/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeFile {

namespace {

QString reason(int error)
{
    return QString::fromLocal8Bit(strerror(error));
}

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

} // namespace

Replacement::Replacement(const QString &path)
    : m_path(path)
{
    const QFileInfo info(path);
    // mkdtemp makes the folder with mode 0700 and a name nobody could have taken before.
    QByteArray templ = QFile::encodeName(info.absolutePath() + QLatin1Char('/') + QLatin1Char('.') + info.fileName()
                                         + QStringLiteral(".XXXXXX"));
    if (!::mkdtemp(templ.data())) {
        m_errno = errno;
        m_error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason(m_errno));
        return;
    }
    m_folder = QFile::decodeName(templ);
    m_scratch = m_folder + QLatin1Char('/') + info.fileName();
}

Replacement::~Replacement()
{
    if (!m_folder.isEmpty())
        QDir(m_folder).removeRecursively();
}

bool Replacement::commit()
{
    if (m_folder.isEmpty())
        return false;
    const QByteArray target = QFile::encodeName(m_path);
    const QByteArray scratch = QFile::encodeName(m_scratch);
    struct stat old {};
    // A plain file replaced keeps its permissions (a shared folder's settings stay writable by all).
    if (::lstat(target.constData(), &old) == 0 && S_ISREG(old.st_mode))
        ::chmod(scratch.constData(), old.st_mode & 07777);
    if (::rename(scratch.constData(), target.constData()) != 0) {
        m_errno = errno;
        m_error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(m_path), reason(m_errno));
        return false;
    }
    return true;
}

bool write(const QString &path, const QByteArray &bytes, QString *error, int *errorCode)
{
    Replacement file(path);
    auto fail = [&](int code, const QString &why) {
        if (error)
            *error = why;
        if (errorCode)
            *errorCode = code;
        return false;
    };
    if (!file.isValid())
        return fail(file.errorCode(), file.errorString());
    const int fd = ::open(QFile::encodeName(file.scratchPath()).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int code = errno;
        return fail(code, QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason(code)));
    }
    const bool written = writeAll(fd, bytes) && ::fdatasync(fd) == 0;
    const int code = errno;
    ::close(fd);
    if (!written)
        return fail(code, QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason(code)));
    if (!file.commit())
        return fail(file.errorCode(), file.errorString());
    return true;
}

int openNoFollow(const QString &path, int flags, int mode)
{
    int fd;
    do {
        fd = ::open(QFile::encodeName(path).constData(), flags | O_NOFOLLOW | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

QByteArray read(const QString &path, qint64 limit, bool *tooLarge)
{
    if (tooLarge)
        *tooLarge = false;
    const int fd = openNoFollow(path, O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return {};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return {};
    }
    if (st.st_size > limit) {
        ::close(fd);
        if (tooLarge)
            *tooLarge = true;
        return {};
    }
    QByteArray bytes(qsizetype(st.st_size), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    ::close(fd);
    bytes.truncate(got);
    if (bytes.isNull())
        bytes = QByteArray("");
    return bytes;
}

bool isLink(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

} // namespace SafeFile
