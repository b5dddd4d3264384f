#include "objects/search/PropertySearch.h"
#include "objects/search/SmallestRecordset.h"
#include "platform/core/Failure.h"
#include "tests/objects/search/SearchFixture.h"
#include "tools/DataFolderBuilder.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// Steel 1: matrices 10 (occurrences 11 in country 16 and 12 in country 1) and 11 (occurrence 13).
// Steel 2: matrices 20 and 21 (occurrence 21). Steel 3 shares matrix 20 (occurrence 31).
// Properties: 1 tensile strength, 2 yield strength, 4 impact energy (mechanical), 3 density.
const char *const Catalogue = R"(
INSERT INTO tabNormtyp VALUES (1, 'EN');
INSERT INTO tabNorm (ID_Norm, Id_Land, Id_Normtyp, Name, NameKurz, Titel_D, Titel_F, Titel_E, Sortierung)
 VALUES (1, 16, 1, 'EN 10088-2', 'EN 10088', 'Nichtrostende Stähle', 'Aciers', 'Stainless steels', 1);
INSERT INTO tabEigenschaftstyp VALUES (1, 'Mechanische', 'Mécaniques', 'Mechanical', 1),
 (2, 'Physikalische', 'Physiques', 'Physical', 2);
INSERT INTO tabEigenschaft (Id_Eigenschaft, Id_Eigenschaftstyp, SID_Eigenschaft, Eigenschaft_D, Eigenschaft_F,
  Eigenschaft_E, Einheit, Sortierung) VALUES
 (1, 1, 1, 'Zugfestigkeit', 'Résistance', 'Tensile strength', 'MPa', 1),
 (2, 1, 2, 'Dehngrenze', 'Limite', 'Yield strength', 'MPa', 2),
 (3, 2, 3, 'Dichte', 'Densité', 'Density', 'kg/dm3', 3),
 (4, 1, 4, 'Kerbschlagarbeit', 'Résilience', 'Impact energy', 'J', 4);
INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm, Sortierung) VALUES
 (10, 1, 1), (11, 1, 2), (20, 1, 3), (21, 1, 4);
INSERT INTO tabStahl (Id_Stahl, Id_Land) VALUES (1, 16), (2, 16), (3, 16);
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung) VALUES
 (101, 1, '1.4301', 'W'), (102, 1, 'X5CrNi18-10', 'K'), (201, 2, '1.4401', 'W'), (301, 3, '1.4404', 'W');
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, IndexSort) VALUES
 (11, 101, 16, 0), (12, 101, 1, 3), (13, 102, 16, 0), (21, 201, 16, 0), (31, 301, 16, 0);
INSERT INTO zuoStahl_Eigenschaftsmatrix VALUES
 (10, 1, 11, 16, '1.4301', '1.4301'), (10, 1, 12, 1, '1.4301', NULL), (11, 1, 13, 16, 'X5CrNi18-10', '1.4301'),
 (20, 2, 21, 16, '1.4401', '1.4401'), (20, 3, 31, 16, '1.4404', '1.4404'), (21, 2, 21, 16, '1.4401', '1.4401');
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, SID_Eigenschaft,
  Eigenschaft_min, Eigenschaft_max, Such_Temp_min, Such_Temp_max, Sortierung) VALUES
 (1, 10, 1, 1, 500, 700, 20, 20, 1), (2, 10, 3, 3, 7.9, NULL, 20, 20, 2), (3, 11, 2, 2, 250, NULL, 20, 20, 1),
 (4, 20, 1, 1, 600, 800, 20, 20, 1), (5, 20, 2, 2, 300, NULL, 20, 20, 2), (6, 10, 2, 2, 190, NULL, 20, 20, 3),
 (7, 21, 4, 4, 100, NULL, 20, 20, 1), (8, 10, 4, 4, 60, NULL, 20, 20, 4), (9, 11, 4, 4, 80, NULL, 20, 20, 2);
)";

