#pragma once

// Helpers the benchmarks share: medians of timed runs, rows of a query run by SQLite alone, and
// the large generated catalogue (made on first use).
#include "tools/CatalogueGenerator.h"

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QTextStream>

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace BenchCommon {

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The median of `runs` timed calls, in milliseconds.
inline double timeMedian(int runs, const std::function<void()> &f)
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

// Rows of a query run by SQLite alone; -1 when it does not prepare.
inline qint64 sqliteRows(sqlite3 *db, const QString &sql, QTextStream &out)
{
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
        out << "SQL error: " << sqlite3_errmsg(db) << Qt::endl;
        return -1;
    }
    qint64 n = 0;
    while (sqlite3_step(st) == SQLITE_ROW)
        ++n;
    sqlite3_finalize(st);
    return n;
}

// The data folder to measure, ending in "/": the one given, else the large catalogue in the build
// tree, generated there first when missing. "" when the generation failed.
inline QString dataFolder(const QString &given, QTextStream &out)
{
    QString folder = given;
    if (folder.isEmpty()) {
        folder = QStringLiteral(QUARVIK_BINARY_DIR "/bench_data/large/");
        if (!QFile::exists(folder + QStringLiteral("Quarvik.MDB"))) {
            out << "generating the large catalogue into " << folder << " ..." << Qt::endl;
            CatalogueGenerator::Sizes sizes;
            QString error;
            if (!CatalogueGenerator::generate(QStringLiteral(QUARVIK_SOURCE_DIR "/data"), folder, 1.0, &sizes,
                                              &error)) {
                out << "generation failed: " << error << Qt::endl;
                return QString();
            }
        }
    }
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

} // namespace BenchCommon
