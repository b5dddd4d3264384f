#pragma once

#include <QString>

#include <array>
#include <memory>
#include <vector>

class CompositionSearchItems;
class Elements;

// The analysis of a hit set against the query, element by element, with the percentage by which
// the hit's range departs from the query: the rows of the composition search page's hit grid
// without the grid.
namespace HitAnalysis {

enum Column {
    ColKey = 0,       // the element's order key
    ColElement = 1,
    ColQueryMin = 2,
    ColQueryMax = 3,
    ColQueryValue = 4,
    ColHitMin = 5,    // or the balance text
    ColHitMax = 6,
    ColDevMin = 7,    // percent
    ColDevMax = 8,
    ColNote = 9,
    ColMethod = 10,   // "0" inside, "1" outside
    ColumnCount = 11
};

using Cells = std::array<QString, ColumnCount>;

struct Row
{
    Cells cells;
    bool redMin = false;    // a negative deviation
    bool redMax = false;
    bool notQueried = false;   // the query has no such element: a warning picture instead of deviations
};

struct Table
{
    std::vector<Row> rows;
    bool hasNote = false;   // a note line of the analysis is shown: the note column is needed
};

struct Deviation
{
    QString atMin;
    QString atMax;
};

// Percent by which the hit range (hMin..hMax, parentheses of optional ranges allowed) departs from
// the query (qMin..qMax or the single value qValue), rounded to 2 decimals; negated for an
// "inside" row (method "0"). Empty where there is nothing to compare, "-" where the query has a
// bound the hit lacks. "-" or "" count as absent values.
Deviation CalcDeviation(const QString &qMin, const QString &qMax, const QString &qValue, const QString &hMin,
                        const QString &hMax, const QString &method);

// An optional range is shown in parentheses: "(min" and "max)", or "(max)" alone.
void MarkOptionalRange(Cells &cells, bool optional);

// The rows of the hit analysis: the hit's elements (search-only ones left out, note lines with a
// text kept as notes), the query values set beside them, query elements the hit lacks added, all
// in order of the order key (rows without one last), with the deviations filled in.
Table build(const Elements &hit, const CompositionSearchItems &query, const QString &balanceText);

} // namespace HitAnalysis
