#include "platform/core/Variant.h"

#include <QLocale>
#include "platform/core/Failure.h"

#include <QTest>

Q_DECLARE_METATYPE(Variant)

class TestVariant : public QObject
{
    Q_OBJECT
private slots:
    void emptyAndNullDiffer()
    {
        QVERIFY(Variant().isEmpty());
        QVERIFY(Variant::null().isNull());
        QVERIFY(Variant() != Variant::null());
    }
    void invariantNumbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("integer") << 12.0 << "12";
        QTest::newRow("fraction") << 0.1 << "0.1";
        QTest::newRow("negative") << -2.5 << "-2.5";
        QTest::newRow("large") << 1e16 << "10000000000000000";
        QTest::newRow("small") << 0.0005 << "0.0005";
        QTest::newRow("below 5e-16") << 4e-16 << "0.0000000000000004";
        QTest::newRow("tiny") << 1.5e-20 << "0.000000000000000000015";
        QTest::newRow("many digits") << 0.1 + 0.2 << "0.30000000000000004";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("huge") << 1e22 << "10000000000000000000000";
    }
    // The shortest plain decimal text: it reads back as the same number and has no exponent.
    void invariantNumbers()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(Variant(value).toInvariantString(), text);
        double back = 0;
        QVERIFY(parseInvariantNumber(text, &back));
        QCOMPARE(back, value);
    }
    void invariantNumbersNeverUseAnExponent_data()
    {
        QTest::addColumn<double>("value");
        QTest::newRow("smallest subnormal") << 4.9406564584124654e-324;
        QTest::newRow("largest") << 1.7976931348623157e308;
        QTest::newRow("negative tiny") << -3.3e-200;
    }
    void invariantNumbersNeverUseAnExponent()
    {
        QFETCH(double, value);
        const QString text = formatInvariantNumber(value);
        QVERIFY(!text.contains(QLatin1Char('e')) && !text.contains(QLatin1Char('E')));
        double back = 0;
        QVERIFY(parseInvariantNumber(text, &back));
        QCOMPARE(back, value);
    }
    void invariantParseRejectsGroups_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::newRow("point") << "12.5" << true;
        QTest::newRow("grouped") << "1,000" << false;
        QTest::newRow("comma decimal") << "12,5" << false;
        QTest::newRow("signed") << "-0.5" << true;
    }
    void invariantParseRejectsGroups()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        double d = 0;
        QCOMPARE(parseInvariantNumber(text, &d), ok);
    }
    void localisedSeparator()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(Variant(2.5).toString(), QStringLiteral("2,5"));
        QCOMPARE(Variant(2.5).toInvariantString(), QStringLiteral("2.5"));
        QCOMPARE(Variant(QStringLiteral("2,5")).toDouble(), 2.5);
        QLocale::setDefault(QLocale::c());
    }
    // Lenient and strict conversions side by side; "fail" columns hold the failure number of
    // the strict conversion (0: none).
    void conversions_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<Variant>("value");
        QTest::addColumn<double>("asDouble");
        QTest::addColumn<qint64>("asLong");
        QTest::addColumn<bool>("asBool");
        QTest::addColumn<QString>("asText");
        QTest::addColumn<int>("fail");
        QTest::newRow("empty") << "C" << Variant() << 0.0 << qint64(0) << false << "" << 0;
        QTest::newRow("null") << "C" << Variant::null() << 0.0 << qint64(0) << false << "" << 94;
        QTest::newRow("true") << "C" << Variant(true) << -1.0 << qint64(-1) << true << "True" << 0;
        QTest::newRow("integer") << "C" << Variant(42) << 42.0 << qint64(42) << true << "42" << 0;
        QTest::newRow("double rounds") << "C" << Variant(2.6) << 2.6 << qint64(3) << true << "2.6" << 0;
        QTest::newRow("negative double") << "C" << Variant(-2.6) << -2.6 << qint64(-3) << true << "-2.6" << 0;
        QTest::newRow("text number") << "C" << Variant(" 7.5 ") << 7.5 << qint64(8) << true << " 7.5 " << 0;
        QTest::newRow("text no number") << "C" << Variant("X5CrNi") << 0.0 << qint64(0) << false << "X5CrNi" << 13;
        QTest::newRow("text false") << "C" << Variant("False") << 0.0 << qint64(0) << false << "False" << 13;
        QTest::newRow("german comma") << "de_DE" << Variant("12,5") << 12.5 << qint64(13) << true << "12,5" << 0;
        QTest::newRow("german point") << "de_DE" << Variant("0.25") << 0.25 << qint64(0) << true << "0.25" << 0;
        // A material number is no grouped thousand.
        QTest::newRow("german material number") << "de_DE" << Variant("1.4301") << 1.4301 << qint64(1) << true
                                                << "1.4301" << 0;
        QTest::newRow("german three decimals") << "de_DE" << Variant("1.430") << 1.43 << qint64(1) << true
                                               << "1.430" << 0;
        QTest::newRow("english grouped thousand") << "C" << Variant("1,000") << 0.0 << qint64(0) << false
                                                  << "1,000" << 13;
        QTest::newRow("german double text") << "de_DE" << Variant(1.4301) << 1.4301 << qint64(1) << true
                                            << "1,4301" << 0;
    }
    void conversions()
    {
        QFETCH(QString, locale);
        QFETCH(Variant, value);
        QFETCH(double, asDouble);
        QFETCH(qint64, asLong);
        QFETCH(bool, asBool);
        QFETCH(QString, asText);
        QFETCH(int, fail);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(value.toDouble(), asDouble);
        QCOMPARE(value.toLongLong(), asLong);
        QCOMPARE(value.toBool(), asBool);
        QCOMPARE(value.toString(), asText);
        int failure = 0;
        try {
            QCOMPARE(value.toDoubleChecked(), asDouble);
        } catch (const Failure &e) {
            failure = e.Number();
        }
        QLocale::setDefault(QLocale::c());
        QCOMPARE(failure, fail);
    }
    void strictLongOverflows()
    {
        QCOMPARE(Variant(2147483647.0).toLongChecked(), 2147483647);
        QCOMPARE(Variant(qint64(2147483647)).toLongChecked(), 2147483647);
        QCOMPARE(Variant(qint64(-2147483648LL)).toLongChecked(), -2147483647 - 1);
        for (const Variant &v : {Variant(2147483648.0), Variant(qint64(2147483648LL)), Variant(qint64(-2147483649LL))}) {
            try {
                v.toLongChecked();
                QFAIL("no overflow");
            } catch (const Failure &e) {
                QCOMPARE(e.Number(), 6);
            }
        }
    }
    void equality_data()
    {
        QTest::addColumn<Variant>("a");
        QTest::addColumn<Variant>("b");
        QTest::addColumn<bool>("equal");
        QTest::newRow("integer and double") << Variant(2) << Variant(2.0) << true;
        QTest::newRow("number and its text") << Variant(2) << Variant("2") << false;
        QTest::newRow("null and null") << Variant::null() << Variant::null() << true;
        QTest::newRow("null and empty text") << Variant::null() << Variant("") << false;
        QTest::newRow("texts by case") << Variant("Ni") << Variant("NI") << false;
        QTest::newRow("true and -1") << Variant(true) << Variant(-1) << false;
    }
    void equality()
    {
        QFETCH(Variant, a);
        QFETCH(Variant, b);
        QFETCH(bool, equal);
        QCOMPARE(a == b, equal);
        QCOMPARE(b == a, equal);
    }
};

QTEST_APPLESS_MAIN(TestVariant)
#include "tst_variant.moc"
