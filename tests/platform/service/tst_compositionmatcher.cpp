#include "platform/common/CompositionSearchItems.h"
#include "platform/core/Failure.h"
#include "platform/service/CompositionMatcher.h"

#include <QTest>

using namespace CompositionMatcher;

namespace {
const Variant Null = Variant::null();
Variant num(double v) { return Variant(v); }
} // namespace

class TestCompositionMatcher : public QObject
{
    Q_OBJECT
private slots:
    // One query row against one element range of an analysis: the violation in percent beyond
    // the row's tolerance, 0 when the range fits.
    void violation_data()
    {
        QTest::addColumn<bool>("present");   // false: the analysis lacks the element
        QTest::addColumn<Variant>("hMin");
        QTest::addColumn<Variant>("hMax");
        QTest::addColumn<bool>("rest");
        QTest::addColumn<QString>("qMin");
        QTest::addColumn<QString>("qMax");
        QTest::addColumn<QString>("qValue");
        QTest::addColumn<QString>("tolLow");
        QTest::addColumn<QString>("tolHigh");
        QTest::addColumn<int>("method");
        QTest::addColumn<double>("expected");

        const QString e;
        // outside: the steel's range must lie within the query's
        QTest::newRow("outside fits") << true << num(1.2) << num(1.8) << false << "1" << "2" << e << e << e << 1 << 0.0;
        QTest::newRow("outside, steel min too low") << true << num(0.9) << num(1.8) << false << "1" << "2" << e << e << e << 1 << 10.0;
        QTest::newRow("outside, steel max too high") << true << num(1.2) << num(2.5) << false << "1" << "2" << e << e << e << 1 << 25.0;
        QTest::newRow("outside, worst side counts") << true << num(0.5) << num(2.2) << false << "1" << "2" << e << e << e << 1 << 50.0;
        // inside: the query's range must lie within the steel's
        QTest::newRow("inside violated both sides") << true << num(1.2) << num(1.8) << false << "1" << "2" << e << e << e << 0 << 20.0;
        QTest::newRow("inside fits") << true << num(0.5) << num(2.5) << false << "1" << "2" << e << e << e << 0 << 0.0;
        // single value: it must lie within the steel's range, whatever the method
        QTest::newRow("value within") << true << num(1.2) << num(1.8) << false << e << e << "1.5" << e << e << 1 << 0.0;
        QTest::newRow("value above") << true << num(1.2) << num(1.8) << false << e << e << "2" << e << e << 0 << 10.0;
        QTest::newRow("value below") << true << num(1.2) << num(1.8) << false << e << e << "1" << e << e << 1 << 20.0;
        // open bounds of the analysis
        QTest::newRow("null bounds are 0 and 100") << true << Null << Null << false << e << e << "50" << e << e << 1 << 0.0;
        QTest::newRow("null min is 0: outside min fails") << true << Null << num(0.07) << false << "0.05" << "0.1" << e << e << e << 1 << 100.0;
        QTest::newRow("null max is 100: outside max fails") << true << num(10.5) << Null << false << "10" << "20" << e << e << e << 1 << 400.0;
        QTest::newRow("0 and 100 stored are open too") << true << num(0) << num(100) << false << e << e << "99" << e << e << 1 << 0.0;
        // query bounds 0 and 100 constrain nothing; with one side open an inside row's other end
        // must still lie within the steel's range
        QTest::newRow("query 0 to 100 outside") << true << num(1.2) << num(1.8) << false << "0" << "100" << e << e << e << 1 << 0.0;
        QTest::newRow("query 0 to 100 inside") << true << num(1.2) << num(1.8) << false << "0" << "100" << e << e << e << 0 << 0.0;
        QTest::newRow("inside min only, completed to 100") << true << num(5) << num(8) << false << "12" << "100" << e << e << e << 0 << 100.0 / 3;
        QTest::newRow("inside min only, steel holds it") << true << num(10) << num(20) << false << "12" << "100" << e << e << e << 0 << 0.0;
        QTest::newRow("inside min only, steel above it") << true << num(16) << num(20) << false << "12" << "100" << e << e << e << 0 << 100.0 / 3;
        QTest::newRow("inside min only, steel open upwards") << true << num(10) << Null << false << "12" << "100" << e << e << e << 0 << 0.0;
        QTest::newRow("inside max only, min 0") << true << num(10) << num(25) << false << "0" << "20" << e << e << e << 0 << 0.0;
        QTest::newRow("inside max only, steel below it") << true << num(1) << num(5) << false << "0" << "20" << e << e << e << 0 << 75.0;
        QTest::newRow("query max only, min empty") << true << num(0.1) << num(0.2) << false << e << "0.3" << e << e << e << 1 << 0.0;
        QTest::newRow("query min only, max 100") << true << num(0.1) << num(0.2) << false << "0.15" << "100" << e << e << e << 1 << (0.05 / 0.15 * 100);
        // an element the analysis lacks has the range [0, 0]
        QTest::newRow("lacking: outside min fails") << false << Null << Null << false << "0.5" << "1" << e << e << e << 1 << 100.0;
        QTest::newRow("lacking: outside max only fits") << false << Null << Null << false << "0" << "0.1" << e << e << e << 1 << 0.0;
        QTest::newRow("lacking: inside max fails") << false << Null << Null << false << "0" << "0.1" << e << e << e << 0 << 100.0;
        QTest::newRow("lacking: single value 0 fits") << false << Null << Null << false << e << e << "0" << e << e << 1 << 0.0;
        // the balance element always passes
        QTest::newRow("rest passes") << true << Null << Null << true << "50" << "60" << e << e << e << 0 << 0.0;
        // tolerances per side
        QTest::newRow("tolerance covers the low side") << true << num(0.9) << num(1.8) << false << "1" << "2" << e << "10" << e << 1 << 0.0;
        QTest::newRow("tolerance partly covers") << true << num(0.8) << num(1.8) << false << "1" << "2" << e << "5" << e << 1 << 15.0;
        QTest::newRow("low tolerance does not cover the high side") << true << num(1.2) << num(2.2) << false << "1" << "2" << e << "50" << "0" << 1 << 10.0;
        QTest::newRow("completed 100 covers everything") << true << num(0.1) << num(9) << false << "1" << "2" << e << "100" << "400" << 1 << 0.0;
        QTest::newRow("decimal comma typed") << true << num(0.9) << num(1.8) << false << "1,0" << "2,0" << e << e << e << 1 << 10.0;
    }
    void violation()
    {
        QFETCH(bool, present);
        QFETCH(Variant, hMin);
        QFETCH(Variant, hMax);
        QFETCH(bool, rest);
        QFETCH(QString, qMin);
        QFETCH(QString, qMax);
        QFETCH(QString, qValue);
        QFETCH(QString, tolLow);
        QFETCH(QString, tolHigh);
        QFETCH(int, method);
        QFETCH(double, expected);

        QLocale::setDefault(QLocale(QLocale::German));
        const QueryRow row = queryRow(QStringLiteral("Cr"), qMin, qMax, qValue, tolLow, tolHigh, method);
        const ElementRange range = present ? elementRange(hMin, hMax, rest) : ElementRange{};
        const double got = CompositionMatcher::violation(row, range);
        QLocale::setDefault(QLocale::c());
        QVERIFY2(qAbs(got - expected) < 1e-6, qPrintable(QStringLiteral("got %1").arg(got)));
    }

