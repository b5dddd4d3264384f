// bench_connection [data-folder [case]]: times the connection and the designation search over the large
// generated catalogue (made once into <build>/bench_data/large when no folder is given) and
// prints medians beside the time SQLite alone needs to read the same rows.
#include "BenchCommon.h"
#include "objects/connection/Application.h"
#include "objects/connection/Connection.h"
#include "objects/connection/List.h"
#include "platform/common/LocalSettings.h"
#include "platform/service/MaterialManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <vector>

namespace {

QTextStream &out = BenchCommon::out();

// A step every later figure needs has failed: said, and the benchmark ends with a failure.
[[noreturn]] void stop(const QString &why)
{
    out << why << Qt::endl;
    std::exit(1);
}
using BenchCommon::median;
using BenchCommon::timeRuns;

// VmRSS (now) or VmHWM (peak since the last resetPeak) in kB.
qint64 statusKb(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qsizetype(qstrlen(key))).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}
qint64 residentKb() { return statusKb("VmRSS:"); }
qint64 peakKb() { return statusKb("VmHWM:"); }
void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// The floor: the same statement stepped through with the SQLite C API, every column read.
qint64 sqliteOnly(const QString &filterPath, const MaterialManager::Query &q)
{
    sqlite3 *db = BenchCommon::openReadOnly(filterPath);
    MaterialManager::registerMatchFunction(db);
    sqlite3_stmt *st = BenchCommon::prepare(db, q.sql);
    for (int i = 0; i < q.params.size(); ++i) {
        const Variant &v = q.params.at(i);
        if (v.isText()) {
            const QByteArray t = v.toString().toUtf8();
            sqlite3_bind_text(st, i + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_int64(st, i + 1, v.toLongLong());
        }
    }
    qint64 rows = 0;
    qint64 sink = 0;
    const int columns = sqlite3_column_count(st);
    while (BenchCommon::step(st)) {
        for (int c = 0; c < columns; ++c) {
            if (sqlite3_column_type(st, c) == SQLITE_TEXT)
                sink += sqlite3_column_bytes(st, c) + (sqlite3_column_text(st, c) ? 1 : 0);
            else
                sink += sqlite3_column_int64(st, c);
        }
        ++rows;
    }
    sqlite3_finalize(st);
    sqlite3_close_v2(db);
    return rows + (sink == -1 ? 1 : 0);
}

// The floor of the check for damaged pages: SQLite's quick check of one file on a read-only
// connection of its own, as sqlite3 would run it.
bool quickCheckOnly(const QString &path)
{
    sqlite3 *db = BenchCommon::openReadOnly(path);
    sqlite3_stmt *st = BenchCommon::prepare(db, "PRAGMA quick_check(1)");
    const bool ok = BenchCommon::step(st) && qstrcmp(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)), "ok") == 0;
    sqlite3_finalize(st);
    sqlite3_close_v2(db);
    return ok;
}