// Filters as the property search page writes them (normal search).
QString sqlMin(int sid, const QString &min)
{
    return QStringLiteral("@SID_Eigenschaft=%1 and ((@Eigenschaft_min is not null or @Eigenschaft_max is not null) "
                          "AND (@Eigenschaft_min >= %2))")
        .arg(sid)
        .arg(min);
}
QString xmlMin(int sid, const QString &min)
{
    return QStringLiteral("@SE=%1 and ((@n!='' or @x!='') and (@n >= %2))").arg(sid).arg(min);
}
QString sqlContains(int sid, const QString &v)
{
    return QStringLiteral("@SID_Eigenschaft=%1 and ((@Eigenschaft_min is not null or @Eigenschaft_max is not null) "
                          "AND ((@Eigenschaft_min <= %2 OR @Eigenschaft_min is null) AND "
                          "(@Eigenschaft_max >= %2 OR @Eigenschaft_max is null)))")
        .arg(sid)
        .arg(v);
}

QString sqlMax(int sid, const QString &max)
{
    return QStringLiteral("@SID_Eigenschaft=%1 and ((@Eigenschaft_min is not null or @Eigenschaft_max is not null) "
                          "AND (@Eigenschaft_max <= %2))")
        .arg(sid)
        .arg(max);
}

// The hits as a search once found them: the filter with the fewest matrices walked hit by hit,
// one designation query per matrix of a steel that every other filter found.
MaterialItemsPtr perHitItems(const DatabasePtr &db, const QStringList &filters, int country)
{
    auto result = std::make_shared<MaterialItems>();
    std::vector<RecordsetPtr> elements;
    for (const QString &f : filters)
        elements.push_back(db->OpenRecordset(PropertySearch::filterQuery(f, country)));
    const size_t s = smallestRecordset(elements);
    Recordset &walked = *elements[s];
    for (; !walked.Eof(); walked.MoveNext()) {
        const Variant steel = walked.Field(QStringLiteral("Id_Stahl"));
        bool everywhere = true;
        for (size_t i = 0; i < elements.size(); ++i)
            everywhere = everywhere && (i == s || elements[i]->FindFirst(QStringLiteral("Id_Stahl"), steel));
        if (!everywhere)
            continue;
        const RecordsetPtr rows =
            db->OpenRecordset(PropertySearch::designationQuery(country), {walked.Field(QStringLiteral("Id"))});
        for (; !rows->Eof(); rows->MoveNext()) {
            const QString key = rows->Field(QStringLiteral("Id_StahlbezVorkommen")).toString();
            if (rows->Field(QStringLiteral("ID_Stahl")) != steel || result->Exists(key))
                continue;
            auto item = std::make_shared<MaterialItem>();
            item->ID_Steel = steel.toString();
            item->ID_Label = rows->Field(QStringLiteral("Id_Stahlbez")).toString();
            item->Designation = rows->Field(QStringLiteral("Bezeichnung")).toString();
            item->MaterialNo = rows->Field(QStringLiteral("Werkstoffnummer")).toString();
            item->DesignationType = rows->Field(QStringLiteral("Kennung")).toString();
            item->idCountry = rows->Field(QStringLiteral("Id_Land")).toLong();
            item->IdDesigCountry = key;
            item->Order = rows->Field(QStringLiteral("IndexSort")).toLong();
            result->Add(item);
        }
    }
    return result;
}

// A catalogue of 60,000 steels made by SQL: a matrix per steel (every fifth steel a second one,
// every seventh steel sharing its neighbour's), two designations per steel in one or two
// countries, and rows of tensile strength, yield strength, elongation and impact energy spread
// over the matrices; broad searches find a hundred thousand designation occurrences and more.
const char *const LargeCatalogue = R"(
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60000)
INSERT INTO tabStahl (Id_Stahl, Id_Land) SELECT i, 16 FROM n;
INSERT INTO tabStahlbez (Id_Stahlbez, Id_Stahl, Bezeichnung, Kennung)
 SELECT Id_Stahl * 10 + k, Id_Stahl, printf('S%d-%d', Id_Stahl, k), CASE k WHEN 1 THEN 'W' ELSE 'K' END
 FROM tabStahl, (SELECT 1 AS k UNION ALL SELECT 2);
INSERT INTO tabStahlbezVorkommen (Id_StahlbezVorkommen, Id_Stahlbez, Id_Land, IndexSort)
 SELECT Id_Stahlbez * 10 + c, Id_Stahlbez, CASE c WHEN 1 THEN 16 ELSE 1 END, (Id_Stahlbez * 7 + c) % 5
 FROM tabStahlbez, (SELECT 1 AS c UNION ALL SELECT 2) WHERE c = 1 OR Id_Stahlbez % 3 = 0;
