// The filter texts of one search row: golden strings for every kind of row in both forms, and
// the SQL form run by SQLite against the XPath form run by pugixml over the same value rows.
#include "app/property/PropertyFilter.h"
#include "tests/platform/service/PropertyValueRows.h"

#include <QtTest>

#include <optional>

using PropertyFilter::Form;
using PropertyFilter::Row;

Q_DECLARE_METATYPE(Row)
Q_DECLARE_METATYPE(Form)

namespace {

Row row(const QString &vMin, const QString &vMax, const QString &dMin = {}, const QString &dMax = {},
        const QString &tMin = {}, const QString &tMax = {}, std::optional<qint32> condition = std::nullopt)
{
    Row r;
    r.propertySearchId = 1;
    r.conditionSearchId = condition;
    r.valueMin = vMin;
    r.valueMax = vMax;
    r.dimensionMin = dMin;
    r.dimensionMax = dMax;
    r.temperatureMin = tMin;
    r.temperatureMax = tMax;
    return r;
}

const char *const NormalHeadSql = "((@Eigenschaft_min is not null or @Eigenschaft_max is not null) AND ";
const char *const NormalHeadXml = "((@n!='' or @x!='') and ";

// Value rows with both bounds, one bound and none in every pair.
const PropertyValueRows::Row fixture[] = {
    {1, 1, 3, 400, 500, 16, 40, 20, 20},
    {2, 1, 3, 450, {}, {}, 16, 20, 20},
    {3, 1, 2, {}, 600, 40, {}, -20, -20},
    {4, 1, {}, {}, {}, {}, {}, 100, 200},
    {5, 2, 3, 2.5, 7.25, 0.5, 3, {}, {}},
    {6, 1, 3, 380.5, 520, {}, {}, 20, {}},
    {7, 1, 3, 1000, 1200, 100, 160, {}, 300},
    {8, 1, 3, 1100, {}, 16, 40, -20, -20},
    {9, 1, 3, 1250, 1450, {}, 16, 20, 20},
    {10, 1, 3, 1251, {}, 40, 100, 20, 20},
    {11, 1, 3, {}, 1300, 8, 8, 20, 20},
    {12, 1, {}, 900, 1000, 160, 250, -40, -40},
    {13, 1, 2, 540, 540, 3, 100, {}, {}},
};

} // namespace

class TestPropertyFilter : public QObject
{
    Q_OBJECT

