#include "platform/core/Dictionary.h"
#include "platform/core/KeyedCollection.h"
#include "tests/platform/core/FailureOf.h"

#include <QTest>
#include <functional>

Q_DECLARE_METATYPE(Variant)

namespace {

struct Item
{
    QString name;
};

// "a", "b" added in turn, then "c" added first: order c a b, keys 3 1 2.
KeyedCollection<Item> fixture()
{
    KeyedCollection<Item> c;
    c.add(std::make_shared<Item>(Item{QStringLiteral("a")}));
    c.add(std::make_shared<Item>(Item{QStringLiteral("b")}));
    c.add(std::make_shared<Item>(Item{QStringLiteral("c")}), true);
    return c;
}

} // namespace

class TestCollections : public QObject
{
    Q_OBJECT
private slots:
    void keyedItem_data()
    {
        QTest::addColumn<Variant>("index");
        QTest::addColumn<QString>("name");   // "" when there is no item
        QTest::newRow("position 1") << Variant(1) << "c";
        QTest::newRow("position 3") << Variant(3) << "b";
        QTest::newRow("position as double") << Variant(2.0) << "a";
        QTest::newRow("key of first add") << Variant("1") << "a";
        QTest::newRow("key of the item added first") << Variant("3") << "c";
        QTest::newRow("position 0") << Variant(0) << "";
        QTest::newRow("position past the end") << Variant(4) << "";
        QTest::newRow("unknown key") << Variant("4") << "";
        QTest::newRow("null") << Variant::null() << "";
        QTest::newRow("empty") << Variant() << "";
    }
    void keyedItem()
    {
        QFETCH(Variant, index);
        QFETCH(QString, name);
        const KeyedCollection<Item> c = fixture();
        const auto item = c.item(index);
        QCOMPARE(item ? item->name : QString(), name);
        QCOMPARE(failureOf([&] { c.itemOrFail(index); }), name.isEmpty() ? 5 : 0);
    }

    void keyedOrderAndKeys()
    {
        KeyedCollection<Item> c = fixture();
        QCOMPARE(c.Count(), 3);
        QStringList order;
        for (const auto &p : c)
            order.append(p->name);
        QCOMPARE(order, (QStringList{QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")}));
        QCOMPARE(c.keyAt(1), QStringLiteral("3"));
        QCOMPARE(failureOf([&] { c.keyAt(4); }), 5);
        c.addKeyed(QStringLiteral("x"), std::make_shared<Item>(Item{QStringLiteral("x")}));
        QCOMPARE(failureOf([&] { c.addKeyed(QStringLiteral("1"), std::make_shared<Item>()); }), 457);
        QCOMPARE(c.Count(), 4);
        // The counter is not disturbed by keyed adds.
        c.add(std::make_shared<Item>(Item{QStringLiteral("d")}));
        QCOMPARE(c.item(QStringLiteral("4"))->name, QStringLiteral("d"));
    }

    void dictionaryKeys_data()
    {
        QTest::addColumn<Variant>("first");
        QTest::addColumn<Variant>("second");
        QTest::addColumn<bool>("sameKey");
        QTest::newRow("integer and double") << Variant(1) << Variant(1.0) << true;
        QTest::newRow("number and text") << Variant(1) << Variant("1") << false;
        QTest::newRow("true and its text") << Variant(true) << Variant("True") << false;
        QTest::newRow("empty and empty text") << Variant() << Variant("") << false;
        QTest::newRow("null and empty") << Variant::null() << Variant() << false;
        QTest::newRow("texts by case") << Variant("a") << Variant("A") << false;
    }
    void dictionaryKeys()
    {
        QFETCH(Variant, first);
        QFETCH(Variant, second);
        QFETCH(bool, sameKey);
        Dictionary d;
        d.Add(first, QStringLiteral("one"));
        QCOMPARE(d.Exists(second), sameKey);
        QCOMPARE(failureOf([&] { d.Add(second, QStringLiteral("two")); }), sameKey ? 457 : 0);
        QCOMPARE(d.Count(), sameKey ? 1 : 2);
    }

    void dictionaryOrderAndRemove()
    {
        Dictionary d;
        d.Add(QStringLiteral("b"), 2);
        d.Add(QStringLiteral("a"), 1);
        d.Add(3, QStringLiteral("three"));
        d.SetItem(QStringLiteral("a"), 10);
        d.SetItem(QStringLiteral("z"), 26);
        QCOMPARE(d.Keys(), (QList<Variant>{"b", "a", 3, "z"}));
        QCOMPARE(d.Item(QStringLiteral("a")), Variant(10));
        QVERIFY(d.Item(QStringLiteral("missing")).isEmpty());
        d.Remove(QStringLiteral("a"));
        QCOMPARE(d.Keys(), (QList<Variant>{"b", 3, "z"}));
        QCOMPARE(d.Item(3), Variant("three"));
        QCOMPARE(d.Item(QStringLiteral("z")), Variant(26));
        QCOMPARE(failureOf([&] { d.Remove(QStringLiteral("a")); }), int(Failure::ElementNotFound));
        d.RemoveAll();
        QCOMPARE(d.Count(), 0);
    }
};

QTEST_APPLESS_MAIN(TestCollections)
#include "tst_collections.moc"
