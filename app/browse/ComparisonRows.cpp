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

QList<int> columnWidths(int gridWidth, const QList<int> &needs)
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
    const int filler = qMax(0, int(w) - used);

    int lacking = 0;
    int room = 0;
    for (const auto &[col, share] : shares) {
        const int need = needs.value(col);
        if (need > widths[col]) {
            lacking += need - widths[col];
            widths[col] = need;
        } else {
            room += widths[col] - need;
        }
    }
    lacking = qMax(0, lacking - filler);
    // Each column with room gives its part of what is lacking; the last one the rest.
    for (const auto &[col, share] : shares) {
        const int own = widths[col] - needs.value(col);
        if (own <= 0 || room <= 0)
            continue;
        const int cut = int(qMin<qint64>(own, qint64(lacking) * own / room));
        widths[col] -= cut;
        lacking -= cut;
        room -= own;
    }
    used = 0;
    for (const auto &[col, share] : shares)
        used += widths[col];
    widths[ColFiller] = qMax(0, int(w) - used);
    return widths;
}

} // namespace ComparisonRows
