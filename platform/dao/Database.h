#pragma once

#include "platform/core/Variant.h"
#include "platform/dao/Recordset.h"

#include <QHash>
#include <QList>
#include <QString>
#include <memory>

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
// program into the file's roster of connected users until Close (see Roster.h).
class Database
{
public:
    static std::shared_ptr<Database> open(const QString &path, bool exclusive, bool readOnly);
    // Creates a new, empty database file (tools and tests); fails when it exists.
    static std::shared_ptr<Database> create(const QString &path);
    ~Database();

    QString Name() const { return m_path; }
    bool IsOpen() const { return m_db != nullptr; }
    bool IsReadOnly() const { return m_readOnly; }

    RecordsetPtr OpenRecordset(const QString &sql, const QList<Variant> &params = {});
    // Runs a statement; returns the number of rows changed.
    qint64 Execute(const QString &sql, const QList<Variant> &params = {});
    // Runs several statements without parameters (scripts of our own).
    void ExecuteScript(const QString &sql);
    void Close();

    sqlite3 *handle() const;   // for managers that prepare statements themselves; throws 3420 when closed

private:
    Database() = default;
    bool isMarker() const;
    sqlite3_stmt *cachedStatement(const QString &sql, const QString &procedure);
    void finalizeStatements();
    QString m_path;
    // Prepared queries of OpenRecordset by their text: a query run again with other parameters
    // is not parsed again.
    QHash<QString, sqlite3_stmt *> m_statements;
    sqlite3 *m_db = nullptr;
    int m_lockFd = -1;
    bool m_readOnly = true;
    std::shared_ptr<RosterEntry> m_roster;
};

using DatabasePtr = std::shared_ptr<Database>;
