#pragma once

#include "platform/dao/Recordset.h"

#include <QString>
#include <QtGlobal>

// Reading the columns of a recordset's current row into item fields. "Text" columns give ""
// for Null; "value" columns fail with 94 on Null, as the adds and builders expect of them.
namespace RecordFields {

// Failure 91, the failure of using an object that is not there.
[[noreturn]] void failObjectNotSet();
// The recordset itself; a missing one fails with 91.
Recordset &require(const RecordsetPtr &rs);
// Given and holding at least one row.
bool hasRows(const RecordsetPtr &rs);

QString text(const Recordset &rs, const QString &column);
QString valueText(const Recordset &rs, const QString &column);
qint32 longValue(const Recordset &rs, const QString &column);
qint32 longOr(const Recordset &rs, const QString &column, qint32 whenNull);
qint16 integerOr(const Recordset &rs, const QString &column, qint16 whenNull);
bool boolValue(const Recordset &rs, const QString &column);

} // namespace RecordFields