    void referenceZeroIsUnbounded()
    {
        const QueryRow row = queryRow(QStringLiteral("B"), QString(), QString(), QStringLiteral("0"), QString(),
                                      QString(), 1);
        QCOMPARE(CompositionMatcher::violation(row, elementRange(Variant(0.001), Variant(0.005), false)), Unbounded);
    }

    // Note rows and rows without an element take no part; a value that is no number fails.
    void queryRowsOfItems()
    {
        CompositionSearchItems items;
        items.Add(QStringLiteral("Cr"), QStringLiteral("17"), QStringLiteral("19"), QString(), QString(), QString(), 0,
                  QStringLiteral("5"));
        items.Add(QStringLiteral("Hinweis-1"), QString(), QString(), QString(), QString(), QString(), 1,
                  QStringLiteral("99"));
        items.Add(QStringLiteral("  "), QStringLiteral("1"), QString(), QString(), QString(), QString(), 1, QString());
        items.Add(QStringLiteral("Ni"), QString(), QString(), QStringLiteral("8"), QStringLiteral("5"),
                  QStringLiteral("6"), 1, QStringLiteral("6"));
        const std::vector<QueryRow> rows = queryRows(items);
        QCOMPARE(rows.size(), size_t(2));
        QCOMPARE(rows[0].element, QStringLiteral("Cr"));
        QCOMPARE(rows[0].method, 0);
        QCOMPARE(*rows[0].minimum, 17.0);
        QVERIFY(!rows[0].value);
        QCOMPARE(rows[1].element, QStringLiteral("Ni"));
        QCOMPARE(*rows[1].value, 8.0);
        QCOMPARE(rows[1].toleranceLow, 5.0);
        QCOMPARE(rows[1].toleranceHigh, 6.0);

        items.Add(QStringLiteral("Mo"), QStringLiteral("abc"), QString(), QString(), QString(), QString(), 1, QString());
        QVERIFY_THROWS_EXCEPTION(Failure, queryRows(items));
    }

    // How many analyses (scores ascending) a fuzzy search takes.
    void fuzzyTake_data()
    {
        QTest::addColumn<QList<double>>("scores");
        QTest::addColumn<int>("wanted");
        QTest::addColumn<int>("maxTolerance");
        QTest::addColumn<int>("expected");
        const QList<double> s{0, 0, 5, 5, 5, 12};
        QTest::newRow("ties with the last are taken") << s << 3 << 50 << 5;
        QTest::newRow("exact ties at the top") << s << 1 << 50 << 2;
        QTest::newRow("wanted reached exactly") << s << 2 << 50 << 2;
        QTest::newRow("more wanted than qualify") << s << 10 << 50 << 6;
        QTest::newRow("tolerance cuts before the count") << s << 6 << 4 << 2;
        QTest::newRow("tolerance is inclusive") << s << 6 << 12 << 6;
        QTest::newRow("nothing qualifies") << QList<double>{20, 30} << 3 << 10 << 0;
        QTest::newRow("no wanted count") << s << 0 << 50 << 0;
    }
    void fuzzyTake()
    {
        QFETCH(QList<double>, scores);
        QFETCH(int, wanted);
        QFETCH(int, maxTolerance);
        QFETCH(int, expected);
        const std::vector<double> v(scores.begin(), scores.end());
        QCOMPARE(int(CompositionMatcher::fuzzyTake(v, wanted, maxTolerance)), expected);
    }
};

QTEST_GUILESS_MAIN(TestCompositionMatcher)
#include "tst_compositionmatcher.moc"
