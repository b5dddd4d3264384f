#include "platform/service/PropertyManager.h"

#include "platform/service/PropertyXml.h"

#include <QStringList>

RecordsetPtr PropertyManager::GetPropertyTypes(const DatabasePtr &db, int language)
{
    return guarded("GetPropertyTypes", RecordsetPtr(), [&] {
        return usable(db).OpenRecordset(
            QStringLiteral("SELECT Id, Kennung%1 AS Kennung FROM tabEigenschaftstyp ORDER BY Sortierung, Id")
                .arg(languageSuffix(language)));
    });
}

RecordsetPtr PropertyManager::GetPropertyMatrices(const DatabasePtr &db, const Variant &steelId, qint32 countryId,
                                                  int language)
{
    return guarded("GetPropertyMatrices", RecordsetPtr(), [&] {
        return usable(db).OpenRecordset(
            QStringLiteral("SELECT m.Id_Eigenschaftswertmatrix AS Matrix, m.ID_Norm, m.ID_NormVariante, m.NichtAnzeigen, "
                           "n.Name, n.NameKurz, n.Titel%1 AS Title, n.Stand, t.Normtyp "
                           "FROM tabEigenschaftswertmatrix m JOIN tabNorm n ON n.ID_Norm = m.ID_Norm "
                           "LEFT JOIN tabNormtyp t ON t.Id_Normtyp = n.Id_Normtyp "
                           "WHERE m.Id_Eigenschaftswertmatrix IN (SELECT Id_Eigenschaftswertmatrix "
                           "  FROM zuoStahl_Eigenschaftsmatrix WHERE Id_Stahl = ?1 AND Id_Land = ?2) "
                           "ORDER BY m.Sortierung, m.Id_Eigenschaftswertmatrix")
                .arg(languageSuffix(language)),
            {steelId, countryId});
    });
}

QString PropertyManager::GetPropertyXml(const DatabasePtr &db, const QString &matrix, qint32 typeId, int language)
{
    return guarded("GetPropertyXml", QString(), [&] {
        Database &database = usable(db);
        const QString s = languageSuffix(language);
        const RecordsetPtr values = database.OpenRecordset(
            QStringLiteral(
                "SELECT w.Id_Eigenschaft, e.SID_Eigenschaft, e.Eigenschaft%1 AS EIGENSCHAFT, z.Zustand%1 AS ZUSTAND, "
                "w.SID_Zustand, w.ZuTemp_min, w.ZuTemp_max, f.Form%1 AS FORM, w.Abmasse_min, w.Abmasse_max, "
                "w.Eigenschaft_min, w.Eigenschaft_max, e.Einheit, p.Probenlage%1 AS PROBENLAGE, w.Temp_min, "
                "w.Temp_max, w.Such_Temp_min, w.Such_Temp_max, w.Dauer_min, w.Dauer_max, d.Dauer%1 AS DAUER, "
                "a.Abkuehlung%1 AS ABKUEHLUNG, k.Klassifizierung%1 AS KLASSIFIZIERUNG, "
                "(SELECT group_concat(Zeichen, char(10)) FROM (SELECT mb.Zeichen FROM zuoEigenschaftswert_Bemerkung wb "
                "   JOIN zuoEigenschaftsmatrix_Bemerkung mb ON mb.ID_Bemerkung = wb.ID_Bemerkung "
                "    AND mb.Id_Eigenschaftswertmatrix = w.Id_Eigenschaftswertmatrix "
                "   WHERE wb.ID_Eigenschaftswert = w.ID_Eigenschaftswert ORDER BY mb.Zeichen)) AS Fusszeichen "
                "FROM tabEigenschaftswerte w JOIN tabEigenschaft e ON e.Id_Eigenschaft = w.Id_Eigenschaft "
                "LEFT JOIN tabZustand z ON z.ID_Zustand = w.ID_Zustand LEFT JOIN tabForm f ON f.ID_Form = w.ID_Form "
                "LEFT JOIN tabProbenlage p ON p.ID_Probenlage = w.ID_Probenlage "
                "LEFT JOIN tabDauer d ON d.ID_Dauer = w.ID_Dauer "
                "LEFT JOIN tabAbkuehlung a ON a.ID_Abkuehlung = w.ID_Abkuehlung "
                "LEFT JOIN tabKlassifizierung k ON k.ID_Klassifizierung = w.ID_Klassifizierung "
                "WHERE w.Id_Eigenschaftswertmatrix = ?1 AND e.Id_Eigenschaftstyp = ?2 "
                "ORDER BY w.Sortierung, w.ID_Eigenschaftswert")
                .arg(s),
            {Variant(matrix), typeId});
        if (values->IsEmpty())
            return QString();

        QList<PropertyXml::Row> rows;
        rows.reserve(values->RecordCount());
        const int columns = values->FieldCount();
        QStringList names;
        for (int c = 0; c < columns; ++c)
            names.append(values->FieldName(c));
        for (qint32 r = 0; r < values->RecordCount(); ++r) {
            PropertyXml::Row row;
            for (int c = 0; c < columns; ++c)
                row.insert(names.at(c), values->value(r, c));
            rows.append(row);
        }

        // Only the footnotes that a value of this type refers to.
        const RecordsetPtr notes = database.OpenRecordset(
            QStringLiteral("SELECT mb.Zeichen, b.Bemerkung%1 AS Bemerkung FROM zuoEigenschaftsmatrix_Bemerkung mb "
                           "JOIN tabBemerkung b ON b.ID_Bemerkung = mb.ID_Bemerkung "
                           "WHERE mb.Id_Eigenschaftswertmatrix = ?1 AND EXISTS (SELECT 1 "
                           "  FROM zuoEigenschaftswert_Bemerkung wb JOIN tabEigenschaftswerte w "
                           "    ON w.ID_Eigenschaftswert = wb.ID_Eigenschaftswert "
                           "  JOIN tabEigenschaft e ON e.Id_Eigenschaft = w.Id_Eigenschaft "
                           "  WHERE wb.ID_Bemerkung = mb.ID_Bemerkung AND w.Id_Eigenschaftswertmatrix = ?1 "
                           "    AND e.Id_Eigenschaftstyp = ?2) "
                           "ORDER BY mb.Zeichen")
                .arg(s),
            {Variant(matrix), typeId});
        QList<PropertyXml::Footnote> footnotes;
        for (qint32 r = 0; r < notes->RecordCount(); ++r)
            footnotes.append({notes->value(r, 0).toString(), notes->value(r, 1).toString()});
        return PropertyXml::write(rows, footnotes);
    });
}
