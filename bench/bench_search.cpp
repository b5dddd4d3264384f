// bench_search [data-folder]: times the infix designation patterns of the designation list over the
// large generated catalogue (made once into <build>/bench_data/large when no folder is given),
// beside plain SQLite selecting the same rows. The searches of the pages have their own benchmarks
// (bench_composition, bench_propertysearch, bench_combination), which also give the library's time.
#include "BenchCommon.h"
#include "platform/dao/Database.h"
#include "platform/service/MaterialManager.h"

#include <QCoreApplication>

#include <sqlite3.h>

namespace {

QTextStream &out = BenchCommon::out();

// Rows of a query run by SQLite alone, every cell of each read out as the library reads it (the
// values are not kept).
qint64 sqliteRowsRead(sqlite3 *db, const QString &sql)
{
    sqlite3_stmt *st = BenchCommon::prepare(db, sql);
    const int columns = sqlite3_column_count(st);
    qint64 n = 0;
    while (BenchCommon::step(st)) {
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

// Infix patterns in the designation list: the library's query (what List.Materials runs) beside
// plain SQLite selecting the same rows, once through the trigram table and once reading the list.
bool infixPatterns(const QString &folder, int runs)
{
    const QString filterPath = folder + QStringLiteral("Filter.mdb");
    const DatabasePtr filter = BenchCommon::openShared(filterPath);
    if (!filter)
        return false;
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
        const double ms = BenchCommon::medianMs(runs, [&] {
            MaterialManager m;
            rows = m.GetMaterials(filter, -1, -1, -1, -1, -1, true, true, true, c.pattern)->RecordCount();
        });
        const QString glob = QStringLiteral("SuchBezeichnung GLOB '%1' ORDER BY Sortierung").arg(c.pattern);
        qint64 scanRows = 0;
        const double scanMs = BenchCommon::medianMs(runs, [&] { scanRows = BenchCommon::sqliteRows(filter->handle(), columns + glob); });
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
            const double indexMs = BenchCommon::medianMs(runs, [&] { indexRows = BenchCommon::sqliteRows(filter->handle(), indexed); });
            out << "  index floor (trigram MATCH + GLOB): " << BenchCommon::versusFloor(ms, rows, indexMs, indexRows)
                << "\n";
            // The same, reading the eight values of every row out of SQLite as the result must.
            const double readMs = BenchCommon::medianMs(runs, [&] { indexRows = sqliteRowsRead(filter->handle(), indexed); });
            out << "  index floor, values read: " << BenchCommon::versusFloor(ms, rows, readMs, indexRows) << "\n";
        }
        out.flush();
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString folder = BenchCommon::largeCatalogue(app.arguments().value(1));
    if (folder.isEmpty())
        return 1;
    out << "median of " << BenchCommon::repetitions(15) << " runs\n";
    if (!infixPatterns(folder, 15))
        return 1;
    return BenchCommon::exitCode();
}
