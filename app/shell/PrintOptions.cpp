#include "app/shell/PrintOptions.h"

namespace PrintOptions {

qint32 PropertyTypeOfDialog(qint32 dialogType)
{
    switch (dialogType) {
    case RangeHeatTreatment: return 3;
    case RangeMechanical: return 1;
    case RangePhysical: return 2;
    default: return 0;
    }
}

namespace {

void refreshEnabled(State &s)
{
    const bool all = s.ticked[AllData];
    // A detail is open to choice only while its section is chosen.
    if (!all) {
        for (int box : {Mechanical, Physical, HeatTreatment})
            s.enabled[box] = s.ticked[Properties];
        for (int box : {Address, Shapes, Tradename})
            s.enabled[box] = s.ticked[Suppliers];
    }
    s.rangeEnabled[RangeStandards] = s.ticked[Properties] || all;
    s.rangeEnabled[RangeMechanical] = s.ticked[Mechanical] || all;
    s.rangeEnabled[RangePhysical] = s.ticked[Physical] || all;
    s.rangeEnabled[RangeHeatTreatment] = s.ticked[HeatTreatment] || all;
    s.shapeEnabled = s.ticked[Shapes] || all;
}

void handle(State &s, int box);

void change(State &s, int box, bool ticked)
{
    if (s.ticked[box] == ticked)
        return;
    s.ticked[box] = ticked;
    handle(s, box);
}

void handle(State &s, int box)
{
    if (box == AllData) {
        for (int i = 1; i < BoxCount; ++i)
            s.enabled[i] = !s.ticked[AllData];
    }
    if (box == Suppliers && !s.ticked[Suppliers]) {
        for (int b : {Address, Shapes, Tradename})
            change(s, b, false);
    }
    if ((box == Address || box == Shapes || box == Tradename) && s.ticked[box])
        change(s, Suppliers, true);
    if (box == Properties) {
        for (int b : {Mechanical, Physical, HeatTreatment})
            change(s, b, s.ticked[Properties]);
    }
    refreshEnabled(s);
}

} // namespace

State State::initial()
{
    State s;
    s.ticked[AllData] = true;
    s.enabled[AllData] = true;
    refreshEnabled(s);
    return s;
}

State setBox(State state, int box, bool ticked)
{
    if (box >= 0 && box < BoxCount)
        change(state, box, ticked);
    return state;
}

Switches switchesFor(const std::array<bool, BoxCount> &t)
{
    Switches s;
    if (t[AllData]) {
        s.standards = s.steelgroup = s.rangeOfApplication = s.suppliers = s.address = s.shapes = s.tradename =
            s.composition = s.mechanical = s.physical = s.heatTreatment = s.standardsComparison = s.info = true;
        return s;
    }
    if (t[Suppliers]) {
        s.suppliers = true;
        s.address = t[Address];
        s.shapes = t[Shapes];
        s.tradename = t[Tradename];
    }
    if (t[Properties]) {
        s.mechanical = t[Mechanical];
        s.heatTreatment = t[HeatTreatment];
        s.physical = t[Physical];
    }
    s.composition = t[Composition];
    s.standardsComparison = t[StandardComparison];
    s.rangeOfApplication = t[RangeOfApplication];
    s.standards = t[Standards];
    s.steelgroup = t[Steelgroup];
    s.info = t[Info];
    return s;
}

QList<int> propertyRangesFor(const std::array<bool, BoxCount> &t)
{
    QList<int> ranges;
    const bool all = t[AllData];
    if (t[Mechanical] || all)
        ranges << RangeMechanical;
    if (t[Physical] || all)
        ranges << RangePhysical;
    if (t[HeatTreatment] || all)
        ranges << RangeHeatTreatment;
    return ranges;
}

void MergeListItems(const ListItemDictionary &source, ListItemDictionary &target)
{
    for (const ListItemPtr &item : source) {
        const QString key = item->Id().toInvariantString();
        if (!target.containsKey(key))
            target.addKeyed(key, item);
    }
}

Plan planFor(const std::array<bool, BoxCount> &ticked, const std::array<RangeChoice, RangeCount> &ranges,
             const FullList &fullList)
{
    auto listOf = [&](int range) {
        const RangeChoice &c = ranges[size_t(range)];
        std::shared_ptr<ListItemDictionary> list = c.printAll ? fullList(range) : c.printItems;
        return list ? list : std::make_shared<ListItemDictionary>();
    };
    Plan plan;
    plan.switches = switchesFor(ticked);
    plan.propertyStandards = listOf(RangeStandards);
    plan.properties = std::make_shared<ListItemDictionary>();
    for (int range : propertyRangesFor(ticked))
        MergeListItems(*listOf(range), *plan.properties);
    return plan;
}

} // namespace PrintOptions
