#include "platform/service/PropFootManager.h"

PropFootManager::PropFootManager(QObject *parent) : ManagerBase(QStringLiteral("PropFootManager"), parent)
{
}

RecordsetPtr PropFootManager::GetPropertyValues(const DatabasePtr &db, const QString &id)
{
    return guarded("GetPropertyValues", RecordsetPtr(), [&] {
        return usable(db).OpenRecordset(QStringLiteral("SELECT ID_Bemerkung FROM zuoEigenschaftswert_Bemerkung "
                                                       "WHERE ID_Eigenschaftswert = ?1 ORDER BY ID_Bemerkung"),
                                        {Variant(id)});
    });
}

RecordsetPtr PropFootManager::GetPropertyRemarks(const DatabasePtr &db, const QString &id, int n)
{
    return guarded("GetPropertyRemarks", RecordsetPtr(), [&] {
        return usable(db).OpenRecordset(
            QStringLiteral("SELECT ID_Bemerkung, Bemerkung%1 AS Bemerkung FROM tabBemerkung WHERE ID_Bemerkung = ?1")
                .arg(languageSuffix(n)),
            {Variant(id)});
    });
}
