#pragma once

#include "app/composition/CompositionRows.h"

namespace CompositionFixtures {

// A grid row from its texts, in column order after the key.
inline CompositionRows::Row row(const QString &element, const QString &min = {}, const QString &max = {},
                                const QString &value = {}, const QString &f1 = {}, const QString &f2 = {},
                                const QString &method = {}, const QString &key = {})
{
    using namespace CompositionRows;
    Row r;
    r[ColKey] = key;
    r[ColElement] = element;
    r[ColMin] = min;
    r[ColMax] = max;
    r[ColValue] = value;
    r[ColFurther1] = f1;
    r[ColFurther2] = f2;
    r[ColMethod] = method;
    return r;
}

} // namespace CompositionFixtures
