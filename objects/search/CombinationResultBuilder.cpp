#include "objects/search/CombinationResultBuilder.h"

#include "objects/search/SmallestRecordset.h"

#include "objects/LibraryLog.h"
#include "platform/common/SystemTools.h"
#include "platform/core/Failure.h"

#include <QSet>
#include <new>

namespace {

const QString KeyColumn = QStringLiteral("Id_StahlbezVorkommen");

QString text(const Variant &v)
{
    return v.isMissing() ? QString() : v.toString();
}

} // namespace

CombinationResultBuilder::CombinationResultBuilder(QObject *parent)
    : QObject(parent), m_list(std::make_shared<CombinationResultList>())
{
}

void CombinationResultBuilder::setInclude(bool &flag, bool on)
{
    if (flag == on)
        return;
    m_list->Clear();
    m_selectionChanged = true;
    flag = on;
}

bool CombinationResultBuilder::PropertyCombinationPossible() const
{
    return m_propertyPerformed && m_propertyItems && m_propertyItems->Count() > 0;
}

bool CombinationResultBuilder::recordsetPossible(bool performed, const RecordsetPtr &rec)
{
    if (!performed || !rec)
        return false;
    try {
        return rec->RecordCount() > 0;
    } catch (...) {
        Log::ignored(lcLibrary());
        return false;
    }
}

bool CombinationResultBuilder::CompositionCombinationPossible() const
{
    return recordsetPossible(m_compositionPerformed, m_composition);
}

bool CombinationResultBuilder::ExtendedCompositionCombinationPossible() const
{
    return recordsetPossible(m_extCompositionPerformed, m_extComposition);
}

bool CombinationResultBuilder::DesignationCombinationPossible() const
{
    return recordsetPossible(m_designationPerformed, m_designation);
}

void CombinationResultBuilder::Reset()
{
    m_list->Clear();
    m_setsChanged = true;
    m_compositionPerformed = false;
    m_extCompositionPerformed = false;
    m_propertyPerformed = false;
    emit ListReseted();
}

void CombinationResultBuilder::resultReplaced()
{
    m_list->Clear();
    m_setsChanged = true;
    m_selectionChanged = true;
    m_includeDesignation = m_includeComposition = m_includeExtComposition = m_includeProperty = false;
    emit ListReseted();
}

void CombinationResultBuilder::SetCompositionResultSet(const RecordsetPtr &rec, bool performedSearch)
{
    m_composition = rec;
    m_compositionPerformed = performedSearch;
    resultReplaced();
}

void CombinationResultBuilder::SetExtendedCompositionResultSet(const RecordsetPtr &rec, bool performedSearch)
{
    m_extComposition = rec;
    m_extCompositionPerformed = performedSearch;
    resultReplaced();
}

void CombinationResultBuilder::SetDesignationResultSet(const RecordsetPtr &rec, bool performedSearch)
{
    m_designation = rec;
    m_designationPerformed = performedSearch;
    resultReplaced();
}

void CombinationResultBuilder::SetPropertyResult(const MaterialItemsPtr &items, bool performedSearch)
{
    m_propertyItems = items;
    m_propertyPerformed = performedSearch;
    resultReplaced();
}

CombinationResultListPtr CombinationResultBuilder::Build()
{
    if (!m_setsChanged && !m_selectionChanged)
        return m_list;
    try {
        buildList();
        return m_list;
    } catch (const Failure &f) {
        m_list->Clear();
        emit ThrowException(SystemTools::CreateException(f.Number(), QStringLiteral("CombinationResultBuilder"),
                                                         f.Description(), QStringLiteral("Build")));
    } catch (const std::bad_alloc &) {
        m_list->Clear();
        emit ThrowException(SystemTools::CreateException(7, QStringLiteral("CombinationResultBuilder"),
                                                         QStringLiteral("Out of memory"), QStringLiteral("Build")));
    }
    return nullptr;
}

bool CombinationResultBuilder::combinationPossible() const
{
    int count = 0;
    if (CompositionCombinationPossible() && m_includeComposition)
        ++count;
    if (DesignationCombinationPossible() && m_includeDesignation)
        ++count;
    if (ExtendedCompositionCombinationPossible() && m_includeExtComposition)
        ++count;
    if (PropertyCombinationPossible() && m_includeProperty)
        ++count;
    return count >= 2;
}

std::vector<RecordsetPtr> CombinationResultBuilder::collectRecordsets() const
{
    std::vector<RecordsetPtr> arr;
    if (m_compositionPerformed && m_includeComposition && m_composition)
        arr.push_back(m_composition);
    if (m_extCompositionPerformed && m_includeExtComposition && m_extComposition)
        arr.push_back(m_extComposition);
    if (m_designationPerformed && m_includeDesignation && m_designation)
        arr.push_back(m_designation);
    return arr;
}

bool CombinationResultBuilder::findOccurrence(Recordset &rs, const QString &key)
{
    const QString k = key.trimmed();
    if (k.isEmpty())
        return false;
    bool numeric = false;
    const qint64 n = k.toLongLong(&numeric);
    if (numeric && rs.FindFirst(KeyColumn, Variant(n)))
        return true;
    return rs.FindFirst(KeyColumn, Variant(k));
}

// One result searched for many keys: its key column is resolved once instead of by name per key.
struct CombinationResultBuilder::KeyProbe
{
    Recordset *rs = nullptr;
    int column = -1;     // -1: no key column, left to the search by name to report
    int textKeys = -1;   // whether the result keeps its keys as text; -1 until a miss asks
};

