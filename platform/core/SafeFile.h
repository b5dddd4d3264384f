#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <sys/types.h>

// Writing files in a folder that others may write to (a shared data folder) without ever writing
// through a link planted there: a link at the path is replaced itself, its target never opened.
namespace SafeFile {

// Every temporary file the program makes in a folder that is not its own starts so; a program
// killed while it wrote leaves at most such a file (removeLeftTemporaryFiles()).
inline constexpr char TemporaryPrefix[] = ".quarvik-new.";

// A new version of the file at `path`: a temporary file beside it under an unpredictable name
// (made with O_EXCL and O_NOFOLLOW through the folder's descriptor, so nothing planted can stand
// in its way) that commit() renames over the path. A rename replaces a link at the path, it never
// follows it. What is not committed is removed with the object. Nothing but that one file is ever
// made or removed.
//
// The new file takes the permission bits (never set-id or sticky bits) of a plain file of this
// user that it replaces; any other file in its place (another user's, one with more names than
// one, a link) gives the new file the default mode under the umask.
class Replacement
{
public:
    explicit Replacement(const QString &path);
    ~Replacement();
    Replacement(const Replacement &) = delete;
    Replacement &operator=(const Replacement &) = delete;

    // False when no temporary file could be made beside the path (a folder that cannot be
    // written, a full disk); errorString() says why.
    bool isValid() const { return m_fd >= 0; }
    // The temporary file, open for writing.
    int fd() const { return m_fd; }
    // Syncs the temporary file and renames it over the path; false with errorString() when it
    // could not be done (the old file is then left as it was).
    bool commit();
    QString errorString() const { return m_error; }
    // errno of the failed step (ENOSPC on a full disk), 0 when none failed.
    int errorCode() const { return m_errno; }

    // The moments a hostile user of the folder would pick: right after the temporary file was
    // made, and right before it is renamed into place.
    enum class Moment { Made, BeforeRename };
    // For tests: called with the temporary file's path at each moment (none: no call).
    using Seam = std::function<void(const QString &temporary, Moment)>;
    static void setSeam(Seam seam);

private:
    void fail(int code);

    QString m_path;
    QByteArray m_name;        // of the path, in its folder
    QByteArray m_temporary;   // of the temporary file, in the same folder
    QString m_error;
    int m_errno = 0;
    int m_folderFd = -1;
    int m_fd = -1;
    dev_t m_dev = 0;
    ino_t m_ino = 0;
};

// Writes `bytes` as the whole file at `path` through a Replacement (synced to disk before the
// rename). False with the reason in `error`, the old file left as it was.
bool write(const QString &path, const QByteArray &bytes, QString *error = nullptr, int *errorCode = nullptr);

// Renames the file at `path` to a new name of its own, `path` + `suffix` + "." and six random
// letters or digits, that nothing stood under (one rename(2): nothing is opened, nothing
// followed). Returns the new path, or an empty string with errno set.
QString setAside(const QString &path, const QString &suffix);

// open(2) that never follows a link at the last step of `path` (O_NOFOLLOW; a link fails with
// ELOOP). Returns the descriptor or -1 with errno set.
int openNoFollow(const QString &path, int flags, int mode = 0666);

// Whether the open file is one to write into in place: a plain file with no name besides the one
// it was opened by (a hard link planted in a shared folder would lead into another file), and
// owned by this user when `mustBeOwn`.
bool isPlainFile(int fd, bool mustBeOwn);

// The one way a file of the data folder or of the user's choice is read: opened without waiting
// (a FIFO in its place must not hang the program), only a plain file (not a device such as
// /dev/zero, a FIFO or a folder), and no more than `limit` bytes, nor more than it held when it
// was opened (a file that grows while it is read). A link at the last step of the path is not
// followed unless `links` says so (a file the user chose, the program's own folder).
enum class Links { NotFollowed, Followed };
struct Reading
{
    enum Fault { None, Missing, Link, NotAFile, TooLarge, Unreadable };
    QByteArray bytes;   // null unless fault is None
    Fault fault = None;
    int error = 0;      // errno of the failed step, where there is one
    bool ok() const { return fault == None; }
    // The reason in a few words, for the technical part of a message.
    QString reason(qint64 limit) const;
};
Reading readFile(const QString &path, qint64 limit, Links links = Links::NotFollowed);

// The whole file as readFile() reads it without following a link. Null when it is missing, a
// link, not a plain file, too large (then *tooLarge is set) or unreadable.
QByteArray read(const QString &path, qint64 limit, bool *tooLarge = nullptr);

bool isLink(const QString &path);

// The folder of this user's own where the program keeps its scratch files (a print run's
// database, the settings while they are edited): "quarvik-2010" in the user's cache folder
// ($XDG_CACHE_HOME, else ~/.cache), made with mode 0700 when missing. Only a folder of this user,
// not a link and closed to others, is taken. Empty, with the reason in `error`, when there is none.
QString privateFolder(QString *error = nullptr);

// The names in the open folder `folderFd` but "." and "..", read through a descriptor of its own
// (the folder's own stays open and where it was); empty when it cannot be read.
QList<QByteArray> namesIn(int folderFd);

// Removes what a program of this user that was killed while it wrote left in `folder`: plain
// files whose names start with `prefix`, owned by this user, with no second name, unchanged for
// `idleSeconds`. Removed through the folder's descriptor (a link in the folder's place is not
// followed), never a folder. Returns how many were removed.
int removeLeftTemporaryFiles(const QString &folder, const QByteArray &prefix = TemporaryPrefix,
                             qint64 idleSeconds = 60);

} // namespace SafeFile
