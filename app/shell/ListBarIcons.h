#pragma once

#include <QIcon>

// Pictures of the listbar's overview pages, drawn rather than shipped: a sheet with the sign of
// its page. One icon serves both sizes; the bar scales it.
namespace ListBarIcons {

enum class Page { Composition, Suppliers, Mechanical, Physical, HeatTreatment, Info, Comparison };

QIcon page(Page which);

} // namespace ListBarIcons
