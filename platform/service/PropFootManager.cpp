#include "platform/service/PropFootManager.h"

#include "platform/core/Failure.h"
#include "platform/core/Languages.h"

#include <exception>

namespace {

const QString kModul = QStringLiteral("PropFootManager");

Database &openDatabase(const DatabasePtr &db)
{
    if (!db || !db->IsOpen())
        throw Failure(Failure::ObjectInvalid, QStringLiteral("Object invalid or no longer set."));
    return *db;
}

QString remarkColumn(int language)
{
    switch (language) {
    case French:
        return QStringLiteral("Bemerkung_F");
    case English:
        return QStringLiteral("Bemerkung_E");
    default:
        return QStringLiteral("Bemerkung_D");
    }
}

} // namespace

PropFootManager::PropFootManager(QObject *parent) : QObject(parent)
{
}

RecordsetPtr PropFootManager::GetPropertyValues(const DatabasePtr &db, const QString &id)
{
    try {
        return openDatabase(db).OpenRecordset(
            QStringLiteral("SELECT ID_Bemerkung FROM zuoEigenschaftswert_Bemerkung "
                           "WHERE ID_Eigenschaftswert = ?1 ORDER BY ID_Bemerkung"),
            {Variant(id)});
    } catch (const Failure &f) {
        raise(f.Number(), f.Description(), QStringLiteral("GetPropertyValues"));
    } catch (const std::exception &e) {
        raise(Failure::SqlError, QString::fromUtf8(e.what()), QStringLiteral("GetPropertyValues"));
    }
    return nullptr;
}

RecordsetPtr PropFootManager::GetPropertyRemarks(const DatabasePtr &db, const QString &id, int n)
{
    try {
        // The column name comes from the fixed list above, never from the caller.
        return openDatabase(db).OpenRecordset(
            QStringLiteral("SELECT ID_Bemerkung, %1 AS Bemerkung FROM tabBemerkung WHERE ID_Bemerkung = ?1")
                .arg(remarkColumn(n)),
            {Variant(id)});
    } catch (const Failure &f) {
        raise(f.Number(), f.Description(), QStringLiteral("GetPropertyRemarks"));
    } catch (const std::exception &e) {
        raise(Failure::SqlError, QString::fromUtf8(e.what()), QStringLiteral("GetPropertyRemarks"));
    }
    return nullptr;
}

void PropFootManager::raise(int number, const QString &description, const QString &procedure)
{
    auto ex = std::make_shared<ExceptionInfo>();
    ex->Number = number;
    ex->Modul = kModul;
    ex->Procedure = procedure;
    ex->Description = description;
    emit ManagerException(ex);
}
