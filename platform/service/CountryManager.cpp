#include "platform/service/CountryManager.h"

RecordsetPtr CountryManager::GetCountries(const DatabasePtr &db, int language)
{
    return guarded("GetCountries", RecordsetPtr(), [&] {
        const QString land = QStringLiteral("Land") + languageSuffix(language);
        return usable(db).OpenRecordset(
            QStringLiteral("SELECT Id_Land, %1 AS Land, Landeskuerzel FROM tabLand ORDER BY Sortierung, %1, Id_Land")
                .arg(land));
    });
}

RecordsetPtr CountryManager::GetPropertyCountries(const DatabasePtr &db, int language)
{
    return guarded("GetPropertyCountries", RecordsetPtr(), [&] {
        const QString land = QStringLiteral("l.Land") + languageSuffix(language);
        return usable(db).OpenRecordset(
            QStringLiteral("SELECT l.Id_Land, %1 AS Land, l.Landeskuerzel FROM tabLand l "
                           "WHERE EXISTS (SELECT 1 FROM zuoStahl_Eigenschaftsmatrix z WHERE z.Id_Land = l.Id_Land) "
                           "ORDER BY l.Sortierung, %1, l.Id_Land")
                .arg(land));
    });
}

qint32 CountryManager::GetCountryId(const DatabasePtr &db, const QString &symbol)
{
    return guarded("GetCountryId", qint32(0), [&] {
        const RecordsetPtr rs = usable(db).OpenRecordset(
            QStringLiteral("SELECT Id_Land FROM tabLand WHERE Landeskuerzel = ?1 ORDER BY Sortierung, Id_Land LIMIT 1"),
            {symbol});
        return rs->IsEmpty() ? qint32(0) : rs->Field(0).toLong();
    });
}

QString CountryManager::GetCountrySymbol(const DatabasePtr &db, qint32 countryId)
{
    return guarded("GetCountrySymbol", QString(), [&] {
        const RecordsetPtr rs = usable(db).OpenRecordset(
            QStringLiteral("SELECT Landeskuerzel FROM tabLand WHERE Id_Land = ?1"), {countryId});
        return rs->IsEmpty() ? QString() : rs->Field(0).toString();
    });
}
