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

RecordsetPtr CountryManager::GetSteelCountry(const DatabasePtr &db, const Variant &steelId, int language)
{
    return guarded("GetSteelCountry", RecordsetPtr(), [&] {
        return usable(db).OpenRecordset(
            QStringLiteral("SELECT l.Id_Land, l.Land%1 AS Land, l.EuLand FROM tabStahl s "
                           "JOIN tabLand l ON l.Id_Land = s.Id_Land WHERE s.Id_Stahl = ?1")
                .arg(languageSuffix(language)),
            {steelId});
    });
}

RecordsetPtr CountryManager::GetDesignationCountry(const DatabasePtr &db, const Variant &designationCountryId,
                                                   int language)
{
    return guarded("GetDesignationCountry", RecordsetPtr(), [&] {
        return usable(db).OpenRecordset(
            QStringLiteral("SELECT l.Id_Land, l.Land%1 AS Land, l.EuLand FROM tabStahlbezVorkommen v "
                           "JOIN tabLand l ON l.Id_Land = v.Id_Land WHERE v.Id_StahlbezVorkommen = ?1")
                .arg(languageSuffix(language)),
            {designationCountryId});
    });
}