    PropertyValueRows m_values;

private slots:
    void initTestCase()
    {
        const QString error = m_values.load(fixture);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void buildsTheFilterOfOneRow_data()
    {
        QTest::addColumn<Row>("row");
        QTest::addColumn<int>("method");
        QTest::addColumn<double>("tolerance");
        QTest::addColumn<Form>("form");
        QTest::addColumn<QString>("expected");
        const int normal = PropertyFilter::NormalSearch;
        const int fuzzy = PropertyFilter::FuzzySearch;
        const QString sqlHead = QLatin1String(NormalHeadSql);
        const QString xmlHead = QLatin1String(NormalHeadXml);

        Row bare = row({}, {});
        bare.propertySearchId = 7;
        QTest::newRow("property only, sql") << bare << normal << 0.0 << Form::Sql << "@SID_Eigenschaft=7";
        QTest::newRow("property only, xml") << bare << fuzzy << 20.0 << Form::Xml << "@SE=7";
        QTest::newRow("condition, sql") << row({}, {}, {}, {}, {}, {}, 3) << normal << 0.0 << Form::Sql
                                        << "@SID_Eigenschaft=1 and @SID_Zustand=3";
        QTest::newRow("condition, xml") << row({}, {}, {}, {}, {}, {}, 3) << normal << 0.0 << Form::Xml
                                        << "@SE=1 and @SZ=3";

        // The value pair: never exact; the normal search needs a bound in the row.
        QTest::newRow("value min 400, normal sql")
            << row("400", {}) << normal << 0.0 << Form::Sql
            << "@SID_Eigenschaft=1 and " + sqlHead + "(@Eigenschaft_min >= 400))";
        QTest::newRow("value min 400, normal xml")
            << row("400", {}) << normal << 0.0 << Form::Xml << "@SE=1 and " + xmlHead + "(@n >= 400))";
        QTest::newRow("value max, normal sql")
            << row({}, "550") << normal << 0.0 << Form::Sql
            << "@SID_Eigenschaft=1 and " + sqlHead + "(@Eigenschaft_max <= 550))";
        QTest::newRow("value range, normal xml")
            << row("380", "1200") << normal << 0.0 << Form::Xml
            << "@SE=1 and " + xmlHead + "(@n >= 380 and @x <= 1200))";
        QTest::newRow("value 5 and 5,0 contain, normal sql")
            << row("5", "5,0") << normal << 0.0 << Form::Sql
            << "@SID_Eigenschaft=1 and " + sqlHead
                   + "((@Eigenschaft_min <= 5 OR @Eigenschaft_min is null) AND "
                     "(@Eigenschaft_max >= 5 OR @Eigenschaft_max is null)))";
        QTest::newRow("value contains, normal xml")
            << row("5", "5") << normal << 0.0 << Form::Xml
            << "@SE=1 and " + xmlHead + "((@n <= 5 or @n ='') and (@x >= 5 or @x ='')))";
        QTest::newRow("decimal comma and condition, sql")
            << row("2,5", {}, {}, {}, {}, {}, 4) << normal << 0.0 << Form::Sql
            << "@SID_Eigenschaft=1 and @SID_Zustand=4 and " + sqlHead + "(@Eigenschaft_min >= 2.5))";
        QTest::newRow("exponent written out, xml")
            << row("1e3", {}) << normal << 0.0 << Form::Xml << "@SE=1 and " + xmlHead + "(@n >= 1000))";

        // Fuzzy value bounds with the tolerance factors.
        const QString fuzzyMinSql = "@SID_Eigenschaft=1 and " + sqlHead
                                    + "((@Eigenschaft_min is not null AND @Eigenschaft_min >= 1000 AND "
                                      "(@Eigenschaft_min * %1) <= 1000) OR (@Eigenschaft_min is null AND "
                                      "@Eigenschaft_max >= 1000 AND (@Eigenschaft_max * %1) >= 1000)))";
        QTest::newRow("fuzzy min, 0 %") << row("1000", {}) << fuzzy << 0.0 << Form::Sql << fuzzyMinSql.arg("1");
        QTest::newRow("fuzzy min, 7 %") << row("1000", {}) << fuzzy << 7.0 << Form::Sql << fuzzyMinSql.arg("0.93");
        QTest::newRow("fuzzy min, 20 %") << row("1000", {}) << fuzzy << 20.0 << Form::Sql << fuzzyMinSql.arg("0.8");
        QTest::newRow("fuzzy min, 33 %") << row("1000", {}) << fuzzy << 33.0 << Form::Sql << fuzzyMinSql.arg("0.67");
        QTest::newRow("fuzzy max, 33 %, xml")
            << row({}, "600") << fuzzy << 33.0 << Form::Xml
            << "@SE=1 and " + xmlHead
                   + "((@x!='' and @x<=600 and (@x * 1.33)>=600) or (@x='' and @n<=600 and (@n * 1.33)>=600)))";
        QTest::newRow("fuzzy range, 7 %, sql")
            << row("400", "500") << fuzzy << 7.0 << Form::Sql
            << "@SID_Eigenschaft=1 and " + sqlHead
                   + "((@Eigenschaft_min is not null AND @Eigenschaft_max is not null AND (@Eigenschaft_min * 1.07) >= 400 "
                     "AND (@Eigenschaft_max * 0.93) <= 500) OR (@Eigenschaft_min is not null AND @Eigenschaft_max is null "
                     "AND (@Eigenschaft_min * 1.07) >= 400 AND (@Eigenschaft_min * 0.93) <= 500) OR (@Eigenschaft_min is "
                     "null AND @Eigenschaft_max is not null AND (@Eigenschaft_max * 0.93) <= 500 AND (@Eigenschaft_max * "
                     "1.07) >= 400)))";
        QTest::newRow("fuzzy contains, 20 %, xml")
            << row("450", "450") << fuzzy << 20.0 << Form::Xml
            << "@SE=1 and " + xmlHead
                   + "((@n!='' and @x!='' and (@n * 0.8)<=450 and (@x* 1.2)>= 450) or (@n!='' and @x='' and "
                     "(@n * 0.8)<=450 and (@n * 1.2)>=450) or (@n='' and @x!='' and (@x * 1.2)>=450 and "
                     "(@x * 0.8)<=450)))";

        // The dimension pair: the fuzzy search admits values without any dimension.
        QTest::newRow("dimension contains, normal sql")
            << row({}, {}, "40", "40") << normal << 0.0 << Form::Sql
            << "@SID_Eigenschaft=1 and ((@Abmasse_min is not null or @Abmasse_max is not null) AND "
               "((@Abmasse_min <= 40 OR @Abmasse_min is null) AND (@Abmasse_max >= 40 OR @Abmasse_max is null)))";
        QTest::newRow("dimension min, fuzzy 20 %, sql")
            << row({}, {}, "14", {}) << fuzzy << 20.0 << Form::Sql
            << "@SID_Eigenschaft=1 and ((@Abmasse_min is null and @Abmasse_max is null) OR (((@Abmasse_min is not "
               "null AND @Abmasse_min >= 14 AND (@Abmasse_min * 0.8) <= 14) OR (@Abmasse_min is null AND "
               "@Abmasse_max >= 14 AND (@Abmasse_max * 0.8) >= 14))))";
        QTest::newRow("dimension max, fuzzy 20 %, xml")
            << row({}, {}, {}, "100") << fuzzy << 20.0 << Form::Xml
            << "@SE=1 and ((@An='' and @Ax='') or (((@Ax!='' and @Ax<=100 and (@Ax * 1.2)>=100) or (@Ax='' and "
               "@An<=100 and (@An * 1.2)>=100))))";

        // The test temperature: exact templates in every search.
        QTest::newRow("temperature min, normal sql")
            << row({}, {}, {}, {}, "-20", {}) << normal << 0.0 << Form::Sql
            << "@SID_Eigenschaft=1 and (@Such_Temp_min >=-20)";
        QTest::newRow("temperature max, fuzzy xml")
            << row({}, {}, {}, {}, {}, "300") << fuzzy << 20.0 << Form::Xml << "@SE=1 and (@STx<=300)";
        QTest::newRow("temperature range, fuzzy sql")
            << row({}, {}, {}, {}, "-40", "20") << fuzzy << 20.0 << Form::Sql
            << "@SID_Eigenschaft=1 and (@Such_Temp_min >=-40 AND @Such_Temp_max <=20)";
        QTest::newRow("temperature contains, normal xml")
            << row({}, {}, {}, {}, "-20", "-20,0") << normal << 0.0 << Form::Xml
            << "@SE=1 and (@STn<=-20 and @STx>=-20)";

        // The engineer's row: value, dimension and temperature joined in that order.
        QTest::newRow("all three, normal sql")
            << row("1000", {}, "40", "40", "-20", {}, 3) << normal << 0.0 << Form::Sql
            << "@SID_Eigenschaft=1 and @SID_Zustand=3 and " + sqlHead
                   + "(@Eigenschaft_min >= 1000)) and ((@Abmasse_min is not null or @Abmasse_max is not null) AND "
                     "((@Abmasse_min <= 40 OR @Abmasse_min is null) AND (@Abmasse_max >= 40 OR @Abmasse_max is "
                     "null))) and (@Such_Temp_min >=-20)";
    }

    void buildsTheFilterOfOneRow()
    {
        QFETCH(Row, row);
        QFETCH(int, method);
        QFETCH(double, tolerance);
        QFETCH(Form, form);
        QFETCH(QString, expected);
        const std::optional<QString> filter = PropertyFilter::build(row, method, tolerance, form);
        QVERIFY(filter);
        QCOMPARE(*filter, expected);
        QCOMPARE(filter->count(QLatin1Char('(')), filter->count(QLatin1Char(')')));
    }

    // Typed text never reaches a filter: a bound that is no number refuses the row.
    void refusesBoundsThatAreNoNumbers_data()
    {
        QTest::addColumn<Row>("row");
        QTest::newRow("value text") << row("1000 or 1=1", {});
        QTest::newRow("dimension quote") << row({}, {}, {}, "4'0");
        QTest::newRow("temperature bracket") << row({}, {}, {}, {}, "]", {});
        QTest::newRow("grouping") << row("1,000.5", {});
        QTest::newRow("infinity") << row({}, "inf");
        QTest::newRow("not a number") << row("nan", {});
    }
    void refusesBoundsThatAreNoNumbers()
    {
        QFETCH(Row, row);
        QVERIFY(!PropertyFilter::build(row, PropertyFilter::NormalSearch, 0, Form::Sql));
        QVERIFY(!PropertyFilter::build(row, PropertyFilter::FuzzySearch, 20, Form::Xml));
    }

    void writesCellsAsPlainNumbers_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("blank") << "  " << "";
        QTest::newRow("whole") << "1000" << "1000";
        QTest::newRow("comma") << "2,5" << "2.5";
        QTest::newRow("point") << "2.50" << "2.5";
        QTest::newRow("negative") << " -20 " << "-20";
        QTest::newRow("exponent") << "1.5E-3" << "0.0015";
        QTest::newRow("large") << "999999999" << "999999999";
    }
    void writesCellsAsPlainNumbers()
    {
        QFETCH(QString, cell);
        QFETCH(QString, expected);
        const std::optional<QString> text = PropertyFilter::numberText(cell);
        QVERIFY(text);
        QCOMPARE(*text, expected);
    }

