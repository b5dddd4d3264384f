#pragma once

#include "platform/dao/Recordset.h"

#include <QByteArray>
#include <QString>

#include <functional>

// The supplier address file: delimited text, one line per row, optionally headed by the column
// names; the running-number column "LfdNr" (any case) is never written but keeps its slot, so a
// line then ends with one splitter. Lines end with CR LF; the text is UTF-8.
namespace SupplierExport {

// A value holding the splitter, a double quote or a line break is written in double quotes with
// inner quotes doubled, so that it stays one field for a reader; any other value as it is.
QString field(const QString &value, const QString &splitter);

// The whole file for `rows` (every row, in order; the current row is not moved). The header
// names each column by `headerName` of its column name (the name itself without one, or where it
// gives an empty text).
QByteArray fileText(const RecordsetPtr &rows, const QString &splitter, bool includeHeader,
                    const std::function<QString(const QString &)> &headerName = {});

// The language text that names a column of the export in the header line; 0 for a column
// without one.
qint32 headerTextNumber(const QString &column);

// Writes complete or not at all: on failure the old file is untouched. Returns false and fills
// *error then.
bool write(const QString &fileName, const QByteArray &text, QString *error);

} // namespace SupplierExport
