#include "platform/core/Variant.h"

#include <QLocale>
#include <QTest>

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
    }
    void invariantNumbers()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(Variant(value).toInvariantString(), text);
    }
    void localisedSeparator()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(Variant(2.5).toString(), QStringLiteral("2,5"));
        QCOMPARE(Variant(2.5).toInvariantString(), QStringLiteral("2.5"));
        QCOMPARE(Variant(QStringLiteral("2,5")).toDouble(), 2.5);
        QLocale::setDefault(QLocale::c());
    }
};

QTEST_APPLESS_MAIN(TestVariant)
#include "tst_variant.moc"
