#include "platform/service/DesignationManager.h"

QString DesignationManager::GetTop1MaterialNumber(const DatabasePtr &db, const Variant &steelId, qint32 countryId)
{
    return guarded("GetTop1MaterialNumber", QString(), [&] {
        const RecordsetPtr rs = usable(db).OpenRecordset(
            QStringLiteral("SELECT b.Bezeichnung FROM tabStahlbez b "
                           "JOIN tabStahlbezVorkommen v ON v.Id_Stahlbez = b.Id_Stahlbez "
                           "WHERE b.Id_Stahl = ?1 AND b.Kennung = 'W' AND v.Id_Land = ?2 "
                           "ORDER BY v.IndexSort, b.Id_Stahlbez LIMIT 1"),
            {steelId, countryId});
        return rs->IsEmpty() ? QString() : rs->Field(0).toString();
    });
}
