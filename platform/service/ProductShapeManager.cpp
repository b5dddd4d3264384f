#include "platform/service/ProductShapeManager.h"

RecordsetPtr ProductShapeManager::GetProductShapes(const DatabasePtr &db, qint32 steelGroupId, int language)
{
    return guarded("GetProductShapes", RecordsetPtr(), [&] {
        return usable(db).OpenRecordset(
            QStringLiteral("SELECT f.ID_Lieferform, f.Lieferform%1 AS Lieferform FROM zuoStahlgruppe_Lieferform z "
                           "JOIN tabLieferform f ON f.ID_Lieferform = z.ID_Lieferform "
                           "WHERE z.ID_Stahlgruppe = ?1 ORDER BY f.Sortierung, f.ID_Lieferform")
                .arg(languageSuffix(language)),
            {steelGroupId});
    });
}
