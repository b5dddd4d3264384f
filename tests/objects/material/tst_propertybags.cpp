#include "objects/material/PropertyBags.h"
#include "platform/core/Failure.h"

#include <QTest>

class TestPropertyBags : public QObject
{
    Q_OBJECT
private slots:
    void newBagAndProperty()
    {
        PropertyBag bag;
        QVERIFY(bag.Properties && bag.Footnotes);
        QCOMPARE(bag.Properties->Count(), 0);
        QCOMPARE(bag.Footnotes->Count(), 0);
        Property p;
        QVERIFY(p.FootnoteReferences);
        QCOMPARE(p.FootnoteReferences->Count(), 0);
        QVERIFY(p.Value_min.isEmpty() && p.Formula_Sign.isEmpty());
    }

    void missingItems()
    {
        Properties props;
        props.Add(std::make_shared<Property>());
        QVERIFY(props.Item(1));
        QVERIFY(props.Item("2") == nullptr);
        QVERIFY(props.Item(0) == nullptr);

        PropertyBags bags;
        bags.Add(std::make_shared<PropertyBag>());
        QVERIFY(bags.Item("1"));
        try {
            bags.Item("2");
            QFAIL("a missing bag must fail");
        } catch (const Failure &f) {
            QCOMPARE(f.Number(), int(Failure::InvalidProcedureCall));
        }
    }

    void bagsKeepTheirOrder()
    {
        PropertyBags bags;
        bags.Init(nullptr);
        for (int type : {3, 1, 2}) {
            auto bag = std::make_shared<PropertyBag>();
            bag->PropertyType = type;
            bags.Add(bag);
        }
        QList<int> types;
        for (const auto &bag : bags)
            types << bag->PropertyType;
        QCOMPARE(types, (QList<int>{3, 1, 2}));
        QCOMPARE(bags.Count(), 3);
    }
};

QTEST_GUILESS_MAIN(TestPropertyBags)
#include "tst_propertybags.moc"
