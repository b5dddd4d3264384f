#include "objects/search/PropertySearch.h"

#include "objects/connection/Connection.h"
#include "objects/material/XmlPropertyBagBuilder.h"
#include "objects/search/SortedIds.h"
#include "platform/common/LocalSettings.h"
#include "platform/common/SystemTools.h"
#include "platform/core/Failure.h"
#include "platform/service/PropertyManager.h"
#include "platform/service/PropertySearchManager.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <new>
#include <numeric>
#include <optional>
#include <vector>

namespace {

// A matrix of a steel that satisfies a filter.
struct Hit
{
    qint64 matrix;
    qint64 steel;
    auto operator<=>(const Hit &) const = default;
};

// The matrices that satisfy a filter, sorted ids made a bitmap over their span when that is
// smaller (a broad filter finds most matrices of the catalogue: an eighth of a byte each instead
// of eight bytes).
class MatrixSet
{
public:
    explicit MatrixSet(std::vector<qint64> sortedIds) : m_count(sortedIds.size())
    {
        if (!sortedIds.empty()) {
            const quint64 spread = quint64(sortedIds.back()) - quint64(sortedIds.front());
            if (spread / 64 < sortedIds.size()) {
                m_first = sortedIds.front();
                m_bits.assign(size_t(spread / 64) + 1, 0);
                for (const qint64 id : sortedIds) {
                    const quint64 offset = quint64(id) - quint64(m_first);
                    m_bits[size_t(offset / 64)] |= quint64(1) << (offset % 64);
                }
                return;
            }
        }
        sortedIds.shrink_to_fit();
        m_ids = std::move(sortedIds);
    }
    bool empty() const { return m_count == 0; }
    // Whether the set holds `id`, the ids asked for in ascending order; `next` keeps the place.
    bool holdsAscending(qint64 id, size_t &next) const
    {
        if (!m_bits.empty()) {
            if (id < m_first)
                return false;
            const quint64 offset = quint64(id) - quint64(m_first);
            return offset / 64 < m_bits.size() && ((m_bits[size_t(offset / 64)] >> (offset % 64)) & 1);
        }
        while (next < m_ids.size() && m_ids[next] < id)
            ++next;
        return next < m_ids.size() && m_ids[next] == id;
    }

private:
    size_t m_count;
    qint64 m_first = 0;
    std::vector<quint64> m_bits;
    std::vector<qint64> m_ids;
};

// Ids as a JSON array, bound to a query as one text for json_each.
template <typename It>
QString idArray(It first, It last)
{
    QString text = QStringLiteral("[");
    for (It i = first; i != last; ++i) {
        if (i != first)
            text += QLatin1Char(',');
        text += QString::number(*i);
    }
    return text + QLatin1Char(']');
}

qint32 whole(const Variant &v)
{
    return v.toLongChecked();
}

QString plainText(const Variant &v)
{
    return v.toStringChecked();
}

} // namespace

PropertySearch::PropertySearch(QObject *parent) : QObject(parent) {}

PropertySearch::~PropertySearch() = default;

DatabasePtr PropertySearch::database() const
{
    if (!m_connection)
        throw Failure(Failure::ObjectNotSet, QStringLiteral("Object variable or With block variable not set"));
    return m_connection->Database();
}

void PropertySearch::raise(int number, const QString &description, const QString &modul, const QString &procedure)
{
    auto err = std::make_shared<::Error>();
    err->fill(number, description, modul, procedure);
    emit Error(err);
}

QString PropertySearch::filterQuery(const QString &filter, qint32 lCountryID)
{
    QString sql = QStringLiteral(
        "SELECT DISTINCT tabEigenschaftswerte.Id_Eigenschaftswertmatrix AS Id, zuoStahl_Eigenschaftsmatrix.Id_Stahl "
        "FROM tabEigenschaftswerte INNER JOIN zuoStahl_Eigenschaftsmatrix ON "
        "tabEigenschaftswerte.Id_Eigenschaftswertmatrix = zuoStahl_Eigenschaftsmatrix.Id_Eigenschaftswertmatrix "
        "WHERE ");
    if (lCountryID != 0)
        sql += QStringLiteral("zuoStahl_Eigenschaftsmatrix.Id_Land=%1 AND ").arg(lCountryID);
    sql += QString(filter).remove(QLatin1Char('@'));
    sql += QLatin1Char(';');
    return sql;
}

