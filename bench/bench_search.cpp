// bench_search [data-folder [case]]: times the property search, the composition searches, the result
// combination and the infix designation patterns over the large generated catalogue (made once into
// <build>/bench_data/large when no folder is given) and prints medians beside SQLite doing the same
// work in plain SQL.
#include "BenchCommon.h"
#include "objects/connection/Connection.h"
#include "objects/search/CombinationResultBuilder.h"
#include "objects/search/PropertySearch.h"
#include "platform/common/CompositionSearchItems.h"
#include "platform/service/CompositionManager.h"
#include "platform/service/MaterialManager.h"
#include "tools/CatalogueGenerator.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTextStream>

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

QTextStream out(stdout);

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double timeMedian(int runs, const std::function<void()> &f)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return median(ms);
}

// Rows of a query run by SQLite alone.
qint64 sqliteRows(sqlite3 *db, const QString &sql)
{
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
        out << "SQL error: " << sqlite3_errmsg(db) << "\n";
        return -1;
    }
    qint64 n = 0;
    while (sqlite3_step(st) == SQLITE_ROW)
        ++n;
    sqlite3_finalize(st);
    return n;
}

// Rows of a query run by SQLite alone, every cell of each read out as the library reads it (the
// values are not kept).
qint64 sqliteRowsRead(sqlite3 *db, const QString &sql)
{
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
        out << "SQL error: " << sqlite3_errmsg(db) << "\n";
        return -1;
    }
    const int columns = sqlite3_column_count(st);
    qint64 n = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++n;
        for (int c = 0; c < columns; ++c) {
            sqlite3_value *v = sqlite3_column_value(st, c);
            if (sqlite3_value_type(v) == SQLITE_TEXT) {
                sqlite3_value_text(v);
                sqlite3_value_bytes(v);
            } else {
                sqlite3_value_int64(v);
            }
        }
    }
    sqlite3_finalize(st);
    return n;
}

void line(const QString &what, double ms, qint64 rows, double floorMs, double aim)
{
    out << qSetFieldWidth(44) << Qt::left << what << qSetFieldWidth(0) << QString::asprintf("%8.1f ms", ms)
        << QString::asprintf("  rows %7lld", rows) << QString::asprintf("  SQL floor %8.1f ms", floorMs)
        << QString::asprintf("  aim %5.0f ms", aim) << (ms <= aim ? "" : "  MISSED") << "\n";
    out.flush();
}

QString normalMin(int sid, int min)
{
    return QStringLiteral("@SID_Eigenschaft=%1 and ((@Eigenschaft_min is not null or @Eigenschaft_max is not null) "
                          "AND (@Eigenschaft_min >= %2))")
        .arg(sid)
        .arg(min);
}

std::shared_ptr<CompositionSearchItems> stainlessQuery()
{
    auto items = std::make_shared<CompositionSearchItems>();
    items->Add(QStringLiteral("Cr"), QStringLiteral("16"), QStringLiteral("19"), {}, {}, {}, 1, QStringLiteral("5"));
    items->Add(QStringLiteral("Ni"), QStringLiteral("9"), QStringLiteral("13"), {}, {}, {}, 1, QStringLiteral("6"));
    items->Add(QStringLiteral("Mo"), QStringLiteral("2"), QStringLiteral("2.5"), {}, {}, {}, 1, QStringLiteral("7"));
    return items;
}

// The same three rows in plain SQL: steels with an analysis whose ranges lie within the query
// (open bounds as 0 and 100), and their occurrences.
QString compositionFloor(double widen)
{
    auto row = [&](const char *e, double lo, double hi) {
        return QStringLiteral("JOIN tabAnalyseElement %1 ON %1.ID_Analyse = a.ID_Analyse AND %1.ID_Element = '%1' "
                              "AND COALESCE(NULLIF(%1.MinWert, 0), 0) >= %2 "
                              "AND COALESCE(NULLIF(%1.MaxWert, 100), 100) <= %3 ")
            .arg(QLatin1String(e))
            .arg(lo * (1 - widen))
            .arg(hi * (1 + widen));
    };
    return QStringLiteral("SELECT b.Id_Stahl, b.Id_Stahlbez, v.Id_StahlbezVorkommen, b.Bezeichnung, v.IndexSort, "
                          "v.Id_Land FROM tabStahlbez b JOIN tabStahlbezVorkommen v ON v.Id_Stahlbez = b.Id_Stahlbez "
                          "WHERE b.Id_Stahl IN (SELECT a.Id_Stahl FROM tabAnalyse a ")
        + row("Cr", 16, 19) + row("Ni", 9, 13) + row("Mo", 2, 2.5)
        + QStringLiteral(") ORDER BY v.IndexSort, b.Bezeichnung");
}