CREATE TEMP TABLE m (matrix INTEGER, steel INTEGER);
INSERT INTO m SELECT CASE WHEN Id_Stahl % 7 = 0 THEN Id_Stahl - 1 ELSE Id_Stahl END, Id_Stahl FROM tabStahl;
INSERT INTO m SELECT 100000 + Id_Stahl, Id_Stahl FROM tabStahl WHERE Id_Stahl % 5 = 0;
INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm) SELECT DISTINCT matrix, 1 FROM m;
INSERT INTO zuoStahl_Eigenschaftsmatrix
 SELECT m.matrix, m.steel, v.Id_StahlbezVorkommen, v.Id_Land, b.Bezeichnung,
        CASE WHEN b.Id_Stahlbez % 4 = 0 THEN NULL ELSE printf('1.%04d', m.steel % 10000) END
 FROM m JOIN tabStahlbez b ON b.Id_Stahl = m.steel JOIN tabStahlbezVorkommen v ON v.Id_Stahlbez = b.Id_Stahlbez;
INSERT INTO tabEigenschaftswerte (Id_Eigenschaftswertmatrix, Id_Eigenschaft, SID_Eigenschaft, Eigenschaft_min,
  Eigenschaft_max, Such_Temp_min, Such_Temp_max)
 SELECT Id_Eigenschaftswertmatrix, 1, 1, 300 + (Id_Eigenschaftswertmatrix * 37) % 900,
        450 + (Id_Eigenschaftswertmatrix * 37) % 900, 20, 20 FROM tabEigenschaftswertmatrix
 UNION ALL SELECT Id_Eigenschaftswertmatrix, 1, 1, 250 + (Id_Eigenschaftswertmatrix * 37) % 800, NULL, 20, 20
 FROM tabEigenschaftswertmatrix WHERE Id_Eigenschaftswertmatrix % 2 = 0
 UNION ALL SELECT Id_Eigenschaftswertmatrix, 2, 2, 200 + (Id_Eigenschaftswertmatrix * 11) % 500, NULL, 20, 20
 FROM tabEigenschaftswertmatrix WHERE Id_Eigenschaftswertmatrix % 3 <> 0
 UNION ALL SELECT Id_Eigenschaftswertmatrix, 5, 5, 5 + (Id_Eigenschaftswertmatrix * 13) % 50, NULL, 20, 20
 FROM tabEigenschaftswertmatrix
 UNION ALL SELECT Id_Eigenschaftswertmatrix, 4, 4, 20 + Id_Eigenschaftswertmatrix % 80, NULL, -20, -20
 FROM tabEigenschaftswertmatrix WHERE Id_Eigenschaftswertmatrix % 4 <> 0;
ANALYZE;
)";

// The hits as the search found them when it read its designations into a recordset: each
// filter's matrix and steel pairs, those of the filter with the fewest whose steel every other
// filter found, their designations in the order of matrix and occurrence, each once.
MaterialItemsPtr recordsetItems(const DatabasePtr &db, const QStringList &filters, int country)
{
    auto result = std::make_shared<MaterialItems>();
    using Pair = std::pair<qint64, qint64>;
    std::vector<std::vector<Pair>> pairs;
    for (const QString &f : filters) {
        const RecordsetPtr rs = db->OpenRecordset(PropertySearch::filterQuery(f, country));
        std::vector<Pair> p;
        for (qint32 r = 0; r < rs->RecordCount(); ++r)
            p.emplace_back(rs->value(r, 0).toLongLong(), rs->value(r, 1).toLongLong());
        std::sort(p.begin(), p.end());
        p.erase(std::unique(p.begin(), p.end()), p.end());
        pairs.push_back(std::move(p));
    }
    size_t walked = 0;
    for (size_t i = 1; i < pairs.size(); ++i) {
        if (pairs[i].size() < pairs[walked].size())
            walked = i;
    }
    std::vector<std::vector<qint64>> steels;
    for (const std::vector<Pair> &p : pairs) {
        std::vector<qint64> s;
        for (const Pair &pair : p)
            s.push_back(pair.second);
        std::sort(s.begin(), s.end());
        steels.push_back(std::move(s));
    }
    std::vector<Pair> shown;
    QStringList matrices;
    for (const Pair &p : pairs[walked]) {
        bool everywhere = true;
        for (size_t i = 0; i < steels.size() && everywhere; ++i)
            everywhere = i == walked || std::binary_search(steels[i].begin(), steels[i].end(), p.second);
        if (!everywhere)
            continue;
        shown.push_back(p);
        if (matrices.isEmpty() || matrices.last() != QString::number(p.first))
            matrices << QString::number(p.first);
    }
    if (shown.empty())
        return result;
    QList<Variant> params{Variant(QLatin1Char('[') + matrices.join(QLatin1Char(',')) + QLatin1Char(']'))};
    if (country != 0)
        params << Variant(qint64(country));
    const RecordsetPtr rows = db->OpenRecordset(PropertySearch::designationsQuery(country), params);
    for (qint32 r = 0; r < rows->RecordCount(); ++r) {
        const Variant steel = rows->value(r, rows->FieldIndex(QStringLiteral("ID_Stahl")));
        if (steel.isMissing()
            || !std::binary_search(shown.begin(), shown.end(),
                                   Pair{rows->value(r, 0).toLongLong(), steel.toLongLong()}))
            continue;
        const QString key = rows->value(r, rows->FieldIndex(QStringLiteral("Id_StahlbezVorkommen"))).toStringChecked();
        if (result->Exists(key))
            continue;
        auto text = [&](const char *column) { return rows->value(r, rows->FieldIndex(QLatin1String(column))); };
        auto item = std::make_shared<MaterialItem>();
        item->ID_Steel = steel.toStringChecked();
        item->ID_Label = text("Id_Stahlbez").toStringChecked();
        item->Designation = text("Bezeichnung").isMissing() ? QString() : text("Bezeichnung").toString();
        item->MaterialNo = text("Werkstoffnummer").isMissing() ? QString() : text("Werkstoffnummer").toString();
        item->DesignationType = text("Kennung").toStringChecked();
        item->idCountry = text("Id_Land").toLongChecked();
        item->IdDesigCountry = key;
        item->Order = text("IndexSort").toLongChecked();
        result->Add(item);
    }
    return result;
}

