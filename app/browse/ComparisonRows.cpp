#include "app/browse/ComparisonRows.h"

#include "objects/material/StandardComparison.h"

#include <cmath>

namespace ComparisonRows {

QStringList row(const StandardComparison &c)
{
    QStringList cells(ColumnCount);
    cells[ColSteel] = c.Steel_ID;
    cells[ColDesignationId] = c.Desig_ID;
    cells[ColDesigCountry] = c.DesigCountryId;
    cells[ColDesignationType] = c.DesignationType;
    cells[ColStandard] = QString::number(c.Standard_ID);
    cells[ColCountry] = c.Country;
    cells[ColDesignation] = c.Designation;
    cells[ColStandardDesignation] = c.StandardDesignation;
    cells[ColMaterialDesignation] = c.MaterialDesignation;
    return cells;
}

ActivatedMaterial activatedMaterial(const QStringList &cells)
{
    ActivatedMaterial am;
    const auto cell = [&cells](int col) { return col < cells.size() ? cells[col] : QString(); };
    am.IdSteel = cell(ColSteel);
    am.IdDesignation = cell(ColDesignationId);
    am.idDesignationCountry = cell(ColDesigCountry);
    am.DesignationType = cell(ColDesignationType);
    am.Designation = cell(ColDesignation);
    return am;
}

std::optional<qint32> standardId(const QString &cell)
{
    bool ok = false;
    const qint32 id = cell.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return id;
}

QList<int> columnWidths(int gridWidth)
{
    const double w = qMax(0, gridWidth);
    QList<int> widths(ColumnCount, 0);
    const QList<QPair<int, double>> shares{
        {ColCountry, 0.28}, {ColDesignation, 0.23}, {ColStandardDesignation, 0.30}, {ColMaterialDesignation, 0.15}};
    int used = 0;
    for (const auto &[col, share] : shares) {
        widths[col] = int(std::floor(share * w));
        used += widths[col];
    }
    widths[ColFiller] = qMax(0, int(w) - used);
    return widths;
}

} // namespace ComparisonRows