QString PropertySearch::designationQuery(qint32 lCountryID)
{
    QString sql = QStringLiteral(
        "SELECT zuoStahl_Eigenschaftsmatrix.ID_Stahl, zuoStahl_Eigenschaftsmatrix.Id_StahlbezVorkommen, "
        "zuoStahl_Eigenschaftsmatrix.Id_Land, zuoStahl_Eigenschaftsmatrix.Bezeichnung, "
        "zuoStahl_Eigenschaftsmatrix.Werkstoffnummer, tabStahlbez.Id_Stahlbez, tabStahlbezVorkommen.IndexSort, "
        "tabStahlbez.Kennung "
        "FROM tabStahlbez INNER JOIN (zuoStahl_Eigenschaftsmatrix INNER JOIN tabStahlbezVorkommen ON "
        "zuoStahl_Eigenschaftsmatrix.Id_StahlbezVorkommen = tabStahlbezVorkommen.Id_StahlbezVorkommen) ON "
        "tabStahlbez.Id_Stahlbez = tabStahlbezVorkommen.Id_Stahlbez "
        // The matrix id is bound, so that the query is prepared once for all matrices of a search.
        "WHERE (zuoStahl_Eigenschaftsmatrix.ID_Eigenschaftswertmatrix=?1) ");
    if (lCountryID != 0)
        sql += QStringLiteral("AND (zuoStahl_Eigenschaftsmatrix.ID_Land = %1)").arg(lCountryID);
    sql += QLatin1Char(';');
    return sql;
}

QString PropertySearch::matrixQuery(const QString &filter)
{
    return QStringLiteral("SELECT Id_Eigenschaftswertmatrix FROM tabEigenschaftswerte WHERE ")
        + QString(filter).remove(QLatin1Char('@')) + QLatin1Char(';');
}

QString PropertySearch::steelQuery(qint32 lCountryID, bool listed)
{
    QStringList where;
    if (listed)
        where << QStringLiteral("Id_Eigenschaftswertmatrix IN (SELECT value FROM json_each(?1))");
    if (lCountryID != 0)
        where << QStringLiteral("Id_Land = ?%1").arg(listed ? 2 : 1);
    // Not DISTINCT: the repeats of a matrix and steel (one per designation) come one after the
    // other and are skipped as they are read, which costs less than SQLite's check of every row.
    QString sql = QStringLiteral("SELECT Id_Eigenschaftswertmatrix, Id_Stahl FROM zuoStahl_Eigenschaftsmatrix");
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    return sql + QStringLiteral(" ORDER BY Id_Eigenschaftswertmatrix, Id_Stahl;");
}

QString PropertySearch::designationsQuery(qint32 lCountryID)
{
    QString sql = QStringLiteral(
        "SELECT z.Id_Eigenschaftswertmatrix, z.ID_Stahl, z.Id_StahlbezVorkommen, z.Id_Land, z.Bezeichnung, "
        "z.Werkstoffnummer, b.Id_Stahlbez, v.IndexSort, b.Kennung FROM zuoStahl_Eigenschaftsmatrix z "
        "INNER JOIN tabStahlbezVorkommen v ON v.Id_StahlbezVorkommen = z.Id_StahlbezVorkommen "
        "INNER JOIN tabStahlbez b ON b.Id_Stahlbez = v.Id_Stahlbez "
        "WHERE z.Id_Eigenschaftswertmatrix IN (SELECT value FROM json_each(?1))");
    if (lCountryID != 0)
        sql += QStringLiteral(" AND z.Id_Land = ?2");
    return sql + QStringLiteral(" ORDER BY z.Id_Eigenschaftswertmatrix, z.Id_StahlbezVorkommen;");
}

QString PropertySearch::joinedXmlFilter() const
{
    QStringList parts;
    for (const QString &f : m_xmlFilters)
        parts << QLatin1Char('(') + f + QLatin1Char(')');
    return parts.join(QStringLiteral(" or "));
}

