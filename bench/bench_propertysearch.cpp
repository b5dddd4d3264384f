// bench_propertysearch [data-folder]: times the property search page over the large generated
// catalogue (made once into <build>/bench_data/large when no folder is given): a two-row search
// from the button to the hit list drawn, and one hit's details shown, each beside the library's
// own time for the same work and the floor: the same rows (checked by count) read by SQLite alone,
// merged in plain C++; the search also beside its one plain SQL statement.
#include "BenchPage.h"

#include "app/browse/uctlPropertyViewGrid.h"
#include "app/property/PropertyFilter.h"
#include "app/property/uctlPropertySearch.h"
#include "objects/connection/Connection.h"
#include "objects/material/Properties.h"
#include "objects/search/PropertySearch.h"
#include "objects/search/SortedIds.h"
#include "platform/dao/Database.h"
#include "platform/widgets/FlexGrid.h"

#include <QApplication>
#include <QPushButton>
#include <QTextStream>

#include <sqlite3.h>

namespace {

QTextStream &out = BenchCommon::out();
using BenchCommon::medianMs;
using BenchCommon::sqliteRows;

void line(const QString &what, double ms, qint64 rows, double libraryMs, double aim, double floorMs, qint64 floorRows)
{
    out << what.leftJustified(42) << QString::asprintf("%7.1f ms  rows %6lld  library %7.1f ms  aim %4.0f ms%s  ", ms,
                                                       rows, libraryMs, aim, ms <= aim ? "" : " MISSED")
        << BenchCommon::versusFloor(ms, rows, floorMs, floorRows) << Qt::endl;
}

// One search row as the page holds it: property, its id, a minimum.
struct Criterion
{
    int propertyId;
    QString name;
    QString minimum;
};

// The integers of the first two columns of a query's rows, row after row; ?1 bound to `list`
// when given.
std::vector<qint64> sqliteIntegers(sqlite3 *db, const QString &sql, const QByteArray &list = QByteArray())
{
    std::vector<qint64> values;
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
        out << "SQL error: " << sqlite3_errmsg(db) << Qt::endl;
        return values;
    }
    if (!list.isNull())
        sqlite3_bind_text(st, 1, list.constData(), int(list.size()), SQLITE_STATIC);
    const int columns = std::min(sqlite3_column_count(st), 2);
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c)
            values.push_back(sqlite3_column_int64(st, c));
    }
    sqlite3_finalize(st);
    return values;
}

