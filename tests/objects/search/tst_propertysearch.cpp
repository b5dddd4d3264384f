#include "objects/search/PropertySearch.h"
#include "platform/core/Failure.h"
#include "tests/objects/search/SearchFixture.h"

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

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_db = SearchFixture::makeDatabase(m_dir.filePath(QStringLiteral("Quarvik.MDB")), QString::fromUtf8(Catalogue));
        m_conn = SearchFixture::connection(m_db);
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
