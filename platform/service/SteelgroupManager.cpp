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
