#include "platform/service/PropertySearchManager.h"

RecordsetPtr PropertySearchManager::GetSearchFields(const DatabasePtr &db)
{
    return guarded("GetSearchFields", RecordsetPtr(), [&] {
        return usable(db).OpenRecordset(
            QStringLiteral("SELECT Feldname, Symbol, Spalte, ControlIndex, Breite, Combo, Comboinhalt, Ausrichtung, "
                           "Vergleich, Negierbar FROM tabSuchfelder ORDER BY Spalte"));
    });
}

RecordsetPtr PropertySearchManager::pickList(const char *procedure, const DatabasePtr &db, const QString &table,
                                             int language, const QString &where)
{
    return guarded(procedure, RecordsetPtr(), [&] {
        // table names come from this class only
        return usable(db).OpenRecordset(QStringLiteral("SELECT ID_%1 AS ID, %1%2 AS Bezeichnung FROM tab%1%3 "
                                                       "ORDER BY Sortierung, ID_%1")
                                            .arg(table, languageSuffix(language), where));
    });
}

RecordsetPtr PropertySearchManager::GetProperties(const DatabasePtr &db, int language)
{
    return pickList("GetProperties", db, QStringLiteral("Eigenschaft"), language,
                    QStringLiteral(" WHERE Suchbar = 1"));
}

RecordsetPtr PropertySearchManager::GetConditions(const DatabasePtr &db, int language)
{
    return pickList("GetConditions", db, QStringLiteral("Zustand"), language);
}

RecordsetPtr PropertySearchManager::GetCoolings(const DatabasePtr &db, int language)
{
    return pickList("GetCoolings", db, QStringLiteral("Abkuehlung"), language);
}

RecordsetPtr PropertySearchManager::GetDurations(const DatabasePtr &db, int language)
{
    return pickList("GetDurations", db, QStringLiteral("Dauer"), language);
}

RecordsetPtr PropertySearchManager::GetForms(const DatabasePtr &db, int language)
{
    return pickList("GetForms", db, QStringLiteral("Form"), language);
}

RecordsetPtr PropertySearchManager::GetSpecimenPositions(const DatabasePtr &db, int language)
{
    return pickList("GetSpecimenPositions", db, QStringLiteral("Probenlage"), language);
}

RecordsetPtr PropertySearchManager::GetClassifications(const DatabasePtr &db, int language)
{
    return pickList("GetClassifications", db, QStringLiteral("Klassifizierung"), language);
}

qint32 PropertySearchManager::searchId(const char *procedure, const DatabasePtr &db, const QString &table, qint32 id)
{
    return guarded(procedure, qint32(0), [&] {
        const RecordsetPtr rs = usable(db).OpenRecordset(
            QStringLiteral("SELECT SID_%1 FROM tab%1 WHERE ID_%1 = ?1").arg(table), {id});
        if (rs->IsEmpty())
            return qint32(0);
        const Variant v = rs->Field(0);
        return v.isMissing() ? qint32(0) : v.toLong();
    });
}

qint32 PropertySearchManager::GetPropertySearchId(const DatabasePtr &db, qint32 id)
{
    return searchId("GetPropertySearchId", db, QStringLiteral("Eigenschaft"), id);
}

qint32 PropertySearchManager::GetConditionSearchId(const DatabasePtr &db, qint32 id)
{
    return searchId("GetConditionSearchId", db, QStringLiteral("Zustand"), id);
}

qint32 PropertySearchManager::GetCoolingSearchId(const DatabasePtr &db, qint32 id)
{
    return searchId("GetCoolingSearchId", db, QStringLiteral("Abkuehlung"), id);
}

qint32 PropertySearchManager::GetDurationSearchId(const DatabasePtr &db, qint32 id)
{
    return searchId("GetDurationSearchId", db, QStringLiteral("Dauer"), id);
}

qint32 PropertySearchManager::GetFormSearchId(const DatabasePtr &db, qint32 id)
{
    return searchId("GetFormSearchId", db, QStringLiteral("Form"), id);
}

qint32 PropertySearchManager::GetSpecimenPositionSearchId(const DatabasePtr &db, qint32 id)
{
    return searchId("GetSpecimenPositionSearchId", db, QStringLiteral("Probenlage"), id);
}

qint32 PropertySearchManager::GetClassificationSearchId(const DatabasePtr &db, qint32 id)
{
    return searchId("GetClassificationSearchId", db, QStringLiteral("Klassifizierung"), id);
}

Variant PropertySearchManager::propertyColumn(const char *procedure, const DatabasePtr &db, const char *column,
                                              qint32 propertyId)
{
    return guarded(procedure, Variant::null(), [&] {
        const RecordsetPtr rs = usable(db).OpenRecordset(
            QStringLiteral("SELECT %1 FROM tabEigenschaft WHERE Id_Eigenschaft = ?1").arg(QLatin1String(column)),
            {propertyId});
        return rs->IsEmpty() ? Variant::null() : rs->Field(0);
    });
}

QString PropertySearchManager::GetUnit(const DatabasePtr &db, qint32 propertyId)
{
    const Variant v = propertyColumn("GetUnit", db, "Einheit", propertyId);
    return v.isMissing() ? QString() : v.toString();
}

qint32 PropertySearchManager::GetTemperatureTendency(const DatabasePtr &db, qint32 propertyId)
{
    const Variant v = propertyColumn("GetTemperatureTendency", db, "TempTendenz", propertyId);
    return v.isMissing() ? 0 : v.toLong();
}

qint32 PropertySearchManager::GetDRMTendency(const DatabasePtr &db, qint32 propertyId)
{
    const Variant v = propertyColumn("GetDRMTendency", db, "DRMTendenz", propertyId);
    return v.isMissing() ? 0 : v.toLong();
}

RecordsetPtr PropertySearchManager::OpenRecordset(const DatabasePtr &db, const QString &sql, int type,
                                                 const QList<Variant> &params)
{
    Q_UNUSED(type);
    return guarded("OpenRecordset", RecordsetPtr(), [&] { return usable(db).OpenRecordset(sql, params); });
}

std::optional<std::vector<qint64>> PropertySearchManager::OpenIntegers(const DatabasePtr &db, const QString &sql,
                                                                       const QList<Variant> &params)
{
    return guarded("OpenRecordset", std::optional<std::vector<qint64>>(),
                   [&] { return std::optional<std::vector<qint64>>(usable(db).ReadIntegers(sql, params)); });
}

bool PropertySearchManager::OpenIntegers(const DatabasePtr &db, const QString &sql, const QList<Variant> &params,
                                         const std::function<void()> &restart,
                                         const std::function<void(const qint64 *, int)> &row)
{
    return guarded("OpenRecordset", false, [&] {
        usable(db).ReadIntegers(sql, params, restart, row);
        return true;
    });
}

bool PropertySearchManager::OpenRows(const DatabasePtr &db, const QString &sql, const QList<Variant> &params,
                                     const std::function<void()> &restart,
                                     const std::function<void(const Database::Cells &)> &row)
{
    return guarded("OpenRecordset", false, [&] {
        usable(db).ReadRows(sql, params, restart, row);
        return true;
    });
}
