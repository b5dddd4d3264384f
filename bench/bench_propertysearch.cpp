// bench_propertysearch [data-folder]: times the property search page over the large generated
// catalogue (made once into <build>/bench_data/large when no folder is given): a two-row and a
// broad four-row search from the button to the hit list drawn, and one hit's details shown, each
// beside the library's own time for the same work and the floor: the same rows (checked by count)
// read by SQLite alone, merged in plain C++; the searches also beside one plain SQL statement.
#include "BenchPage.h"
#include "SearchFloors.h"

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
using SearchFloors::Criterion;
using SearchFloors::designationsSql;
using SearchFloors::fourRows;
using SearchFloors::plainFloorRows;
using SearchFloors::twoRows;

// The aim is on the figure, or with `libraryAim` on the library's time (the figure's aim is then
// its ratio to the floor).
void line(const QString &what, double ms, qint64 rows, double libraryMs, double aim, double floorMs, qint64 floorRows,
          bool libraryAim = false)
{
    const double aimed = libraryAim ? libraryMs : ms;
    out << what.leftJustified(42)
        << QString::asprintf("%7.1f ms  rows %6lld  library %7.1f ms  aim %s%4.0f ms%s  ", ms, rows, libraryMs,
                             libraryAim ? "library " : "", aim, aimed <= aim ? "" : " MISSED")
        << BenchCommon::versusFloor(ms, rows, floorMs, floorRows) << Qt::endl;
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

    FlexGrid *grid = page.searchGrid();
    FlexGrid *hits = page.hitList();
    QPushButton *searchButton = page.findChild<QPushButton *>(QStringLiteral("cmdMechSuchen"));
    const int runs = 7;
    const QString mainPath = folder + QStringLiteral("Quarvik.MDB");
    // Without the per-call mutex, as the program opens its files.
    sqlite3 *raw = BenchCommon::openReadOnly(mainPath, SQLITE_OPEN_NOMUTEX);
    out << "property search page on " << folder << "; median of " << BenchCommon::repetitions(runs) << " runs" << Qt::endl;

    // One search: its rows typed into the grid, the button to the hit list and the details drawn;
    // the library alone with the same filters; the floors. The SQL filters of the last one are kept
    // for the details below.
    QStringList sqlFilters;
    QStringList xmlFilters;
    auto timeSearch = [&](const QString &what, const std::vector<Criterion> &rows, double aim, bool libraryAim) {
        auto fill = [&] {
            grid->setRows(2 + int(rows.size()));
            for (size_t i = 0; i < rows.size(); ++i) {
                grid->setTextMatrix(2 + int(i), 1, rows[i].name);
                grid->setTextMatrix(2 + int(i), 2, rows[i].minimum);
                grid->setTextMatrix(2 + int(i), 19, QString::number(rows[i].propertyId));
            }
        };
        qint64 shown = 0;
        const double pageMs = medianMs(runs, [&] {
            fill();
            searchButton->click();
            hits->repaint();
            page.details()->repaint();
            shown = hits->Rows();
        });

        // The library alone: the same filters, built by the page's filter builder.
        sqlFilters = SearchFloors::sqlFilters(rows);
        xmlFilters.clear();
        for (const Criterion &c : rows) {
            PropertyFilter::Row r;
            r.propertySearchId = c.propertyId;
            r.valueMin = c.minimum;
            xmlFilters << *PropertyFilter::build(r, 2, 0, PropertyFilter::Form::Xml);
        }
        qint64 libraryHits = 0;
        const double libraryMs = medianMs(runs, [&] {
            const auto search = application->PropertySearch();
            for (const QString &f : sqlFilters)
                search->addFilter(f);
            libraryHits = search->MaterialItems(0)->Count();
        });

        const QStringList matrixQueries = SearchFloors::matrixQueries(sqlFilters);
        // One plain statement: the matrices of the last row walked, the steels every other row
        // finds kept.
        QString floorSql = QStringLiteral(
            "SELECT z.Id_StahlbezVorkommen, z.Id_Stahl, z.Id_Land, z.Bezeichnung, z.Werkstoffnummer, "
            "b.Id_Stahlbez, v.IndexSort, b.Kennung FROM zuoStahl_Eigenschaftsmatrix z "
            "JOIN tabStahlbezVorkommen v ON v.Id_StahlbezVorkommen = z.Id_StahlbezVorkommen "
            "JOIN tabStahlbez b ON b.Id_Stahlbez = v.Id_Stahlbez WHERE z.Id_Eigenschaftswertmatrix IN (%1)")
                               .arg(matrixQueries.last());
        for (qsizetype i = 0; i + 1 < matrixQueries.size(); ++i)
            floorSql += QStringLiteral(" AND z.Id_Stahl IN (SELECT Id_Stahl FROM zuoStahl_Eigenschaftsmatrix WHERE "
                                       "Id_Eigenschaftswertmatrix IN (%1))")
                            .arg(matrixQueries[i]);
        qint64 floorRows = 0;
        const double floorMs = medianMs(runs, [&] { floorRows = sqliteRows(raw, floorSql); });
        // One statement cannot merge sorted lists; the same reads merged in C++ is the lower floor.
        const QString designations = designationsSql();
        qint64 plainRows = 0;
        const double plainMs =
            medianMs(runs, [&] { plainRows = plainFloorRows(raw, matrixQueries, designations); });
        line(what, pageMs, shown, libraryMs, aim, plainMs, plainRows, libraryAim);
        out << "  library alone: " << BenchCommon::versusFloor(libraryMs, libraryHits, plainMs, plainRows)
            << Qt::endl;
        out << "  one-statement floor: " << BenchCommon::versusFloor(pageMs, shown, floorMs, floorRows) << Qt::endl;
        if (shown != libraryHits)
            out << "  (the library alone found " << libraryHits << ")" << Qt::endl;
    };

    // Tensile strength at least 700 MPa, elongation at least 45 %.
    timeSearch(QStringLiteral("search, 2 rows: button to hit list drawn"), twoRows(), 250, false);
    // Four broad rows: Rm at least 700 MPa, A at least 20 %, ReH at least 450 MPa, KV at least 40 J.
    timeSearch(QStringLiteral("search, 4 broad rows: button to drawn"), fourRows(), 400, true);

    // One hit's details: the hit list's current row moves, its property values are shown.
    if (hits->Rows() < 2) {
        out << "too few hits for the details" << Qt::endl;
        return 1;
    }
    const MaterialItemPtr item = page.materialItems()->Item(Variant(page.hitText(1, 4)));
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
    return BenchCommon::exitCode();
}
