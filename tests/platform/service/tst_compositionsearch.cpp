#include "platform/common/CompositionSearchItems.h"
#include "platform/service/CompositionManager.h"
#include "platform/service/CompositionMatcher.h"
#include "platform/dao/Database.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <tuple>

namespace {

// Steel 1: two analyses (country 16 and 1), Fe as balance. Steel 2: with Mo. Steel 3: Cr open
// upwards, no Ni. Steel 4: no C at all, a note line. Steel 5: no analysis.
const char *const Catalogue = R"(
INSERT INTO tabStahl (Id_Stahl, Id_Land) VALUES (1, 16), (2, 16), (3, 16), (4, 16), (5, 16);
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung) VALUES
 (101, 1, '1.4301', 'W'), (102, 1, 'X5CrNi18-10', 'K'), (201, 2, '1.4401', 'W'),
 (301, 3, '1.4016', 'W'), (401, 4, 'X20Cr13', 'K'), (501, 5, 'S235JR', 'K');
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, IndexSort) VALUES
 (10, 101, 16, 0), (11, 101, 1, 1), (12, 102, 16, 0), (20, 201, 16, 0), (30, 301, 16, 0),
 (40, 401, 16, 0), (50, 501, 16, 0);
INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land, Id_Stahlbez) VALUES
 (100, 1, 16, 102), (101, 1, 1, 101), (200, 2, 16, 201), (300, 3, 16, 301), (400, 4, 16, 401);
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Rest) VALUES
 (100, 'Cr', 17.5, 19.5, 0), (100, 'Ni', 8, 10.5, 0), (100, 'C', NULL, 0.07, 0), (100, 'Fe', NULL, NULL, 1),
 (101, 'Cr', 17, 19, 0), (101, 'Ni', 8, 10, 0),
 (200, 'Cr', 16.5, 18.5, 0), (200, 'Ni', 10, 13, 0), (200, 'Mo', 2, 2.5, 0), (200, 'C', 0, 0.07, 0),
 (300, 'Cr', 10.5, NULL, 0), (300, 'C', 0.1, 0.2, 0),
 (400, 'Cr', 12, 14, 0), (400, 'Ni', NULL, 1, 0), (400, 'Hinweis-1', NULL, NULL, 0);
)";

// A catalogue of 40,000 steels made by SQL, each with one or two analyses of C, Si, Mn, Cr and Ni
// spread over their ranges (some limits open, some Cr a balance, some Ni missing), and two
// designations (some beginning with a letter beyond ASCII, some without a search form) in one or
// two countries: searches find tens of thousands of occurrences.
const char *const LargeCatalogue = R"(
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000)
INSERT INTO tabStahl (Id_Stahl, Id_Land) SELECT i, 16 FROM n;
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung, SuchBezeichnung)
 SELECT id, steel, name, kind, CASE WHEN steel % 3 = 0 THEN NULL ELSE upper(name) END FROM (
 SELECT Id_Stahl * 10 + k AS id, Id_Stahl AS steel,
        printf('%sX%dCrNi%d', CASE WHEN k = 1 THEN '' WHEN Id_Stahl % 5 = 0 THEN 'Ü' WHEN Id_Stahl % 7 = 0 THEN 'é'
                                   ELSE 'x' END, Id_Stahl % 97, k) AS name,
        CASE k WHEN 1 THEN 'W' ELSE 'K' END AS kind
 FROM tabStahl, (SELECT 1 AS k UNION ALL SELECT 2));
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, IndexSort)
 SELECT Id_Stahlbez * 10 + c, Id_Stahlbez, CASE c WHEN 1 THEN 16 ELSE 1 END, (Id_Stahlbez + c) % 3
 FROM tabStahlbez, (SELECT 1 AS c UNION ALL SELECT 2) WHERE c = 1 OR Id_Stahlbez % 4 = 0;
INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land)
 SELECT Id_Stahl * 2 + a, Id_Stahl, CASE a WHEN 0 THEN 16 ELSE 1 END
 FROM tabStahl, (SELECT 0 AS a UNION ALL SELECT 1) WHERE a = 0 OR Id_Stahl % 3 = 0;
INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Rest)
 SELECT ID_Analyse, 'C', NULL, 0.02 + (ID_Analyse * 7 % 10) * 0.01, 0 FROM tabAnalyse
 UNION ALL SELECT ID_Analyse, 'Si', NULL, CASE ID_Analyse % 11 WHEN 0 THEN NULL ELSE 0.5 + (ID_Analyse % 8) * 0.1 END, 0
 FROM tabAnalyse WHERE ID_Analyse % 5 <> 0
 UNION ALL SELECT ID_Analyse, 'Mn', CASE ID_Analyse % 9 WHEN 0 THEN 0.5 ELSE NULL END, 1.5 + (ID_Analyse % 6) * 0.2, 0
 FROM tabAnalyse
 UNION ALL SELECT ID_Analyse, 'Cr', CASE ID_Analyse % 13 WHEN 0 THEN NULL ELSE 14 + (ID_Analyse % 9) * 0.5 END,
        CASE ID_Analyse % 17 WHEN 0 THEN NULL ELSE 18 + (ID_Analyse % 5) * 0.5 END,
        CASE ID_Analyse % 23 WHEN 0 THEN 1 ELSE 0 END FROM tabAnalyse
 UNION ALL SELECT ID_Analyse, 'Ni', 6 + (ID_Analyse % 8) * 0.5, 9 + (ID_Analyse % 7) * 0.5, 0
 FROM tabAnalyse WHERE ID_Analyse % 7 <> 0;
