#pragma once

#include "platform/core/Variant.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/service/ManagerBase.h"

#include <functional>
#include <optional>
#include <vector>

// The property search mask (columns, pick lists, search ids, units, tendencies) and the
// queries of the property search.
class PropertySearchManager : public ManagerBase
{
    Q_OBJECT
public:
    explicit PropertySearchManager(QObject *parent = nullptr)
        : ManagerBase(QStringLiteral("PropertySearchManager"), parent)
    {
    }

    // Feldname, Symbol, Spalte, ControlIndex, Breite, Combo, Comboinhalt, Ausrichtung, Vergleich,
    // Negierbar, by column.
    RecordsetPtr GetSearchFields(const DatabasePtr &db);

    // The pick lists: ID, Bezeichnung (in the language), in display order. Properties only
    // where they are searchable.
    RecordsetPtr GetProperties(const DatabasePtr &db, int language);
    RecordsetPtr GetConditions(const DatabasePtr &db, int language);
    RecordsetPtr GetCoolings(const DatabasePtr &db, int language);
    RecordsetPtr GetDurations(const DatabasePtr &db, int language);
    RecordsetPtr GetForms(const DatabasePtr &db, int language);
    RecordsetPtr GetSpecimenPositions(const DatabasePtr &db, int language);
    RecordsetPtr GetClassifications(const DatabasePtr &db, int language);

    // The search id of a pick-list entry; 0 for an unknown entry.
    qint32 GetPropertySearchId(const DatabasePtr &db, qint32 id);
    qint32 GetConditionSearchId(const DatabasePtr &db, qint32 id);
    qint32 GetCoolingSearchId(const DatabasePtr &db, qint32 id);
    qint32 GetDurationSearchId(const DatabasePtr &db, qint32 id);
    qint32 GetFormSearchId(const DatabasePtr &db, qint32 id);
    qint32 GetSpecimenPositionSearchId(const DatabasePtr &db, qint32 id);
    qint32 GetClassificationSearchId(const DatabasePtr &db, qint32 id);

    // Unit text of a property (empty when it has none) and its two tendency codes (0 when unknown).
    QString GetUnit(const DatabasePtr &db, qint32 propertyId);
    qint32 GetTemperatureTendency(const DatabasePtr &db, qint32 propertyId);
    qint32 GetDRMTendency(const DatabasePtr &db, qint32 propertyId);

    // Runs a query of the property search as given. Every recordset is a snapshot, so the type
    // (4 snapshot, 8 forward-only) changes nothing.
    RecordsetPtr OpenRecordset(const DatabasePtr &db, const QString &sql, int type, const QList<Variant> &params = {});
    // The same for a query whose columns are all integers, row after row in one vector (see
    // Database::ReadIntegers): the search's large in-between results. Nothing after a failure,
    // which is reported as OpenRecordset's are.
    std::optional<std::vector<qint64>> OpenIntegers(const DatabasePtr &db, const QString &sql,
                                                    const QList<Variant> &params = {});
    // The same rows each handed to `row` as it is read; false after a failure.
    bool OpenIntegers(const DatabasePtr &db, const QString &sql, const QList<Variant> &params,
                      const std::function<void()> &restart, const std::function<void(const qint64 *, int)> &row);
    // The rows of any query each handed to `row` as it is read (see Database::ReadRows); false
    // after a failure, reported as OpenRecordset's are.
    bool OpenRows(const DatabasePtr &db, const QString &sql, const QList<Variant> &params,
                  const std::function<void()> &restart, const std::function<void(const Database::Cells &)> &row);

private:
    RecordsetPtr pickList(const char *procedure, const DatabasePtr &db, const QString &table, int language,
                          const QString &where = QString());
    qint32 searchId(const char *procedure, const DatabasePtr &db, const QString &table, qint32 id);
    Variant propertyColumn(const char *procedure, const DatabasePtr &db, const char *column, qint32 propertyId);
};