    // Both forms of the same row select the same value rows.
    void sqlAndXpathSelectTheSameValues_data()
    {
        QTest::addColumn<Row>("row");
        QTest::addColumn<int>("method");
        QTest::addColumn<double>("tolerance");
        const QList<QPair<QString, QString>> bounds = {
            {"1000", {}}, {{}, "600"}, {"400", "560"}, {"450", "450"}, {"1000", "1250"}, {"2,5", "7,25"}};
        for (const auto &[lo, hi] : bounds) {
            for (const double tolerance : {0.0, 7.0, 20.0, 33.0}) {
                const QByteArray tag = QStringLiteral("value %1..%2 fuzzy %3").arg(lo, hi).arg(tolerance).toUtf8();
                QTest::newRow(tag.constData()) << row(lo, hi) << PropertyFilter::FuzzySearch << tolerance;
            }
            QTest::newRow(qPrintable(QStringLiteral("value %1..%2 normal").arg(lo, hi)))
                << row(lo, hi) << PropertyFilter::NormalSearch << 0.0;
        }
        const QList<QPair<QString, QString>> dimensions = {{"16", {}}, {{}, "40"}, {"10", "100"}, {"40", "40"}};
        for (const auto &[lo, hi] : dimensions) {
            for (const int method : {PropertyFilter::NormalSearch, PropertyFilter::FuzzySearch})
                QTest::newRow(qPrintable(QStringLiteral("dimension %1..%2 method %3").arg(lo, hi).arg(method)))
                    << row({}, {}, lo, hi) << method << 20.0;
        }
        const QList<QPair<QString, QString>> temperatures = {{"20", {}}, {{}, "-20"}, {"-40", "20"}, {"-20", "-20"}};
        for (const auto &[lo, hi] : temperatures)
            QTest::newRow(qPrintable(QStringLiteral("temperature %1..%2").arg(lo, hi)))
                << row({}, {}, {}, {}, lo, hi) << PropertyFilter::FuzzySearch << 20.0;
        QTest::newRow("condition and all three") << row("400", {}, "40", "40", "20", {}, 3)
                                                 << PropertyFilter::NormalSearch << 0.0;
        QTest::newRow("condition and all three, fuzzy") << row("1000", {}, "16", {}, {}, "20", 3)
                                                        << PropertyFilter::FuzzySearch << 20.0;
    }
    void sqlAndXpathSelectTheSameValues()
    {
        QFETCH(Row, row);
        QFETCH(int, method);
        QFETCH(double, tolerance);
        const std::optional<QString> sql = PropertyFilter::build(row, method, tolerance, Form::Sql);
        const std::optional<QString> xml = PropertyFilter::build(row, method, tolerance, Form::Xml);
        QVERIFY(sql && xml);
        const QList<int> bySql = m_values.sqlIds(*sql);
        QCOMPARE(m_values.xpathIds(*xml), bySql);
        QVERIFY2(!bySql.contains(-1), qPrintable(*sql));
    }

    // The fuzzy rule of a minimum, read off the data: minimum from the bound to bound / factor.
    void fuzzyMinimumAdmitsUpToTheTolerance()
    {
        const auto sql = PropertyFilter::build(row("1000", {}), PropertyFilter::FuzzySearch, 20, Form::Sql);
        QVERIFY(sql);
        QCOMPARE(m_values.sqlIds(*sql), (QList<int>{7, 8, 9, 11}));
        const auto normal = PropertyFilter::build(row("1000", {}), PropertyFilter::NormalSearch, 0, Form::Sql);
        QCOMPARE(m_values.sqlIds(*normal), (QList<int>{7, 8, 9, 10}));
    }
};

QTEST_GUILESS_MAIN(TestPropertyFilter)
#include "tst_propertyfilter.moc"