ANALYZE;
)";

// A few hundred analyses of random ranges on a coarse grid, so that bounds meet exactly: open,
// empty, zero and 100 % limits, balance rows, elements left out, two countries.
QString randomCatalogue()
{
    QRandomGenerator rng(24);
    const QStringList elements{QStringLiteral("Cr"), QStringLiteral("Ni"), QStringLiteral("Mo"), QStringLiteral("C"),
                               QStringLiteral("Fe")};
    auto limit = [&](bool lower) {
        switch (rng.bounded(9)) {
        case 0: return QStringLiteral("NULL");
        case 1: return lower ? QStringLiteral("0") : QStringLiteral("100");
        case 2: return QStringLiteral("''");   // as an older import left some limits
        default: return QString::number(rng.bounded(lower ? 40 : 60) * 0.5);
        }
    };
    QString sql = QStringLiteral("BEGIN;\n");
    for (int steel = 1; steel <= 120; ++steel) {
        sql += QStringLiteral("INSERT INTO tabStahl (Id_Stahl, Id_Land) VALUES (%1, 16);\n"
                              "INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung) VALUES (%1, %1, 'S%2', 'K');\n"
                              "INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, IndexSort) "
                              "VALUES (%1, %1, 16, %3), (%4, %1, 1, 0);\n")
                   .arg(steel)
                   .arg(rng.bounded(1000))
                   .arg(rng.bounded(3))
                   .arg(1000 + steel);
    }
    for (int analysis = 1; analysis <= 400; ++analysis) {
        sql += QStringLiteral("INSERT INTO tabAnalyse (ID_Analyse, Id_Stahl, Id_Land) VALUES (%1, %2, %3);\n")
                   .arg(analysis)
                   .arg(1 + rng.bounded(120))
                   .arg(rng.bounded(4) == 0 ? 1 : 16);
        for (const QString &e : elements) {
            if (rng.bounded(4) == 0)
                continue;
            const bool rest = e == QStringLiteral("Fe") && rng.bounded(2) == 0;
            // One draw after the other in a fixed order (the upper limit first, as the expected hits
            // were recorded): as two arguments of one call their order would be the compiler's.
            const QString upper = limit(false);
            const QString lower = limit(true);
            sql += QStringLiteral("INSERT INTO tabAnalyseElement (ID_Analyse, ID_Element, MinWert, MaxWert, Rest) "
                                  "VALUES (%1, '%2', %3, %4, %5);\n")
                       .arg(analysis)
                       .arg(e, lower, upper)
                       .arg(rest ? 1 : 0);
        }
    }
    return sql + QStringLiteral("COMMIT;\n");
}

struct Row
{
    QString element, min, max, value, tolLow, tolHigh;
    int method = 1;
};

} // namespace

Q_DECLARE_METATYPE(QList<Row>)

