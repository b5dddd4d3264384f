#include "platform/service/PropertyManager.h"

#include "platform/core/Failure.h"
#include "platform/service/PropertyXml.h"

#include <QHash>

namespace {

// The column texts are chosen from the fixed suffixes above; matrix and type travel as parameters.
const char *const kValues =
    "SELECT w.ID_Eigenschaftswert, w.Id_Eigenschaft, COALESCE(w.SID_Eigenschaft, e.SID_Eigenschaft) AS SID_Eigenschaft, "
    "e.Eigenschaft%1 AS EIGENSCHAFT, "
    "z.Zustand%1 AS ZUSTAND, COALESCE(w.SID_Zustand, z.SID_Zustand) AS SID_Zustand, w.ZuTemp_min, w.ZuTemp_max, "
    "f.Form%1 AS FORM, "
    "w.Abmasse_min, w.Abmasse_max, w.Eigenschaft_min, w.Eigenschaft_max, e.Einheit, "
    "p.Probenlage%1 AS PROBENLAGE, w.Temp_min, w.Temp_max, w.Such_Temp_min, w.Such_Temp_max, "
    "w.Dauer_min, w.Dauer_max, d.Dauer%1 AS DAUER, a.Abkuehlung%1 AS ABKUEHLUNG, "
    "k.Klassifizierung%1 AS KLASSIFIZIERUNG "
    "FROM tabEigenschaftswerte w "
    "JOIN tabEigenschaft e ON e.Id_Eigenschaft = w.Id_Eigenschaft "
    "LEFT JOIN tabZustand z ON z.ID_Zustand = w.ID_Zustand "
    "LEFT JOIN tabForm f ON f.ID_Form = w.ID_Form "
    "LEFT JOIN tabProbenlage p ON p.ID_Probenlage = w.ID_Probenlage "
    "LEFT JOIN tabDauer d ON d.ID_Dauer = w.ID_Dauer "
    "LEFT JOIN tabAbkuehlung a ON a.ID_Abkuehlung = w.ID_Abkuehlung "
    "LEFT JOIN tabKlassifizierung k ON k.ID_Klassifizierung = w.ID_Klassifizierung "
    "WHERE w.Id_Eigenschaftswertmatrix = ?1 AND e.Id_Eigenschaftstyp = ?2 "
    "ORDER BY w.Sortierung, w.ID_Eigenschaftswert";

// The remark symbols of each value; a symbol is given per matrix.
const char *const kValueSymbols =
    "SELECT wb.ID_Eigenschaftswert, mb.Zeichen "
    "FROM zuoEigenschaftswert_Bemerkung wb "
    "JOIN tabEigenschaftswerte w ON w.ID_Eigenschaftswert = wb.ID_Eigenschaftswert "
    "JOIN tabEigenschaft e ON e.Id_Eigenschaft = w.Id_Eigenschaft "
    "JOIN zuoEigenschaftsmatrix_Bemerkung mb "
    "  ON mb.Id_Eigenschaftswertmatrix = w.Id_Eigenschaftswertmatrix AND mb.ID_Bemerkung = wb.ID_Bemerkung "
    "WHERE w.Id_Eigenschaftswertmatrix = ?1 AND e.Id_Eigenschaftstyp = ?2 "
    "ORDER BY wb.ID_Eigenschaftswert, mb.Zeichen";

// The remarks of the matrix that values of this type refer to.
const char *const kFootnotes =
    "SELECT mb.Zeichen, b.Bemerkung%1 AS Bemerkung "
    "FROM zuoEigenschaftsmatrix_Bemerkung mb "
    "JOIN tabBemerkung b ON b.ID_Bemerkung = mb.ID_Bemerkung "
    "WHERE mb.Id_Eigenschaftswertmatrix = ?1 AND EXISTS ("
    "  SELECT 1 FROM zuoEigenschaftswert_Bemerkung wb "
    "  JOIN tabEigenschaftswerte w ON w.ID_Eigenschaftswert = wb.ID_Eigenschaftswert "
    "  JOIN tabEigenschaft e ON e.Id_Eigenschaft = w.Id_Eigenschaft "
    "  WHERE wb.ID_Bemerkung = mb.ID_Bemerkung AND w.Id_Eigenschaftswertmatrix = mb.Id_Eigenschaftswertmatrix "
    "  AND e.Id_Eigenschaftstyp = ?2) "
    "ORDER BY mb.Zeichen, mb.ID_Bemerkung";

} // namespace

PropertyManager::PropertyManager(QObject *parent) : ManagerBase(QStringLiteral("PropertyManager"), parent)
{
}

QString PropertyManager::GetPropertyXml(const DatabasePtr &db, const QString &xml, qint32 id, int lang)
{
    return guarded("GetPropertyXml", QString(), [&] {
        Database &database = usable(db);
        const QString suffix = languageSuffix(lang);
        const QList<Variant> params{Variant(xml), Variant(id)};

        RecordsetPtr values = database.OpenRecordset(QString::fromLatin1(kValues).arg(suffix), params);
        if (values->IsEmpty())
            return QString();

        QHash<qint64, QStringList> symbols;
        RecordsetPtr refs = database.OpenRecordset(QString::fromLatin1(kValueSymbols), params);
        for (; !refs->Eof(); refs->MoveNext())
            symbols[refs->Field(0).toLongLong()] << refs->Field(1).toInvariantString();

        QList<PropertyXml::Row> rows;
        for (; !values->Eof(); values->MoveNext()) {
            PropertyXml::Row row;
            for (int c = 0; c < values->FieldCount(); ++c)
                row.insert(values->FieldName(c), values->Field(c));
            row.insert(QStringLiteral("Fusszeichen"),
                       symbols.value(values->Field(0).toLongLong()).join(QLatin1Char('\n')));
            rows << row;
        }

        QList<PropertyXml::Footnote> footnotes;
        RecordsetPtr notes = database.OpenRecordset(QString::fromLatin1(kFootnotes).arg(suffix), params);
        for (; !notes->Eof(); notes->MoveNext())
            footnotes << PropertyXml::Footnote{notes->Field(0).toInvariantString(), notes->Field(1).toInvariantString()};

        return PropertyXml::write(rows, footnotes);
    });
}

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
