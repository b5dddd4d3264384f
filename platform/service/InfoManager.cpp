#include "platform/service/InfoManager.h"

QString InfoManager::Version()
{
    return guarded("Version", QString(), [] {
        return QStringLiteral("%1.%2.%3")
            .arg(QUARVIK_SERVICE_VERSION_MAJOR)
            .arg(QUARVIK_SERVICE_VERSION_MINOR, 2, 10, QLatin1Char('0'))
            .arg(QUARVIK_SERVICE_VERSION_PATCH, 4, 10, QLatin1Char('0'));
    });
}

RecordsetPtr InfoManager::GetInfoTitles(const DatabasePtr &db, int language)
{
    return guarded("GetInfoTitles", RecordsetPtr(), [&] {
        return usable(db).OpenRecordset(
            QStringLiteral("SELECT ID_Infotitel, Titel%1 AS Titel FROM tabInfotitel ORDER BY ID_Infotitel")
                .arg(languageSuffix(language)));
    });
}

RecordsetPtr InfoManager::GetInfoTexts(const DatabasePtr &db, const Variant &steelId, int language)
{
    return guarded("GetInfoTexts", RecordsetPtr(), [&] {
        return usable(db).OpenRecordset(
            QStringLiteral("SELECT i.ID_Infotitel, t.Titel%1 AS Titel, i.Infotext%1 AS Infotext FROM tabInfotext i "
                           "LEFT JOIN tabInfotitel t ON t.ID_Infotitel = i.ID_Infotitel "
                           "WHERE i.Id_Stahl = ?1 ORDER BY i.ID_Infotitel")
                .arg(languageSuffix(language)),
            {steelId});
    });
}

RecordsetPtr InfoManager::GetInfo(const DatabasePtr &db, const Variant &steelId, qint32 titleId, int language)
{
    return guarded("GetInfo", RecordsetPtr(), [&] {
        return usable(db).OpenRecordset(
            QStringLiteral("SELECT i.ID_Infotitel, t.Titel%1 AS Titel, i.Infotext%1 AS Info FROM tabInfotext i "
                           "LEFT JOIN tabInfotitel t ON t.ID_Infotitel = i.ID_Infotitel "
                           "WHERE i.Id_Stahl = ?1 AND i.ID_Infotitel = ?2")
                .arg(languageSuffix(language)),
            {steelId, titleId});
    });
}
