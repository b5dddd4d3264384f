#pragma once

#include "platform/core/Variant.h"
#include "platform/dao/Database.h"
#include "platform/dao/Workspace.h"

#include <QStringList>
#include <functional>

// The connection's routines for workspaces, database files and the roster of connected users.
// None of them traps a failure: each goes to the caller.
namespace SqlHelper {

// Sets the engine's workgroup file first when systemDatabase is not empty.
WorkspacePtr createWorkspace(const QString &name, const QString &user, const Variant &password,
                             const QString &systemDatabase);
// Fails with 91 without a workspace. Opening a marker database shared and writable puts this
// program into its roster (see platform/dao/Roster.h).
DatabasePtr openDatabase(const WorkspacePtr &workspace, const QString &fileName, bool exclusive, bool readOnly);

// Fills `names` with the users connected to the file and returns their count. A negative
// roster result becomes a Failure with that number, source "Kalvacom.SqlHelper" and the
// message of rosterMessage().
qint16 getLdbUsers(const QString &databasePath, QStringList &names);
QString rosterMessage(int result);

// The roster look-up: fills names, returns the count or a negative result. Replaceable so that
// every result can be tried; an empty function restores the lock-file roster.
using RosterFunction = std::function<qint32(QStringList &names, const QString &databasePath)>;
void setRosterFunction(RosterFunction function);

} // namespace SqlHelper