QString plan(const QString &filterPath, const MaterialManager::Query &q)
{
    sqlite3 *db = BenchCommon::openReadOnly(filterPath);
    MaterialManager::registerMatchFunction(db);
    sqlite3_stmt *st = BenchCommon::prepare(db, QStringLiteral("EXPLAIN QUERY PLAN ") + q.sql);
    QStringList lines;
    while (BenchCommon::step(st))
        lines << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 3)));
    sqlite3_finalize(st);
    sqlite3_close_v2(db);
    return lines.join(QStringLiteral("; "));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString folder = BenchCommon::largeCatalogue(app.arguments().value(1));
    if (folder.isEmpty())
        return 1;
    LocalSettings::setDataFolder(folder);
    Engine::setSystemDB(folder + QStringLiteral("QV2010.LG"));
    const QString filterPath = LocalSettings::instance().SecondFolder() + QStringLiteral("Filter.mdb");

    // The check for damaged pages at connect. Files above the limit are checked behind the window,
    // so the connect below does not wait for them; here the limit is raised above both files, and
    // the connect with both checked in line stands beside SQLite's quick check of the two alone.
    // Run first, so that no check left behind by a later connect runs beside it.
    {
        const QString cataloguePath = LocalSettings::instance().DatabaseFolder() + QString::fromLatin1(Connection::MainFile);
        const qint64 limit = Connection::intactCheckLimit();
        const qint64 bytes = QFileInfo(cataloguePath).size() + QFileInfo(filterPath).size();
        Connection::setIntactCheckLimit(std::numeric_limits<qint64>::max());
        Connection c;
        const auto checked = timeRuns(5, [&] {
            c.Connect();
            if (!c.LoggedIn())
                stop(QStringLiteral("connect failed"));
            c.CloseDatabases();
        });
        Connection::setIntactCheckLimit(limit);
        const auto floor = timeRuns(5, [&] {
            if (!quickCheckOnly(cataloguePath) || !quickCheckOnly(filterPath))
                stop(QStringLiteral("quick check failed"));
        });
        out << QStringLiteral("Connect with both files checked in line (%1 MB; in the background above %2 MB each)\n"
                              "  median %3 ms, SQLite quick_check of the two files alone median %4 ms, ratio %5")
                   .arg(double(bytes) / 1048576.0, 0, 'f', 0)
                   .arg(double(limit) / 1048576.0, 0, 'f', 0)
                   .arg(median(checked), 0, 'f', 1)
                   .arg(median(floor), 0, 'f', 1)
                   .arg(median(checked) / median(floor), 0, 'f', 2)
            << Qt::endl;
    }

    // Connect: the whole sequence, closed again after every run.
    {
        Connection c;
        const auto ms = timeRuns(21, [&] {
            c.Connect();
            if (!c.LoggedIn())
                stop(QStringLiteral("connect failed"));
            c.CloseDatabases();
        });
        out << QStringLiteral("Connect (incl. close)            median %1 ms").arg(median(ms), 0, 'f', 2) << Qt::endl;
    }

    // What the program calls: language tables, then the connect sequence.
    {
        Application a;
        const auto ms = timeRuns(21, [&] {
            a.OpenConnection();
            if (!a.LoggedIn())
                stop(QStringLiteral("OpenConnection failed: ") + a.comError()->Description());
            a.CloseConnection();
        });
        out << QStringLiteral("Application.OpenConnection (incl. close) median %1 ms").arg(median(ms), 0, 'f', 2)
            << Qt::endl;
    }

    Application application;
    application.OpenConnection();
    if (!application.LoggedIn()) {
        out << "not logged in: " << application.comError()->Description() << Qt::endl;
        return 1;
    }
    const ListPtr list = application.List();

    struct Case
    {
        const char *name;
        QString pattern;
        int runs;
    };
    const std::vector<Case> cases{{"full list, no filter", QString(), 7},
                                  {"prefix X5CR*", QStringLiteral("X5CR*"), 31},
                                  {"leading star *CRMO4", QStringLiteral("*CRMO4"), 15},
                                  {"leading star *18-10", QStringLiteral("*18-10"), 15}};
    // A second argument runs only the cases whose name contains it (for a profile of one case).
    const QString only = app.arguments().value(2);
    for (const Case &c : cases) {
        if (!only.isEmpty() && !QString::fromLatin1(c.name).contains(only))
            continue;
        const MaterialManager::Query q =
            MaterialManager::buildQuery(-1, -1, -1, -1, -1, true, true, true, c.pattern, true);
        qint64 rows = 0;
        const auto floor = timeRuns(c.runs, [&] { rows = sqliteOnly(filterPath, q); });
        RecordsetPtr rec;
        qint64 rssBefore = 0;
        qint64 rssAfter = 0;
        qint64 peakGrowth = 0;
        const auto ours = timeRuns(c.runs, [&] {
            rec.reset();
            rssBefore = residentKb();
            resetPeak();
            rec = list->Materials(-1, -1, -1, -1, -1, true, true, true, c.pattern);
            rssAfter = residentKb();
            peakGrowth = std::max(peakGrowth, peakKb() - rssBefore);
        });
        if (!BenchCommon::sameCount(rec ? rec->RecordCount() : -1, rows))
            continue;
        out << QStringLiteral("%1: %2 rows\n  List.Materials median %3 ms, SQLite alone median %4 ms, ratio %5\n"
                              "  recordset %6 MB, resident growth %7 MB, peak growth during the call %9 MB\n  plan: %8")
                   .arg(QString::fromLatin1(c.name))
                   .arg(rows)
                   .arg(median(ours), 0, 'f', 2)
                   .arg(median(floor), 0, 'f', 2)
                   .arg(median(ours) / median(floor), 0, 'f', 2)
                   .arg(double(rec->memoryUsage()) / 1048576.0, 0, 'f', 1)
                   .arg(double(rssAfter - rssBefore) / 1024.0, 0, 'f', 1)
                   .arg(plan(filterPath, q))
                   .arg(double(peakGrowth) / 1024.0, 0, 'f', 1)
            << Qt::endl;
    }
    return BenchCommon::exitCode();
}
