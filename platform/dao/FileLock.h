#pragma once

#include <QString>

// Shared or exclusive use of a database file among all programs on the machine. The lock is an
// flock() on one descriptor per file and process, kept in a process-wide table: closing a
// second descriptor of a file would drop the record locks SQLite holds on it, so the
// descriptor is only closed once the last user of the file in this process lets it go.
namespace FileLock {
// Returns a token for release(), or fails with 3045 when the file is in use in a way that
// conflicts (another holder exclusive, or others present when exclusive is asked).
int acquire(const QString &path, bool exclusive);
void release(int token);
}
