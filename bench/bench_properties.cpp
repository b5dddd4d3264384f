// bench_properties [data-folder]: times the mechanical property page over the large generated
// catalogue (made once into <build>/bench_data/large when no folder is given), for the steel with
// the most property values: from activation (the new Material) to the painted grid,
// beside the library's time for the bags alone and two floors doing the same work: the rows built
// from the bags in plain C++, and the values read by one SQLite query (counts checked).
#include "BenchPage.h"
#include "app/browse/PropertyViewRows.h"
#include "app/browse/uctlPropertiesView.h"
#include "app/browse/uctlPropertyViewGrid.h"
#include "app/shell/Deklarationen.h"
#include "objects/connection/Connection.h"
#include "objects/material/Material.h"
#include "platform/common/LanguageClass.h"
#include "platform/dao/Database.h"
#include "platform/widgets/FlexGrid.h"

#include <QApplication>

#include <sqlite3.h>

#include <algorithm>
#include <vector>

namespace {

using namespace BenchCommon;
constexpr int Runs = 11;

bool mechanical(const PropertyBag &bag) { return bag.PropertyType == 1 || bag.PropertyType == 4; }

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

    // The steel (in the country of one of its designations) with the most property values.
    const QString valuesOfSteel = QStringLiteral(
        "FROM tabEigenschaftswerte w JOIN tabEigenschaft e ON e.Id_Eigenschaft = w.Id_Eigenschaft "
        "WHERE e.Id_Eigenschaftstyp IN (1, 4) AND w.Id_Eigenschaftswertmatrix IN (SELECT Id_Eigenschaftswertmatrix "
        "FROM zuoStahl_Eigenschaftsmatrix WHERE Id_Stahl = %1 AND Id_Land = %2)");
    const RecordsetPtr top = application->Connection()->Database()->OpenRecordset(QStringLiteral(
        "SELECT z.Id_Stahl, z.Id_Land, MIN(z.Id_StahlbezVorkommen), COUNT(DISTINCT w.ID_Eigenschaftswert) AS n "
        "FROM zuoStahl_Eigenschaftsmatrix z "
        "JOIN tabEigenschaftswerte w ON w.Id_Eigenschaftswertmatrix = z.Id_Eigenschaftswertmatrix "
        "GROUP BY z.Id_Stahl, z.Id_Land ORDER BY n DESC, z.Id_Stahl LIMIT 1"));
    if (!top || top->RecordCount() == 0) {
        out() << "no steel with mechanical values in " << folder << Qt::endl;
        return 1;
    }
    const QString steel = top->value(0, 0).toString();
    const QString country = top->value(0, 1).toString();
    const QString occurrence = top->value(0, 2).toString();
    const RecordsetPtr designation = application->Connection()->Database()->OpenRecordset(
        QStringLiteral("SELECT Id_Stahlbez FROM tabStahlbezVorkommen WHERE Id_StahlbezVorkommen = %1").arg(occurrence));
    const QString designationId = designation->value(0, 0).toString();
    auto activate = [&] { return application->Material(steel, designationId, Variant(occurrence)); };

    // The library alone: a new Material and its bags.
    qint64 values = 0;
    std::vector<std::shared_ptr<PropertyBag>> bags;
    const auto bagMs = timeRuns(Runs, [&] {
        const MaterialPtr m = activate();
        bags.clear();
        values = 0;
        for (const auto &bag : *m->PropertyBags()) {
            if (mechanical(*bag) && bag->Properties->Count() > 0) {
                bags.push_back(bag);
                values += bag->Properties->Count();
            }
        }
    });

    // The page: activation to the painted grid, as the main window does it.
    uctlPropertiesView page;
    page.setDialogLanguage(session->language);
    page.SetHelpContextId(20);
    page.setTitle(0);
    page.setFirstPropertyType(1);
    page.setSecondPropertyType(4);
    page.resize(1000, 700);
    page.show();
    QCoreApplication::processEvents();
    const auto pageMs = timeRuns(Runs, [&] {
        page.setMaterial(activate());
        page.Show();
        page.repaint();
    });
    const int gridRows = page.propertyGrid()->grid()->Rows();

    // Floor in plain C++: the same rows from the bags already in memory, with the page's texts
    // (a property without a status has a heading of its own only where the texts name it).
    const PropertyViewRows::Texts texts = page.propertyGrid()->texts();
    size_t rows = 0;
    const auto rowsMs = timeRuns(Runs, [&] { rows = PropertyViewRows::rows(bags, texts).size(); });

    // Floor in SQLite: the same values by one query.
    sqlite3 *db = openReadOnly(folder + QStringLiteral("Quarvik.MDB"));
    const QString sql = QStringLiteral("SELECT w.* ") + valuesOfSteel.arg(steel, country);
    qint64 sqlValues = 0;
    const auto sqlMs = timeRuns(Runs, [&] { sqlValues = sqliteRows(db, sql); });
    sqlite3_close(db);

    out() << QStringLiteral("steel %1 (country %2): %3 mechanical values in %4 bags, %5 grid rows")
               .arg(steel, country)
               .arg(values)
               .arg(bags.size())
               .arg(gridRows)
        << Qt::endl;
    // The floors count only beside the same work: a difference fails the benchmark.
    BenchCheck::tally().check(qint64(rows) == gridRows,
                              QStringLiteral("grid rows: %1 built by the floor, %2 in the grid").arg(rows).arg(gridRows),
                              out());
    BenchCheck::tally().check(sqlValues == values,
                              QStringLiteral("values: %1 read by SQLite, %2 in the bags").arg(sqlValues).arg(values), out());
    out() << QStringLiteral("checked: rows built %1 the grid's, values read by SQLite %2 the bags'")
               .arg(qint64(rows) == gridRows ? QStringLiteral("equal") : QStringLiteral("DIFFER from"))
               .arg(sqlValues == values ? QStringLiteral("equal") : QStringLiteral("DIFFER from"))
        << Qt::endl;
    report(QStringLiteral("Mechanical page: activation to painted grid (aim 50 ms)"), pageMs, 2);
    report(QStringLiteral("Library: new Material and its property bags"), bagMs, 2);
    report(QStringLiteral("Floor, plain C++: rows built from the bags"), rowsMs, 2);
    report(QStringLiteral("Floor, SQLite: the values by one query"), sqlMs, 2);

    application->CloseConnection();
    gMaterialList.reset();
    return BenchCommon::exitCode();
}
