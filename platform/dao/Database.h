#pragma once

#include "platform/core/Variant.h"
#include "platform/dao/Recordset.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
class RosterEntry;

// One open database file (SQLite). Opened read-only or writable, shared or exclusive; a
// missing file fails (3024) and is never created; a file that another holder has open
// exclusively, or an exclusive open of a file others hold, fails (3045). Every SQL text comes
// from our own code; values always travel as bound parameters (?1, ?2, ...); Empty and Null
// bind as NULL, True and False as 1 and 0.
// After Close() every call fails with 3420 "Object invalid or no longer set." instead of
// touching a released handle.
// A marker database (one holding the table tabMarker) opened shared and writable puts this
// program into the file's roster of connected users until Close (see Roster.h), when this user
// may write the file. The marker itself is never written: it is held open read-only and
// immutable, whatever journal lies beside it. Any other file opened writable must have no other
// name (a hard link could lead into another user's file).
// A file replaced under an open database (copied over or renamed into place, as a catalogue is
// refreshed) is opened again: before each call when its inode, size or modification time
// changed, and once after a call that failed on what a half-copied file gives (a damaged
// page, a missing table); the call is then repeated and only a second failure is reported.
// Never inside a transaction, which a new opening would lose.
class Database
{
public:
    static std::shared_ptr<Database> open(const QString &path, bool exclusive, bool readOnly);
    // Creates a new, empty database file (tools and tests); fails when it exists.
    static std::shared_ptr<Database> create(const QString &path);
    ~Database();

    QString Name() const { return m_path; }
    bool IsOpen() const { return !m_closed; }
    bool IsReadOnly() const { return m_readOnly; }
    // True for a marker database that put this program into the roster.
    bool InRoster() const { return m_roster != nullptr; }
    // Why a marker database opened for writing did not put this program into its roster (no space
    // on the disk for the roster file); empty otherwise.
    QString RosterProblem() const { return m_rosterProblem; }

    RecordsetPtr OpenRecordset(const QString &sql, const QList<Variant> &params = {});
    // The same result, read on a connection of its own: returns once `countSql` (the number of
    // rows `sql` gives, with the same parameters) and the first `headRows` rows are in; the rest
    // comes while the caller goes on (see Recordset). `setUp` prepares the new connection (SQL
    // functions the query uses). Fails as OpenRecordset does.
    RecordsetPtr OpenRecordsetAhead(const QString &sql, const QString &countSql, const QList<Variant> &params,
                                    qint32 headRows, const std::function<void(sqlite3 *)> &setUp = {});
    // The rows of a query whose columns are all integers (a NULL reads as 0), each handed to `row`
    // as it is read and not kept: a large result read without a recordset's cost. Fails as
    // OpenRecordset does; when a replaced file makes the query run again, `restart` is called
    // before the rows come again from the first.
    void ReadIntegers(const QString &sql, const QList<Variant> &params, const std::function<void()> &restart,
                      const std::function<void(const qint64 *values, int columns)> &row);
    // The same rows one after the other in one vector.
    std::vector<qint64> ReadIntegers(const QString &sql, const QList<Variant> &params = {});
    // The cells of the row being read by ReadRows, valid only while `row` runs.
    class Cells
    {
    public:
        explicit Cells(sqlite3_stmt *stmt) : m_stmt(stmt) {}
        bool isInteger(int column) const;
        qint64 integer(int column) const;
        // A text cell's UTF-8 bytes; false (and nothing) for a cell of another type.
        bool text(int column, std::string_view &utf8) const;
        // The cell as OpenRecordset gives it.
        Variant value(int column) const;

    private:
        sqlite3_stmt *m_stmt;
    };
    // The rows of any query, each handed to `row` as it is read and not kept: a large result
    // read without a recordset's cost. Fails, and starts again after `restart`, as ReadIntegers.
    void ReadRows(const QString &sql, const QList<Variant> &params, const std::function<void()> &restart,
                  const std::function<void(const Cells &cells)> &row);
    // Runs a statement; returns the number of rows changed.
    qint64 Execute(const QString &sql, const QList<Variant> &params = {});
    // Runs several statements without parameters (scripts of our own).
    void ExecuteScript(const QString &sql);
    void Close();

    sqlite3 *handle() const;   // for managers that prepare statements themselves; throws 3420 when closed

    // Prepares every connection to the file (SQL functions a query uses): the open one now, one
    // opened again after the file was replaced before its first query, and the connections that
    // read ahead. Added once per `name`; a later call with the same name does nothing.
    void addConnectionSetUp(const char *name, void (*setUp)(sqlite3 *));

    // How many times another file was found in this one's place and opened since the database was
    // opened. Looks at the file first (outside a transaction), so a replacement that no query has
    // met yet counts too. Never fails: a new file that cannot be opened yet (still being written)
    // is tried again at the next call or query.
    quint64 Generation();

private:
    struct FileState
    {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = -1;
        qint64 modifiedNs = 0;
        bool operator==(const FileState &) const = default;
    };
    static FileState fileState(const QString &path);

    Database() = default;
    void connectFile();
    void reopen();
    RecordsetPtr query(const QString &sql, const QList<Variant> &params);
    void integers(const QString &sql, const QList<Variant> &params,
                  const std::function<void(const qint64 *values, int columns)> &row);
    void rows(const QString &sql, const QList<Variant> &params, const std::function<void(const Cells &cells)> &row);
    qint64 execute(const QString &sql, const QList<Variant> &params);
    // Opens the file again when it was replaced since it was opened.
    void followReplacement();
    // Runs `call`; after a failure that a replaced file gives, opens the file again and runs it once more.
    template <typename Call>
    auto withReopen(Call call) -> decltype(call());
    bool inTransaction() const;
    static bool isMarker(sqlite3 *db);
    sqlite3_stmt *cachedStatement(const QString &sql, const QString &procedure);
    void finalizeStatements();
    QString m_path;
    // Prepared queries of OpenRecordset by their text: a query run again with other parameters
    // is not parsed again.
    QHash<QString, sqlite3_stmt *> m_statements;
    sqlite3 *m_db = nullptr;
    int m_lockFd = -1;
    bool m_closed = false;
    bool m_exclusive = false;
    bool m_readOnlyAsked = true;
    bool m_readOnly = true;
    // A marker database (tabMarker): held open immutable, never written.
    bool m_marker = false;
    FileState m_state;
    // The file of the last connection that opened; a successful connection to another one raises
    // m_generation.
    FileState m_connectedState;
    quint64 m_generation = 0;
    std::shared_ptr<RosterEntry> m_roster;
    QString m_rosterProblem;
    std::vector<std::pair<QByteArray, void (*)(sqlite3 *)>> m_setUps;
};

using DatabasePtr = std::shared_ptr<Database>;