// Every field of every hit, one line per hit, in the order found.
QStringList orderedLines(const MaterialItemsPtr &items)
{
    QStringList lines;
    for (const MaterialItemPtr &i : *items)
        lines << QStringList{i->IdDesigCountry, i->ID_Steel, i->ID_Label, i->Designation, i->MaterialNo,
                             i->DesignationType, QString::number(i->idCountry), QString::number(i->Order)}
                     .join(QLatin1Char('|'));
    return lines;
}

// Every field a hit shows, one line per hit, in key order.
QStringList hitLines(const MaterialItemsPtr &items)
{
    QStringList lines;
    for (const MaterialItemPtr &i : *items)
        lines << QStringList{i->IdDesigCountry, i->ID_Steel, i->ID_Label, i->Designation, i->MaterialNo,
                             i->DesignationType, QString::number(i->idCountry), QString::number(i->Order)}
                     .join(QLatin1Char('|'));
    std::sort(lines.begin(), lines.end());
    return lines;
}

QStringList sortedKeys(const MaterialItemsPtr &items)
{
    QStringList keys;
    for (const MaterialItemPtr &item : *items)
        keys << item->IdDesigCountry;
    std::sort(keys.begin(), keys.end());
    return keys;
}

} // namespace

class TestPropertySearch : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    DatabasePtr m_db;
    std::shared_ptr<Connection> m_conn;
    // The sample catalogue, as built today and as built before the search had its own indexes.
    // The small catalogue with its matrices far apart, some below zero (the same order).
    DatabasePtr m_sparse;
    std::shared_ptr<Connection> m_sparseConn;
    DatabasePtr m_sample;
    DatabasePtr m_sampleOldIndexes;
    std::shared_ptr<Connection> m_sampleConn;
    std::shared_ptr<Connection> m_sampleOldIndexesConn;
    DatabasePtr m_large;
    std::shared_ptr<Connection> m_largeConn;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_db = SearchFixture::makeDatabase(m_dir.filePath(QStringLiteral("Quarvik.MDB")), QString::fromUtf8(Catalogue));
        m_conn = SearchFixture::connection(m_db);
        m_sparse = SearchFixture::makeDatabase(
            m_dir.filePath(QStringLiteral("sparse.mdb")),
            QString::fromUtf8(Catalogue)
                + QStringLiteral("PRAGMA foreign_keys = OFF;"
                                 "UPDATE tabEigenschaftswertmatrix SET Id_Eigenschaftswertmatrix = (Id_Eigenschaftswertmatrix - 15) * 1000003;"
                                 "UPDATE zuoStahl_Eigenschaftsmatrix SET Id_Eigenschaftswertmatrix = (Id_Eigenschaftswertmatrix - 15) * 1000003;"
                                 "UPDATE tabEigenschaftswerte SET Id_Eigenschaftswertmatrix = (Id_Eigenschaftswertmatrix - 15) * 1000003;"));
        m_sparseConn = SearchFixture::connection(m_sparse);

        const QString folder = m_dir.filePath(QStringLiteral("sample/"));
        DataFolderBuilder::Options options;
        options.copyLanguages = false;
        QString error;
        QVERIFY2(DataFolderBuilder::build(QStringLiteral(QUARVIK_SOURCE_DIR "/data"), folder, options, &error),
                 qPrintable(error));
        const QString old = m_dir.filePath(QStringLiteral("old.mdb"));
        QVERIFY(QFile::copy(folder + QStringLiteral("Quarvik.MDB"), old));
        {
            const DatabasePtr db = Database::open(old, true, false);
            db->ExecuteScript(QStringLiteral(
                "DROP INDEX ixStahlMatrix_Matrix; DROP INDEX ixWerte_Suche; "
                "CREATE INDEX ixWerte_Suche ON tabEigenschaftswerte(SID_Eigenschaft, SID_Zustand, Eigenschaft_min); "
                "ANALYZE;"));
            db->Close();
        }
        m_sample = Database::open(folder + QStringLiteral("Quarvik.MDB"), false, true);
        m_sampleOldIndexes = Database::open(old, false, true);
        m_sampleConn = SearchFixture::connection(m_sample);
        m_sampleOldIndexesConn = SearchFixture::connection(m_sampleOldIndexes);
        m_large = SearchFixture::makeDatabase(m_dir.filePath(QStringLiteral("large.mdb")),
                                              QString::fromUtf8(LargeCatalogue));
        m_largeConn = SearchFixture::connection(m_large);
    }

    // The search finds the same hits, with the same fields, as the hit-by-hit search it replaces,
    // on a catalogue with its indexes and on one built before them.
    void sameHitsAsPerHit_data()
    {
        QTest::addColumn<bool>("sample");
        QTest::addColumn<QStringList>("filters");
        QTest::addColumn<int>("country");
        const QString rm700 = sqlMin(1, QStringLiteral("700"));
        const QString a40 = sqlMin(5, QStringLiteral("40"));
        const QString rmUnder600 = sqlMax(1, QStringLiteral("600"));
        QTest::newRow("one row, min only") << true << QStringList{rm700} << 0;
        QTest::newRow("one row, max only") << true << QStringList{rmUnder600} << 0;
        QTest::newRow("one row, one country") << true << QStringList{sqlMin(1, QStringLiteral("500"))} << 1;
        QTest::newRow("two rows, the second with fewer hits") << true << QStringList{sqlMin(1, QStringLiteral("400")), a40} << 0;
        QTest::newRow("two rows, the first with fewer hits") << true << QStringList{rm700, sqlMin(5, QStringLiteral("10"))} << 0;
        QTest::newRow("two rows in one country") << true << QStringList{sqlMin(1, QStringLiteral("400")), a40} << 16;
        QTest::newRow("condition-restricted")
            << true << QStringList{QStringLiteral("@SID_Eigenschaft=1 and @SID_Zustand=3 and ((@Eigenschaft_min is not "
                                                  "null or @Eigenschaft_max is not null) AND (@Eigenschaft_min >= 600))")}
            << 0;
        QTest::newRow("range with dimensions and temperature")
            << true
            << QStringList{sqlContains(1, QStringLiteral("650")) + QStringLiteral(" and ((@Abmasse_min is not null or "
                                                                                 "@Abmasse_max is not null) AND "
                                                                                 "(@Abmasse_max <= 100)) and "
                                                                                 "(@Such_Temp_min >=20 AND "
                                                                                 "@Such_Temp_max <=20)"),
                           a40}
            << 0;
        QTest::newRow("three rows")
            << true << QStringList{sqlMin(1, QStringLiteral("500")), sqlMin(2, QStringLiteral("200")), sqlMin(5, QStringLiteral("30"))}
            << 0;
        QTest::newRow("no hit") << true << QStringList{rm700, sqlMin(1, QStringLiteral("5000"))} << 0;
        QTest::newRow("no hit in the country") << true << QStringList{rm700} << 9;
        QTest::newRow("matrix shared by two steels")
            << false << QStringList{sqlContains(1, QStringLiteral("750")), sqlMin(4, QStringLiteral("50"))} << 0;
        // One matrix of six assignments is looked up; more are met in a pass over all of them.
        QTest::newRow("one matrix looked up") << false << QStringList{sqlMin(4, QStringLiteral("90"))} << 16;
        QTest::newRow("steel with two matrices, the second filter walked")
            << false << QStringList{sqlMin(1, QStringLiteral("450")), sqlMin(4, QStringLiteral("70"))} << 0;
        QTest::newRow("steel with two matrices")
            << false << QStringList{sqlMin(1, QStringLiteral("450")), sqlMin(2, QStringLiteral("240"))} << 0;
    }
    void sameHitsAsPerHit()
    {
        QFETCH(bool, sample);
        QFETCH(QStringList, filters);
        QFETCH(int, country);
        const QList<std::shared_ptr<Connection>> connections =
            sample ? QList<std::shared_ptr<Connection>>{m_sampleConn, m_sampleOldIndexesConn}
                   : QList<std::shared_ptr<Connection>>{m_conn, m_sparseConn};
        const QStringList expected = hitLines(perHitItems(sample ? m_sample : m_db, filters, country));
        for (const auto &conn : connections) {
            PropertySearch search;
            search.Init(conn);
            for (const QString &f : filters)
                search.addFilter(f);
            QCOMPARE(hitLines(search.MaterialItems(country)), expected);
        }
        // The table means something only when most searches find hits.
        if (!QByteArray(QTest::currentDataTag()).startsWith("no hit"))
            QVERIFY(!expected.isEmpty());
    }

    // Broad searches on a large catalogue: the same hits, with the same fields and in the same
    // order, as when the designations were read into a recordset.
    void largeHitListsAsBefore_data()
    {
        QTest::addColumn<QStringList>("filters");
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("atLeast");   // hits the search must find for the case to mean something
        const QString rm400 = sqlMin(1, QStringLiteral("400"));
        const QString a10 = sqlMin(5, QStringLiteral("10"));
        QTest::newRow("one broad row") << QStringList{rm400} << 0 << 150000;
        QTest::newRow("two broad rows") << QStringList{rm400, a10} << 0 << 100000;
        QTest::newRow("four rows") << QStringList{rm400, sqlMin(2, QStringLiteral("250")), a10, sqlMin(4, QStringLiteral("30"))}
                                   << 0 << 30000;
        QTest::newRow("two broad rows in one country") << QStringList{rm400, a10} << 16 << 80000;
        QTest::newRow("a most and a least") << QStringList{sqlMax(1, QStringLiteral("900")), sqlMin(5, QStringLiteral("30"))}
                                            << 1 << 10000;
    }
    void largeHitListsAsBefore()
    {
        QFETCH(QStringList, filters);
        QFETCH(int, country);
        QFETCH(int, atLeast);
        const QStringList expected = orderedLines(recordsetItems(m_large, filters, country));
        QVERIFY2(expected.size() >= atLeast, qPrintable(QString::number(expected.size())));
        PropertySearch search;
        search.Init(m_largeConn);
        for (const QString &f : filters)
            search.addFilter(f);
        const MaterialItemsPtr items = search.MaterialItems(country);
        const QStringList found = orderedLines(items);
        QCOMPARE(found.size(), expected.size());
        QCOMPARE(found, expected);
        // Each hit is found by its key and by its place.
        for (int i : {0, int(found.size()) / 2, int(found.size()) - 1}) {
            const QString key = found.at(i).section(QLatin1Char('|'), 0, 0);
            QVERIFY(items->Item(Variant(key)) == items->Item(Variant(qint64(i + 1))));
        }
    }

    // The designation occurrences found for SQL filters and a country.
    void materialItems_data()
    {
        QTest::addColumn<QStringList>("filters");
        QTest::addColumn<int>("country");
        QTest::addColumn<QStringList>("expected");
        const QString rm450 = sqlMin(1, QStringLiteral("450"));
        QTest::newRow("one filter, all countries")
            << QStringList{rm450} << 0 << QStringList{"11", "12", "21", "31"};
        QTest::newRow("one country") << QStringList{rm450} << 16 << QStringList{"11", "21", "31"};
        QTest::newRow("another country") << QStringList{rm450} << 1 << QStringList{"12"};
        QTest::newRow("a filter without hits")
            << QStringList{rm450, sqlMin(1, QStringLiteral("2000"))} << 0 << QStringList{};
        QTest::newRow("a steel matching two rows in two matrices")
            << QStringList{rm450, sqlMin(2, QStringLiteral("240"))} << 0 << QStringList{"11", "12", "21", "31"};
        QTest::newRow("a steel missing in one result is dropped")
            << QStringList{rm450, sqlMin(4, QStringLiteral("50"))} << 0 << QStringList{"11", "12", "21"};
        QTest::newRow("rows of another steel sharing the matrix are skipped")
            << QStringList{sqlContains(1, QStringLiteral("750")), sqlMin(4, QStringLiteral("50"))} << 16
            << QStringList{"21"};
        // Steel 1 meets the second filter through matrix 11 only, which lists occurrence 13.
        QTest::newRow("the filter with fewer hits gives the designations")
            << QStringList{rm450, sqlMin(4, QStringLiteral("70"))} << 0 << QStringList{"13", "21"};
        QTest::newRow("decimal point in a filter")
            << QStringList{sqlMin(3, QStringLiteral("7.5"))} << 16 << QStringList{"11"};
    }
    void materialItems()
    {
        QFETCH(QStringList, filters);
        QFETCH(int, country);
        QFETCH(QStringList, expected);
        PropertySearch search;
        search.Init(m_conn);
        for (const QString &f : filters)
            search.addFilter(f);
        QSignalSpy errors(&search, &PropertySearch::Error);
        QCOMPARE(sortedKeys(search.MaterialItems(country)), expected);
        QCOMPARE(errors.count(), 0);
    }

    void itemFields()
    {
        PropertySearch search;
        search.Init(m_conn);
        search.addFilter(sqlMin(1, QStringLiteral("450")));
        const MaterialItemsPtr items = search.MaterialItems(1);
        QCOMPARE(items->Count(), 1);
        const MaterialItemPtr item = items->Item(Variant(QStringLiteral("12")));
        QVERIFY(item);
        QVERIFY(items->Item(Variant(qint64(1))) == item);
        QVERIFY(!items->Item(Variant(QStringLiteral("99"))));
        QVERIFY(!items->Item(Variant(qint64(2))));
        QCOMPARE(item->ID_Steel, QStringLiteral("1"));
        QCOMPARE(item->ID_Label, QStringLiteral("101"));
        QCOMPARE(item->Designation, QStringLiteral("1.4301"));
        QCOMPARE(item->MaterialNo, QString());
        QCOMPARE(item->DesignationType, QStringLiteral("W"));
        QCOMPARE(item->idCountry, 1);
        QCOMPARE(item->Order, 3);
    }

    void queries()
    {
        QCOMPARE(PropertySearch::filterQuery(QStringLiteral("@SID_Eigenschaft=1 and @Eigenschaft_min >= 5"), 0),
                 QStringLiteral("SELECT DISTINCT tabEigenschaftswerte.Id_Eigenschaftswertmatrix AS Id, "
                                "zuoStahl_Eigenschaftsmatrix.Id_Stahl FROM tabEigenschaftswerte INNER JOIN "
                                "zuoStahl_Eigenschaftsmatrix ON tabEigenschaftswerte.Id_Eigenschaftswertmatrix = "
                                "zuoStahl_Eigenschaftsmatrix.Id_Eigenschaftswertmatrix WHERE SID_Eigenschaft=1 and "
                                "Eigenschaft_min >= 5;"));
        QVERIFY(PropertySearch::filterQuery(QStringLiteral("x"), 16)
                    .endsWith(QStringLiteral("WHERE zuoStahl_Eigenschaftsmatrix.Id_Land=16 AND x;")));
        QVERIFY(PropertySearch::designationQuery(16)
                    .endsWith(QStringLiteral("(zuoStahl_Eigenschaftsmatrix.ID_Eigenschaftswertmatrix=?1) AND "
                                             "(zuoStahl_Eigenschaftsmatrix.ID_Land = 16);")));
        QVERIFY(PropertySearch::designationQuery(0)
                    .endsWith(QStringLiteral("(zuoStahl_Eigenschaftsmatrix.ID_Eigenschaftswertmatrix=?1) ;")));
    }

    // MaterialItems fails to its caller; a query the database rejects is also reported.
    void materialItemsFailures()
    {
        PropertySearch noFilter;
        noFilter.Init(m_conn);
        QVERIFY_THROWS_EXCEPTION(Failure, noFilter.MaterialItems(0));

        PropertySearch unconnected;
        unconnected.addFilter(sqlMin(1, QStringLiteral("1")));
        QVERIFY_THROWS_EXCEPTION(Failure, unconnected.MaterialItems(0));

        PropertySearch rejected;
        rejected.Init(m_conn);
        rejected.addFilter(QStringLiteral("@NoSuchColumn=1"));
        QSignalSpy errors(&rejected, &PropertySearch::Error);
        QVERIFY_THROWS_EXCEPTION(Failure, rejected.MaterialItems(0));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).value<ErrorPtr>()->Procedure(), QStringLiteral("OpenRecordset"));

        // The main database is read-only: a filter cannot change it.
        PropertySearch writer;
        writer.Init(m_conn);
        writer.addFilter(QStringLiteral("1=1; DELETE FROM tabEigenschaftswerte"));
        QVERIFY_THROWS_EXCEPTION(Failure, writer.MaterialItems(0));
        QCOMPARE(m_db->OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM tabEigenschaftswerte"))->Field(0).toLong(), 9);
    }

    // The bags of one hit, cut down to the values that match any XML filter.
    void propertyBags_data()
    {
        QTest::addColumn<QStringList>("xmlFilters");
        QTest::addColumn<QStringList>("expected");   // type:property count, per bag in order
        QTest::newRow("no filter: every bag with values")
            << QStringList{} << QStringList{"1:3", "2:1", "1:2"};
        QTest::newRow("one filter") << QStringList{xmlMin(1, QStringLiteral("450"))} << QStringList{"1:1"};
        QTest::newRow("filters joined by or")
            << QStringList{xmlMin(1, QStringLiteral("450")), xmlMin(2, QStringLiteral("240"))}
            << QStringList{"1:1", "1:1"};
        QTest::newRow("nothing matches") << QStringList{xmlMin(1, QStringLiteral("5000"))} << QStringList{};
    }
    void propertyBags()
    {
        QFETCH(QStringList, xmlFilters);
        QFETCH(QStringList, expected);
        PropertySearch search;
        search.Init(m_conn);
        for (const QString &f : xmlFilters)
            search.AddXmlFilter(f);
        QSignalSpy errors(&search, &PropertySearch::Error);
        const auto bags = search.PropertyBags(QStringLiteral("1"), 16);
        QCOMPARE(errors.count(), 0);
        QStringList got;
        for (const auto &bag : *bags)
            got << QStringLiteral("%1:%2").arg(bag->PropertyType).arg(bag->Properties->Count());
        QCOMPARE(got, expected);
    }

    void joinedXmlFilter()
    {
        PropertySearch search;
        QCOMPARE(search.joinedXmlFilter(), QString());
        search.AddXmlFilter(QStringLiteral("@SE=1"));
        QCOMPARE(search.joinedXmlFilter(), QStringLiteral("(@SE=1)"));
        search.AddXmlFilter(QStringLiteral("@SE=2 and @n >= 5"));
        QCOMPARE(search.joinedXmlFilter(), QStringLiteral("(@SE=1) or (@SE=2 and @n >= 5)"));
    }

    // A pair that the builder refuses costs only its own bag and names its matrix.
    void badPairsAreReportedOneByOne()
    {
        PropertySearch search;
        search.Init(m_conn);
        search.AddXmlFilter(QStringLiteral("@n >>= ]"));
        QSignalSpy errors(&search, &PropertySearch::Error);
        const auto bags = search.PropertyBags(QStringLiteral("1"), 16);
        QCOMPARE(bags->Count(), 0);
        QStringList where;
        for (const auto &args : errors) {
            const auto err = args.at(0).value<ErrorPtr>();
            QCOMPARE(err->Modul(), QStringLiteral("Material"));
            QCOMPARE(err->Procedure(), QStringLiteral("getPropertyBags"));
            where << err->Description().section(QLatin1Char(':'), 0, 0);
        }
        QCOMPARE(where, (QStringList{"Matrix 10", "Matrix 10", "Matrix 11"}));

        PropertySearch unconnected;
        QSignalSpy unconnectedErrors(&unconnected, &PropertySearch::Error);
        QCOMPARE(unconnected.PropertyBags(QStringLiteral("1"), 16)->Count(), 0);
        QCOMPARE(unconnectedErrors.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestPropertySearch)
#include "tst_propertysearch.moc"
