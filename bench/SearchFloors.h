#pragma once

#include "BenchCommon.h"
#include "app/composition/AnalysisFile.h"
#include "app/property/PropertyFilter.h"
#include "objects/search/PropertySearch.h"
#include "objects/search/SortedIds.h"

#include <QByteArray>
#include <QList>
#include <QScopeGuard>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <vector>

// The searches the benchmarks time, and their floors: the same rows (the benchmarks check them by
// count) found by SQLite and plain C++ alone, the shortest way.
namespace SearchFloors {

using BenchCommon::out;

struct Bound
{
    const char *element;
    double lo, hi;
};
// The query rows, the most selective first.
inline constexpr Bound Query[] = {{"Mo", 2, 2.5}, {"Cr", 16, 19}, {"Ni", 9, 13}};

// The composition rows of the fuzzy search as a file gives them.
inline QList<AnalysisFile::Line> fuzzyQuery()
{
    return {{"Cr", "16", "19", "", "", "", "outside"}, {"Ni", "9", "13", "", "", "", "outside"},
            {"Mo", "2", "2.5", "", "", "", "outside"}};
}

// The designation rows of the steels of these analyses (a JSON array of ids), read and put in the
// page's order (IndexSort, then designation) in C++ as the page lists a composition result; ends
// the read transaction the floor began. Returns the occurrences in that order.
inline std::vector<qint64> designationOccurrencesOf(sqlite3 *db, const QByteArray &analyses)
{
    sqlite3_stmt *st = BenchCommon::prepare(
        db, "SELECT b.Id_Stahl, b.Id_Stahlbez, v.Id_StahlbezVorkommen, b.Bezeichnung, v.IndexSort, v.Id_Land "
            "FROM tabStahlbez b JOIN tabStahlbezVorkommen v ON v.Id_Stahlbez = b.Id_Stahlbez "
            "WHERE b.Id_Stahl IN (SELECT Id_Stahl FROM tabAnalyse WHERE ID_Analyse IN "
            "(SELECT value FROM json_each(?1)))");
    sqlite3_bind_text(st, 1, analyses.constData(), int(analyses.size()), SQLITE_STATIC);
    struct Row
    {
        qint64 order;
        std::string designation;
        qint64 occurrence;
        qint64 steel, designationId, country;
    };
    std::vector<Row> rows;
    while (BenchCommon::step(st)) {
        rows.push_back({sqlite3_column_int64(st, 4),
                        std::string(reinterpret_cast<const char *>(sqlite3_column_text(st, 3)),
                                    size_t(sqlite3_column_bytes(st, 3))),
                        sqlite3_column_int64(st, 2), sqlite3_column_int64(st, 0), sqlite3_column_int64(st, 1),
                        sqlite3_column_int64(st, 5)});
    }
    sqlite3_finalize(st);
    BenchCommon::exec(db, "COMMIT");
    std::sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) {
        return a.order != b.order ? a.order < b.order : a.designation < b.designation;
    });
    std::vector<qint64> occurrences;
    occurrences.reserve(rows.size());
    for (const Row &r : rows)
        occurrences.push_back(r.occurrence);
    return occurrences;
}

