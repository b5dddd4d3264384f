// A hit's analysis set against the query: deviations, optional ranges, rows and their order.
#include "app/composition/HitAnalysis.h"

#include "objects/material/Elements.h"
#include "platform/common/CompositionSearchItems.h"

#include <QLocale>
#include <QtTest>

using namespace HitAnalysis;

namespace {

// One element row of a hit's analysis as the catalogue holds it.
struct ElementRow
{
    ElementRow(const char *symbol, Variant min, Variant max, int order, bool rest = false, bool optional = false,
         bool onlySearch = false, const char *others = "")
        : symbol(QString::fromUtf8(symbol)), min(std::move(min)), max(std::move(max)), order(order), rest(rest),
          optional(optional), onlySearch(onlySearch), others(QString::fromUtf8(others))
    {
    }
    QString symbol;
    Variant min;
    Variant max;
    int order;
    bool rest;
    bool optional;
    bool onlySearch;
    QString others;
};

std::shared_ptr<Elements> analysis(const QList<ElementRow> &rows)
{
    auto elements = std::make_shared<Elements>();
    for (const ElementRow &s : rows) {
        auto rs = Recordset::fromRows({"ID_Element", "MinWert", "MaxWert", "Sonstiges", "Anzahl_NK", "Sortierung",
                                       "NurSuchen", "KannWert", "Rest"},
                                      {{Variant(s.symbol), s.min, s.max, Variant(s.others), Variant(2),
                                        Variant(s.order), Variant(s.onlySearch), Variant(s.optional),
                                        Variant(s.rest)}});
        rs->MoveFirst();
        elements->Add(rs, nullptr);
    }
    return elements;
}

const Row *rowOf(const Table &t, const QString &element)
{
    for (const Row &r : t.rows) {
        if (r.cells[ColElement] == element)
            return &r;
    }
    return nullptr;
}

} // namespace

