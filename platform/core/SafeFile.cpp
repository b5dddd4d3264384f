#include "platform/core/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <dirent.h>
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

// The process's umask, read without changing it (umask(2) can only be read by setting it, which
// another thread could see).
mode_t currentUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return mode_t(mask & 0777);
            }
        }
    }
    return 022;
}

Replacement::Seam &seam()
{
    static Replacement::Seam hook;
    return hook;
}

void callSeam(const QString &folder, Replacement::Moment moment)
{
    if (seam())
        seam()(folder, moment);
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

void Replacement::setSeam(Seam hook)
{
    seam() = std::move(hook);
}

void Replacement::fail(int code)
{
    m_errno = code;
    m_error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(m_path), reason(code));
}

Replacement::Replacement(const QString &path)
    : m_path(path)
{
    const QFileInfo info(path);
    m_name = info.fileName();
    // mkdtemp makes the folder with mode 0700 and a name nobody could have taken before.
    QByteArray templ = QFile::encodeName(info.absolutePath() + QLatin1Char('/') + QLatin1Char('.') + m_name
                                         + QStringLiteral(".XXXXXX"));
    if (!::mkdtemp(templ.data())) {
        fail(errno);
        return;
    }
    // Someone may have swapped it already: only our own private folder is taken, and then held.
    const int fd = ::open(templ.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0) {
        const int code = fd < 0 ? errno : EPERM;
        if (fd >= 0)
            ::close(fd);
        fail(code);
        return;
    }
    m_folderFd = fd;
    m_folder = QFile::decodeName(templ);
    m_scratch = m_folder + QLatin1Char('/') + m_name;
    callSeam(m_folder, Moment::Made);
}

Replacement::~Replacement()
{
    cleanUp();
}

int Replacement::openScratch(int flags, mode_t mode) const
{
    if (m_folderFd < 0) {
        errno = EBADF;
        return -1;
    }
    int fd;
    do {
        fd = ::openat(m_folderFd, QFile::encodeName(m_name).constData(), flags | O_NOFOLLOW | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// What writers left in the private folder (the new file when not committed, a writer's lock or
// journal) goes by the folder's descriptor, wherever the folder is now; the folder goes by name
// only while the name still stands for it. rmdir() removes nothing but an empty folder.
void Replacement::cleanUp()
{
    if (m_folderFd < 0)
        return;
    callSeam(m_folder, Moment::CleanUp);
    QList<QByteArray> names;
    const int listFd = ::fcntl(m_folderFd, F_DUPFD_CLOEXEC, 0);
    if (DIR *dir = listFd >= 0 ? ::fdopendir(listFd) : nullptr) {
        while (const dirent *entry = ::readdir(dir)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                names.append(name);
        }
        ::closedir(dir);
    } else if (listFd >= 0) {
        ::close(listFd);
    }
    // Files only: a folder in it was made by nobody here, and is left as it is.
    for (const QByteArray &name : std::as_const(names))
        ::unlinkat(m_folderFd, name.constData(), 0);
    struct stat made {}, there {};
    if (::fstat(m_folderFd, &made) == 0 && ::lstat(QFile::encodeName(m_folder).constData(), &there) == 0
        && S_ISDIR(there.st_mode) && sameFile(made, there))
        ::rmdir(QFile::encodeName(m_folder).constData());
    ::close(m_folderFd);
    m_folderFd = -1;
}

bool Replacement::commit()
{
    if (m_folderFd < 0)
        return false;
    const QByteArray target = QFile::encodeName(m_path);
    const QByteArray name = QFile::encodeName(m_name);
    struct stat old {};
    // A plain file of ours replaced keeps its permissions (a shared folder's settings stay
    // writable by all); nothing else lends its mode, and set-id bits are never taken over.
    const bool own = ::lstat(target.constData(), &old) == 0 && S_ISREG(old.st_mode) && old.st_nlink == 1
        && old.st_uid == ::geteuid();
    const mode_t mode = own ? (old.st_mode & 0777) : (0666 & ~currentUmask());
    if (::fchmodat(m_folderFd, name.constData(), mode, 0) != 0
        || ::renameat(m_folderFd, name.constData(), AT_FDCWD, target.constData()) != 0) {
        fail(errno);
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
    const int fd = file.openScratch(O_WRONLY | O_CREAT | O_EXCL, 0666);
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

bool isPlainFile(int fd, bool mustBeOwn)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 && (!mustBeOwn || st.st_uid == ::geteuid());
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
