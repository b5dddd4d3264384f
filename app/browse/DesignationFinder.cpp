#include "app/browse/DesignationFinder.h"

#include "platform/dao/Recordset.h"
#include "platform/service/WildcardPattern.h"

namespace DesignationFinder {

qint32 findFirstBeginning(const Recordset &rec, int column, const QString &text)
{
    const WildcardPattern pattern(QString(text + QLatin1Char('*')));
    const qint32 count = rec.RecordCount();
    for (qint32 row = 0; row < count; ++row) {
        const Variant v = rec.value(row, column);
        if (v.isNull())
            continue;
        if (pattern.matches(v.toString()))
            return row;
    }
    return -1;
}

} // namespace DesignationFinder
