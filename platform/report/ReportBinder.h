#pragma once

#include "platform/dao/Recordset.h"
#include "platform/report/ReportContent.h"
#include "platform/report/ReportDefinition.h"

#include <QDate>
#include <QString>
#include <functional>

// Binds a report design to its data: reads the tables through `rows` (every row of one table,
// in the order written) and gives the blocks to print. A section prints only when its switch is
// on and it has something to show; a column that is switched off or empty in every row is left
// out; captions come from the first row of the caption table, or are the design's own text
// where that table has no such column.
class ReportBinder
{
public:
    using TableReader = std::function<RecordsetPtr(const QString &table)>;

    // The date is written in the language of the page header's captions (its column Id_Sprache:
    // 0 German, 1 French, 2 English), else in the system's.
    static ReportContent bind(const ReportDefinition &definition, const TableReader &rows, const QDate &date);
    static QString dateText(const QDate &date, int language);
};
