#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <sys/types.h>

// Writing files in a folder that others may write to (a shared data folder) without ever writing
// through a link planted there: a link at the path is replaced itself, its target never opened.
namespace SafeFile {

// A new version of the file at `path`, made in a folder of its own beside it (mode 0700, so
// nothing can be planted in it) and renamed into place by commit(). Whatever is not committed is
// removed with the object.
//
// Others may rename the private folder away and put a link to any folder under its name: so
// the folder is held open from the moment it is made, the new file is made, renamed into place
// and removed through that descriptor, and the folder itself is removed by name only while that
// name is still the folder that was made (never a recursive removal).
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

    // False when no folder could be made beside the path (a folder that cannot be written, a full disk).
    bool isValid() const { return m_folderFd >= 0; }
    // Opens the new file in the private folder (O_CREAT | O_EXCL without O_TRUNC are for the
    // caller to give); the descriptor or -1 with errno set.
    int openScratch(int flags, mode_t mode = 0666) const;
    // The new file's name for a writer that needs a name. The name goes through the folder's name,
    // which another user may have swapped: prefer openScratch().
    QString scratchPath() const { return m_scratch; }
    // Renames the scratch file over the path; false with errorString() when it could not be done.
    bool commit();
    QString errorString() const { return m_error; }
    // errno of the failed step (ENOSPC on a full disk), 0 when none failed.
    int errorCode() const { return m_errno; }

    // The moments a hostile user of the folder would pick: right after the private folder was made,
    // and right before it is cleaned up.
    enum class Moment { Made, CleanUp };
    // For tests: called with the private folder's path at each moment (none: no call).
    using Seam = std::function<void(const QString &folder, Moment)>;
    static void setSeam(Seam seam);

private:
    void fail(int code);
    void cleanUp();

    QString m_path;
    QString m_name;
    QString m_folder;
    QString m_scratch;
    QString m_error;
    int m_errno = 0;
    int m_folderFd = -1;
};

// Writes `bytes` as the whole file at `path` through a Replacement (synced to disk before the
// rename). False with the reason in `error`, the old file left as it was.
bool write(const QString &path, const QByteArray &bytes, QString *error = nullptr, int *errorCode = nullptr);

// open(2) that never follows a link at the last step of `path` (O_NOFOLLOW; a link fails with
// ELOOP). Returns the descriptor or -1 with errno set.
int openNoFollow(const QString &path, int flags, int mode = 0666);

// Whether the open file is one to write into in place: a plain file with no name besides the one
// it was opened by (a hard link planted in a shared folder would lead into another file), and
// owned by this user when `mustBeOwn`.
bool isPlainFile(int fd, bool mustBeOwn);

// The whole file, read without following a link and only when it holds at most `limit` bytes.
// Null when it is missing, a link, not a plain file, too large (then *tooLarge is set) or unreadable.
QByteArray read(const QString &path, qint64 limit, bool *tooLarge = nullptr);

bool isLink(const QString &path);

} // namespace SafeFile
