#include "platform/service/StandardManager.h"

RecordsetPtr StandardManager::GetStandards(const DatabasePtr &filterDb, int /*language*/)
{
    return guarded("GetStandards", RecordsetPtr(), [&] {
        return usable(filterDb).OpenRecordset(QStringLiteral(
            "SELECT ID_Norm, Id_Normtyp, Name, Dokument, Land_D, Land_E, Land_F, Titel_D, Titel_E, Titel_F, "
            "Uebereinstimmung, Nachfolgedokument, Vorgaengerdokument FROM tabNorm ORDER BY Sortierung"));
    });
}

RecordsetPtr StandardManager::GetStandardInformation(const DatabasePtr &db, qint32 standardId, int language)
{
    return guarded("GetStandardInformation", RecordsetPtr(), [&] {
        const QString suffix = languageSuffix(language);
        return usable(db).OpenRecordset(
            QStringLiteral("SELECT n.ID_Norm, l.Land%1 AS Land, n.Name, n.Dokument, n.Titel%1 AS Titel, n.Stand, "
                           "n.Uebereinstimmung, n.Nachfolgedokument, n.Vorgaengerdokument "
                           "FROM tabNorm n LEFT JOIN tabLand l ON l.Id_Land = n.Id_Land WHERE n.ID_Norm = ?1")
                .arg(suffix),
            {standardId});
    });
}
