#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <sys/types.h>

// Who is connected to a database file: the lock file beside it (000.dat -> 000.ldb) holds
// fixed slots of 64 bytes (user name, then machine name, 32 bytes each, UTF-8, zero-padded).
// A connected program holds an open-file-description lock on its own slot's bytes for as long as
// it is connected and writes its names into the slot; a reader lists the slots whose locks are
// held. The kernel drops the lock of a program that ends in any way, so a crashed program
// leaves the roster by itself, and stale names in free slots are never listed.
//
// Database::open joins the roster when it opens a marker database (one holding the table
// tabMarker) shared and writable, and leaves it on Close; join() is there for other uses.
// The lock file is created when needed, whole: written under a name nobody can foresee, made
// writable by every user (mode 0666 whatever the umask: every user of the folder writes into it)
// and moved into place, so a failed first write leaves nothing behind and two programs starting together never
// make two rosters. It is left in place. A roster deleted, moved away or cut to zero while
// programs run: each entry of this program on that file is written again (into the file now at
// the path) when this program next reads the roster. Anything at the path but a plain file with
// one name (a link, a hard link to some other file, a FIFO) is foreign: it is never written into
// but replaced by a new roster, made as a missing one is.
class RosterEntry
{
public:
    static constexpr int SlotSize = 64;
    static constexpr int NameSize = 32;
    static constexpr int MaxSlots = 255;

    // Takes the first free slot. Fails with 3050 when the lock file cannot be opened or made,
    // with 3050 when every slot is taken, and with 3026 when the entry cannot be written for
    // want of space (3050 for any other write error); each message names the file and gives
    // the reason.
    static std::shared_ptr<RosterEntry> join(const QString &databasePath, const QString &user = currentUser(),
                                             const QString &machine = machineName());
    ~RosterEntry();
    RosterEntry(const RosterEntry &) = delete;
    RosterEntry &operator=(const RosterEntry &) = delete;

    int slot() const { return m_slot; }
    QString lockFilePathOfEntry() const { return m_path; }
    void leave();
    // Writes this entry again when the roster file at its path is another one or lost it.
    void restore();

    static QString lockFilePath(const QString &databasePath);
    // For tests: every write of an entry goes to `seam` in place of pwrite(2) (none: pwrite).
    static void setWriteSeam(std::function<ssize_t(int, const void *, size_t, off_t)> seam);
    static QString currentUser();
    static QString machineName();

private:
    RosterEntry() = default;
    void enter();
    bool createWithEntry(bool replace);
    bool takeSlot(int fd);
    QString m_path;
    QByteArray m_record;
    int m_fd = -1;
    int m_slot = -1;
};

namespace Roster {
struct User
{
    QString user;
    QString machine;
    // "user@machine", or whichever of the two is known.
    QString displayName() const;
};
enum Result { CannotOpen = -1, LockFileMissing = -14 };
// The users connected now, in slot order. Returns the count, or a negative Result. The entries
// of this program on that roster are restored first.
int users(const QString &databasePath, QList<User> *out);
}