std::vector<CombinationResultBuilder::KeyProbe> CombinationResultBuilder::keyProbes(const std::vector<RecordsetPtr> &arr)
{
    std::vector<KeyProbe> probes;
    probes.reserve(arr.size());
    for (const RecordsetPtr &rs : arr)
        probes.push_back({rs.get(), rs->FieldIndex(KeyColumn), -1});
    return probes;
}

bool CombinationResultBuilder::findKey(KeyProbe &probe, const Variant &key)
{
    Recordset &rs = *probe.rs;
    if (probe.column < 0 || !key.isNumeric())
        return findKey(rs, key);
    if (rs.FindFirst(probe.column, key))
        return true;
    if (probe.textKeys < 0)
        probe.textKeys = rs.RecordCount() > 0 && rs.value(0, probe.column).isText() ? 1 : 0;
    return probe.textKeys == 1 && rs.FindFirst(probe.column, Variant(key.toInvariantString()));
}

bool CombinationResultBuilder::findKey(Recordset &rs, const Variant &key)
{
    if (key.isNumeric()) {
        if (rs.FindFirst(KeyColumn, key))
            return true;
        // Keys kept as text are found by their text.
        const int c = rs.FieldIndex(KeyColumn);
        if (c < 0 || rs.RecordCount() == 0 || !rs.value(0, c).isText())
            return false;
        return rs.FindFirst(KeyColumn, Variant(key.toInvariantString()));
    }
    return key.isText() && findOccurrence(rs, key.toString());
}

bool CombinationResultBuilder::existsInAll(const Variant &key, std::vector<KeyProbe> &probes, size_t s,
                                           bool withSmallest)
{
    if (key.isMissing())
        return false;
    for (size_t i = 0; i < probes.size(); ++i) {
        if (i == s && !withSmallest)
            continue;
        if (!findKey(probes[i], key))
            return false;
    }
    return true;
}

void CombinationResultBuilder::buildList()
{
    // Every build starts afresh, so a build after a failed one never appends to its leftovers.
    m_list->Clear();
    if (!combinationPossible())
        return;
    const std::vector<RecordsetPtr> arr = collectRecordsets();
    if (m_propertyPerformed && m_includeProperty)
        buildFromPropertyItems(arr);
    else
        buildFromRecordsets(arr);
    m_setsChanged = false;
    m_selectionChanged = false;
}

void CombinationResultBuilder::buildFromPropertyItems(const std::vector<RecordsetPtr> &arr)
{
    if (arr.empty() || !m_propertyItems)
        return;
    const size_t s = smallestRecordset(arr);
    const qint32 limit = arr[s]->RecordCount();
    std::vector<KeyProbe> probes = keyProbes(arr);
    for (const MaterialItemPtr &item : *m_propertyItems) {
        if (m_list->Count() >= limit)
            break;
        if (!existsInAll(Variant(item->IdDesigCountry), probes, s, true))
            continue;
        CombinationResultList &list = *m_list;
        list.append({list.keep(item->ID_Steel), list.keep(item->ID_Label), list.keep(item->IdDesigCountry),
                     list.keep(item->Designation), item->idCountry, item->Order});
    }
}

void CombinationResultBuilder::buildFromRecordsets(const std::vector<RecordsetPtr> &arr)
{
    if (arr.empty())
        return;
    const size_t s = smallestRecordset(arr);
    Recordset &walked = *arr[s];
    if (walked.Bof() && walked.Eof())
        return;
    const int cSteel = walked.FieldIndex(QStringLiteral("Id_Stahl"));
    const int cDesignation = walked.FieldIndex(QStringLiteral("Id_Stahlbez"));
    const int cKey = walked.FieldIndex(KeyColumn);
    const int cText = walked.FieldIndex(QStringLiteral("Bezeichnung"));
    const int cOrder = walked.FieldIndex(QStringLiteral("IndexSort"));
    const int cCountry = walked.FieldIndex(QStringLiteral("Id_Land"));
    for (int c : {cSteel, cDesignation, cKey, cText, cOrder, cCountry}) {
        if (c < 0)
            throw Failure(Failure::ItemNotFound, QStringLiteral("Item not found in this collection."));
    }
    QSet<QString> listed;
    QSet<qint64> listedNumbers;
    const qint32 rows = walked.RecordCount();
    listedNumbers.reserve(rows);
    std::vector<KeyProbe> probes = keyProbes(arr);
    for (qint32 r = 0; r < rows; ++r) {
        const Variant keyValue = walked.value(r, cKey);
        if (keyValue.isMissing())
            continue;
        const qint64 number = keyValue.isNumeric() ? keyValue.toLongLong() : 0;
        const bool numeric = keyValue.type() == Variant::Type::Integer
                             || (keyValue.isNumeric() && keyValue.toDouble() == double(number));
        if (numeric ? listedNumbers.contains(number) : listed.contains(text(keyValue)))
            continue;
        if (!existsInAll(keyValue, probes, s, false))
            continue;
        CombinationResultList &list = *m_list;
        CombinationResultList::Entry out;
        out.idSteel = list.keep(walked.value(r, cSteel));
        out.IdDesignation = list.keep(walked.value(r, cDesignation));
        out.IdDesigCountry = list.keep(keyValue);
        out.Designation = list.keepTextCell(walked, r, cText);
        out.Order = walked.value(r, cOrder).toLongChecked();
        out.idCountry = walked.value(r, cCountry).toLongChecked();
        list.append(out);
        if (numeric)
            listedNumbers.insert(number);
        else
            listed.insert(text(keyValue));
    }
    walked.MoveFirst();
}
