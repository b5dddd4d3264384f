#include "objects/search/CombinationResultBuilder.h"

#include "objects/search/SmallestRecordset.h"

#include "objects/LibraryLog.h"
#include "platform/common/SystemTools.h"
#include "platform/core/Failure.h"

#include <QSet>
#include <algorithm>
#include <limits>
#include <unordered_set>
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
        emit ThrowException(SystemTools::CreateException(Failure::OutOfMemory, QStringLiteral("CombinationResultBuilder"),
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
    const int columns[6] = {cSteel, cDesignation, cKey, cText, cOrder, cCountry};
    for (int c : columns) {
        if (c < 0)
            throw Failure(Failure::ItemNotFound, QStringLiteral("Item not found in this collection."));
    }
    std::vector<KeyProbe> probes = keyProbes(arr);
    if (joinOnNumbers(s, probes, columns)) {
        walked.MoveFirst();
        return;
    }
    QSet<QString> listed;
    QSet<qint64> listedNumbers;
    const qint32 rows = walked.RecordCount();
    listedNumbers.reserve(rows);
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

namespace {

inline qint64 cellNumber(std::int64_t v) { return v; }
inline qint64 cellNumber(std::int32_t v) { return v; }
inline qint64 cellNumber(std::int16_t v) { return v; }
inline qint64 cellNumber(std::int8_t v) { return v; }
inline qint64 cellNumber(const Packed24 &v) { return v.value(); }

template <typename Cell>
bool exactCells(const Cell *cells, qint32 rows, bool &ascending)
{
    // Keys compare as doubles in the search by cell; beyond 2^53 that is not plain equality.
    constexpr qint64 exact = qint64(1) << 53;
    ascending = true;
    qint64 previous = std::numeric_limits<qint64>::min();
    for (qint32 r = 0; r < rows; ++r) {
        const qint64 k = cellNumber(cells[r]);
        if (k <= -exact || k >= exact)
            return false;
        ascending = ascending && previous <= k;
        previous = k;
    }
    return true;
}

// Whether every cell of a number column is a key the search by cell compares exactly, and whether
// they ascend: one tight loop for the width the column is kept in.
bool exactKeys(const RecordsetData::Numbers &cells, qint32 rows, bool &ascending)
{
    if (cells.i32)
        return exactCells(cells.i32, rows, ascending);
    if (cells.i24)
        return exactCells(cells.i24, rows, ascending);
    if (cells.i64)
        return exactCells(cells.i64, rows, ascending);
    if (cells.i16)
        return exactCells(cells.i16, rows, ascending);
    if (cells.i8)
        return exactCells(cells.i8, rows, ascending);
    return rows == 0;
}

} // namespace

// Results whose keys are all whole numbers (as the searches make them) are joined on their number
// columns in place: the walked result's rows looked up in their order in the other results' keys,
// a merge while both ascend (as the searches give them), else a search in a sorted copy. The rows
// and their order are those of the search by cell.
bool CombinationResultBuilder::joinOnNumbers(size_t s, const std::vector<KeyProbe> &probes,
                                             const int (&columns)[6])
{
    using Numbers = RecordsetData::Numbers;
    auto numberKeys = [&](const KeyProbe &probe, Numbers &keys, bool &ascending) {
        return probe.column >= 0 && probe.rs->wholeNumbers(probe.column, keys)
               && exactKeys(keys, probe.rs->RecordCount(), ascending);
    };
    Numbers walkedKeys;
    bool ascending = false;
    if (!numberKeys(probes[s], walkedKeys, ascending))
        return false;
    struct Other
    {
        Numbers keys;
        qint32 count = 0;
        std::vector<qint64> sorted;   // when the keys do not ascend
        qint32 at = 0;                // the merge's place
    };
    std::vector<Other> others;
    others.reserve(probes.size());
    for (size_t i = 0; i < probes.size(); ++i) {
        if (i == s)
            continue;
        Other &o = others.emplace_back();
        bool inOrder = false;
        if (!numberKeys(probes[i], o.keys, inOrder))
            return false;
        o.count = probes[i].rs->RecordCount();
        if (!inOrder) {
            o.sorted.resize(size_t(o.count));
            for (qint32 r = 0; r < o.count; ++r)
                o.sorted[size_t(r)] = o.keys[r];
            std::sort(o.sorted.begin(), o.sorted.end());
        }
    }
    auto has = [ascending](Other &o, qint64 key) {
        if (!o.sorted.empty())
            return std::binary_search(o.sorted.begin(), o.sorted.end(), key);
        if (!ascending) {
            qint32 lo = 0, hi = o.count;
            while (lo < hi) {
                const qint32 mid = lo + (hi - lo) / 2;
                if (o.keys[mid] < key)
                    lo = mid + 1;
                else
                    hi = mid;
            }
            return lo < o.count && o.keys[lo] == key;
        }
        while (o.at < o.count && o.keys[o.at] < key)
            ++o.at;
        return o.at < o.count && o.keys[o.at] == key;
    };

    const Recordset &walked = *probes[s].rs;
    const int cSteel = columns[0], cDesignation = columns[1], cText = columns[3], cOrder = columns[4],
              cCountry = columns[5];
    // A column that is not all whole numbers is read cell by cell.
    Numbers steels, designations, orders, countries;
    const bool steelNumbers = walked.wholeNumbers(cSteel, steels);
    const bool designationNumbers = walked.wholeNumbers(cDesignation, designations);
    const bool orderNumbers = walked.wholeNumbers(cOrder, orders);
    const bool countryNumbers = walked.wholeNumbers(cCountry, countries);
    RecordsetData::Texts texts;
    const bool textCells = walked.wholeTexts(cText, texts);
    auto smallNumber = [&](bool whole, const Numbers &cells, qint32 r, int c) {
        if (whole && cells[r] >= std::numeric_limits<qint32>::min() && cells[r] <= std::numeric_limits<qint32>::max())
            return qint32(cells[r]);
        return walked.value(r, c).toLongChecked();
    };

    std::unordered_set<qint64> listed;   // only while the walked keys do not ascend
    CombinationResultList &list = *m_list;
    const qint32 rows = walked.RecordCount();
    qint32 fewest = rows;
    for (const Other &o : others)
        fewest = std::min(fewest, o.count);
    list.reserve(size_t(fewest));
    for (qint32 r = 0; r < rows; ++r) {
        const qint64 key = walkedKeys[r];
        if (ascending ? r > 0 && walkedKeys[r - 1] == key : listed.count(key) > 0)
            continue;
        bool inAll = true;
        for (size_t i = 0; i < others.size() && inAll; ++i)
            inAll = has(others[i], key);
        if (!inAll)
            continue;
        CombinationResultList::Entry out;
        out.idSteel = steelNumbers ? CombinationResultList::keepNumber(steels[r]) : list.keep(walked.value(r, cSteel));
        out.IdDesignation = designationNumbers ? CombinationResultList::keepNumber(designations[r])
                                               : list.keep(walked.value(r, cDesignation));
        out.IdDesigCountry = CombinationResultList::keepNumber(key);
        out.Designation = textCells ? list.keepUtf8(texts[r]) : list.keepTextCell(walked, r, cText);
        out.Order = smallNumber(orderNumbers, orders, r, cOrder);
        out.idCountry = smallNumber(countryNumbers, countries, r, cCountry);
        list.append(out);
        if (!ascending)
            listed.insert(key);
    }
    return true;
}