// The fuzzy hits in plain C++, the floor: each row's range of the covering element index read
// once (widened by the tolerance), the analyses that pass all rows scored by their worst row in
// percent as the program does (in arrays indexed by analysis id, as the ids are dense), the best
// `wanted` and their ties taken, and the occurrences of their steels read in one query. Returns
// the occurrences found.
inline std::vector<qint64> fuzzyFloorOccurrences(sqlite3 *db, double tolerance, int wanted)
{
    BenchCommon::exec(db, "BEGIN");
    sqlite3_stmt *st = nullptr;
    // Analysis ids are dense: a score and a count of rows passed per id, in plain arrays.
    st = BenchCommon::prepare(db, "SELECT max(ID_Analyse) FROM tabAnalyse");
    const size_t ids = BenchCommon::step(st) ? size_t(sqlite3_column_int64(st, 0)) + 1 : 0;
    sqlite3_finalize(st);
    std::vector<double> worst(ids, 0.0);
    std::vector<unsigned char> passes(ids, 0);
    std::vector<qint64> first;
    st = BenchCommon::prepare(
        db, "SELECT ID_Analyse, MinWert, MaxWert FROM tabAnalyseElement INDEXED BY ixAnalyseElement_Search "
            "WHERE ID_Element = ?1 AND Rest = 0 AND MinWert >= ?2 AND MaxWert <= ?3");
    unsigned char row = 0;
    for (const Bound &b : Query) {
        sqlite3_bind_text(st, 1, b.element, -1, SQLITE_STATIC);
        sqlite3_bind_double(st, 2, b.lo * (1 - tolerance / 100) - 1e-9);
        sqlite3_bind_double(st, 3, b.hi * (1 + tolerance / 100) + 1e-9);
        while (BenchCommon::step(st)) {
            const double v = std::max({0.0, (b.lo - sqlite3_column_double(st, 1)) * 100.0 / b.lo,
                                       (sqlite3_column_double(st, 2) - b.hi) * 100.0 / b.hi});
            const qint64 analysis = sqlite3_column_int64(st, 0);
            if (v > tolerance + 1e-9 || analysis < 0 || size_t(analysis) >= ids || passes[size_t(analysis)] != row)
                continue;
            if (row == 0)
                first.push_back(analysis);
            worst[size_t(analysis)] = std::max(worst[size_t(analysis)], v);
            passes[size_t(analysis)] = row + 1;
        }
        sqlite3_reset(st);
        ++row;
    }
    sqlite3_finalize(st);
    std::vector<std::pair<double, qint64>> passed;
    for (const qint64 analysis : first) {
        if (passes[size_t(analysis)] == row)
            passed.emplace_back(worst[size_t(analysis)], analysis);
    }
    std::sort(passed.begin(), passed.end());
    size_t take = std::min(passed.size(), size_t(wanted));
    while (take > 0 && take < passed.size() && passed[take].first <= passed[take - 1].first + 1e-9)
        ++take;
    QByteArray analyses = "[";
    for (size_t i = 0; i < take; ++i)
        analyses += (i ? "," : "") + QByteArray::number(passed[i].second);
    analyses += "]";
    return designationOccurrencesOf(db, analyses);
}

inline qint64 fuzzyFloorRows(sqlite3 *db, double tolerance, int wanted)
{
    return qint64(fuzzyFloorOccurrences(db, tolerance, wanted).size());
}

// The advanced search: a most for four elements and Ni 8 to 10.5 outside, Cr inside 17 to 18, each
// with 10 % below and above.
struct Most
{
    const char *element;
    double most;
};
inline constexpr Most AdvancedMost[] = {{"C", 0.07}, {"Si", 1.0}, {"Mn", 2.0}, {"P", 0.045}};
inline constexpr double AdvancedNiLow = 8;
inline constexpr double AdvancedNiHigh = 10.5;
inline constexpr double AdvancedCrLow = 17;
inline constexpr double AdvancedCrHigh = 18;
inline constexpr double AdvancedTolerance = 10;

