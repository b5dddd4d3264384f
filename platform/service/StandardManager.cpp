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

RecordsetPtr StandardManager::GetStandardsOfSteel(const DatabasePtr &db, const Variant &steelId, qint32 countryId,
                                                  int language)
{
    return guarded("GetStandardsOfSteel", RecordsetPtr(), [&] {
        return usable(db).OpenRecordset(
            QStringLiteral("SELECT n.ID_Norm, n.Name, n.NameKurz, t.Normtyp, n.Stand, n.Titel%1 AS Titel "
                           "FROM zuoStahl_Norm z JOIN tabNorm n ON n.ID_Norm = z.ID_Norm "
                           "LEFT JOIN tabNormtyp t ON t.Id_Normtyp = n.Id_Normtyp "
                           "WHERE z.Id_Stahl = ?1 AND z.Id_Land = ?2 ORDER BY z.Sortierung, n.Sortierung, n.ID_Norm")
                .arg(languageSuffix(language)),
            {steelId, countryId});
    });
}

RecordsetPtr StandardManager::GetStandard(const DatabasePtr &db, qint32 standardId)
{
    return guarded("GetStandard", RecordsetPtr(), [&] {
        return usable(db).OpenRecordset(
            QStringLiteral("SELECT ID_Norm, Name, Uebereinstimmung, Vorgaengerdokument, Nachfolgedokument "
                           "FROM tabNorm WHERE ID_Norm = ?1"),
            {standardId});
    });
}

RecordsetPtr StandardManager::GetStandardComparisons(const DatabasePtr &db, const Variant &steelId,
                                                     qint32 /*countryId*/, int language)
{
    return guarded("GetStandardComparisons", RecordsetPtr(), [&] {
        return usable(db).OpenRecordset(
            QStringLiteral(
                "WITH steels AS ("
                "  SELECT s.Id_Stahl FROM tabStahl s WHERE s.Id_Stahl = ?1"
                "  UNION SELECT e.Id_Stahl FROM tabStahl s JOIN tabStahl e ON e.ID_Vergleich = s.ID_Vergleich"
                "  WHERE s.Id_Stahl = ?1 AND s.ID_Vergleich IS NOT NULL) "
                "SELECT b.Id_Stahlbez, b.Id_Stahl AS ID_Stahl, v.Id_StahlbezVorkommen, v.ID_Norm, "
                "  COALESCE((SELECT w.Bezeichnung FROM tabStahlbez w JOIN tabStahlbezVorkommen wv ON wv.Id_Stahlbez = w.Id_Stahlbez"
                "   WHERE w.Id_Stahl = b.Id_Stahl AND w.Kennung = 'W' AND wv.Id_Land = v.Id_Land AND wv.ID_Norm = v.ID_Norm"
                "   ORDER BY wv.IndexSort, w.Id_Stahlbez LIMIT 1),"
                "  (SELECT w.Bezeichnung FROM tabStahlbez w JOIN tabStahlbezVorkommen wv ON wv.Id_Stahlbez = w.Id_Stahlbez"
                "   WHERE w.Id_Stahl = b.Id_Stahl AND w.Kennung = 'W' AND wv.Id_Land = v.Id_Land"
                "   ORDER BY wv.IndexSort, w.Id_Stahlbez LIMIT 1)) AS WSNr_Anzeige, "
                "  b.Bezeichnung, b.Kennung, l.Land%1 AS Land, v.Id_Land, n.Name "
                "FROM steels st JOIN tabStahlbez b ON b.Id_Stahl = st.Id_Stahl AND b.Kennung = 'K' "
                "JOIN tabStahlbezVorkommen v ON v.Id_Stahlbez = b.Id_Stahlbez "
                "JOIN tabLand l ON l.Id_Land = v.Id_Land LEFT JOIN tabNorm n ON n.ID_Norm = v.ID_Norm "
                "ORDER BY l.Sortierung, l.Land%1, n.Sortierung, b.Bezeichnung, v.Id_StahlbezVorkommen")
                .arg(languageSuffix(language)),
            {steelId});
    });
}
