#pragma once

#include <QtGlobal>

namespace MainView {

// The main window's views, numbered as the list bar's items and the favourites' slots count them
// (the favourites file stores these numbers).
enum View : qint32 {
    Selection = 1,
    CompositionSearch = 2,
    PropertySearch = 3,
    Composition = 4,
    Suppliers = 5,
    MechanicalProperties = 6,
    PhysicalProperties = 7,
    HeatTreatment = 8,
    Info = 9,
    StandardComparison = 10,
};

// The list bar's groups, by their position.
enum Group : qint32 { SearchGroup = 1, OverviewGroup = 2, FavoritesGroup = 3 };

// The search views work without a material; the others show one.
constexpr bool isSearchView(qint32 view) { return view >= Selection && view <= PropertySearch; }
// The three property views share one page.
constexpr bool isPropertiesView(qint32 view) { return view >= MechanicalProperties && view <= HeatTreatment; }

} // namespace MainView
