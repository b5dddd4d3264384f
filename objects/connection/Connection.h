#pragma once

#include "objects/connection/Error.h"
#include "platform/dao/Database.h"
#include "platform/dao/Workspace.h"
#include "platform/report/ReportTable.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <initializer_list>

// The library's single link to the data folder: a workspace as the program's workgroup user,
// the marker database (holding it open puts this program into the roster of connected users),
// and the main and filter databases, read-only. Other objects borrow the databases; only
// CloseDatabases (also at destruction) closes them, and a borrower that kept a database then
// finds it closed (3420) instead of dangling.
class Connection : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *WorkspaceName = "User";
    static constexpr const char *UserName = "QK2010PRG";
    static constexpr const char *Password = "Wq7nBr5K#m4-P-vXaj61";
    static constexpr const char *MarkerFile = "000.dat";
    static constexpr const char *MainFile = "Quarvik.MDB";
    static constexpr const char *FilterFile = "Filter.mdb";
    static constexpr const char *PrintFile = "print.mdb";
    static constexpr const char *WorkgroupFile = "QV2010.LG";
    // The largest file checked for damage before the connect returns (the check reads the whole
    // file); tests set it.
    static qint64 intactCheckLimit();
    static void setIntactCheckLimit(qint64 bytes);

    explicit Connection(QObject *parent = nullptr);
    ~Connection() override;

    bool LoggedIn() const { return m_loggedIn; }

    // library-internal
    void setLoggedIn(bool loggedIn) { m_loggedIn = loggedIn; }
    // The main database; null while none is open.
    DatabasePtr Database() const { return m_database; }
    void setDatabase(const DatabasePtr &db) { m_database = db; }
    DatabasePtr FilterDatabase() const { return m_filterDatabase; }
    // Why this program is not in the data folder's roster of users although it could be (a full
    // disk); empty otherwise.
    QString RosterProblem() const { return m_markerDatabase ? m_markerDatabase->RosterProblem() : QString(); }
    // Opens the workspace and the databases by the install mode; a failure is reported through
    // Error and leaves nothing open. Does nothing while logged in.
    void Connect(bool bAutoLogin = false);
    // Never fails.
    void CloseDatabases();
    // The users connected to the data folder; empty when the roster cannot be read.
    QStringList GetUsers();
    // Gives a report table the logon of the workgroup user: the three connection properties
    // "System Database Path", "Session UserID" and "Session Password".
    void SetReportLogon(QMap<QString, QString> &table) const;
    void SetReportLogon(ReportTable &table) const { SetReportLogon(table.ConnectionProperties()); }
    // The print database print.mdb of `path` (a folder prefix), shared and writable, opened in
    // this connection's workspace; the caller closes it. Fails without a workspace.
    DatabasePtr OpenPrintDatabase(const QString &path);

signals:
    void Error(ErrorPtr err);

private:
    void connectDB();
    void release() noexcept;
    // Fails (3343, naming the file) unless every table is in `db`.
    static void requireTables(::Database &db, std::initializer_list<const char *> tables);
    // Fails (3041, naming each file and what it lacks) when the catalogue or the print template
    // of the data folder was built by an earlier version, without what this one reads.
    static void requireCurrentVersion(::Database &db);
    // Fails (3343, naming the file) when SQLite's quick check finds the file damaged. A file
    // larger than intactCheckLimit() is checked behind the window on a connection of its own, and
    // a damage found raises Error (3343, naming the file) then.
    void requireIntact(::Database &db);

    bool m_loggedIn = false;
    DatabasePtr m_database;
    DatabasePtr m_filterDatabase;
    DatabasePtr m_markerDatabase;
    WorkspacePtr m_workspace;
};

using ConnectionPtr = std::shared_ptr<Connection>;
