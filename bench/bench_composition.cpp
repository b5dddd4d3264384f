// bench_composition [data-folder]: times the composition search page over the large generated
// catalogue (made once into <build>/bench_data/large when no folder is given): from the search
// button to the first page of hits and the first hit's analysis drawn, exact and fuzzy, beside the
// library's own search and SQLite doing the same selection in plain SQL.
#include "BenchCommon.h"
#include "app/browse/uctlMaterialList.h"
#include "app/composition/DlgFuzzyPara.h"
#include "app/composition/uctlCompositionGrid.h"
#include "app/composition/uctlCompositionSearch.h"
#include "app/shell/Deklarationen.h"
#include "app/shell/DialogLanguage.h"
#include "objects/connection/Application.h"
#include "objects/connection/List.h"
#include "platform/common/CompositionSearchItems.h"
#include "platform/common/LocalSettings.h"
#include "platform/dao/Database.h"
#include "platform/dao/Workspace.h"
#include "platform/service/CompositionManager.h"
#include "platform/widgets/FlexGrid.h"
#include "platform/widgets/NumEntry.h"

#include <QApplication>
#include <QPushButton>

#include <functional>

namespace {

using namespace BenchCommon;

double timeMedian(int runs, const std::function<void()> &f) { return median(timeRuns(runs, f)); }

// The three query rows in plain SQL: steels with an analysis whose ranges lie within the query
// widened by `widen` (open bounds as 0 and 100), and their occurrences.
QString floorSql(double widen)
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
        + row("Cr", 16, 19) + row("Ni", 9, 13) + row("Mo", 2, 2.5) + QStringLiteral(") ORDER BY v.IndexSort, b.Bezeichnung");
}

void line(const QString &what, double ms, qint64 rows, double libraryMs, double floorMs, qint64 floorRows, double aim)
{
    out() << what.leftJustified(40) << QString::asprintf("%8.1f ms  hits %6lld", ms, rows)
        << QString::asprintf("  library %7.1f ms", libraryMs)
        << QStringLiteral("  ") << versusFloor(ms, rows, floorMs, floorRows)
        << QString::asprintf("  aim %4.0f ms", aim) << (ms <= aim ? "" : "  MISSED") << Qt::endl;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    const QString folder = largeCatalogue(app.arguments().value(1));
    if (folder.isEmpty())
        return 1;
    LocalSettings::setDataFolder(folder);
    Engine::setSystemDB(folder + QStringLiteral("QV2010.LG"));

    auto application = std::make_shared<Application>();
    application->OpenConnection();
    if (!application->LoggedIn()) {
        out() << "not logged in: " << application->comError()->Description() << Qt::endl;
        return 1;
    }
    auto language = std::make_shared<DialogLanguage>();
    language->setLanguageClass(application->LanguageObject());
    gLanguage = application->LanguageObject();
    const ListPtr list = application->List();

    uctlCompositionSearch page;
    page.setApplication(application);
    page.setDialogLanguage(language);
    page.setList(list);
    page.resize(1200, 800);
    page.show();
    QCoreApplication::processEvents();
    list->Countries();
    list->Elements();

    const QList<AnalysisFile::Line> query{{"Cr", "16", "19", "", "", "", "outside"},
                                          {"Ni", "9", "13", "", "", "", "outside"},
                                          {"Mo", "2", "2.5", "", "", "", "outside"}};
    auto *search = page.findChild<QPushButton *>(QStringLiteral("cmdAnalyseSuchen"));
    auto *fuzzy = page.findChild<QPushButton *>(QStringLiteral("cmdAnalyseFuzzySearch"));
    auto drawn = [&] {
        page.materialList()->grid()->repaint();
        page.hitGrid()->repaint();
    };
    const int runs = 7;
    sqlite3 *raw = application->Connection()->Database()->handle();
    auto db = application->Connection()->Database();

    qint64 hits = 0;
    const double exactMs = timeMedian(runs, [&] {
        page.compositionGrid()->ReadFile(query);
        search->click();
        drawn();
        hits = page.hits() ? page.hits()->RecordCount() : 0;
    });
    page.compositionGrid()->ReadFile(query);
    page.compositionGrid()->isValid();
    const auto queryItems = page.compositionGrid()->GetCompositionSearchItems();
    const double libraryExactMs = timeMedian(runs, [&] { CompositionManager().CompositionSearch(db, 0, queryItems); });
    qint64 floorRows = 0;
    const double floorMs = timeMedian(runs, [&] { floorRows = sqliteRows(raw, floorSql(0)); });
    line(QStringLiteral("exact search, 3 rows: button to drawn"), exactMs, hits, libraryExactMs, floorMs, floorRows,
         400);

    uctlCompositionSearch::setFuzzyDialogPresenter([](DlgFuzzyPara &d) {
        d.txtCount->setText(QStringLiteral("200"));
        d.txtMaxTol->setText(QStringLiteral("20"));
        d.Ok = true;
    });
    const double fuzzyMs = timeMedian(runs, [&] {
        page.compositionGrid()->ReadFile(query);
        fuzzy->click();
        drawn();
        hits = page.hits() ? page.hits()->RecordCount() : 0;
    });
    const double libraryFuzzyMs =
        timeMedian(runs, [&] { CompositionManager().CompositionFuzzySearch(db, 0, queryItems, 200, 20); });
    const double fuzzyFloorMs = timeMedian(runs, [&] { floorRows = sqliteRows(raw, floorSql(0.2)); });
    line(QStringLiteral("fuzzy search, 200 wanted, 20 %"), fuzzyMs, hits, libraryFuzzyMs, fuzzyFloorMs, floorRows, 500);

    uctlCompositionSearch::setFuzzyDialogPresenter({});
    application->CloseConnection();
    gLanguage.reset();
    return 0;
}