MaterialItemsPtr PropertySearch::MaterialItems(qint32 lCountryID)
{
    const DatabasePtr db = database();
    if (m_sqlFilters.isEmpty())
        throw Failure(Failure::InvalidProcedureCall, QStringLiteral("Invalid procedure call or argument"),
                      QStringLiteral("PropertySearch"), QStringLiteral("MaterialItems"));
    auto result = std::make_shared<::MaterialItems>();
    PropertySearchManager manager;
    QString managerFailure;
    connect(&manager, &ManagerBase::ManagerException, this, [this, &managerFailure](const ExceptionInfoPtr &ex) {
        auto err = std::make_shared<::Error>();
        if (ex) {
            err->copyFrom(*ex);
            managerFailure = ex->Description;
        }
        emit Error(err);
    });
    auto failed = [&managerFailure] {
        return Failure(Failure::ObjectNotSet,
                       managerFailure.isEmpty() ? QStringLiteral("Object variable or With block variable not set")
                                                : managerFailure,
                       QStringLiteral("PropertySearch"), QStringLiteral("MaterialItems"));
    };
    auto integers = [&](const QString &sql, const QList<Variant> &params = {}) {
        std::optional<std::vector<qint64>> values = manager.OpenIntegers(db, sql, params);
        if (!values)
            throw failed();
        return std::move(*values);
    };
    QList<Variant> countryParam;
    if (lCountryID != 0)
        countryParam << Variant(lCountryID);

    // The matrices holding a value that satisfies each filter (an index range per filter), sorted.
    // The large in-between results are read as plain numbers, never as recordsets.
    const size_t filters = size_t(m_sqlFilters.size());
    std::vector<MatrixSet> matrices;
    matrices.reserve(filters);
    std::vector<qint64> allMatrices;
    for (size_t i = 0; i < filters; ++i) {
        std::vector<qint64> m = integers(matrixQuery(m_sqlFilters[qsizetype(i)]));
        SortedIds::sortUnique(m);
        allMatrices = SortedIds::unite(allMatrices, m);
        matrices.emplace_back(std::move(m));
    }
    for (const auto &m : matrices) {
        if (m.empty())
            return result;
    }

    // Their steels in the country. Few matrices are looked up; many are met in one pass over
    // the assignments, which costs less than as many lookups.
    const std::vector<qint64> last = integers(QStringLiteral("SELECT max(rowid) FROM zuoStahl_Eigenschaftsmatrix;"));
    const qint64 assignments = last.empty() ? 0 : last.front();
    // Each distinct row is a matrix and steel, in the order of the matrices, so a hit of every
    // filter that found the matrix; each filter's matrices are walked alongside as the rows come.
    // A row is kept once, with a mark for each of those filters.
    const size_t words = (filters + 63) / 64;
    // In blocks: they grow without copies and without room to spare.
    std::deque<Hit> rows;
    std::deque<quint64> marks;   // `words` a row
    std::vector<quint64> mark(words);
    std::vector<size_t> counts(filters, 0);
    std::vector<size_t> next(filters, 0);
    std::optional<Hit> previous;
    const auto restart = [&] {
        rows.clear();
        marks.clear();
        std::fill(counts.begin(), counts.end(), 0);
        std::fill(next.begin(), next.end(), 0);
        previous.reset();
    };
    const auto take = [&](const qint64 *row, int) {
        const Hit hit{row[0], row[1]};
        if (previous == hit)
            return;
        previous = hit;
        bool found = false;
        std::fill(mark.begin(), mark.end(), 0);
        for (size_t i = 0; i < filters; ++i) {
            if (matrices[i].holdsAscending(hit.matrix, next[i])) {
                mark[i / 64] |= quint64(1) << (i % 64);
                ++counts[i];
                found = true;
            }
        }
        if (found) {
            rows.push_back(hit);
            marks.insert(marks.end(), mark.begin(), mark.end());
        }
    };
    const bool listed = qint64(allMatrices.size()) * 4 < assignments;
    const QList<Variant> steelParams =
        listed ? QList<Variant>{Variant(idArray(allMatrices.begin(), allMatrices.end()))} + countryParam
               : countryParam;
    std::vector<qint64>().swap(allMatrices);
    if (!manager.OpenIntegers(db, steelQuery(lCountryID, listed), steelParams, restart, take))
        throw failed();
    std::vector<MatrixSet>().swap(matrices);

    // The filter with the fewest hits gives the matrices whose designations are shown (the first
    // of equals); a steel counts only when every other filter found it too, that is when the
    // marks of all its rows together name every filter.
    size_t walked = 0;
    for (size_t i = 1; i < filters; ++i) {
        if (counts[i] < counts[walked])
            walked = i;
    }
    std::vector<quint64> everyFilter(words, 0);
    for (size_t i = 0; i < filters; ++i)
        everyFilter[i / 64] |= quint64(1) << (i % 64);
    std::vector<qint64> steelsFoundByAll;
    {
        std::vector<quint32> bySteel(rows.size());
        std::iota(bySteel.begin(), bySteel.end(), quint32(0));
        std::sort(bySteel.begin(), bySteel.end(), [&rows](quint32 a, quint32 b) { return rows[a].steel < rows[b].steel; });
        for (size_t first = 0; first < bySteel.size();) {
            const qint64 steel = rows[bySteel[first]].steel;
            std::fill(mark.begin(), mark.end(), 0);
            size_t end = first;
            for (; end < bySteel.size() && rows[bySteel[end]].steel == steel; ++end) {
                for (size_t w = 0; w < words; ++w)
                    mark[w] |= marks[size_t(bySteel[end]) * words + w];
            }
            if (mark == everyFilter)
                steelsFoundByAll.push_back(steel);
            first = end;
        }
    }
    // In the order of the steel rows, so sorted.
    std::vector<Hit> shown;
    std::vector<qint64> shownMatrices;
    const quint64 walkedBit = quint64(1) << (walked % 64);
    for (size_t r = 0; r < rows.size(); ++r) {
        const Hit &h = rows[r];
        if ((marks[r * words + walked / 64] & walkedBit)
            && std::binary_search(steelsFoundByAll.begin(), steelsFoundByAll.end(), h.steel)) {
            shown.push_back(h);
            if (shownMatrices.empty() || shownMatrices.back() != h.matrix)
                shownMatrices.push_back(h.matrix);
        }
    }
    // What found the hits goes before their designations are read beside them.
    std::deque<Hit>().swap(rows);
    std::deque<quint64>().swap(marks);
    std::vector<qint64>().swap(steelsFoundByAll);
    if (shown.empty())
        return result;

    // The designations of the hits, read row by row straight into the result: a recordset of them
    // first would cost as much again. Rows come in the order of matrix and occurrence.
    const QList<Variant> params = QList<Variant>{Variant(idArray(shownMatrices.begin(), shownMatrices.end()))}
                                  + countryParam;
    enum Column { cMatrix, cSteel, cKey, cCountry, cDesignation, cNumber, cLabel, cOrder, cType };
    std::optional<Failure> rowFailure;
    QByteArray scratch[5];
    const auto wholeCell = [](const Database::Cells &cells, int c) {
        return cells.isInteger(c) ? cells.integer(c) : cells.value(c).toLongLong();
    };
    const auto longCell = [](const Database::Cells &cells, int c) {
        if (cells.isInteger(c)) {
            const qint64 i = cells.integer(c);
            if (i >= std::numeric_limits<qint32>::min() && i <= std::numeric_limits<qint32>::max())
                return qint32(i);
        }
        return whole(cells.value(c));
    };
    // A field as its text: a Null is no text (fails) or, `nullIsEmpty`, the empty text.
    const auto field = [&scratch](const Database::Cells &cells, int c, int slot, bool nullIsEmpty) {
        MaterialItems::Field f;
        if (cells.isInteger(c)) {
            f.isNumber = true;
            f.number = cells.integer(c);
        } else if (!cells.text(c, f.utf8)) {
            const Variant v = cells.value(c);
            scratch[slot] = (nullIsEmpty ? SystemTools::FieldText(v) : plainText(v)).toUtf8();
            f.utf8 = std::string_view(scratch[slot].constData(), size_t(scratch[slot].size()));
        }
        return f;
    };
    result->reserve(shown.size());
    const auto restartRows = [&] {
        result = std::make_shared<::MaterialItems>();
        result->reserve(shown.size());
        rowFailure.reset();
    };
    const auto takeRow = [&](const Database::Cells &cells) {
        if (rowFailure || (!cells.isInteger(cSteel) && cells.value(cSteel).isMissing()))
            return;
        try {
            if (!std::binary_search(shown.begin(), shown.end(), Hit{wholeCell(cells, cMatrix), wholeCell(cells, cSteel)}))
                return;
            const MaterialItems::Field key = field(cells, cKey, 0, false);
            if (result->Exists(key))
                return;
            const MaterialItems::Field steel = field(cells, cSteel, 1, false);
            const MaterialItems::Field label = field(cells, cLabel, 2, false);
            const MaterialItems::Field designation = field(cells, cDesignation, 3, true);
            const MaterialItems::Field number = field(cells, cNumber, 4, true);
            MaterialItems::Field type;
            QByteArray typeText;
            if (cells.isInteger(cType)) {
                type.isNumber = true;
                type.number = cells.integer(cType);
            } else if (!cells.text(cType, type.utf8)) {
                typeText = plainText(cells.value(cType)).toUtf8();
                type.utf8 = std::string_view(typeText.constData(), size_t(typeText.size()));
            }
            const qint32 country = longCell(cells, cCountry);
            result->add(steel, label, designation, number, type, country, key, longCell(cells, cOrder));
        } catch (const Failure &f) {
            // Ends the search as it fails, after the rows: the reader stays in its own hands.
            rowFailure = f;
        }
    };
    if (!manager.OpenRows(db, designationsQuery(lCountryID), params, restartRows, takeRow))
        throw failed();
    if (rowFailure)
        throw *rowFailure;
    return result;
}

