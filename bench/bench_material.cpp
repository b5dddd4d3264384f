// bench_material [data-folder [materials]]: times what a detail page costs over the large generated
// catalogue (made once into <build>/bench_data/large when no folder is given): creating a Material
// and reading every collection and text the detail pages show. Prints the median and the spread over
// a fixed sample of designations whose steels have property data. Checked: no material raised an
// error, and each holds in its property bags the values SQLite counts for its steel and country.
#include "BenchCommon.h"
#include "objects/connection/Application.h"
#include "objects/material/Material.h"
#include "platform/common/LocalSettings.h"
#include "platform/dao/Workspace.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

QTextStream &out = BenchCommon::out();

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    const double pos = p * double(v.size() - 1);
    const size_t lo = size_t(pos);
    const size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (pos - double(lo));
}

struct Selection
{
    QString steel;
    QString designation;
    qint64 occurrence = 0;
    qint64 country = 0;
    qint64 values = -1;   // in the material's property bags, as read
};

// Everything the description, analysis, supplier, property, information and comparison pages
// read of one material; the count keeps the work from being optimised away.
qint64 readDetailPages(const MaterialPtr &m, qint64 *values = nullptr)
{
    qint64 n = m->MaterialNo().size() + m->Country().size() + m->Steelgroup().size() + m->Supplier().size();
    n += m->Info().size();
    n += m->RangeOfApplication().size();
    if (const auto t = m->Tradenames())
        n += t->Count();
    if (const auto s = m->Suppliers())
        n += s->Count();
    if (const auto p = m->ProductShapes())
        n += p->Count();
    if (const auto c = m->ChemicalCompositions())
        n += c->Count();
    if (const auto b = m->PropertyBags()) {
        qint64 inBags = 0;
        for (const auto &bag : *b)
            inBags += bag->Properties->Count();
        n += inBags;
        if (values)
            *values = inBags;
    }
    n += m->GetPropertyStandardList()->Count();
    for (qint32 type : {1, 2, 3})
        n += m->GetPropertyList(type)->Count();
    if (const auto c = m->StandardComparisons())
        n += c->Count();
    return n;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int wanted = std::max(1, app.arguments().value(2, QStringLiteral("201")).toInt());
    const QString folder = BenchCommon::largeCatalogue(app.arguments().value(1));
    if (folder.isEmpty())
        return 1;
    LocalSettings::setDataFolder(folder);
    Engine::setSystemDB(folder + QStringLiteral("QV2010.LG"));

    Application application;
    application.OpenConnection();
    if (!application.LoggedIn()) {
        out << "not logged in: " << application.comError()->Description() << Qt::endl;
        return 1;
    }

    // A fixed spread of designations of steels with property data, as a user would pick them.
    const RecordsetPtr candidates = application.Connection()->Database()->OpenRecordset(QStringLiteral(
        "SELECT DISTINCT z.Id_Stahl, v.Id_Stahlbez, z.Id_StahlbezVorkommen, v.Id_Land FROM zuoStahl_Eigenschaftsmatrix z "
        "JOIN tabStahlbezVorkommen v ON v.Id_StahlbezVorkommen = z.Id_StahlbezVorkommen "
        "ORDER BY z.Id_StahlbezVorkommen"));
    std::vector<Selection> sample;
    const qint32 total = candidates->RecordCount();
    for (int i = 0; i < wanted && total > 0; ++i) {
        const qint32 row = qint32(qint64(i) * total / wanted);
        sample.push_back({candidates->value(row, 0).toString(), candidates->value(row, 1).toString(),
                          candidates->value(row, 2).toLongLong(), candidates->value(row, 3).toLongLong()});
    }
    if (sample.empty()) {
        out << "no material with property data in " << folder << Qt::endl;
        return 1;
    }

    // One warm-up pass so that the first sample does not pay for the file cache.
    for (size_t i = 0; i < std::min<size_t>(sample.size(), 5); ++i)
        readDetailPages(application.Material(sample[i].steel, sample[i].designation, Variant(sample[i].occurrence)));

    std::vector<double> create;
    std::vector<double> total_ms;
    qint64 sink = 0;
    int errors = 0;
    for (Selection &s : sample) {
        QElapsedTimer t;
        t.start();
        const MaterialPtr m = application.Material(s.steel, s.designation, Variant(s.occurrence));
        const double created = double(t.nsecsElapsed()) / 1e6;
        QObject::connect(m.get(), &Material::Error, [&errors](const ErrorPtr &) { ++errors; });
        sink += readDetailPages(m, &s.values);
        total_ms.push_back(double(t.nsecsElapsed()) / 1e6);
        create.push_back(created);
    }

    out << QStringLiteral("materials sampled                 %1 (errors raised: %2, work %3)")
               .arg(sample.size())
               .arg(errors)
               .arg(sink)
        << Qt::endl;
    out << QStringLiteral("Application.Material (creation)   median %1 ms").arg(percentile(create, 0.5), 0, 'f', 2)
        << Qt::endl;
    out << QStringLiteral("creation + every detail page      median %1 ms, p90 %2 ms, max %3 ms")
               .arg(percentile(total_ms, 0.5), 0, 'f', 2)
               .arg(percentile(total_ms, 0.9), 0, 'f', 2)
               .arg(percentile(total_ms, 1.0), 0, 'f', 2)
        << Qt::endl;
    // The values SQLite counts for each steel in its country, beside those the material holds.
    sqlite3 *db = BenchCommon::openReadOnly(folder + QStringLiteral("Quarvik.MDB"));
    sqlite3_stmt *st = BenchCommon::prepare(
        db, "SELECT count(*) FROM tabEigenschaftswerte WHERE Id_Eigenschaftswertmatrix IN ("
            "SELECT Id_Eigenschaftswertmatrix FROM zuoStahl_Eigenschaftsmatrix WHERE Id_Stahl = ?1 AND Id_Land = ?2)");
    int differing = 0;
    for (const Selection &s : sample) {
        sqlite3_bind_int64(st, 1, s.steel.toLongLong());
        sqlite3_bind_int64(st, 2, s.country);
        const qint64 counted = BenchCommon::step(st) ? sqlite3_column_int64(st, 0) : -1;
        sqlite3_reset(st);
        if (counted != s.values && differing++ < 5)
            out << QStringLiteral("steel %1 (country %2): %3 values in its bags, SQLite counts %4")
                       .arg(s.steel)
                       .arg(s.country)
                       .arg(s.values)
                       .arg(counted)
                << Qt::endl;
    }
    sqlite3_finalize(st);
    sqlite3_close_v2(db);
    BenchCheck::tally().check(errors == 0, QStringLiteral("errors: %1 raised").arg(errors), out);
    BenchCheck::tally().check(differing == 0,
                              QStringLiteral("values: %1 of %2 materials other than SQLite counts").arg(differing).arg(sample.size()),
                              out);
    application.CloseConnection();
    return BenchCommon::exitCode();
}