class TestHitAnalysis : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void deviation_data()
    {
        QTest::addColumn<QStringList>("query");   // min, max, value, method
        QTest::addColumn<QStringList>("hit");     // min, max
        QTest::addColumn<QString>("atMin");
        QTest::addColumn<QString>("atMax");
        QTest::newRow("inside: hit range within the query") << QStringList{"1", "2", "", "0"} << QStringList{"1.2", "1.8"}
                                                            << "-20" << "-10";
        QTest::newRow("outside: the same rows") << QStringList{"1", "2", "", "1"} << QStringList{"1.2", "1.8"} << "20"
                                                << "10";
        QTest::newRow("single value, outside") << QStringList{"", "", "1.5", "1"} << QStringList{"1.2", "1.8"} << "20"
                                               << "20";
        QTest::newRow("query minimum 0: no percentage there") << QStringList{"0", "2", "", "1"}
                                                              << QStringList{"1.2", "1.8"} << "" << "10";
        QTest::newRow("optional range in parentheses") << QStringList{"1", "2", "", "1"} << QStringList{"(1.2", "1.8)"}
                                                       << "20" << "10";
        QTest::newRow("hit lacks the element") << QStringList{"1", "2", "", "1"} << QStringList{"", ""} << "-" << "-";
        QTest::newRow("hit has no maximum") << QStringList{"1", "2", "", "1"} << QStringList{"1.5", ""} << "50" << "-";
        QTest::newRow("rounded to two decimals") << QStringList{"3", "", "", "1"} << QStringList{"3.1", "5"} << "3.33"
                                                 << "";
        QTest::newRow("equal ranges, inside: no minus zero") << QStringList{"1", "2", "", "0"} << QStringList{"1", "2"}
                                                             << "0" << "0";
        QTest::newRow("not queried") << QStringList{"-", "-", "-", ""} << QStringList{"1", "2"} << "" << "";
    }
    void deviation()
    {
        QFETCH(QStringList, query);
        QFETCH(QStringList, hit);
        QFETCH(QString, atMin);
        QFETCH(QString, atMax);
        const Deviation d = CalcDeviation(query[0], query[1], query[2], hit[0], hit[1], query[3]);
        QCOMPARE(d.atMin, atMin);
        QCOMPARE(d.atMax, atMax);
    }

    void decimalComma()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const Deviation d = CalcDeviation("3", "", "", "3,1", "5", "1");
        QCOMPARE(d.atMin, QStringLiteral("3,33"));
    }

    void optionalRange_data()
    {
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<bool>("optional");
        QTest::addColumn<QString>("shownMin");
        QTest::addColumn<QString>("shownMax");
        QTest::newRow("range") << "1" << "2" << true << "(1" << "2)";
        QTest::newRow("maximum alone") << "" << "2" << true << "" << "(2)";
        QTest::newRow("minimum alone") << "1" << "" << true << "(1)" << "";
        QTest::newRow("not optional") << "1" << "2" << false << "1" << "2";
    }
    void optionalRange()
    {
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(bool, optional);
        QFETCH(QString, shownMin);
        QFETCH(QString, shownMax);
        Cells c;
        c[ColHitMin] = min;
        c[ColHitMax] = max;
        MarkOptionalRange(c, optional);
        QCOMPARE(c[ColHitMin], shownMin);
        QCOMPARE(c[ColHitMax], shownMax);
    }

    // The whole table of one hit against a query of three rows, one of which the hit lacks.
    void table()
    {
        const auto hit = analysis({
            {"Ni", 8.0, 10.5, 14},
            {"C", Variant::null(), 0.07, 1},
            {"Cr", 17.5, 19.5, 12},
            {"Fe", Variant::null(), Variant::null(), 26, true},
            {"Mn", Variant::null(), 100.0, 3},
            {"N", Variant::null(), 0.11, 7, false, true},
            {"B", 0.001, 0.005, 5, false, false, true},
            {"-1", {}, {}, 0, false, false, false, "Für Schmiedestücke"},
            {"-2", {}, {}, 0, false, false, false, "  "},
        });
        CompositionSearchItems query;
        query.Add("Cr", "17", "20", "", "", "", 1, "12");
        query.Add("Ni", "9", "12", "", "", "", 0, "14");
        query.Add("Mo", "0.2", "0.4", "", "", "", 1, "16");
        const Table t = build(*hit, query, QStringLiteral("Rest"));

        QStringList order;
        for (const Row &r : t.rows)
            order << r.cells[ColElement];
        QCOMPARE(order, (QStringList{"C", "Mn", "N", "Cr", "Ni", "Mo", "Fe", "-1"}));
        QVERIFY(t.hasNote);

        const Row *cr = rowOf(t, "Cr");
        QCOMPARE(cr->cells[ColDevMin], QStringLiteral("2.94"));
        QCOMPARE(cr->cells[ColDevMax], QStringLiteral("2.5"));
        QVERIFY(!cr->redMin && !cr->redMax && !cr->notQueried);

        const Row *ni = rowOf(t, "Ni");   // inside: the hit must lie in 9..12
        QCOMPARE(ni->cells[ColDevMin], QStringLiteral("11.11"));
        QCOMPARE(ni->cells[ColDevMax], QStringLiteral("-12.5"));
        QVERIFY(!ni->redMin && ni->redMax);
        QCOMPARE(ni->cells[ColMethod], QStringLiteral("0"));

        const Row *mo = rowOf(t, "Mo");
        QCOMPARE(mo->cells[ColKey], QStringLiteral("16"));
        QCOMPARE(mo->cells[ColHitMin], QString());
        QCOMPARE(mo->cells[ColDevMin], QStringLiteral("-"));
        QCOMPARE(mo->cells[ColDevMax], QStringLiteral("-"));
        QVERIFY(!mo->redMin && !mo->notQueried);

        const Row *fe = rowOf(t, "Fe");
        QCOMPARE(fe->cells[ColHitMin], QStringLiteral("Rest"));
        QVERIFY(fe->notQueried);

        const Row *mn = rowOf(t, "Mn");
        QCOMPARE(mn->cells[ColHitMax], QString());   // 100 is no bound
        QVERIFY(mn->notQueried);
        QCOMPARE(mn->cells[ColDevMin], QString());

        QCOMPARE(rowOf(t, "N")->cells[ColHitMax], QStringLiteral("(0.11)"));
        QVERIFY(!rowOf(t, "B"));
        QCOMPARE(rowOf(t, "-1")->cells[ColNote], QString::fromUtf8("Für Schmiedestücke"));
        QVERIFY(!rowOf(t, "-2"));
    }

    void noNoteNoNoteColumn()
    {
        const auto hit = analysis({{"Cr", 17.0, 19.0, 12}});
        CompositionSearchItems query;
        query.Add("Cr", "17", "19", "", "", "", 1, "12");
        const Table t = build(*hit, query, QStringLiteral("Rest"));
        QVERIFY(!t.hasNote);
        QCOMPARE(t.rows.size(), size_t(1));
        QCOMPARE(t.rows[0].cells[ColDevMin], QStringLiteral("0"));
    }
};

QTEST_APPLESS_MAIN(TestHitAnalysis)
#include "tst_hitanalysis.moc"
