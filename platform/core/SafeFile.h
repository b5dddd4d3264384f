#pragma once

#include <QByteArray>
#include <QString>

// Writing files in a folder that others may write to (a shared data folder) without ever writing
// through a link planted there: a link at the path is replaced itself, its target never opened.
namespace SafeFile {

// A new version of the file at `path`, made in a folder of its own beside it (mode 0700, so
// nothing can be planted in it) and renamed into place by commit(). A writer that wants a file
// name (settings, a database, a PDF writer) writes to scratchPath(). The new file keeps the
// permissions of a plain file it replaces. Whatever is not committed is removed with the object.
class Replacement
{
public:
    explicit Replacement(const QString &path);
    ~Replacement();
    Replacement(const Replacement &) = delete;
    Replacement &operator=(const Replacement &) = delete;

    // False when no folder could be made beside the path (a folder that cannot be written, a full disk).
    bool isValid() const { return !m_folder.isEmpty(); }
    QString scratchPath() const { return m_scratch; }
    // Renames the scratch file over the path; false with errorString() when it could not be done.
    bool commit();
    QString errorString() const { return m_error; }
    // errno of the failed step (ENOSPC on a full disk), 0 when none failed.
    int errorCode() const { return m_errno; }

private:
    QString m_path;
    QString m_folder;
    QString m_scratch;
    QString m_error;
    int m_errno = 0;
};

// Writes `bytes` as the whole file at `path` through a Replacement (synced to disk before the
// rename). False with the reason in `error`, the old file left as it was.
bool write(const QString &path, const QByteArray &bytes, QString *error = nullptr, int *errorCode = nullptr);

// open(2) that never follows a link at the last step of `path` (O_NOFOLLOW; a link fails with
// ELOOP). Returns the descriptor or -1 with errno set.
int openNoFollow(const QString &path, int flags, int mode = 0666);

// The whole file, read without following a link and only when it holds at most `limit` bytes.
// Null when it is missing, a link, not a plain file, too large (then *tooLarge is set) or unreadable.
QByteArray read(const QString &path, qint64 limit, bool *tooLarge = nullptr);

bool isLink(const QString &path);

} // namespace SafeFile