// The advanced hits in plain C++, the floor, led by the narrowest range an analysis must hold: the
// Ni entries that may lie within 8 to 10.5 read from the covering element index and judged; then
// each candidate's own entries read by its key and judged against the other five rows (a missing
// element passes a most and fails Cr inside); the occurrences of the steels of the analyses left
// read in one query and put in the page's order (IndexSort, designation) in C++. Returns the
// occurrences found.
inline std::vector<qint64> advancedFloorOccurrences(sqlite3 *db)
{
    BenchCommon::exec(db, "BEGIN");
    const double tolerance = AdvancedTolerance / 100;
    auto lowOf = [](sqlite3_stmt *st, int c) {
        return sqlite3_column_type(st, c) == SQLITE_NULL ? 0.0 : sqlite3_column_double(st, c);
    };
    auto highOf = [](sqlite3_stmt *st, int c) {
        return sqlite3_column_type(st, c) == SQLITE_NULL ? 100.0 : sqlite3_column_double(st, c);
    };
    // Outside: the steel's Ni range must lie within 8 to 10.5, 10 % given on each side; a balance
    // holds all. The ranges from the least that may pass on, and the balances.
    std::vector<qint64> candidates;
    sqlite3_stmt *st = BenchCommon::prepare(
        db, "SELECT ID_Analyse, MinWert, MaxWert, Rest FROM tabAnalyseElement INDEXED BY "
            "ixAnalyseElement_Search WHERE ID_Element = 'Ni' AND Rest = 0 AND MinWert >= ?1 "
            "UNION ALL SELECT ID_Analyse, MinWert, MaxWert, Rest FROM tabAnalyseElement INDEXED BY "
            "ixAnalyseElement_Search WHERE ID_Element = 'Ni' AND Rest > 0 "
            "UNION ALL SELECT ID_Analyse, MinWert, MaxWert, Rest FROM tabAnalyseElement INDEXED BY "
            "ixAnalyseElement_Search WHERE ID_Element = 'Ni' AND Rest < 0");
    sqlite3_bind_double(st, 1, AdvancedNiLow * (1 - tolerance) - 1e-6);
    while (BenchCommon::step(st)) {
        const double below = std::max(0.0, (AdvancedNiLow - lowOf(st, 1)) * 100 / AdvancedNiLow) - AdvancedTolerance;
        const double above = std::max(0.0, (highOf(st, 2) - AdvancedNiHigh) * 100 / AdvancedNiHigh) - AdvancedTolerance;
        if (sqlite3_column_int64(st, 3) != 0 || std::max(below, above) <= 1e-9)
            candidates.push_back(sqlite3_column_int64(st, 0));
    }
    sqlite3_finalize(st);
    std::sort(candidates.begin(), candidates.end());
    // Each candidate's own entries: Cr inside 17 to 18 (the steel's range must hold it, 10 % given
    // on each side), the mosts (only an entry beyond one fails it).
    st = BenchCommon::prepare(
        db, "SELECT ID_Element, MinWert, MaxWert, Rest FROM tabAnalyseElement WHERE ID_Analyse = ?1");
    QByteArray analyses = "[";
    for (const qint64 analysis : candidates) {
        sqlite3_bind_int64(st, 1, analysis);
        bool chromium = false;
        bool passes = true;
        while (passes && BenchCommon::step(st)) {
            const char *element = reinterpret_cast<const char *>(sqlite3_column_text(st, 0));
            const bool rest = sqlite3_column_int64(st, 3) != 0;
            if (qstrcmp(element, "Cr") == 0) {
                const double below = std::max(0.0, (lowOf(st, 1) - AdvancedCrLow) * 100 / AdvancedCrLow) - AdvancedTolerance;
                const double above =
                    std::max(0.0, (AdvancedCrHigh - highOf(st, 2)) * 100 / AdvancedCrHigh) - AdvancedTolerance;
                chromium = rest || std::max(below, above) <= 1e-9;
                passes = chromium;
                continue;
            }
            for (const Most &m : AdvancedMost) {
                if (!rest && qstrcmp(element, m.element) == 0
                    && (highOf(st, 2) - m.most) * 100 / m.most - AdvancedTolerance > 1e-9)
                    passes = false;
            }
        }
        sqlite3_reset(st);
        if (passes && chromium)
            analyses += (analyses.size() > 1 ? "," : "") + QByteArray::number(analysis);
    }
    sqlite3_finalize(st);
    analyses += "]";
    return designationOccurrencesOf(db, analyses);
}

inline qint64 advancedFloorRows(sqlite3 *db)
{
    return qint64(advancedFloorOccurrences(db).size());
}

// The composition rows of the advanced search as a file gives them.
inline QList<AnalysisFile::Line> advancedQuery()
{
    const QString tolerance = QString::number(AdvancedTolerance);
    QList<AnalysisFile::Line> lines;
    for (const Most &m : AdvancedMost)
        lines.append({QLatin1String(m.element), QString(), QString::number(m.most), QString(), tolerance, tolerance,
                      QStringLiteral("outside")});
    lines.append({QStringLiteral("Ni"), QString::number(AdvancedNiLow), QString::number(AdvancedNiHigh), QString(),
                  tolerance, tolerance, QStringLiteral("outside")});
    lines.append({QStringLiteral("Cr"), QString::number(AdvancedCrLow), QString::number(AdvancedCrHigh), QString(),
                  tolerance, tolerance, QStringLiteral("inside")});
    return lines;
}

// One search row as the page holds it: property, its id, a minimum.
struct Criterion
{
    int propertyId;
    QString name;
    QString minimum;
};

