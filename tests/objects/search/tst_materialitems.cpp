// The hits of a property search kept compactly: whatever a field holds (a number, a text that
// only looks like one, a number beyond what is kept as a number, an empty or long text), an item
// gives it back as it came and is found by its key.
#include "objects/search/MaterialItems.h"

#include <QtTest>

#include <limits>

class TestMaterialItems : public QObject
{
    Q_OBJECT

    static MaterialItemPtr item(const QString &key, const QString &text, qint32 order)
    {
        auto i = std::make_shared<MaterialItem>();
        i->ID_Steel = text;
        i->ID_Label = key + QLatin1Char('0');
        i->idCountry = order * 3;
        i->DesignationType = text.left(1);
        i->Order = order;
        i->IdDesigCountry = key;
        i->Designation = text;
        i->MaterialNo = text + text;
        return i;
    }

private slots:
    void fieldsComeBackAsTheyCame_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("numbers") << "345" << "12";
        QTest::newRow("a leading zero") << "007" << "0";
        QTest::newRow("a plus sign") << "+7" << "+12";
        QTest::newRow("negative") << "-5" << "-2147483649";
        QTest::newRow("beyond what 63 bits keep") << "4611686018427387904" << "-4611686018427387905";
        QTest::newRow("the largest whole numbers") << "9223372036854775807" << "-9223372036854775808";
        QTest::newRow("beyond a whole number") << "99999999999999999999" << "1e3";
        QTest::newRow("texts") << "X5CrNi18-10" << "Stahl ÄÖÜ 1.4301";
        QTest::newRow("empty") << "k" << "";
        QTest::newRow("long") << "long" << QString(70000, QLatin1Char('x'));
    }
    void fieldsComeBackAsTheyCame()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        MaterialItems items;
        // Neighbours of the same look, so that a key kept wrongly finds the wrong one.
        items.Add(item(QStringLiteral("7"), QStringLiteral("seven"), 1));
        items.Add(item(key, text, 2));
        items.Add(item(QStringLiteral("8"), QStringLiteral("eight"), 3));
        QCOMPARE(items.Count(), key == QLatin1String("7") ? 2 : 3);
        QVERIFY(items.Exists(key));
        QCOMPARE(items.indexOf(key), 1);
        QCOMPARE(items.keyAt(1), key);
        QCOMPARE(items.designationAt(1), text);
        QCOMPARE(items.materialNoAt(1), text + text);
        QCOMPARE(items.orderAt(1), 2);

        // Made anew from what is kept once nobody holds the added one.
        const MaterialItemPtr made = items.Item(Variant(key));
        QVERIFY(made);
        QCOMPARE(made->ID_Steel, text);
        QCOMPARE(made->ID_Label, key + QLatin1Char('0'));
        QCOMPARE(made->idCountry, 6);
        QCOMPARE(made->DesignationType, text.left(1));
        QCOMPARE(made->Order, 2);
        QCOMPARE(made->IdDesigCountry, key);
        QCOMPARE(made->Designation, text);
        QCOMPARE(made->MaterialNo, text + text);
        QVERIFY(items.Item(Variant(qint64(2))) == made);
        QCOMPARE(items.Item(Variant(QStringLiteral("7")))->Designation, QStringLiteral("seven"));
    }

    // The search's own path: fields as read, numbers as numbers, texts as UTF-8.
    void fieldsAsRead()
    {
        MaterialItems items;
        auto number = [](qint64 n) {
            MaterialItems::Field f;
            f.isNumber = true;
            f.number = n;
            return f;
        };
        auto utf8 = [](std::string_view s) {
            MaterialItems::Field f;
            f.utf8 = s;
            return f;
        };
        const qint64 most = std::numeric_limits<qint64>::max();
        items.add(number(most), number(-1), utf8("S355J2"), utf8(""), utf8("K"), 16, number(most), 4);
        items.add(number(1), number(2), utf8("Ä"), utf8("1.0577"), utf8("W"), 1, utf8("0042"), 5);
        items.add(number(1), number(2), utf8("again"), utf8(""), utf8("W"), 1, utf8("9223372036854775807"), 6);
        QCOMPARE(items.Count(), 2);
        const MaterialItemPtr first = items.Item(Variant(qint64(1)));
        QCOMPARE(first->ID_Steel, QStringLiteral("9223372036854775807"));
        QCOMPARE(first->ID_Label, QStringLiteral("-1"));
        QCOMPARE(first->IdDesigCountry, QStringLiteral("9223372036854775807"));
        QVERIFY(items.Item(Variant(QStringLiteral("0042"))));
        QVERIFY(!items.Item(Variant(QStringLiteral("42"))));
        QCOMPARE(items.Item(Variant(QStringLiteral("0042")))->Designation, QStringLiteral("Ä"));
    }

    // An item stays the same object while held, even after a walk over many others.
    void heldItemsStayTheSame()
    {
        MaterialItems items;
        for (int i = 0; i < 10000; ++i)
            items.Add(item(QString::number(i), QStringLiteral("d%1").arg(i), i));
        const MaterialItemPtr held = items.Item(Variant(QStringLiteral("17")));
        int walked = 0;
        for (const MaterialItemPtr &i : items)
            walked += i->Order == walked ? 1 : 0;
        QCOMPARE(walked, 10000);
        QVERIFY(items.Item(Variant(QStringLiteral("17"))) == held);
        QCOMPARE(items.Item(Variant(qint64(9000)))->Designation, QStringLiteral("d8999"));
    }
};

QTEST_MAIN(TestMaterialItems)
#include "tst_materialitems.moc"
