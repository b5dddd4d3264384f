// The data-folder builder's statement reader on any script: it runs or names the line it fails
// at, and never ends early without saying so (a NUL byte cut scripts short).
#include "fuzz/FuzzInput.h"
#include "tools/DataFolderBuilder.h"

#include <sqlite3.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 4096)
        return 0;
    sqlite3 *db = nullptr;
    sqlite3_open(":memory:", &db);
    // Bounded work: no statement may run away with memory or time.
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, 100000);
    sqlite3_progress_handler(db, 100000, [](void *) { return 1; }, nullptr);
    // Nothing outside the in-memory database: no attached files, no pragmas.
    sqlite3_set_authorizer(
        db,
        [](void *, int action, const char *, const char *, const char *, const char *) {
            return action == SQLITE_ATTACH || action == SQLITE_DETACH || action == SQLITE_PRAGMA ? SQLITE_DENY
                                                                                                   : SQLITE_OK;
        },
        nullptr);
    sqlite3_exec(db, "CREATE TABLE t (a INTEGER, b TEXT)", nullptr, nullptr, nullptr);
    const QString script = fuzzText(data, size);
    if (script.contains(QStringLiteral("vacuum"), Qt::CaseInsensitive))
        return 0;   // VACUUM INTO writes a file
    QString error;
    const bool ok = DataFolderBuilder::execScript(db, script, QStringLiteral("fuzz.sql"), &error);
    FUZZ_CHECK(ok == error.isEmpty(), error);
    if (!ok)
        FUZZ_CHECK(error.startsWith(QStringLiteral("fuzz.sql (")) && error.contains(QStringLiteral("line ")), error);
    if (script.contains(QChar(u'\0')))
        FUZZ_CHECK(!ok, QStringLiteral("a NUL byte was taken"));
    sqlite3_close_v2(db);
    return 0;
}
