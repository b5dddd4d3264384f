#include "platform/service/SteelgroupManager.h"

RecordsetPtr SteelgroupManager::GetSteelgroups(const DatabasePtr &db, int language)
{
    return guarded("GetSteelgroups", RecordsetPtr(), [&] {
        return usable(db).OpenRecordset(
            QStringLiteral("SELECT ID_Stahlgruppe, Gruppe%1 AS Gruppe, IntGruppe, Detail%1 AS Detail "
                           "FROM tabStahlgruppe ORDER BY ID_Stahlgruppe")
                .arg(languageSuffix(language)));
    });
}

RecordsetPtr SteelgroupManager::GetSteelgroupOfSteel(const DatabasePtr &db, const Variant &steelId, int language)
{
    return guarded("GetSteelgroupOfSteel", RecordsetPtr(), [&] {
        return usable(db).OpenRecordset(
            QStringLiteral("SELECT g.ID_Stahlgruppe, g.Gruppe%1 AS Gruppe, g.IntGruppe, g.Detail%1 AS Detail "
                           "FROM tabStahl s JOIN tabStahlgruppe g ON g.ID_Stahlgruppe = s.ID_Stahlgruppe "
                           "WHERE s.Id_Stahl = ?1")
                .arg(languageSuffix(language)),
            {steelId});
    });
}