RecordsetPtr occurrences(Database &db, qint64 offset)
{
    return db.OpenRecordset(QStringLiteral("SELECT b.Id_Stahl, b.Id_Stahlbez, v.Id_StahlbezVorkommen, b.Bezeichnung, "
                                           "v.IndexSort, v.Id_Land FROM tabStahlbezVorkommen v JOIN tabStahlbez b "
                                           "ON b.Id_Stahlbez = v.Id_Stahlbez ORDER BY v.Id_StahlbezVorkommen "
                                           "LIMIT 100000 OFFSET %1")
                                .arg(offset));
}

// Infix patterns in the designation list: the library's query (what List.Materials runs) beside
// plain SQLite selecting the same rows, once through the trigram table and once reading the list.
void infixPatterns(const QString &folder, int runs)
{
    const QString filterPath = folder + QStringLiteral("Filter.mdb");
    const DatabasePtr filter = Database::open(filterPath, false, true);
    const QString columns = QStringLiteral("SELECT Id_Stahl, Id_Stahlbez, Id_StahlbezVorkommen, Kennung, Bezeichnung, "
                                           "SuchBezeichnung, ID_Land, IndexSort FROM tabSuchliste WHERE ");
    struct Case
    {
        QString pattern;   // also the GLOB of the floor: the search forms are upper case
        QString phrase;    // the trigram query of the floor
    };
    for (const Case &c : {Case{QStringLiteral("*CRMO4"), QStringLiteral("\"CRMO4\"")},
                          Case{QStringLiteral("*18-10"), QStringLiteral("\"18-10\"")},
                          Case{QStringLiteral("*CR?O4"), QString()}}) {
        qint64 rows = 0;
        const double ms = timeMedian(runs, [&] {
            MaterialManager m;
            rows = m.GetMaterials(filter, -1, -1, -1, -1, -1, true, true, true, c.pattern)->RecordCount();
        });
        const QString glob = QStringLiteral("SuchBezeichnung GLOB '%1' ORDER BY Sortierung").arg(c.pattern);
        qint64 scanRows = 0;
        const double scanMs = timeMedian(runs, [&] { scanRows = sqliteRows(filter->handle(), columns + glob); });
        out << "pattern " << c.pattern << qSetFieldWidth(0) << QString::asprintf(": %.2f ms, %lld rows\n", ms, rows)
            << "  scan floor (GLOB over the list): " << BenchCommon::versusFloor(ms, rows, scanMs, scanRows) << "\n";
        if (!c.phrase.isEmpty()) {
            const QString indexed =
                QStringLiteral("SELECT s.Id_Stahl, s.Id_Stahlbez, s.Id_StahlbezVorkommen, s.Kennung, s.Bezeichnung, "
                               "s.SuchBezeichnung, s.ID_Land, s.IndexSort FROM %1 t JOIN tabSuchliste s "
                               "ON s.Sortierung = t.rowid WHERE %1 MATCH '%2' AND s.SuchBezeichnung GLOB '%3' "
                               "ORDER BY t.rowid")
                    .arg(QLatin1String(MaterialManager::TrigramTable), c.phrase, c.pattern);
            qint64 indexRows = 0;
            const double indexMs = timeMedian(runs, [&] { indexRows = sqliteRows(filter->handle(), indexed); });
            out << "  index floor (trigram MATCH + GLOB): " << BenchCommon::versusFloor(ms, rows, indexMs, indexRows)
                << "\n";
            // The same, reading the eight values of every row out of SQLite as the result must.
            const double readMs = timeMedian(runs, [&] { indexRows = sqliteRowsRead(filter->handle(), indexed); });
            out << "  index floor, values read: " << BenchCommon::versusFloor(ms, rows, readMs, indexRows) << "\n";
        }
        out.flush();
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (folder.isEmpty()) {
        folder = QStringLiteral(QUARVIK_BINARY_DIR "/bench_data/large/");
        if (!QFile::exists(folder + QStringLiteral("Quarvik.MDB"))) {
            out << "generating the large catalogue into " << folder << " ...\n";
            out.flush();
            CatalogueGenerator::Sizes sizes;
            QString error;
            if (!CatalogueGenerator::generate(QStringLiteral(QUARVIK_SOURCE_DIR "/data"), folder, 1.0, &sizes,
                                              &error)) {
                out << error << "\n";
                return 1;
            }
        }
    }
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const QString mainPath = folder + QStringLiteral("Quarvik.MDB");
    const DatabasePtr db = Database::open(mainPath, false, true);
    auto conn = std::make_shared<Connection>();
    conn->setDatabase(db);
    conn->setLoggedIn(true);
    sqlite3 *raw = db->handle();
    const int runs = 7;
    // A second argument runs only the cases whose name starts with it (infix, property, exact, fuzzy,
    // build).
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    auto wanted = [&](const char *name) { return only.isEmpty() || QLatin1String(name).startsWith(only); };

    out << "values " << sqliteRows(raw, QStringLiteral("SELECT 1 FROM tabEigenschaftswerte")) << ", analyses "
        << sqliteRows(raw, QStringLiteral("SELECT 1 FROM tabAnalyse")) << "; median of " << runs << " runs\n";

    if (wanted("infix"))
        infixPatterns(folder, 15);

    // Property search: two rows (tensile strength >= 700, elongation >= 45).
    if (wanted("property")) {
        qint64 hits = 0;
        const QStringList filters{normalMin(1, 700), normalMin(5, 45)};
        const double ms = timeMedian(runs, [&] {
            PropertySearch search;
            search.Init(conn);
            for (const QString &f : filters)
                search.addFilter(f);
            hits = search.MaterialItems(0)->Count();
        });
        auto filterSql = [&](const QString &f) {
            QString q = PropertySearch::filterQuery(f, 0);
            q.chop(1);
            return q;
        };
        const QString floorSql =
            QStringLiteral("WITH f1 AS (%1), f2 AS (%2) SELECT DISTINCT z.Id_StahlbezVorkommen, z.Id_Stahl, "
                           "z.Id_Land, z.Bezeichnung, z.Werkstoffnummer, b.Id_Stahlbez, v.IndexSort, b.Kennung "
                           "FROM f1 JOIN zuoStahl_Eigenschaftsmatrix z ON z.Id_Eigenschaftswertmatrix = f1.Id "
                           "AND z.Id_Stahl = f1.Id_Stahl JOIN tabStahlbezVorkommen v "
                           "ON v.Id_StahlbezVorkommen = z.Id_StahlbezVorkommen JOIN tabStahlbez b "
                           "ON b.Id_Stahlbez = v.Id_Stahlbez WHERE f1.Id_Stahl IN (SELECT Id_Stahl FROM f2)")
                .arg(filterSql(filters[0]), filterSql(filters[1]));
        qint64 floorRows = 0;
        const double floorMs = timeMedian(runs, [&] { floorRows = sqliteRows(raw, floorSql); });
        line(QStringLiteral("property search, 2 rows"), ms, hits, floorMs, 500);
        if (floorRows != hits)
            out << "  (plain SQL found " << floorRows << " rows)\n";
    }

    // Composition searches: three element rows.
    const auto items = stainlessQuery();
    if (wanted("exact")) {
        qint64 hits = 0;
        const double exactMs = timeMedian(runs, [&] {
            CompositionManager m;
            hits = m.CompositionSearch(db, 0, items)->RecordCount();
        });
        qint64 floorRows = 0;
        const double floorMs = timeMedian(runs, [&] { floorRows = sqliteRows(raw, compositionFloor(0)); });
        line(QStringLiteral("exact composition search, 3 rows"), exactMs, hits, floorMs, 300);
        if (floorRows != hits)
            out << "  (plain SQL found " << floorRows << " rows)\n";
    }
    if (wanted("fuzzy")) {
        qint64 hits = 0;
        qint64 floorRows = 0;
        const double fuzzyMs = timeMedian(runs, [&] {
            CompositionManager m;
            hits = m.CompositionFuzzySearch(db, 0, items, 200, 20)->RecordCount();
        });
        const double fuzzyFloorMs = timeMedian(runs, [&] { floorRows = sqliteRows(raw, compositionFloor(0.2)); });
        line(QStringLiteral("fuzzy composition search, 3 rows, 200, 20 %"), fuzzyMs, hits, fuzzyFloorMs, 600);
    }

    // Combination of two results of 100,000 rows each, half of them shared.
    if (wanted("build")) {
        const RecordsetPtr first = occurrences(*db, 0);
        const RecordsetPtr second = occurrences(*db, 50000);
        qint64 hits = 0;
        const double ms = timeMedian(runs, [&] {
            CombinationResultBuilder b;
            b.SetDesignationResultSet(first, true);
            b.SetCompositionResultSet(second, true);
            b.setIncludeDesignation(true);
            b.setIncludeComposition(true);
            hits = b.Build()->Count();
        });
        const QString part = QStringLiteral("SELECT b.Id_Stahl, b.Id_Stahlbez, v.Id_StahlbezVorkommen, b.Bezeichnung, "
                                            "v.IndexSort, v.Id_Land FROM tabStahlbezVorkommen v JOIN tabStahlbez b "
                                            "ON b.Id_Stahlbez = v.Id_Stahlbez ORDER BY v.Id_StahlbezVorkommen "
                                            "LIMIT 100000 OFFSET %1");
        const QString floorSql = QStringLiteral("SELECT * FROM (%1) INTERSECT SELECT * FROM (%2)")
                                     .arg(part.arg(0), part.arg(50000));
        qint64 floorRows = 0;
        const double floorMs = timeMedian(runs, [&] { floorRows = sqliteRows(raw, floorSql); });
        line(QStringLiteral("Build, two results of 100,000 rows"), ms, hits, floorMs, 200);
        if (floorRows != hits)
            out << "  (plain SQL found " << floorRows << " rows)\n";
    }
    return 0;
}
