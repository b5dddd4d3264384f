// bench_composition [data-folder]: times the composition search page over the large generated
// catalogue (made once into <build>/bench_data/large when no folder is given): from the search
// button to the first page of hits and the first hit's analysis drawn, exact and fuzzy, beside the
// library's own search and a floor selecting the same rows (plain SQL for the exact search, plain
// C++ over the covering element index for the fuzzy one), with the ratio.
#include "BenchPage.h"
#include "app/browse/uctlMaterialList.h"
#include "app/composition/DlgFuzzyPara.h"
#include "app/composition/uctlCompositionGrid.h"
#include "app/composition/uctlCompositionSearch.h"
#include "app/shell/Deklarationen.h"
#include "platform/common/CompositionSearchItems.h"
#include "platform/dao/Database.h"
#include "platform/service/CompositionManager.h"
#include "platform/widgets/FlexGrid.h"
#include "platform/widgets/NumEntry.h"

#include <QApplication>
#include <QPushButton>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {

using namespace BenchCommon;

struct Bound
{
    const char *element;
    double lo, hi;
};
// The query rows, the most selective first.
const Bound Query[] = {{"Mo", 2, 2.5}, {"Cr", 16, 19}, {"Ni", 9, 13}};

// The exact hits in plain SQL, the floor: the first row an index range on the covering element
// index (none of the rows is a balance), the others looked up per analysis.
QString exactFloorSql()
{
    QString from;
    for (const Bound &b : Query) {
        const QString e = QLatin1String(b.element);
        const QString range = QStringLiteral("%1.ID_Element = '%1' AND %1.MinWert >= %2 AND %1.MaxWert <= %3")
                                  .arg(e)
                                  .arg(b.lo)
                                  .arg(b.hi);
        from += from.isEmpty() ? QStringLiteral("tabAnalyseElement %1 INDEXED BY ixAnalyseElement_Search ").arg(e)
                               : QStringLiteral("CROSS JOIN tabAnalyseElement %1 ON %1.ID_Analyse = %2.ID_Analyse AND %3 ")
                                     .arg(e, QLatin1String(Query[0].element), range);
    }
    const Bound &first = Query[0];
    return QStringLiteral("SELECT b.Id_Stahl, b.Id_Stahlbez, v.Id_StahlbezVorkommen, b.Bezeichnung, v.IndexSort, "
                          "v.Id_Land FROM tabStahlbez b JOIN tabStahlbezVorkommen v ON v.Id_Stahlbez = b.Id_Stahlbez "
                          "WHERE b.Id_Stahl IN (SELECT a.Id_Stahl FROM %1CROSS JOIN tabAnalyse a ON a.ID_Analyse = "
                          "%2.ID_Analyse WHERE %2.ID_Element = '%2' AND %2.Rest = 0 AND %2.MinWert >= %3 AND "
                          "%2.MaxWert <= %4) ORDER BY v.IndexSort, b.Bezeichnung")
        .arg(from, QLatin1String(first.element))
        .arg(first.lo)
        .arg(first.hi);
}

