#include "objects/material/RecordFields.h"

#include "platform/common/SystemTools.h"
#include "platform/core/Failure.h"

#include <cmath>

namespace RecordFields {

void failObjectNotSet()
{
    throw Failure(Failure::ObjectNotSet, QStringLiteral("Object variable or With block variable not set"));
}

Recordset &require(const RecordsetPtr &rs)
{
    if (!rs)
        failObjectNotSet();
    return *rs;
}

bool hasRows(const RecordsetPtr &rs)
{
    return rs && !rs->IsEmpty();
}

QString text(const Recordset &rs, const QString &column)
{
    return SystemTools::FieldText(rs.Field(column));
}

QString valueText(const Recordset &rs, const QString &column)
{
    return rs.Field(column).toStringChecked();
}

qint32 longValue(const Recordset &rs, const QString &column)
{
    return rs.Field(column).toLongChecked();
}

qint32 longOr(const Recordset &rs, const QString &column, qint32 whenNull)
{
    const Variant v = rs.Field(column);
    return v.isNull() ? whenNull : v.toLongChecked();
}

qint16 integerOr(const Recordset &rs, const QString &column, qint16 whenNull)
{
    const Variant v = rs.Field(column);
    if (v.isNull())
        return whenNull;
    const double d = v.toDoubleChecked();
    if (!(d >= -32768.5 && d < 32767.5))
        throw Failure(Failure::Overflow, QStringLiteral("Overflow"));
    return qint16(std::llround(d));
}

bool boolValue(const Recordset &rs, const QString &column)
{
    const Variant v = rs.Field(column);
    if (v.isNull())
        throw Failure(Failure::InvalidUseOfNull, QStringLiteral("Invalid use of Null"));
    return v.toBool();
}

} // namespace RecordFields
