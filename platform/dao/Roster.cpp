#include "platform/dao/Roster.h"

#include "platform/core/Failure.h"

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace {

flock slotRange(int slot, short type)
{
    flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = off_t(slot) * RosterEntry::SlotSize;
    fl.l_len = RosterEntry::SlotSize;
    fl.l_pid = 0;   // must be 0 for open-file-description locks
    return fl;
}

QByteArray fixedName(const QString &name)
{
    // Shortened by whole characters so that the stored name stays valid UTF-8.
    QString n = name;
    QByteArray bytes = n.toUtf8();
    while (bytes.size() > RosterEntry::NameSize) {
        n.chop(1);
        bytes = n.toUtf8();
    }
    bytes.append(QByteArray(RosterEntry::NameSize - bytes.size(), '\0'));
    return bytes;
}

QString readName(const char *data)
{
    return QString::fromUtf8(data, qsizetype(strnlen(data, RosterEntry::NameSize)));
}

[[noreturn]] void failLock(const QString &path)
{
    throw Failure(3050, QStringLiteral("Could not lock file."), QStringLiteral("Roster"), path);
}

} // namespace

QString RosterEntry::lockFilePath(const QString &databasePath)
{
    const QFileInfo info(databasePath);
    const QString base = info.completeBaseName().isEmpty() ? info.fileName() : info.completeBaseName();
    return info.path() + QLatin1Char('/') + base + QStringLiteral(".ldb");
}

QString RosterEntry::currentUser()
{
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty()) {
        if (const passwd *pw = getpwuid(getuid()))
            user = QString::fromLocal8Bit(pw->pw_name);
    }
    return user;
}

QString RosterEntry::machineName()
{
    return QSysInfo::machineHostName();
}

std::shared_ptr<RosterEntry> RosterEntry::join(const QString &databasePath, const QString &user,
                                               const QString &machine)
{
    const QString path = lockFilePath(databasePath);
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        failLock(path);
    std::shared_ptr<RosterEntry> entry(new RosterEntry());
    entry->m_fd = fd;
    for (int slot = 0; slot < MaxSlots; ++slot) {
        flock fl = slotRange(slot, F_WRLCK);
        if (::fcntl(fd, F_OFD_SETLK, &fl) != 0)
            continue;
        entry->m_slot = slot;
        const QByteArray record = fixedName(user) + fixedName(machine);
        if (::pwrite(fd, record.constData(), size_t(record.size()), off_t(slot) * SlotSize) != SlotSize)
            failLock(path);   // the destructor lets the slot go
        return entry;
    }
    failLock(path);
}

void RosterEntry::leave()
{
    if (m_fd < 0)
        return;
    if (m_slot >= 0) {
        // Cleared first, so that no reader can take the names of a free slot for a user.
        const QByteArray zeros(SlotSize, '\0');
        (void)!::pwrite(m_fd, zeros.constData(), size_t(zeros.size()), off_t(m_slot) * SlotSize);
    }
    ::close(m_fd);   // drops the lock
    m_fd = -1;
    m_slot = -1;
}

RosterEntry::~RosterEntry()
{
    leave();
}

QString Roster::User::displayName() const
{
    if (user.isEmpty())
        return machine;
    if (machine.isEmpty())
        return user;
    return user + QLatin1Char('@') + machine;
}

int Roster::users(const QString &databasePath, QList<User> *out)
{
    const QString path = RosterEntry::lockFilePath(databasePath);
    if (!QFileInfo::exists(path))
        return LockFileMissing;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return CannotOpen;
    int count = 0;
    for (int slot = 0; slot < RosterEntry::MaxSlots; ++slot) {
        flock fl = slotRange(slot, F_WRLCK);
        if (::fcntl(fd, F_OFD_GETLK, &fl) != 0) {
            ::close(fd);
            return CannotOpen;
        }
        if (fl.l_type == F_UNLCK)
            continue;
        char record[RosterEntry::SlotSize] = {};
        (void)!::pread(fd, record, sizeof record, off_t(slot) * RosterEntry::SlotSize);
        ++count;
        if (out)
            out->append({readName(record), readName(record + RosterEntry::NameSize)});
    }
    ::close(fd);
    return count;
}