// The same hits in plain C++ over the least that SQLite must read for them: the matrices of each
// row (an index range each), every matrix and steel (one pass over their index), the designations
// of the hits (one query); the rarer second row walked, a steel kept when the first row found it.
qint64 plainFloorRows(sqlite3 *db, const QString &firstMatrices, const QString &secondMatrices,
                      const QString &designations)
{
    auto matrices = [db](const QString &sql) {
        std::vector<qint64> m = sqliteIntegers(db, sql);
        SortedIds::sortUnique(m);
        return m;
    };
    const std::vector<qint64> first = matrices(firstMatrices);
    const std::vector<qint64> second = matrices(secondMatrices);
    const std::vector<qint64> pairs = sqliteIntegers(
        db, QStringLiteral("SELECT Id_Eigenschaftswertmatrix, Id_Stahl FROM zuoStahl_Eigenschaftsmatrix ORDER BY 1, 2"));
    std::vector<qint64> firstSteels;
    std::vector<std::pair<qint64, qint64>> walked;
    size_t i = 0;
    size_t j = 0;
    for (size_t r = 0; r + 1 < pairs.size(); r += 2) {
        const qint64 matrix = pairs[r];
        while (i < first.size() && first[i] < matrix)
            ++i;
        while (j < second.size() && second[j] < matrix)
            ++j;
        if (i < first.size() && first[i] == matrix)
            firstSteels.push_back(pairs[r + 1]);
        if (j < second.size() && second[j] == matrix)
            walked.emplace_back(matrix, pairs[r + 1]);
    }
    SortedIds::sortUnique(firstSteels);
    std::vector<std::pair<qint64, qint64>> shown;
    QByteArray list = "[";
    for (const auto &hit : walked) {
        if (!std::binary_search(firstSteels.begin(), firstSteels.end(), hit.second))
            continue;
        if (shown.empty() || shown.back().first != hit.first)
            list += QByteArray::number(hit.first) + ',';
        shown.push_back(hit);
    }
    if (list.endsWith(','))
        list.chop(1);
    list += ']';
    const std::vector<qint64> rows = sqliteIntegers(db, designations, list);
    qint64 n = 0;
    for (size_t r = 0; r + 1 < rows.size(); r += 2)
        n += std::binary_search(shown.begin(), shown.end(), std::pair(rows[r], rows[r + 1])) ? 1 : 0;
    return n;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    const auto session = BenchPage::logIn(app.arguments().value(1));
    if (!session)
        return 1;
    const QString &folder = session->folder;
    const auto &application = session->application;
    const ListPtr &list = session->list;

    uctlPropertySearch page;
    BenchPage::show(page, *session);
    page.InitGrids();
    page.Init();
    list->PropertyCountries();
    page.InitFields();

    // Tensile strength at least 700 MPa, elongation at least 45 %.
    const Criterion rows[] = {{1, QStringLiteral("Rm"), QStringLiteral("700")},
                              {5, QStringLiteral("A"), QStringLiteral("45")}};
    FlexGrid *grid = page.searchGrid();
    auto fill = [&] {
        grid->setRows(2 + 2);
        for (int i = 0; i < 2; ++i) {
            grid->setTextMatrix(2 + i, 1, rows[i].name);
            grid->setTextMatrix(2 + i, 2, rows[i].minimum);
            grid->setTextMatrix(2 + i, 19, QString::number(rows[i].propertyId));
        }
    };
    FlexGrid *hits = page.hitList();
    const int runs = 7;

    QPushButton *searchButton = page.findChild<QPushButton *>(QStringLiteral("cmdMechSuchen"));
    qint64 shown = 0;
    const double pageMs = medianMs(runs, [&] {
        fill();
        searchButton->click();
        hits->repaint();
        page.details()->repaint();
        shown = hits->Rows();
    });

    // The library alone: the same filters, built by the page's filter builder.
    QStringList sqlFilters;
    QStringList xmlFilters;
    for (const Criterion &c : rows) {
        PropertyFilter::Row r;
        r.propertySearchId = c.propertyId;
        r.valueMin = c.minimum;
        sqlFilters << *PropertyFilter::build(r, 2, 0, PropertyFilter::Form::Sql);
        xmlFilters << *PropertyFilter::build(r, 2, 0, PropertyFilter::Form::Xml);
    }
    qint64 libraryHits = 0;
    const double libraryMs = medianMs(runs, [&] {
        const auto search = application->PropertySearch();
        for (const QString &f : sqlFilters)
            search->addFilter(f);
        libraryHits = search->MaterialItems(0)->Count();
    });

    const QString mainPath = folder + QStringLiteral("Quarvik.MDB");
    sqlite3 *raw = nullptr;
    // Without the per-call mutex, as the program opens its files.
    sqlite3_open_v2(mainPath.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    // The floor: the same hits in one plain statement, walking the rarer second row and keeping
    // the steels that the first row also finds.
    auto matrices = [](const QString &f) {
        QString q = PropertySearch::matrixQuery(f);
        q.chop(1);
        return q;
    };
    const QString floorSql =
        QStringLiteral("SELECT z.Id_StahlbezVorkommen, z.Id_Stahl, z.Id_Land, z.Bezeichnung, z.Werkstoffnummer, "
                       "b.Id_Stahlbez, v.IndexSort, b.Kennung FROM zuoStahl_Eigenschaftsmatrix z "
                       "JOIN tabStahlbezVorkommen v ON v.Id_StahlbezVorkommen = z.Id_StahlbezVorkommen "
                       "JOIN tabStahlbez b ON b.Id_Stahlbez = v.Id_Stahlbez "
                       "WHERE z.Id_Eigenschaftswertmatrix IN (%2) AND z.Id_Stahl IN "
                       "(SELECT Id_Stahl FROM zuoStahl_Eigenschaftsmatrix WHERE Id_Eigenschaftswertmatrix IN (%1))")
            .arg(matrices(sqlFilters[0]), matrices(sqlFilters[1]));
    qint64 floorRows = 0;
    const double floorMs = medianMs(runs, [&] { floorRows = sqliteRows(raw, floorSql); });
    // One statement cannot merge sorted lists; the same reads merged in C++ is the lower floor.
    // The designations are read with the matrix and steel in front, to keep those of the hits.
    const QString designations =
        QStringLiteral("SELECT z.Id_Eigenschaftswertmatrix, z.Id_Stahl, z.Id_StahlbezVorkommen, z.Id_Land, "
                       "z.Bezeichnung, z.Werkstoffnummer, b.Id_Stahlbez, v.IndexSort, b.Kennung "
                       "FROM zuoStahl_Eigenschaftsmatrix z "
                       "JOIN tabStahlbezVorkommen v ON v.Id_StahlbezVorkommen = z.Id_StahlbezVorkommen "
                       "JOIN tabStahlbez b ON b.Id_Stahlbez = v.Id_Stahlbez "
                       "WHERE z.Id_Eigenschaftswertmatrix IN (SELECT value FROM json_each(?1))");
    qint64 plainRows = 0;
    const double plainMs = medianMs(runs, [&] {
        plainRows = plainFloorRows(raw, matrices(sqlFilters[0]), matrices(sqlFilters[1]), designations);
    });
    out << "property search page on " << folder << "; median of " << runs << " runs" << Qt::endl;
    line(QStringLiteral("search, 2 rows: button to hit list drawn"), pageMs, shown, libraryMs, 250, plainMs,
         plainRows);
    out << "  one-statement floor: " << BenchCommon::versusFloor(pageMs, shown, floorMs, floorRows) << Qt::endl;
    if (shown != libraryHits)
        out << "  (the library alone found " << libraryHits << ")" << Qt::endl;

    // One hit's details: the hit list's current row moves, its property values are shown.
    if (hits->Rows() < 2) {
        out << "too few hits for the details" << Qt::endl;
        return 1;
    }
    const MaterialItemPtr item = page.materialItems()->Item(Variant(hits->TextMatrix(1, 4)));
    int row = 0;
    const double detailsMs = medianMs(runs, [&] {
        row = row == 1 ? 0 : 1;
        hits->setRow(row);
        page.details()->repaint();
    });
    hits->setRow(1);
    qint64 values = 0;
    const double bagsMs = medianMs(runs, [&] {
        const auto search = application->PropertySearch();
        for (const QString &f : xmlFilters)
            search->AddXmlFilter(f);
        const auto bags = search->PropertyBags(item->ID_Steel, item->idCountry);
        values = 0;
        for (int i = 1; i <= bags->Count(); ++i)
            values += bags->Item(i)->Properties->Count();
    });
    QString where = sqlFilters.join(QStringLiteral(") OR ("));
    where.remove(QLatin1Char('@'));
    const QString detailsFloor =
        QStringLiteral("SELECT DISTINCT w.ID_Eigenschaftswert FROM tabEigenschaftswerte w JOIN zuoStahl_Eigenschaftsmatrix z "
                       "ON z.Id_Eigenschaftswertmatrix = w.Id_Eigenschaftswertmatrix WHERE z.Id_Stahl = %1 "
                       "AND z.Id_Land = %2 AND ((%3))")
            .arg(item->ID_Steel)
            .arg(item->idCountry)
            .arg(where);
    qint64 floorValues = 0;
    const double detailsFloorMs = medianMs(runs, [&] { floorValues = sqliteRows(raw, detailsFloor); });
    line(QStringLiteral("details of one hit shown"), detailsMs, values, bagsMs, 50, detailsFloorMs, floorValues);
    sqlite3_close(raw);
    return 0;
}
