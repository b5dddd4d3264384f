#include "platform/widgets/NumericKeySort.h"

#include <QtTest>

class tst_NumericKeySort : public QObject
{
    Q_OBJECT
private slots:
    void order_data();
    void order();
    void isStrictWeakOrder();
};

using Order = std::vector<int>;
Q_DECLARE_METATYPE(Order)

void tst_NumericKeySort::order_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<Order>("expected");

    QTest::newRow("numbers, not text order") << QStringList{"3", "12", "100", "9"} << Order{0, 3, 1, 2};
    QTest::newRow("empty key last") << QStringList{"3", "", "12"} << Order{0, 2, 1};
    QTest::newRow("unparsable last, in their order")
        << QStringList{"x", "5", "", "1", "y"} << Order{3, 1, 0, 2, 4};
    QTest::newRow("equal keys keep their order") << QStringList{"2", "1", "2", "1"} << Order{1, 3, 0, 2};
    QTest::newRow("negative and decimal") << QStringList{"1.5", "-2", "1", "10"} << Order{1, 2, 0, 3};
    QTest::newRow("blanks around a number") << QStringList{" 7 ", "3"} << Order{1, 0};
    QTest::newRow("sort key of a row with no order") << QStringList{"99999", "3", "9999"} << Order{1, 2, 0};
    QTest::newRow("nothing") << QStringList{} << Order{};
}

void tst_NumericKeySort::order()
{
    QFETCH(QStringList, keys);
    QFETCH(Order, expected);
    QCOMPARE(NumericKeySort::order(keys), expected);
}

// A comparison that calls unparsable keys equal to everything breaks transitivity of
// equivalence, which std::sort may answer with a crash; ours must not.
void tst_NumericKeySort::isStrictWeakOrder()
{
    const QStringList keys{"1", "2", "x", "", "10", "-3", "abc", "2"};
    for (const QString &a : keys) {
        QVERIFY2(!NumericKeySort::less(a, a), qPrintable(a));
        for (const QString &b : keys) {
            if (NumericKeySort::less(a, b))
                QVERIFY(!NumericKeySort::less(b, a));
            const bool eqAB = !NumericKeySort::less(a, b) && !NumericKeySort::less(b, a);
            for (const QString &c : keys) {
                if (NumericKeySort::less(a, b) && NumericKeySort::less(b, c))
                    QVERIFY(NumericKeySort::less(a, c));
                const bool eqBC = !NumericKeySort::less(b, c) && !NumericKeySort::less(c, b);
                const bool eqAC = !NumericKeySort::less(a, c) && !NumericKeySort::less(c, a);
                if (eqAB && eqBC)
                    QVERIFY2(eqAC, qPrintable(a + "|" + b + "|" + c));
            }
        }
    }
}

QTEST_APPLESS_MAIN(tst_NumericKeySort)
#include "tst_numerickeysort.moc"