class TestCompositionSearch : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    DatabasePtr m_db;
    DatabasePtr m_oldDb;       // the same catalogue in a data folder built before the search index
    DatabasePtr m_random;
    DatabasePtr m_randomOld;
    DatabasePtr m_large;
    DatabasePtr m_largeOld;

    DatabasePtr makeDatabase(const QString &name, const QString &catalogue, bool withSearchIndex)
    {
        const QString path = m_dir.filePath(name);
        {
            const DatabasePtr db = Database::create(path);
            db->ExecuteScript(QStringLiteral("PRAGMA synchronous = OFF"));   // a scratch file: no waits for the disk
            db->ExecuteScript(readText(QStringLiteral(QUARVIK_SOURCE_DIR "/data/schema/main.sql")));
            if (!withSearchIndex)
                db->Execute(QStringLiteral("DROP INDEX ixAnalyseElement_Search"));
            db->ExecuteScript(catalogue);
            db->Close();
        }
        return Database::open(path, false, true);
    }

    static RecordsetPtr run(const DatabasePtr &db, const QList<Row> &rows, int country, int wanted, int maxTolerance)
    {
        CompositionManager manager;
        QSignalSpy failures(&manager, &ManagerBase::ManagerException);
        const RecordsetPtr rs = wanted == 0
            ? manager.CompositionSearch(db, country, items(rows))
            : manager.CompositionFuzzySearch(db, country, items(rows), wanted, maxTolerance);
        return failures.isEmpty() ? rs : RecordsetPtr();
    }

    // Each hit as occurrence and the analysis shown for it.
    static QList<QPair<int, int>> hitsWithAnalyses(const RecordsetPtr &rs)
    {
        QList<QPair<int, int>> out;
        for (qint32 r = 0; r < rs->RecordCount(); ++r)
            out << qMakePair(rs->value(r, rs->FieldIndex(QStringLiteral("Id_StahlbezVorkommen"))).toLong(),
                             rs->value(r, rs->FieldIndex(QStringLiteral("ID_Analyse"))).toLong());
        return out;
    }

    // Where two lists of hits part: the first row that differs, and the hits only one of them has
    // (occurrence:analysis, the first few).
    static QString difference(const QList<QPair<int, int>> &found, const QList<QPair<int, int>> &expected)
    {
        const auto text = [](const QPair<int, int> &hit) { return QStringLiteral("%1:%2").arg(hit.first).arg(hit.second); };
        const auto only = [&](const QList<QPair<int, int>> &in, const QList<QPair<int, int>> &notIn) {
            const QSet<QPair<int, int>> other(notIn.cbegin(), notIn.cend());
            QStringList out;
            for (const auto &hit : in)
                if (!other.contains(hit) && out.size() < 10)
                    out << text(hit);
            return out.join(QLatin1Char(' '));
        };
        qsizetype at = 0;
        while (at < found.size() && at < expected.size() && found[at] == expected[at])
            ++at;
        return QStringLiteral("%1 hits, %2 expected; first difference at row %3: %4 against %5\n"
                              "only found: %6\nonly expected: %7")
            .arg(found.size())
            .arg(expected.size())
            .arg(at)
            .arg(at < found.size() ? text(found[at]) : QStringLiteral("none"),
                 at < expected.size() ? text(expected[at]) : QStringLiteral("none"), only(found, expected),
                 only(expected, found));
    }

    static QString readText(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    static std::shared_ptr<CompositionSearchItems> items(const QList<Row> &rows)
    {
        auto out = std::make_shared<CompositionSearchItems>();
        for (const Row &r : rows)
            out->Add(r.element, r.min, r.max, r.value, r.tolLow, r.tolHigh, r.method, QString());
        return out;
    }

    static QList<int> occurrences(const RecordsetPtr &rs)
    {
        QList<int> out;
        for (qint32 r = 0; r < rs->RecordCount(); ++r)
            out << rs->value(r, rs->FieldIndex(QStringLiteral("Id_StahlbezVorkommen"))).toLong();
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_db = makeDatabase(QStringLiteral("Quarvik.MDB"), QString::fromUtf8(Catalogue), true);
        m_oldDb = makeDatabase(QStringLiteral("old.mdb"), QString::fromUtf8(Catalogue), false);
        m_random = makeDatabase(QStringLiteral("random.mdb"), randomCatalogue(), true);
        m_randomOld = makeDatabase(QStringLiteral("random-old.mdb"), randomCatalogue(), false);
        m_large = makeDatabase(QStringLiteral("large.mdb"), QString::fromUtf8(LargeCatalogue), true);
        m_largeOld = makeDatabase(QStringLiteral("large-old.mdb"), QString::fromUtf8(LargeCatalogue), false);
    }

    // Exact and fuzzy searches over the small catalogue: the occurrences in the order given.
    void search_data()
    {
        QTest::addColumn<QList<Row>>("rows");
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("wanted");   // 0: exact search
        QTest::addColumn<int>("maxTolerance");
        QTest::addColumn<QList<int>>("expected");

        const Row cr1620{QStringLiteral("Cr"), QStringLiteral("16"), QStringLiteral("20"), {}, {}, {}, 1};
        QTest::newRow("outside, one country; score, IndexSort, designation")
            << QList<Row>{cr1620} << 16 << 0 << 0 << QList<int>{10, 20, 12};
        QTest::newRow("all countries") << QList<Row>{cr1620} << 0 << 0 << 0 << QList<int>{10, 20, 12, 11};
        QTest::newRow("other country: its own analyses and occurrences")
            << QList<Row>{cr1620} << 1 << 0 << 0 << QList<int>{11};
        QTest::newRow("note row ignored")
            << QList<Row>{cr1620, Row{QStringLiteral("Hinweis-1"), QStringLiteral("5"), {}, {}, {}, {}, 1}} << 16
            << 0 << 0 << QList<int>{10, 20, 12};
        QTest::newRow("balance element passes, lacking it does not")
            << QList<Row>{cr1620, Row{QStringLiteral("Fe"), QStringLiteral("50"), QStringLiteral("70"), {}, {}, {}, 0}}
            << 16 << 0 << 0 << QList<int>{10, 12};
        QTest::newRow("element the steel lacks is [0, 0]")
            << QList<Row>{cr1620, Row{QStringLiteral("Mo"), {}, QStringLiteral("0.5"), {}, {}, {}, 1}} << 16 << 0 << 0
            << QList<int>{10, 12};
        QTest::newRow("inside")
            << QList<Row>{Row{QStringLiteral("Cr"), QStringLiteral("18"), QStringLiteral("19"), {}, {}, {}, 0}} << 16
            << 0 << 0 << QList<int>{30, 10, 12};
        QTest::newRow("inside, a lone minimum completed with 100: the steel's range must hold it")
            << QList<Row>{Row{QStringLiteral("Cr"), QStringLiteral("12"), QStringLiteral("100"), {}, {}, {}, 0}} << 16
            << 0 << 0 << QList<int>{30, 40};
        QTest::newRow("single value")
            << QList<Row>{Row{QStringLiteral("Ni"), {}, {}, QStringLiteral("9"), {}, {}, 1}} << 16 << 0 << 0
            << QList<int>{10, 12};
        QTest::newRow("open minimum of the analysis; lacking C fits a maximum")
            << QList<Row>{Row{QStringLiteral("C"), {}, QStringLiteral("0.08"), {}, {}, {}, 1}} << 16 << 0 << 0
            << QList<int>{10, 20, 40, 12};
        QTest::newRow("tolerances per side")
            << QList<Row>{Row{QStringLiteral("Cr"), QStringLiteral("17"), QStringLiteral("19"), {}, QStringLiteral("5"),
                              QStringLiteral("5"), 1}}
            << 16 << 0 << 0 << QList<int>{10, 20, 12};
        QTest::newRow("without tolerance the same row finds nothing")
            << QList<Row>{Row{QStringLiteral("Cr"), QStringLiteral("17"), QStringLiteral("19"), {}, {}, {}, 1}} << 16
            << 0 << 0 << QList<int>{};
        const Row cr1719{QStringLiteral("Cr"), QStringLiteral("17"), QStringLiteral("19"), {}, {}, {}, 1};
        QTest::newRow("fuzzy: the best one") << QList<Row>{cr1719} << 16 << 1 << 50 << QList<int>{10, 12};
        QTest::newRow("fuzzy: best first") << QList<Row>{cr1719} << 16 << 2 << 50 << QList<int>{10, 12, 20};
        QTest::newRow("fuzzy: tolerance limits") << QList<Row>{cr1719} << 16 << 5 << 3 << QList<int>{10, 12, 20};
        QTest::newRow("fuzzy: wide tolerance") << QList<Row>{cr1719} << 16 << 5 << 30 << QList<int>{10, 12, 20, 40};
        QTest::newRow("fuzzy: ties with the last are taken")
            << QList<Row>{cr1620} << 16 << 1 << 50 << QList<int>{10, 20, 12};
        QTest::newRow("fuzzy: all countries, one steel once")
            << QList<Row>{cr1719} << 0 << 1 << 50 << QList<int>{10, 12, 11};
        QTest::newRow("no rows: no hits") << QList<Row>{} << 16 << 0 << 0 << QList<int>{};
    }
    void search()
    {
        QFETCH(QList<Row>, rows);
        QFETCH(int, country);
        QFETCH(int, wanted);
        QFETCH(int, maxTolerance);
        QFETCH(QList<int>, expected);

        CompositionManager manager;
        QSignalSpy failures(&manager, &ManagerBase::ManagerException);
        const RecordsetPtr rs = wanted == 0 ? manager.CompositionSearch(m_db, country, items(rows))
                                            : manager.CompositionFuzzySearch(m_db, country, items(rows), wanted,
                                                                             maxTolerance);
        QCOMPARE(failures.count(), 0);
        QVERIFY(rs);
        QCOMPARE(occurrences(rs), expected);
    }

    // A data folder without the search index answers the same by reading the whole table.
    void searchWithoutIndex_data() { search_data(); }
    void searchWithoutIndex()
    {
        QFETCH(QList<Row>, rows);
        QFETCH(int, country);
        QFETCH(int, wanted);
        QFETCH(int, maxTolerance);
        QFETCH(QList<int>, expected);
        const RecordsetPtr rs = run(m_oldDb, rows, country, wanted, maxTolerance);
        QVERIFY(rs);
        QCOMPARE(occurrences(rs), expected);
    }

    // The index walk selects the same hits, in the same order and with the same analysis, as the
    // scan of the whole table.
    void indexSelectsAsScan_data()
    {
        QTest::addColumn<QList<Row>>("rows");
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("wanted");   // 0: exact search
        QTest::addColumn<int>("maxTolerance");
        QTest::addColumn<bool>("hits");

        auto row = [](const char *e, const char *min, const char *max, int method = 1, const char *value = "",
                      const char *tolLow = "", const char *tolHigh = "") {
            return Row{QLatin1String(e),     QLatin1String(min),    QLatin1String(max), QLatin1String(value),
                       QLatin1String(tolLow), QLatin1String(tolHigh), method};
        };
        const QList<Row> three{row("Cr", "5", "15"), row("Ni", "4", "20"), row("Mo", "2", "25")};
        const QList<Row> minOnly{row("Cr", "10", ""), row("Ni", "6", "")};
        const QList<Row> maxOnly{row("Cr", "", "12"), row("C", "", "8")};
        const QList<Row> inside{row("Cr", "8", "9", 0), row("Ni", "5", "", 0)};
        for (int country : {0, 16}) {
            const QByteArray c = " / country " + QByteArray::number(country);
            QTest::newRow("exact, min and max" + c) << three << country << 0 << 0 << true;
            QTest::newRow("exact, min only" + c) << minOnly << country << 0 << 0 << true;
            QTest::newRow("exact, max only" + c) << maxOnly << country << 0 << 0 << true;
            QTest::newRow("exact, inside" + c) << inside << country << 0 << 0 << true;
            QTest::newRow("exact, single value" + c) << QList<Row>{row("Ni", "", "", 1, "7")} << country << 0 << 0
                                                    << true;
            QTest::newRow("exact, with tolerances" + c)
                << QList<Row>{row("Cr", "10", "14", 1, "", "10", "20"), row("Mo", "3", "", 1, "", "50")} << country << 0
                << 0 << true;
            QTest::newRow("exact, balance element" + c)
                << QList<Row>{row("Fe", "60", "80", 0), row("Cr", "3", "")} << country << 0 << 0 << true;
            QTest::newRow("exact, balance element by its minimum" + c)
                << QList<Row>{row("Fe", "15", ""), row("C", "", "20")} << country << 0 << 0 << true;
            QTest::newRow("exact, a range beside mosts" + c)
                << QList<Row>{row("Ni", "4", "20"), row("C", "", "8", 1, "", "", "10"), row("Cr", "", "12"),
                              row("Mo", "2", "")}
                << country << 0 << 0 << true;
            QTest::newRow("exact, a range beside mosts, wide tolerance below" + c)
                << QList<Row>{row("Ni", "4", "20", 1, "", "100"), row("Cr", "0.5", "12", 1, "", "100", "50")}
                << country << 0 << 0 << true;
            QTest::newRow("exact, no hit" + c) << QList<Row>{row("Cr", "19.7", "19.8"), row("Ni", "0.1", "0.2")}
                                              << country << 0 << 0 << false;
            QTest::newRow("fuzzy, min and max" + c) << three << country << 5 << 20 << true;
            QTest::newRow("fuzzy, min only" + c) << minOnly << country << 3 << 50 << true;
            QTest::newRow("fuzzy, max only" + c) << maxOnly << country << 10 << 30 << true;
            QTest::newRow("fuzzy, inside" + c) << inside << country << 4 << 40 << true;
            QTest::newRow("fuzzy, all within 100 %" + c) << three << country << 1000 << 100 << true;
            QTest::newRow("fuzzy, a range beside mosts" + c)
                << QList<Row>{row("Ni", "4", "20"), row("C", "", "8"), row("Cr", "", "12")} << country << 8 << 40
                << true;
            QTest::newRow("fuzzy, no hit" + c) << QList<Row>{row("Mo", "30", "31")} << country << 5 << 0 << false;
        }
    }
    void indexSelectsAsScan()
    {
        QFETCH(QList<Row>, rows);
        QFETCH(int, country);
        QFETCH(int, wanted);
        QFETCH(int, maxTolerance);
        QFETCH(bool, hits);
        const RecordsetPtr byIndex = run(m_random, rows, country, wanted, maxTolerance);
        const RecordsetPtr byScan = run(m_randomOld, rows, country, wanted, maxTolerance);
        QVERIFY(byIndex && byScan);
        QVERIFY2(hitsWithAnalyses(byIndex) == hitsWithAnalyses(byScan),
                 qPrintable(difference(hitsWithAnalyses(byIndex), hitsWithAnalyses(byScan))));
        QCOMPARE(byIndex->RecordCount() > 0, hits);
    }

    // Broad searches on a large catalogue: the index walk selects the same hits, with the same
    // analyses and in the same order, as the scan of the whole table; an exact search's hits come
    // by IndexSort, then designation regardless of case, then occurrence.
    void largeHitListsAsTheScan_data()
    {
        QTest::addColumn<QList<Row>>("rows");
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("wanted");   // 0: exact search
        QTest::addColumn<int>("maxTolerance");
        QTest::addColumn<int>("atLeast");

        auto row = [](const char *e, const char *min, const char *max, int method = 1, const char *tolLow = "",
                      const char *tolHigh = "") {
            return Row{QLatin1String(e), QLatin1String(min), QLatin1String(max), QString(), QLatin1String(tolLow),
                       QLatin1String(tolHigh), method};
        };
        const QList<Row> sixRows{row("C", "", "0.07", 1, "10", "10"),     row("Si", "", "1", 1, "10", "10"),
                                 row("Mn", "", "2", 1, "10", "10"),       row("Ni", "8", "10.5", 1, "10", "10"),
                                 row("Cr", "17", "18", 0, "10", "10"),    row("Mo", "", "0.5", 1, "10", "10")};
        QTest::newRow("six rows, Cr inside, 10 % each side") << sixRows << 0 << 0 << 0 << 10000;
        QTest::newRow("six rows in one country") << sixRows << 16 << 0 << 0 << 5000;
        QTest::newRow("a broad range and mosts")
            << QList<Row>{row("Cr", "10", "25"), row("C", "", "0.08"), row("Si", "", "1.2"), row("Mn", "0.2", "2.5")}
            << 0 << 0 << 0 << 5000;
        QTest::newRow("a narrow range beside a broad one")
            << QList<Row>{row("Ni", "6", "9.5"), row("Cr", "10", "25")} << 0 << 0 << 0 << 500;
        QTest::newRow("fuzzy, mosts beside a range")
            << QList<Row>{row("Ni", "7", "11"), row("C", "", "0.05"), row("Mn", "", "2")} << 0 << 5000 << 30 << 5000;
    }
    void largeHitListsAsTheScan()
    {
        QFETCH(QList<Row>, rows);
        QFETCH(int, country);
        QFETCH(int, wanted);
        QFETCH(int, maxTolerance);
        QFETCH(int, atLeast);
        const RecordsetPtr byIndex = run(m_large, rows, country, wanted, maxTolerance);
        const RecordsetPtr byScan = run(m_largeOld, rows, country, wanted, maxTolerance);
        QVERIFY(byIndex && byScan);
        QVERIFY2(byIndex->RecordCount() >= atLeast, qPrintable(QString::number(byIndex->RecordCount())));
        QVERIFY2(hitsWithAnalyses(byIndex) == hitsWithAnalyses(byScan),
                 qPrintable(difference(hitsWithAnalyses(byIndex), hitsWithAnalyses(byScan))));
        if (wanted != 0)
            return;
        const int order = byIndex->FieldIndex(QStringLiteral("IndexSort"));
        const int designation = byIndex->FieldIndex(QStringLiteral("Bezeichnung"));
        const int occurrence = byIndex->FieldIndex(QStringLiteral("Id_StahlbezVorkommen"));
        for (qint32 r = 1; r < byIndex->RecordCount(); ++r) {
            const auto key = [&](qint32 at) {
                return std::make_tuple(byIndex->value(at, order).toLongLong(),
                                       byIndex->value(at, designation).toString().toCaseFolded(),
                                       byIndex->value(at, occurrence).toLongLong());
            };
            QVERIFY2(key(r - 1) < key(r), qPrintable(QString::number(r)));
        }
    }

    // Every hit of a broad search is its occurrence's row of the catalogue, cell for cell, with the
    // analysis of its steel that scores best; every occurrence of a hit steel (in the country) is
    // there once; the rows come by score, IndexSort, designation regardless of case, occurrence.
    void hitRowsAsTheCatalogue_data() { largeHitListsAsTheScan_data(); }
    void hitRowsAsTheCatalogue()
    {
        QFETCH(QList<Row>, rows);
        QFETCH(int, country);
        QFETCH(int, wanted);
        QFETCH(int, maxTolerance);
        const RecordsetPtr rs = run(m_large, rows, country, wanted, maxTolerance);
        QVERIFY(rs);
        QVERIFY(rs->RecordCount() > 0);

        const QStringList read{QStringLiteral("Id_Stahl"),   QStringLiteral("Id_Stahlbez"),
                               QStringLiteral("Id_StahlbezVorkommen"), QStringLiteral("Bezeichnung"),
                               QStringLiteral("SuchBezeichnung"), QStringLiteral("Kennung"),
                               QStringLiteral("IndexSort"),  QStringLiteral("Id_Land")};
        const RecordsetPtr all = m_large->OpenRecordset(
            QStringLiteral("SELECT b.Id_Stahl, b.Id_Stahlbez, v.Id_StahlbezVorkommen, b.Bezeichnung, b.SuchBezeichnung, "
                           "b.Kennung, v.IndexSort, v.Id_Land FROM tabStahlbez b JOIN tabStahlbezVorkommen v "
                           "ON v.Id_Stahlbez = b.Id_Stahlbez"));
        QHash<qint64, qint32> rowOfOccurrence;
        for (qint32 r = 0; r < all->RecordCount(); ++r)
            rowOfOccurrence.insert(all->value(r, 2).toLongLong(), r);
        // The score of each analysis against the rows, as plainly as it is defined.
        const std::vector<CompositionMatcher::QueryRow> query = CompositionMatcher::queryRows(*items(rows));
        const RecordsetPtr elements =
            m_large->OpenRecordset(QStringLiteral("SELECT ID_Analyse, ID_Element, MinWert, MaxWert, Rest FROM tabAnalyseElement"));
        QHash<qint64, QHash<QString, CompositionMatcher::ElementRange>> ranges;
        for (qint32 r = 0; r < elements->RecordCount(); ++r)
            ranges[elements->value(r, 0).toLongLong()].insert(
                elements->value(r, 1).toString(),
                CompositionMatcher::elementRange(elements->value(r, 2), elements->value(r, 3),
                                                 elements->value(r, 4).toLongLong() != 0));
        auto score = [&](qint64 analysis) {
            double worst = 0;
            for (const CompositionMatcher::QueryRow &q : query)
                worst = std::max(worst, CompositionMatcher::violation(q, ranges.value(analysis).value(q.element)));
            return worst;
        };
        const RecordsetPtr steelOf = m_large->OpenRecordset(QStringLiteral("SELECT ID_Analyse, Id_Stahl FROM tabAnalyse"));
        QHash<qint64, qint64> steelOfAnalysis;
        for (qint32 r = 0; r < steelOf->RecordCount(); ++r)
            steelOfAnalysis.insert(steelOf->value(r, 0).toLongLong(), steelOf->value(r, 1).toLongLong());

        QSet<qint64> steels;
        QSet<qint64> listed;
        const int analysisField = rs->FieldIndex(QStringLiteral("ID_Analyse"));
        using Key = std::tuple<double, qint64, QString, qint64>;
        Key previous;
        for (qint32 r = 0; r < rs->RecordCount(); ++r) {
            const qint64 occurrence = rs->value(r, rs->FieldIndex(QStringLiteral("Id_StahlbezVorkommen"))).toLongLong();
            QVERIFY2(rowOfOccurrence.contains(occurrence), qPrintable(QString::number(occurrence)));
            QVERIFY2(!listed.contains(occurrence), qPrintable(QString::number(occurrence)));
            listed.insert(occurrence);
            const qint32 at = rowOfOccurrence.value(occurrence);
            for (int c = 0; c < read.size(); ++c) {
                const Variant hit = rs->value(r, rs->FieldIndex(read[c]));
                QCOMPARE(hit.type(), all->value(at, c).type());
                QCOMPARE(hit, all->value(at, c));
            }
            const qint64 steel = all->value(at, 0).toLongLong();
            const qint64 analysis = rs->value(r, analysisField).toLongLong();
            QCOMPARE(steelOfAnalysis.value(analysis), steel);
            steels.insert(steel);
            const Key key{score(analysis), all->value(at, 6).toLongLong(), all->value(at, 3).toString().toCaseFolded(),
                          occurrence};
            if (r > 0)
                QVERIFY2(previous < key, qPrintable(QString::number(r)));
            previous = key;
        }
        qint64 expected = 0;
        for (qint32 r = 0; r < all->RecordCount(); ++r) {
            if (steels.contains(all->value(r, 0).toLongLong()) && (country == 0 || all->value(r, 7).toLongLong() == country))
                ++expected;
        }
        QCOMPARE(qint64(listed.size()), expected);
    }

    // The hits of a table of searches, row for row and in their order, with the analysis shown for
    // each: as the plain scan of the whole table finds them, and as many as when the search was made
    // faster. The searches lead with ranges that only analyses holding the element pass, beside
    // mosts, inside rows, balance elements, single values, tolerances and a country.
    void hitsAsTheScan_data()
    {
        QTest::addColumn<bool>("large");   // else the random catalogue
        QTest::addColumn<QList<Row>>("rows");
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("wanted");   // 0: exact search
        QTest::addColumn<int>("maxTolerance");
        QTest::addColumn<int>("count");

        auto row = [](const char *e, const char *min, const char *max, int method = 1, const char *tolLow = "",
                      const char *tolHigh = "", const char *value = "") {
            return Row{QLatin1String(e),      QLatin1String(min),     QLatin1String(max), QLatin1String(value),
                       QLatin1String(tolLow), QLatin1String(tolHigh), method};
        };
        const QList<Row> sixRows{row("C", "", "0.07", 1, "10", "10"),  row("Si", "", "1", 1, "10", "10"),
                                 row("Mn", "", "2", 1, "10", "10"),    row("Ni", "8", "10.5", 1, "10", "10"),
                                 row("Cr", "17", "18", 0, "10", "10"), row("Mo", "", "0.5", 1, "10", "10")};
        QTest::newRow("large: six rows, Cr inside") << true << sixRows << 0 << 0 << 0 << 20928;
        QTest::newRow("large: six rows, one country") << true << sixRows << 1 << 0 << 0 << 1818;
        QTest::newRow("large: six rows, fuzzy") << true << sixRows << 0 << 15000 << 60 << 39944;
        QList<Row> narrowNi = sixRows;
        narrowNi[3] = row("Ni", "9.5", "10", 1, "5", "5");
        QTest::newRow("large: six rows, a narrow Ni") << true << narrowNi << 0 << 0 << 0 << 855;
        QTest::newRow("large: six rows, a narrow Ni, one country") << true << narrowNi << 1 << 0 << 0 << 285;
        QTest::newRow("large: six rows, a narrow Ni, fuzzy") << true << narrowNi << 0 << 2000 << 40 << 7245;
        QTest::newRow("large: a narrow range leads, mosts beside")
            << true << QList<Row>{row("C", "", "0.05"), row("Ni", "9", "10"), row("Mn", "", "2.2"), row("Si", "", "0.9")}
            << 0 << 0 << 0 << 1143;
        QTest::newRow("large: two ranges, a balance allowed")
            << true << QList<Row>{row("Cr", "16", "20"), row("Ni", "7", "11", 1, "5", "5")} << 0 << 0 << 0 << 36202;
        QTest::newRow("large: inside with one open side beside a most")
            << true << QList<Row>{row("Cr", "15", "", 0), row("Ni", "6", "12"), row("C", "", "0.06")} << 16 << 0 << 0
            << 16922;
        QTest::newRow("large: single value beside a range")
            << true << QList<Row>{row("Ni", "", "", 1, "", "", "8"), row("Cr", "14", "20"), row("Si", "", "1")} << 0 << 0
            << 0 << 52540;
        QTest::newRow("large: a minimum beside mosts")
            << true << QList<Row>{row("Mn", "0.4", ""), row("C", "", "0.08", 1, "", "20"), row("Si", "", "1.1")} << 0 << 0
            << 0 << 8280;
        QTest::newRow("large: fuzzy, a range beside mosts")
            << true << QList<Row>{row("Ni", "8", "10"), row("C", "", "0.05"), row("Mn", "", "2")} << 16 << 500 << 40
            << 3048;
        QTest::newRow("large: no hit") << true << QList<Row>{row("Ni", "30", "31"), row("C", "", "0.05")} << 0 << 0 << 0
                                       << 0;
        QTest::newRow("random: ranges, mosts and a balance")
            << false << QList<Row>{row("Cr", "5", "15"), row("C", "", "12"), row("Fe", "10", "", 0), row("Mo", "", "20")}
            << 0 << 0 << 0 << 26;
        QTest::newRow("random: inside and a value")
            << false << QList<Row>{row("Ni", "4", "8", 0, "20", "20"), row("Mo", "", "", 1, "", "", "6")} << 16 << 0 << 0
            << 30;
        QTest::newRow("random: fuzzy, wide")
            << false << QList<Row>{row("Cr", "5", "15"), row("Ni", "4", "20"), row("C", "", "8")} << 0 << 50 << 100 << 186;
    }
    void hitsAsTheScan()
    {
        QFETCH(bool, large);
        QFETCH(QList<Row>, rows);
        QFETCH(int, country);
        QFETCH(int, wanted);
        QFETCH(int, maxTolerance);
        QFETCH(int, count);
        const RecordsetPtr rs = run(large ? m_large : m_random, rows, country, wanted, maxTolerance);
        const RecordsetPtr scan = run(large ? m_largeOld : m_randomOld, rows, country, wanted, maxTolerance);
        QVERIFY(rs && scan);
        const QList<QPair<int, int>> found = hitsWithAnalyses(rs);
        const QList<QPair<int, int>> scanned = hitsWithAnalyses(scan);
        QVERIFY2(found == scanned, qPrintable(difference(found, scanned)));
        QCOMPARE(rs->RecordCount(), count);
    }

    // The columns the designation list, the hit analysis and the combination read.
    void hitColumns()
    {
        CompositionManager manager;
        const RecordsetPtr rs = manager.CompositionFuzzySearch(
            m_db, 0, items({Row{QStringLiteral("Cr"), QStringLiteral("17"), QStringLiteral("19"), {}, {}, {}, 1}}), 1,
            50);
        QCOMPARE(rs->RecordCount(), 3);
        rs->MoveFirst();
        QCOMPARE(rs->Field(QStringLiteral("Id_Stahl")).toLong(), 1);
        QCOMPARE(rs->Field(QStringLiteral("Id_Stahlbez")).toLong(), 101);
        QCOMPARE(rs->Field(QStringLiteral("Bezeichnung")).toString(), QStringLiteral("1.4301"));
        QCOMPARE(rs->Field(QStringLiteral("Kennung")).toString(), QStringLiteral("W"));
        QCOMPARE(rs->Field(QStringLiteral("IndexSort")).toLong(), 0);
        QCOMPARE(rs->Field(QStringLiteral("ID_Land")).toLong(), 16);
        // Analysis 101 (country 1) fits exactly, so it is the one shown for the steel.
        QCOMPARE(rs->Field(QStringLiteral("ID_Analyse")).toLong(), 101);
        QVERIFY(rs->FieldIndex(QStringLiteral("SuchBezeichnung")) >= 0);
    }

    void failuresAreReported()
    {
        CompositionManager manager;
        QSignalSpy failures(&manager, &ManagerBase::ManagerException);
        QVERIFY(!manager.CompositionSearch(m_db, 16, nullptr));
        QVERIFY(!manager.CompositionSearch(
            m_db, 16, items({Row{QStringLiteral("Cr"), QStringLiteral("x"), {}, {}, {}, {}, 1}})));
        QVERIFY(!manager.CompositionFuzzySearch(nullptr, 16, items({}), 1, 10));
        QCOMPARE(failures.count(), 3);
        const auto ex = failures.at(0).at(0).value<ExceptionInfoPtr>();
        QCOMPARE(ex->Modul, QStringLiteral("CompositionManager"));
        QCOMPARE(ex->Procedure, QStringLiteral("CompositionSearch"));
    }
};

QTEST_GUILESS_MAIN(TestCompositionSearch)
#include "tst_compositionsearch.moc"
