#pragma once

#include "objects/connection/Connection.h"
#include "platform/dao/Database.h"

#include <QFile>
#include <QString>
#include <memory>

// A main database of the schema and the given INSERTs, opened read-only, handed out through a
// logged-in connection.
namespace SearchFixture {

inline QString readText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

inline DatabasePtr makeDatabase(const QString &path, const QString &inserts)
{
    {
        const DatabasePtr db = Database::create(path);
        db->ExecuteScript(readText(QStringLiteral(QUARVIK_SOURCE_DIR "/data/schema/main.sql")));
        db->ExecuteScript(inserts);
        db->Close();
    }
    return Database::open(path, false, true);
}

inline std::shared_ptr<Connection> connection(const DatabasePtr &db)
{
    auto conn = std::make_shared<Connection>();
    conn->setDatabase(db);
    conn->setLoggedIn(true);
    return conn;
}

} // namespace SearchFixture