std::shared_ptr<::PropertyBags> PropertySearch::PropertyBags(const QString &steelId, qint32 countryId)
{
    const QString modul = QStringLiteral("Material");
    const QString procedure = QStringLiteral("getPropertyBags");
    PropertyManager manager;
    connect(&manager, &ManagerBase::ManagerException, this, [this](const ExceptionInfoPtr &ex) {
        auto err = std::make_shared<::Error>();
        if (ex)
            err->copyFrom(*ex);
        emit Error(err);
    });
    auto bags = std::make_shared<::PropertyBags>();
    try {
        bags->Init(m_connection);
        const XmlPropertyBagBuilder builder;
        const DatabasePtr db = database();
        const int lang = LocalSettings::instance().Language();
        const RecordsetPtr types = manager.GetPropertyTypes(db, lang);
        const RecordsetPtr matrices = manager.GetPropertyMatrices(db, Variant(steelId), countryId, lang);
        if (!types || !matrices || matrices->IsEmpty() || types->IsEmpty())
            return bags;
        const QString filter = joinedXmlFilter();
        for (matrices->MoveFirst(); !matrices->Eof(); matrices->MoveNext()) {
            const QString matrix = SystemTools::FieldText(matrices->Field(QStringLiteral("Matrix")));
            for (types->MoveFirst(); !types->Eof(); types->MoveNext()) {
                // One bad matrix and type loses only its own bag.
                try {
                    const QString xml =
                        manager.GetPropertyXml(db, matrix, types->Field(QStringLiteral("Id")).toLongChecked(), lang);
                    if (xml.isEmpty())
                        continue;
                    const auto bag = builder.CreatePropertyBag(lang, types, matrices, xml, filter);
                    if (bag && bag->Properties && bag->Properties->Count() > 0)
                        bags->Add(bag);
                } catch (const Failure &f) {
                    raise(f.Number(), QStringLiteral("Matrix %1: %2").arg(matrix, f.Description()), modul, procedure);
                }
            }
        }
    } catch (const Failure &f) {
        raise(f.Number(), f.Description(), modul, procedure);
    } catch (const std::bad_alloc &) {
        raise(Failure::OutOfMemory, QStringLiteral("Out of memory"), modul, procedure);
    }
    return bags;
}
