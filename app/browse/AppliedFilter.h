#pragma once

#include <QtGlobal>

// The filter a designation query runs with: ids with -1 for "all", and the kinds of designation
// that take part. The selection page takes it from its controls only when the user applies the
// filters; a pattern typed later runs with the filter as it was applied.
struct AppliedFilter
{
    qint32 steelgroupId = -1;
    qint32 standardId = -1;
    qint32 standardType = -1;
    qint32 supplierId = -1;
    qint32 countryId = -1;
    bool includeMaterialNumber = true;
    bool includeSymbols = true;
    bool includeTradenames = true;

    bool operator==(const AppliedFilter &) const = default;
};
