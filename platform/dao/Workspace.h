#pragma once

#include "platform/dao/Database.h"

#include <QString>
#include <memory>

// The engine: its workgroup file holds the accounts the program logs on with. The file is
// a small SQLite database of ours: table tabAccounts(Name TEXT PRIMARY KEY, Salt TEXT,
// Hash TEXT), Hash = lower-case hex SHA-256 of (Salt + password) as UTF-8.
namespace Engine {
QString SystemDB();
void setSystemDB(const QString &path);
// Writes a workgroup file with one account (tools and tests).
void createWorkgroupFile(const QString &path, const QString &user, const QString &password);
}

// A session of one workgroup user. CreateWorkspace checks the user and password against the
// engine's workgroup file: a missing file fails with 3028, a wrong user or password with 3029.
class Workspace
{
public:
    static std::shared_ptr<Workspace> CreateWorkspace(const QString &name, const QString &user, const QString &password);

    QString Name() const { return m_name; }
    QString UserName() const { return m_user; }
    bool IsOpen() const { return m_open; }
    // Fails with 3420 when the workspace is closed.
    DatabasePtr OpenDatabase(const QString &path, bool exclusive, bool readOnly);
    void Close() { m_open = false; }

private:
    QString m_name;
    QString m_user;
    bool m_open = true;
};

using WorkspacePtr = std::shared_ptr<Workspace>;
