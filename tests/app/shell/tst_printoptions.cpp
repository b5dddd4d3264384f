#include "app/shell/PrintOptions.h"

#include <QTest>

using namespace PrintOptions;

namespace {

// "-0 +14 -6": clear box 0, tick box 14, clear box 6.
State play(const QString &clicks)
{
    State s = State::initial();
    for (const QString &click : clicks.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        s = setBox(s, click.mid(1).toInt(), click.startsWith(QLatin1Char('+')));
    return s;
}

template <size_t N>
QString onesOf(const std::array<bool, N> &flags)
{
    QStringList out;
    for (size_t i = 0; i < N; ++i) {
        if (flags[i])
            out << QString::number(i);
    }
    return out.join(QLatin1Char(' '));
}

std::array<bool, BoxCount> boxes(const QString &ticked)
{
    std::array<bool, BoxCount> t{};
    for (const QString &b : ticked.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        t[size_t(b.toInt())] = true;
    return t;
}

QString switchNames(const Switches &s)
{
    QStringList on;
    const std::pair<bool, const char *> all[] = {
        {s.standards, "standards"}, {s.steelgroup, "steelgroup"}, {s.rangeOfApplication, "range"},
        {s.suppliers, "suppliers"}, {s.address, "address"}, {s.shapes, "shapes"}, {s.tradename, "tradename"},
        {s.composition, "composition"}, {s.mechanical, "mechanical"}, {s.physical, "physical"},
        {s.heatTreatment, "heat"}, {s.standardsComparison, "comparison"}, {s.info, "info"}};
    for (const auto &[flag, name] : all) {
        if (flag)
            on << QString::fromLatin1(name);
    }
    return on.join(QLatin1Char(' '));
}

std::shared_ptr<ListItemDictionary> listOf(const QString &ids)
{
    auto list = std::make_shared<ListItemDictionary>();
    int order = 0;
    for (const QString &id : ids.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        auto item = std::make_shared<ListItem>();
        item->setId(id);
        item->setDesignation(QStringLiteral("entry ") + id);
        item->setOrder(++order);
        list->addKeyed(id, item);
    }
    return list;
}

QString idsOf(const ListItemDictionary &list)
{
    QStringList out;
    for (const ListItemPtr &item : list)
        out << item->Id().toString();
    return out.join(QLatin1Char(' '));
}

// The material of the plan table: property 10 stands in the mechanical and the physical group.
std::shared_ptr<ListItemDictionary> fullList(int range)
{
    switch (range) {
    case RangeStandards: return listOf(QStringLiteral("3 7"));
    case RangeHeatTreatment: return listOf(QStringLiteral("50 51"));
    case RangeMechanical: return listOf(QStringLiteral("10 11 12"));
    case RangePhysical: return listOf(QStringLiteral("20 10"));
    }
    return nullptr;
}

} // namespace

class TestPrintOptions : public QObject
{
    Q_OBJECT
private slots:
    void cascade_data()
    {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QString>("ticked");
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<QString>("ranges");
        QTest::addColumn<bool>("shape");

        // A detail is open only while its section is ticked, in every section alike.
        const QString sections = QStringLiteral("0 1 2 3 4 8 9 13 14");
        const QString withSupplierDetails = QStringLiteral("0 1 2 3 4 8 9 10 11 12 13 14");
        const QString withPropertyDetails = QStringLiteral("0 1 2 3 4 5 6 7 8 9 13 14");
        const QString every = QStringLiteral("0 1 2 3 4 5 6 7 8 9 10 11 12 13 14");
        QTest::newRow("as the dialog opens") << "" << "0" << "0" << "0 1 2 3" << true;
        QTest::newRow("ticking all data again changes nothing") << "+0" << "0" << "0" << "0 1 2 3" << true;
        QTest::newRow("all data cleared: sections open, details wait for their section")
            << "-0" << "" << sections << "" << false;
        QTest::newRow("properties tick and open the three groups")
            << "-0 +14" << "5 6 7 14" << withPropertyDetails << "0 1 2 3" << false;
        QTest::newRow("properties cleared again") << "-0 +14 -14" << "" << sections << "" << false;
        QTest::newRow("one group cleared closes its range") << "-0 +14 -6" << "5 7 14" << withPropertyDetails << "0 2 3"
                                                            << false;
        QTest::newRow("product shape ticks suppliers and opens the shape list")
            << "-0 +11" << "9 11" << withSupplierDetails << "" << true;
        QTest::newRow("suppliers cleared clear and close their three details")
            << "-0 +10 +11 +12 -9" << "" << sections << "" << false;
        QTest::newRow("suppliers alone open their details, ticking none")
            << "-0 +9" << "9" << withSupplierDetails << "" << false;
        QTest::newRow("both sections with details") << "-0 +9 +14" << "5 6 7 9 14" << every << "0 1 2 3" << false;
        QTest::newRow("all data ticked over a choice keeps it and closes the boxes")
            << "-0 +4 +14 +0" << "0 4 5 6 7 14" << "0" << "0 1 2 3" << true;
        QTest::newRow("all data cleared again reopens the chosen boxes")
            << "-0 +4 +14 +0 -0" << "4 5 6 7 14" << withPropertyDetails << "0 1 2 3" << false;
        QTest::newRow("a box out of range changes nothing") << "-0 +15" << "" << sections << "" << false;
    }
    void cascade()
    {
        QFETCH(QString, clicks);
        const State s = play(clicks);
        QTEST(onesOf(s.ticked), "ticked");
        QTEST(onesOf(s.enabled), "enabled");
        QTEST(onesOf(s.rangeEnabled), "ranges");
        QTEST(s.shapeEnabled, "shape");
    }

    void switches_data()
    {
        QTest::addColumn<QString>("ticked");
        QTest::addColumn<QString>("switches");
        const QString every = QStringLiteral(
            "standards steelgroup range suppliers address shapes tradename composition mechanical physical heat "
            "comparison info");
        QTest::newRow("all data, nothing else") << "0" << every;
        QTest::newRow("all data over a narrow choice") << "0 4" << every;
        QTest::newRow("chemical analysis only") << "4" << "composition";
        QTest::newRow("a property group with its box") << "5 14" << "mechanical";
        QTest::newRow("a property group without properties") << "5 6 7" << "";
        QTest::newRow("all property groups") << "5 6 7 14" << "mechanical physical heat";
        QTest::newRow("supplier details without suppliers") << "10 11 12" << "";
        QTest::newRow("suppliers with address") << "9 10" << "suppliers address";
        QTest::newRow("suppliers with everything") << "9 10 11 12" << "suppliers address shapes tradename";
        QTest::newRow("the plain sections") << "1 2 3 8 13" << "standards steelgroup range comparison info";
        QTest::newRow("nothing") << "" << "";
    }
    void switches()
    {
        QFETCH(QString, ticked);
        QTEST(switchNames(switchesFor(boxes(ticked))), "switches");
    }

    void plan_data()
    {
        QTest::addColumn<QString>("ticked");
        // Per range button (standards, heat treatment, mechanical, physical): "*" all, else the ids chosen.
        QTest::addColumn<QStringList>("ranges");
        QTest::addColumn<QString>("standards");
        QTest::addColumn<QString>("properties");

        const QStringList allRanges{"*", "*", "*", "*"};
        QTest::newRow("all data: every group, a property of two groups once")
            << "0" << allRanges << "3 7" << "10 11 12 20 50 51";
        QTest::newRow("all data narrowed by ranges")
            << "0" << QStringList{"7", "51", "12", "*"} << "7" << "12 20 10 51";
        QTest::newRow("mechanical only") << "5 14" << allRanges << "3 7" << "10 11 12";
        QTest::newRow("mechanical and physical share a property")
            << "5 7 14" << allRanges << "3 7" << "10 11 12 20";
        QTest::newRow("chosen mechanical entries, physical in full")
            << "5 7 14" << QStringList{"*", "*", "11", "*"} << "3 7" << "11 20 10";
        QTest::newRow("a choice of a group not printed is not listed")
            << "6 14" << QStringList{"*", "*", "11", "*"} << "3 7" << "50 51";
        QTest::newRow("no property group") << "4" << allRanges << "3 7" << "";
    }
    void plan()
    {
        QFETCH(QString, ticked);
        QFETCH(QStringList, ranges);
        std::array<RangeChoice, RangeCount> choices;
        for (int i = 0; i < RangeCount; ++i) {
            choices[size_t(i)].printAll = ranges.at(i) == QLatin1String("*");
            if (!choices[size_t(i)].printAll)
                choices[size_t(i)].printItems = listOf(ranges.at(i));
        }
        const Plan p = planFor(boxes(ticked), choices, fullList);
        QTEST(idsOf(*p.propertyStandards), "standards");
        QTEST(idsOf(*p.properties), "properties");
    }

    void rangeTypes_data()
    {
        QTest::addColumn<int>("dialogType");
        QTest::addColumn<int>("propertyType");
        QTest::newRow("standards") << 0 << 0;
        QTest::newRow("heat treatment") << 1 << 3;
        QTest::newRow("mechanical") << 2 << 1;
        QTest::newRow("physical") << 3 << 2;
        QTest::newRow("unknown") << 7 << 0;
    }
    void rangeTypes()
    {
        QFETCH(int, dialogType);
        QTEST(int(PropertyTypeOfDialog(dialogType)), "propertyType");
    }
};

QTEST_APPLESS_MAIN(TestPrintOptions)
#include "tst_printoptions.moc"
