#pragma once

#include "objects/search/CombinationResultList.h"
#include "objects/search/MaterialItems.h"
#include "platform/core/ExceptionInfo.h"
#include "platform/dao/Recordset.h"

#include <QObject>
#include <QString>
#include <vector>

// Keeps the latest result of each search (designation, composition, extended composition,
// property) and intersects the included ones by designation occurrence on demand.
class CombinationResultBuilder : public QObject
{
    Q_OBJECT
public:
    explicit CombinationResultBuilder(QObject *parent = nullptr);

    bool IncludeDesignation() const { return m_includeDesignation; }
    void setIncludeDesignation(bool on) { setInclude(m_includeDesignation, on); }
    bool IncludeComposition() const { return m_includeComposition; }
    void setIncludeComposition(bool on) { setInclude(m_includeComposition, on); }
    bool IncludeExtComposition() const { return m_includeExtComposition; }
    void setIncludeExtComposition(bool on) { setInclude(m_includeExtComposition, on); }
    bool IncludeProperty() const { return m_includeProperty; }
    void setIncludeProperty(bool on) { setInclude(m_includeProperty, on); }

    bool PropertyCombinationPossible() const;
    bool CompositionCombinationPossible() const;
    bool ExtendedCompositionCombinationPossible() const;
    bool DesignationCombinationPossible() const;

    void Reset();
    void SetCompositionResultSet(const RecordsetPtr &rec, bool performedSearch);
    void SetExtendedCompositionResultSet(const RecordsetPtr &rec, bool performedSearch);
    void SetDesignationResultSet(const RecordsetPtr &rec, bool performedSearch);
    void SetPropertyResult(const MaterialItemsPtr &items, bool performedSearch);

    // The occurrences found in every included result; the same list object on every call.
    // Null after a failure, which ThrowException reports.
    CombinationResultListPtr Build();

    // The first row of rs whose Id_StahlbezVorkommen equals key (a number or its text); an empty
    // key finds nothing.
    static bool findOccurrence(Recordset &rs, const QString &key);

signals:
    void ListReseted();
    void ThrowException(ExceptionInfoPtr ex);

private:
    void setInclude(bool &flag, bool on);
    void resultReplaced();
    static bool recordsetPossible(bool performed, const RecordsetPtr &rec);
    bool combinationPossible() const;
    std::vector<RecordsetPtr> collectRecordsets() const;
    struct KeyProbe;
    static std::vector<KeyProbe> keyProbes(const std::vector<RecordsetPtr> &arr);
    // A key as the recordsets hold it: numbers, unless a recordset keeps its keys as text.
    static bool existsInAll(const Variant &key, std::vector<KeyProbe> &probes, size_t s, bool withSmallest);
    static bool findKey(KeyProbe &probe, const Variant &key);
    static bool findKey(Recordset &rs, const Variant &key);
    void buildList();
    void buildFromPropertyItems(const std::vector<RecordsetPtr> &arr);
    void buildFromRecordsets(const std::vector<RecordsetPtr> &arr);
    bool joinOnNumbers(size_t s, const std::vector<KeyProbe> &probes, const int (&columns)[6]);

    CombinationResultListPtr m_list;
    MaterialItemsPtr m_propertyItems;
    RecordsetPtr m_composition;
    RecordsetPtr m_extComposition;
    RecordsetPtr m_designation;
    bool m_setsChanged = true;
    bool m_selectionChanged = false;
    bool m_propertyPerformed = false;
    bool m_compositionPerformed = false;
    bool m_extCompositionPerformed = false;
    bool m_designationPerformed = false;
    bool m_includeDesignation = false;
    bool m_includeComposition = false;
    bool m_includeExtComposition = false;
    bool m_includeProperty = false;
};

using CombinationResultBuilderPtr = std::shared_ptr<CombinationResultBuilder>;
