#pragma once

#include "platform/core/Variant.h"

#include <QString>

// The text of a min/max value range with its unit, as the property grids show it:
// "~ 5 mm", "<=10 %", ">=3", "2 - 4 MPa"; empty when neither bound is given (Null or Empty).
// Numbers are written with the system's decimal separator.
QString FormatValueRange(const Variant &minimum, const Variant &maximum, const QString &unit);