// Tensile strength at least 700 MPa, elongation at least 45 %.
inline std::vector<Criterion> twoRows()
{
    return {{1, QStringLiteral("Rm"), QStringLiteral("700")}, {5, QStringLiteral("A"), QStringLiteral("45")}};
}

// Four broad rows: Rm at least 700 MPa, ReH at least 450 MPa, A at least 20 %, KV at least 40 J.
inline std::vector<Criterion> fourRows()
{
    return {{1, QStringLiteral("Rm"), QStringLiteral("700")},
            {3, QStringLiteral("ReH"), QStringLiteral("450")},
            {5, QStringLiteral("A"), QStringLiteral("20")},
            {7, QStringLiteral("KV"), QStringLiteral("40")}};
}

// The SQL filters of the rows, as the page's filter builder writes them.
inline QStringList sqlFilters(const std::vector<Criterion> &rows)
{
    QStringList filters;
    for (const Criterion &c : rows) {
        PropertyFilter::Row r;
        r.propertySearchId = c.propertyId;
        r.valueMin = c.minimum;
        filters << *PropertyFilter::build(r, 2, 0, PropertyFilter::Form::Sql);
    }
    return filters;
}

// The matrix query of each filter, without its semicolon.
inline QStringList matrixQueries(const QStringList &filters)
{
    QStringList queries;
    for (const QString &f : filters) {
        QString q = PropertySearch::matrixQuery(f);
        q.chop(1);
        queries << q;
    }
    return queries;
}

// The designations with the matrix and steel in front, to keep those of the hits.
inline QString designationsSql()
{
    return QStringLiteral("SELECT z.Id_Eigenschaftswertmatrix, z.Id_Stahl, z.Id_StahlbezVorkommen, z.Id_Land, "
                          "z.Bezeichnung, z.Werkstoffnummer, b.Id_Stahlbez, v.IndexSort, b.Kennung "
                          "FROM zuoStahl_Eigenschaftsmatrix z "
                          "JOIN tabStahlbezVorkommen v ON v.Id_StahlbezVorkommen = z.Id_StahlbezVorkommen "
                          "JOIN tabStahlbez b ON b.Id_Stahlbez = v.Id_Stahlbez "
                          "WHERE z.Id_Eigenschaftswertmatrix IN (SELECT value FROM json_each(?1))");
}

// The integers of the first two columns of a query's rows, row after row; ?1 bound to `list`
// when given.
inline std::vector<qint64> sqliteIntegers(sqlite3 *db, const QString &sql, const QByteArray &list = QByteArray())
{
    std::vector<qint64> values;
    sqlite3_stmt *st = BenchCommon::prepare(db, sql);
    if (!list.isNull())
        sqlite3_bind_text(st, 1, list.constData(), int(list.size()), SQLITE_STATIC);
    const int columns = std::min(sqlite3_column_count(st), 2);
    while (BenchCommon::step(st)) {
        for (int c = 0; c < columns; ++c)
            values.push_back(sqlite3_column_int64(st, c));
    }
    sqlite3_finalize(st);
    return values;
}