// The fuzzy hits in plain C++, the floor: each row's range of the covering element index read
// once (widened by the tolerance), the analyses that pass all rows scored by their worst row in
// percent as the program does, the best `wanted` and their ties taken, and the occurrences of
// their steels read in one query. Returns the rows.
qint64 fuzzyFloorRows(sqlite3 *db, double tolerance, int wanted)
{
    struct Score
    {
        double worst;
        size_t rows;
    };
    std::unordered_map<qint64, Score> scores;
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT ID_Analyse, MinWert, MaxWert FROM tabAnalyseElement INDEXED BY ixAnalyseElement_Search "
                       "WHERE ID_Element = ?1 AND Rest = 0 AND MinWert >= ?2 AND MaxWert <= ?3",
                       -1, &st, nullptr);
    size_t row = 0;
    for (const Bound &b : Query) {
        sqlite3_bind_text(st, 1, b.element, -1, SQLITE_STATIC);
        sqlite3_bind_double(st, 2, b.lo * (1 - tolerance / 100) - 1e-9);
        sqlite3_bind_double(st, 3, b.hi * (1 + tolerance / 100) + 1e-9);
        while (sqlite3_step(st) == SQLITE_ROW) {
            const double v = std::max({0.0, (b.lo - sqlite3_column_double(st, 1)) * 100.0 / b.lo,
                                       (sqlite3_column_double(st, 2) - b.hi) * 100.0 / b.hi});
            if (v > tolerance + 1e-9)
                continue;
            if (row == 0) {
                scores.emplace(sqlite3_column_int64(st, 0), Score{v, 1});
            } else if (auto it = scores.find(sqlite3_column_int64(st, 0)); it != scores.end() && it->second.rows == row) {
                it->second.worst = std::max(it->second.worst, v);
                ++it->second.rows;
            }
        }
        sqlite3_reset(st);
        ++row;
    }
    sqlite3_finalize(st);
    std::vector<std::pair<double, qint64>> passed;
    for (const auto &[analysis, s] : scores) {
        if (s.rows == row)
            passed.emplace_back(s.worst, analysis);
    }
    std::sort(passed.begin(), passed.end());
    size_t take = std::min(passed.size(), size_t(wanted));
    while (take > 0 && take < passed.size() && passed[take].first <= passed[take - 1].first + 1e-9)
        ++take;
    QByteArray analyses = "[";
    for (size_t i = 0; i < take; ++i)
        analyses += (i ? "," : "") + QByteArray::number(passed[i].second);
    analyses += "]";
    sqlite3_prepare_v2(db,
                       "SELECT b.Id_Stahl, b.Id_Stahlbez, v.Id_StahlbezVorkommen, b.Bezeichnung, v.IndexSort, v.Id_Land "
                       "FROM tabStahlbez b JOIN tabStahlbezVorkommen v ON v.Id_Stahlbez = b.Id_Stahlbez "
                       "WHERE b.Id_Stahl IN (SELECT Id_Stahl FROM tabAnalyse WHERE ID_Analyse IN "
                       "(SELECT value FROM json_each(?1))) ORDER BY v.IndexSort, b.Bezeichnung",
                       -1, &st, nullptr);
    sqlite3_bind_text(st, 1, analyses.constData(), int(analyses.size()), SQLITE_STATIC);
    qint64 rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW)
        ++rows;
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    return rows;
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
    const auto session = BenchPage::logIn(app.arguments().value(1));
    if (!session)
        return 1;
    const auto &application = session->application;
    const ListPtr &list = session->list;
    gLanguage = application->LanguageObject();

    uctlCompositionSearch page;
    BenchPage::show(page, *session);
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
    const double exactMs = medianMs(runs, [&] {
        page.compositionGrid()->ReadFile(query);
        search->click();
        drawn();
        hits = page.hits() ? page.hits()->RecordCount() : 0;
    });
    page.compositionGrid()->ReadFile(query);
    page.compositionGrid()->isValid();
    const auto queryItems = page.compositionGrid()->GetCompositionSearchItems();
    const double libraryExactMs = medianMs(runs, [&] { CompositionManager().CompositionSearch(db, 0, queryItems); });
    qint64 floorRows = 0;
    const double floorMs = medianMs(runs, [&] { floorRows = sqliteRows(raw, exactFloorSql()); });
    line(QStringLiteral("exact search, 3 rows: button to drawn"), exactMs, hits, libraryExactMs, floorMs, floorRows,
         100);

    uctlCompositionSearch::setFuzzyDialogPresenter([](DlgFuzzyPara &d) {
        d.txtCount->setText(QStringLiteral("200"));
        d.txtMaxTol->setText(QStringLiteral("20"));
        d.Ok = true;
    });
    const double fuzzyMs = medianMs(runs, [&] {
        page.compositionGrid()->ReadFile(query);
        fuzzy->click();
        drawn();
        hits = page.hits() ? page.hits()->RecordCount() : 0;
    });
    const double libraryFuzzyMs =
        medianMs(runs, [&] { CompositionManager().CompositionFuzzySearch(db, 0, queryItems, 200, 20); });
    const double fuzzyFloorMs = medianMs(runs, [&] { floorRows = fuzzyFloorRows(raw, 20, 200); });
    line(QStringLiteral("fuzzy search, 200 wanted, 20 %"), fuzzyMs, hits, libraryFuzzyMs, fuzzyFloorMs, floorRows, 150);

    uctlCompositionSearch::setFuzzyDialogPresenter({});
    application->CloseConnection();
    gLanguage.reset();
    return 0;
}
