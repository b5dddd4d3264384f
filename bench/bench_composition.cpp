// bench_composition [data-folder]: times the composition search page over the large generated
// catalogue (made once into <build>/bench_data/large when no folder is given): from the search
// button to the first page of hits and the first hit's analysis drawn, exact and fuzzy, and a
// six-row search of the advanced page, beside the library's own search and a floor selecting the
// same rows (plain SQL for the exact search, plain C++ over the covering element index for the
// others), with the ratio.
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
// percent as the program does (in arrays indexed by analysis id, as the ids are dense), the best
// `wanted` and their ties taken, and the occurrences of their steels read in one query. Returns
// the rows.
qint64 fuzzyFloorRows(sqlite3 *db, double tolerance, int wanted)
{
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt *st = nullptr;
    // Analysis ids are dense: a score and a count of rows passed per id, in plain arrays.
    sqlite3_prepare_v2(db, "SELECT max(ID_Analyse) FROM tabAnalyse", -1, &st, nullptr);
    const size_t ids = sqlite3_step(st) == SQLITE_ROW ? size_t(sqlite3_column_int64(st, 0)) + 1 : 0;
    sqlite3_finalize(st);
    std::vector<double> worst(ids, 0.0);
    std::vector<unsigned char> passes(ids, 0);
    std::vector<qint64> first;
    sqlite3_prepare_v2(db,
                       "SELECT ID_Analyse, MinWert, MaxWert FROM tabAnalyseElement INDEXED BY ixAnalyseElement_Search "
                       "WHERE ID_Element = ?1 AND Rest = 0 AND MinWert >= ?2 AND MaxWert <= ?3",
                       -1, &st, nullptr);
    unsigned char row = 0;
    for (const Bound &b : Query) {
        sqlite3_bind_text(st, 1, b.element, -1, SQLITE_STATIC);
        sqlite3_bind_double(st, 2, b.lo * (1 - tolerance / 100) - 1e-9);
        sqlite3_bind_double(st, 3, b.hi * (1 + tolerance / 100) + 1e-9);
        while (sqlite3_step(st) == SQLITE_ROW) {
            const double v = std::max({0.0, (b.lo - sqlite3_column_double(st, 1)) * 100.0 / b.lo,
                                       (sqlite3_column_double(st, 2) - b.hi) * 100.0 / b.hi});
            const qint64 analysis = sqlite3_column_int64(st, 0);
            if (v > tolerance + 1e-9 || analysis < 0 || size_t(analysis) >= ids || passes[size_t(analysis)] != row)
                continue;
            if (row == 0)
                first.push_back(analysis);
            worst[size_t(analysis)] = std::max(worst[size_t(analysis)], v);
            passes[size_t(analysis)] = row + 1;
        }
        sqlite3_reset(st);
        ++row;
    }
    sqlite3_finalize(st);
    std::vector<std::pair<double, qint64>> passed;
    for (const qint64 analysis : first) {
        if (passes[size_t(analysis)] == row)
            passed.emplace_back(worst[size_t(analysis)], analysis);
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

// The advanced search: a most for four elements and Ni 8 to 10.5 outside, Cr inside 17 to 18, each
// with 10 % below and above.
struct Most
{
    const char *element;
    double most;
};
const Most AdvancedMost[] = {{"C", 0.07}, {"Si", 1.0}, {"Mn", 2.0}, {"P", 0.045}};
constexpr double AdvancedNiLow = 8;
constexpr double AdvancedNiHigh = 10.5;
constexpr double AdvancedCrLow = 17;
constexpr double AdvancedCrHigh = 18;
constexpr double AdvancedTolerance = 10;

// The advanced hits in plain C++, the floor: the Cr entries that may hold 17 to 18 and the Ni
// entries that may lie within 8 to 10.5 read from the covering element index and judged, then for
// each further row only the entries beyond its most (an analysis without the element passes it),
// all in arrays indexed by analysis id; the
// occurrences of the steels of the analyses left read in one query, in the page's order.
qint64 advancedFloorRows(sqlite3 *db)
{
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, "SELECT max(ID_Analyse) FROM tabAnalyse", -1, &st, nullptr);
    const size_t ids = sqlite3_step(st) == SQLITE_ROW ? size_t(sqlite3_column_int64(st, 0)) + 1 : 0;
    sqlite3_finalize(st);
    std::vector<unsigned char> passes(ids, 0);
    const double tolerance = AdvancedTolerance / 100;
    // Inside: the steel's range must hold 17 to 18, 10 % given on each side; a balance holds all.
    sqlite3_prepare_v2(db,
                       "SELECT ID_Analyse, MinWert, MaxWert, Rest FROM tabAnalyseElement INDEXED BY "
                       "ixAnalyseElement_Search WHERE ID_Element = 'Cr' AND (Rest <> 0 OR MinWert IS NULL OR "
                       "MinWert <= ?1)",
                       -1, &st, nullptr);
    sqlite3_bind_double(st, 1, AdvancedCrLow * (1 + tolerance) + 1e-6);
    while (sqlite3_step(st) == SQLITE_ROW) {
        const qint64 analysis = sqlite3_column_int64(st, 0);
        if (analysis < 0 || size_t(analysis) >= ids)
            continue;
        const double lo = sqlite3_column_type(st, 1) == SQLITE_NULL ? 0 : sqlite3_column_double(st, 1);
        const double hi = sqlite3_column_type(st, 2) == SQLITE_NULL ? 100 : sqlite3_column_double(st, 2);
        const bool rest = sqlite3_column_int64(st, 3) != 0;
        const double below = std::max(0.0, (lo - AdvancedCrLow) * 100 / AdvancedCrLow) - AdvancedTolerance;
        const double above = std::max(0.0, (AdvancedCrHigh - hi) * 100 / AdvancedCrHigh) - AdvancedTolerance;
        if (rest || std::max(below, above) <= 1e-9)
            passes[size_t(analysis)] = 1;
    }
    sqlite3_finalize(st);
    // Outside: the steel's range must lie within 8 to 10.5, 10 % given on each side.
    sqlite3_prepare_v2(db,
                       "SELECT ID_Analyse, MinWert, MaxWert, Rest FROM tabAnalyseElement INDEXED BY "
                       "ixAnalyseElement_Search WHERE ID_Element = 'Ni' AND (Rest <> 0 OR MinWert >= ?1)",
                       -1, &st, nullptr);
    sqlite3_bind_double(st, 1, AdvancedNiLow * (1 - tolerance) - 1e-6);
    while (sqlite3_step(st) == SQLITE_ROW) {
        const qint64 analysis = sqlite3_column_int64(st, 0);
        if (analysis < 0 || size_t(analysis) >= ids || passes[size_t(analysis)] != 1)
            continue;
        const double lo = sqlite3_column_type(st, 1) == SQLITE_NULL ? 0 : sqlite3_column_double(st, 1);
        const double hi = sqlite3_column_type(st, 2) == SQLITE_NULL ? 100 : sqlite3_column_double(st, 2);
        const bool rest = sqlite3_column_int64(st, 3) != 0;
        const double below = std::max(0.0, (AdvancedNiLow - lo) * 100 / AdvancedNiLow) - AdvancedTolerance;
        const double above = std::max(0.0, (hi - AdvancedNiHigh) * 100 / AdvancedNiHigh) - AdvancedTolerance;
        if (rest || std::max(below, above) <= 1e-9)
            passes[size_t(analysis)] = 2;
    }
    // Outside with a most: only an entry beyond it can fail.
    sqlite3_prepare_v2(db,
                       "SELECT ID_Analyse, MaxWert FROM tabAnalyseElement INDEXED BY ixAnalyseElement_Search "
                       "WHERE ID_Element = ?1 AND Rest = 0 AND (MaxWert IS NULL OR MaxWert > ?2)",
                       -1, &st, nullptr);
    for (const Most &m : AdvancedMost) {
        sqlite3_bind_text(st, 1, m.element, -1, SQLITE_STATIC);
        sqlite3_bind_double(st, 2, m.most * (1 + tolerance) - 1e-6);
        while (sqlite3_step(st) == SQLITE_ROW) {
            const qint64 analysis = sqlite3_column_int64(st, 0);
            const double hi = sqlite3_column_type(st, 1) == SQLITE_NULL ? 100 : sqlite3_column_double(st, 1);
            if (analysis >= 0 && size_t(analysis) < ids
                && (hi - m.most) * 100 / m.most - AdvancedTolerance > 1e-9)
                passes[size_t(analysis)] = 0;
        }
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    QByteArray analyses = "[";
    for (size_t a = 0; a < ids; ++a) {
        if (passes[a] == 2)
            analyses += (analyses.size() > 1 ? "," : "") + QByteArray::number(qint64(a));
    }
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

    // The advanced page: six rows, 10 % below and above on each, Cr inside.
    uctlCompositionSearch advanced;
    advanced.setIsAdvanced(true);
    BenchPage::show(advanced, *session);
    QList<AnalysisFile::Line> advancedQuery;
    for (const Most &m : AdvancedMost)
        advancedQuery.append({QLatin1String(m.element), QString(), QString::number(m.most), QString(),
                              QString::number(AdvancedTolerance), QString::number(AdvancedTolerance),
                              QStringLiteral("outside")});
    advancedQuery.append({QStringLiteral("Ni"), QString::number(AdvancedNiLow), QString::number(AdvancedNiHigh),
                          QString(), QString::number(AdvancedTolerance), QString::number(AdvancedTolerance),
                          QStringLiteral("outside")});
    advancedQuery.append({QStringLiteral("Cr"), QString::number(AdvancedCrLow), QString::number(AdvancedCrHigh),
                          QString(), QString::number(AdvancedTolerance), QString::number(AdvancedTolerance),
                          QStringLiteral("inside")});
    auto *advancedSearch = advanced.findChild<QPushButton *>(QStringLiteral("cmdAnalyseSuchen"));
    const double advancedMs = medianMs(runs, [&] {
        advanced.compositionGrid()->ReadFile(advancedQuery);
        advancedSearch->click();
        advanced.materialList()->grid()->repaint();
        advanced.hitGrid()->repaint();
        hits = advanced.hits() ? advanced.hits()->RecordCount() : 0;
    });
    advanced.compositionGrid()->ReadFile(advancedQuery);
    advanced.compositionGrid()->isValid();
    const auto advancedItems = advanced.compositionGrid()->GetCompositionSearchItems();
    const double libraryAdvancedMs =
        medianMs(runs, [&] { CompositionManager().CompositionSearch(db, 0, advancedItems); });
    const double advancedFloorMs = medianMs(runs, [&] { floorRows = advancedFloorRows(raw); });
    line(QStringLiteral("advanced search, 6 rows, 10 %, Cr inside"), advancedMs, hits, libraryAdvancedMs,
         advancedFloorMs, floorRows, 150);

    uctlCompositionSearch::setFuzzyDialogPresenter({});
    application->CloseConnection();
    gLanguage.reset();
    return 0;
}