// The matrix and steel pairs of the matrices found (sorted, unique), in matrix and steel order: one
// pass over their index, or a seek per matrix when the matrices are few beside the pairs.
inline std::vector<qint64> matrixSteelPairs(sqlite3 *db, const std::vector<std::vector<qint64>> &matrices)
{
    std::vector<qint64> found;
    for (const std::vector<qint64> &m : matrices)
        found.insert(found.end(), m.begin(), m.end());
    SortedIds::sortUnique(found);
    const std::vector<qint64> last = sqliteIntegers(db, QStringLiteral("SELECT max(rowid) FROM zuoStahl_Eigenschaftsmatrix"));
    // A seek costs about as much as reading eight index entries in a row.
    if (last.empty() || qint64(found.size()) * 8 >= last.front())
        return sqliteIntegers(
            db, QStringLiteral("SELECT Id_Eigenschaftswertmatrix, Id_Stahl FROM zuoStahl_Eigenschaftsmatrix ORDER BY 1, 2"));
    std::vector<qint64> pairs;
    sqlite3_stmt *st = BenchCommon::prepare(
        db, "SELECT Id_Eigenschaftswertmatrix, Id_Stahl FROM zuoStahl_Eigenschaftsmatrix INDEXED BY "
            "ixStahlMatrix_Matrix WHERE Id_Eigenschaftswertmatrix = ?1");
    for (const qint64 matrix : found) {
        sqlite3_bind_int64(st, 1, matrix);
        while (BenchCommon::step(st)) {
            pairs.push_back(sqlite3_column_int64(st, 0));
            pairs.push_back(sqlite3_column_int64(st, 1));
        }
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    return pairs;
}

// The same hits in plain C++ over the least that SQLite must read for them: the matrices of each
// row (an index range each), the steels of the matrices found (a pass over their index, or a seek
// per matrix when they are few), the designations of the hits (one query, every value read as a
// result must); the row with the fewest matrix and steel pairs walked, a steel kept when every
// other row found it.
inline qint64 plainFloorRows(sqlite3 *db, const QStringList &matrixQueries, const QString &designations)
{
    // One read transaction over the many small reads: each would else take and drop the file lock.
    const bool began = sqlite3_get_autocommit(db);
    if (began)
        BenchCommon::exec(db, "BEGIN");
    const auto end = qScopeGuard([db, began] {
        if (began)
            BenchCommon::exec(db, "COMMIT");
    });
    const size_t n = size_t(matrixQueries.size());
    std::vector<std::vector<qint64>> matrices;
    for (const QString &sql : matrixQueries) {
        std::vector<qint64> m = sqliteIntegers(db, sql);
        SortedIds::sortUnique(m);
        matrices.push_back(std::move(m));
    }
    const std::vector<qint64> pairs = matrixSteelPairs(db, matrices);
    std::vector<std::vector<std::pair<qint64, qint64>>> found(n);
    std::vector<size_t> next(n, 0);
    for (size_t r = 0; r + 1 < pairs.size(); r += 2) {
        if (r >= 2 && pairs[r] == pairs[r - 2] && pairs[r + 1] == pairs[r - 1])
            continue;
        for (size_t i = 0; i < n; ++i) {
            const std::vector<qint64> &m = matrices[i];
            while (next[i] < m.size() && m[next[i]] < pairs[r])
                ++next[i];
            if (next[i] < m.size() && m[next[i]] == pairs[r])
                found[i].emplace_back(pairs[r], pairs[r + 1]);
        }
    }
    size_t walked = 0;
    for (size_t i = 1; i < n; ++i) {
        if (found[i].size() < found[walked].size())
            walked = i;
    }
    std::vector<std::vector<qint64>> steels;
    for (size_t i = 0; i < n; ++i) {
        if (i == walked)
            continue;
        std::vector<qint64> s;
        for (const auto &hit : found[i])
            s.push_back(hit.second);
        SortedIds::sortUnique(s);
        steels.push_back(std::move(s));
    }
    std::vector<std::pair<qint64, qint64>> shown;
    QByteArray list = "[";
    for (const auto &hit : found[walked]) {
        if (!std::all_of(steels.begin(), steels.end(),
                         [&hit](const auto &s) { return std::binary_search(s.begin(), s.end(), hit.second); }))
            continue;
        if (shown.empty() || shown.back().first != hit.first)
            list += QByteArray::number(hit.first) + ',';
        shown.push_back(hit);
    }
    if (list.endsWith(','))
        list.chop(1);
    list += ']';
    sqlite3_stmt *st = BenchCommon::prepare(db, designations);
    sqlite3_bind_text(st, 1, list.constData(), int(list.size()), SQLITE_STATIC);
    qint64 rows = 0;
    qint64 bytes = 0;
    while (BenchCommon::step(st)) {
        if (!std::binary_search(shown.begin(), shown.end(),
                                std::pair(sqlite3_column_int64(st, 0), sqlite3_column_int64(st, 1))))
            continue;
        ++rows;
        for (int c = 2; c < 9; ++c)
            bytes += sqlite3_column_bytes(st, c);
    }
    sqlite3_finalize(st);
    return bytes >= 0 ? rows : -1;
}

// The property search's floor for these rows: its hits.
inline qint64 propertyRows(sqlite3 *db, const std::vector<Criterion> &rows)
{
    return plainFloorRows(db, matrixQueries(sqlFilters(rows)), designationsSql());
}

} // namespace SearchFloors
