#pragma once

#include "app/shell/ActivatedMaterial.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct StandardComparison;

// The rows of the standard comparison page, built without a window.
namespace ComparisonRows {

enum Column {
    ColSteel = 0,
    ColDesignationId = 1,
    ColDesigCountry = 2,
    ColDesignationType = 3,
    ColStandard = 4,
    ColCountry = 5,
    ColDesignation = 6,
    ColStandardDesignation = 7,
    ColMaterialDesignation = 8,
    ColFiller = 9,
    ColumnCount = 10
};

// The ColumnCount cells of one comparison; the key columns first.
QStringList row(const StandardComparison &comparison);

// The material a row stands for, from the cells of that row.
ActivatedMaterial activatedMaterial(const QStringList &cells);

// The standard id of a row's key cell; none when the cell holds no whole number.
std::optional<qint32> standardId(const QString &cell);

// Widths in twips for a grid `gridWidth` wide: the key columns hidden, the shown ones by their
// shares, the filler column with what is left (never less than 0). `needs` (by column, may be
// short) are the widths the texts of a column take: a shown column gets at least that, from the
// filler first, then from the room the other shown columns have beyond their own needs; what is
// still missing makes the columns wider than the grid.
QList<int> columnWidths(int gridWidth, const QList<int> &needs = {});

} // namespace ComparisonRows
