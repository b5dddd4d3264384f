#include "objects/connection/SqlHelper.h"

#include "platform/core/Failure.h"
#include "platform/dao/Roster.h"

namespace {

qint32 lockFileRoster(QStringList &names, const QString &databasePath)
{
    QList<Roster::User> users;
    const int count = Roster::users(databasePath, &users);
    if (count < 0)
        return count;
    names.clear();
    for (const Roster::User &u : users)
        names.append(u.displayName());
    return count;
}

SqlHelper::RosterFunction &rosterFunction()
{
    static SqlHelper::RosterFunction function;
    return function;
}

} // namespace

WorkspacePtr SqlHelper::createWorkspace(const QString &name, const QString &user, const Variant &password,
                                        const QString &systemDatabase)
{
    if (!systemDatabase.isEmpty())
        Engine::setSystemDB(systemDatabase);
    return Workspace::CreateWorkspace(name, user, password.toString());
}

DatabasePtr SqlHelper::openDatabase(const WorkspacePtr &workspace, const QString &fileName, bool exclusive,
                                    bool readOnly)
{
    if (!workspace)
        throw Failure(Failure::ObjectNotSet, QStringLiteral("Object variable or With block variable not set"),
                      QStringLiteral("SqlHelper"), QStringLiteral("openDatabase"));
    return workspace->OpenDatabase(fileName, exclusive, readOnly);
}

QString SqlHelper::rosterMessage(int result)
{
    switch (result) {
    case -1: return QStringLiteral("Can't open the LDB file!");
    case -2: return QStringLiteral("No user connected");
    case -3: return QStringLiteral("Can't create an array");
    case -4: return QStringLiteral("Can't redimension array");
    case -5: return QStringLiteral("Invalid argument passed");
    case -6: return QStringLiteral("Memory allocation error");
    case -7: return QStringLiteral("Bad index");
    case -8: return QStringLiteral("Out of memory");
    case -9: return QStringLiteral("Invalid argument");
    case -10: return QStringLiteral("LDB is suspected as corrupted");
    case -11: return QStringLiteral("Invalid argument");
    case -12: return QStringLiteral("Unable to read MDB file");
    case -13: return QStringLiteral("Can't open the MDB file");
    case -14: return QStringLiteral("Can't find the LDB file");
    default: return QString();
    }
}

void SqlHelper::setRosterFunction(RosterFunction function)
{
    rosterFunction() = std::move(function);
}

qint16 SqlHelper::getLdbUsers(const QString &databasePath, QStringList &names)
{
    names = QStringList{QString(), QString()};
    const qint32 result = rosterFunction() ? rosterFunction()(names, databasePath) : lockFileRoster(names, databasePath);
    if (result < 0)
        throw Failure(result, rosterMessage(result), QStringLiteral("Kalvacom.SqlHelper"),
                      QStringLiteral("getLdbUsers"));
    return qint16(qMin<qint32>(result, 32767));
}
