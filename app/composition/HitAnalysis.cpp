#include "app/composition/HitAnalysis.h"

#include "app/composition/CompositionRows.h"
#include "objects/material/Elements.h"
#include "platform/common/CompositionSearchItems.h"
#include "platform/common/SystemTools.h"
#include "platform/core/Variant.h"
#include "platform/widgets/NumericKeySort.h"

#include <cmath>

namespace HitAnalysis {

namespace {

bool present(const QString &v) { return !v.isEmpty() && v != QStringLiteral("-"); }

double valueOf(const QString &v) { return CompositionRows::number(v).value_or(0.0); }

QString percent(double difference, double reference, bool inside)
{
    double d = std::round(difference * 100.0 / reference * 100.0) / 100.0;
    if (inside)
        d = -d;
    if (d == 0.0)
        d = 0.0;   // no "-0"
    return Variant(d).toString();
}

} // namespace

Deviation CalcDeviation(const QString &qMin, const QString &qMax, const QString &qValue, const QString &hMinText,
                        const QString &hMaxText, const QString &method)
{
    auto bare = [](QString s) { return s.remove(QLatin1Char('(')).remove(QLatin1Char(')')); };
    const QString hMin = bare(hMinText);
    const QString hMax = bare(hMaxText);
    Deviation dev;

    double diffMin = 0;
    if (present(qMin) && present(hMin))
        diffMin = valueOf(hMin) - valueOf(qMin);
    else if (present(qValue) && present(hMin))
        diffMin = valueOf(qValue) - valueOf(hMin);
    double diffMax = 0;
    if (present(qMax) && present(hMax))
        diffMax = valueOf(qMax) - valueOf(hMax);
    else if (present(qValue) && present(hMax))
        diffMax = valueOf(hMax) - valueOf(qValue);

    const double refMin = present(qMin) ? valueOf(qMin) : present(qValue) ? valueOf(qValue) : 0.0;
    const double refMax = present(qMax) ? valueOf(qMax) : present(qValue) ? valueOf(qValue) : 0.0;
    const bool inside = valueOf(method) == 0.0;
    if (refMin > 0)
        dev.atMin = percent(diffMin, refMin, inside);
    if (refMax > 0)
        dev.atMax = percent(diffMax, refMax, inside);

    if (present(qMin) && !present(hMin))
        dev.atMin = QStringLiteral("-");
    if (present(qMax) && !present(hMax))
        dev.atMax = QStringLiteral("-");
    return dev;
}

void MarkOptionalRange(Cells &cells, bool optional)
{
    if (!optional)
        return;
    QString &min = cells[ColHitMin];
    QString &max = cells[ColHitMax];
    if (!min.isEmpty()) {
        min = QLatin1Char('(') + min;
        if (!max.isEmpty())
            max += QLatin1Char(')');
        else
            min += QLatin1Char(')');
    } else if (!max.isEmpty()) {
        max = QLatin1Char('(') + max + QLatin1Char(')');
    }
}

Table build(const Elements &hit, const CompositionSearchItems &query, const QString &balanceText)
{
    Table table;
    const QString dash = QStringLiteral("-");
    for (const auto &element : hit) {
        if (element->OnlySearch)
            continue;
        Row row;
        if (element->Element.contains(QLatin1Char('-'))) {
            if (element->Others.trimmed().isEmpty())
                continue;
            row.cells[ColElement] = element->Element;
            row.cells[ColNote] = element->Others;
            table.hasNote = true;
            table.rows.push_back(row);
            continue;
        }
        Cells &c = row.cells;
        c[ColKey] = QString::number(element->Order);
        c[ColElement] = element->Element;
        c[ColQueryMin] = c[ColQueryMax] = c[ColQueryValue] = dash;
        if (element->Rest) {
            c[ColHitMin] = balanceText;
        } else {
            c[ColHitMin] = SystemTools::FormatNumber(element->MinValue, element->Backnumbers);
            const bool open = !element->MaxValue.isMissing() && element->MaxValue.toDouble() == 100.0;
            c[ColHitMax] = open ? QString() : SystemTools::FormatNumber(element->MaxValue, element->Backnumbers);
        }
        MarkOptionalRange(c, element->OptionalValue);
        c[ColDevMin] = c[ColDevMax] = dash;
        table.rows.push_back(row);
    }

    const size_t hitRows = table.rows.size();
    for (const auto &item : query) {
        bool matched = false;
        for (size_t r = 0; r < hitRows; ++r) {
            Cells &c = table.rows[r].cells;
            if (c[ColElement] != item->Value1())
                continue;
            matched = true;
            c[ColMethod] = QString::number(item->Value8());
            c[ColQueryMin] = item->Value2();
            c[ColQueryMax] = item->Value3();
            c[ColQueryValue] = item->Value4();
        }
        if (!matched) {
            Row row;
            Cells &c = row.cells;
            c[ColMethod] = QString::number(item->Value8());
            c[ColKey] = item->Value7();
            c[ColElement] = item->Value1();
            c[ColQueryMin] = item->Value2();
            c[ColQueryMax] = item->Value3();
            c[ColQueryValue] = item->Value4();
            table.rows.push_back(row);
        }
    }

    QStringList keys;
    for (const Row &row : table.rows)
        keys << row.cells[ColKey];
    std::vector<Row> sorted;
    for (int i : NumericKeySort::order(keys))
        sorted.push_back(table.rows[size_t(i)]);
    table.rows = std::move(sorted);

    for (Row &row : table.rows) {
        Cells &c = row.cells;
        Deviation dev;
        if (c[ColHitMin] == balanceText && !balanceText.isEmpty())
            dev = {dash, dash};
        else
            dev = CalcDeviation(c[ColQueryMin], c[ColQueryMax], c[ColQueryValue], c[ColHitMin], c[ColHitMax],
                                c[ColMethod]);
        if (!dev.atMin.isEmpty())
            c[ColDevMin] = dev.atMin;
        if (!dev.atMax.isEmpty())
            c[ColDevMax] = dev.atMax;
        row.redMin = c[ColDevMin].contains(dash) && c[ColDevMin].size() >= 2;
        row.redMax = c[ColDevMax].contains(dash) && c[ColDevMax].size() >= 2;
        if (c[ColQueryMin].contains(dash) && c[ColQueryMax].contains(dash) && c[ColQueryValue].contains(dash)) {
            c[ColDevMin].clear();
            c[ColDevMax].clear();
            row.notQueried = true;
        }
    }
    return table;
}

} // namespace HitAnalysis
