#pragma once

#include "objects/material/Material.h"

#include <array>
#include <functional>
#include <memory>

// What the print settings dialog decides without a window: the cascade of its check boxes, and
// what a set of ticked boxes and range choices asks of the data-sheet writer.
namespace PrintOptions {

// The check boxes of the print settings, by index.
enum Box : int {
    AllData = 0,
    Standards = 1,
    Steelgroup = 2,
    RangeOfApplication = 3,
    Composition = 4,
    Mechanical = 5,
    HeatTreatment = 6,
    Physical = 7,
    StandardComparison = 8,
    Suppliers = 9,
    Address = 10,
    Shapes = 11,
    Tradename = 12,
    Info = 13,
    Properties = 14,
};
constexpr int BoxCount = 15;

// The range buttons beside the property boxes; the index is the range dialog's type.
enum Range : int { RangeStandards = 0, RangeHeatTreatment = 1, RangeMechanical = 2, RangePhysical = 3 };
constexpr int RangeCount = 4;

// The property type the range dialog of that type lists: 1 mechanical, 2 physical, 3 heat
// treatment; 0 for the standards and any other type.
qint32 PropertyTypeOfDialog(qint32 dialogType);

struct State
{
    std::array<bool, BoxCount> ticked{};
    std::array<bool, BoxCount> enabled{};
    std::array<bool, RangeCount> rangeEnabled{};
    bool shapeEnabled = false;

    // As the dialog opens: "all data" ticked, every other box cleared and disabled.
    static State initial();
    bool operator==(const State &other) const = default;
};

// The box was set to `ticked` (by the user or by the cascade); every box the cascade changes in
// turn runs the same handling. Setting a box to the state it has changes nothing.
State setBox(State state, int box, bool ticked);

// The sections the writer is asked for.
struct Switches
{
    bool standards = false;
    bool steelgroup = false;
    bool rangeOfApplication = false;
    bool suppliers = false;
    bool address = false;
    bool shapes = false;
    bool tradename = false;
    bool composition = false;
    bool mechanical = false;
    bool physical = false;
    bool heatTreatment = false;
    bool standardsComparison = false;
    bool info = false;
    bool operator==(const Switches &other) const = default;
};
Switches switchesFor(const std::array<bool, BoxCount> &ticked);

// The range dialogs' types whose properties go to print, in the order the sheet lists them:
// mechanical, physical, heat treatment.
QList<int> propertyRangesFor(const std::array<bool, BoxCount> &ticked);

// Adds every entry of source that target does not hold yet: one property in two groups prints
// once.
void MergeListItems(const ListItemDictionary &source, ListItemDictionary &target);

// The choice of one range button: every entry, or the entries chosen in the range dialog.
struct RangeChoice
{
    bool printAll = true;
    std::shared_ptr<ListItemDictionary> printItems = std::make_shared<ListItemDictionary>();
};

struct Plan
{
    Switches switches;
    std::shared_ptr<ListItemDictionary> propertyStandards;
    std::shared_ptr<ListItemDictionary> properties;
};

// The full list of a range dialog's type (the material's standards or properties of that type).
using FullList = std::function<std::shared_ptr<ListItemDictionary>(int rangeType)>;

// What the writer is given for these boxes and range choices. With "all data" ticked every
// switch is on and every property group is listed, each narrowed by its range choice.
Plan planFor(const std::array<bool, BoxCount> &ticked, const std::array<RangeChoice, RangeCount> &ranges,
             const FullList &fullList);

} // namespace PrintOptions
