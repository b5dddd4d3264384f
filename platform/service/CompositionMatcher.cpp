#include "platform/service/CompositionMatcher.h"

#include "platform/common/CompositionSearchItems.h"
#include "platform/core/Failure.h"

#include <algorithm>
#include <cmath>

namespace CompositionMatcher {

namespace {

std::optional<double> number(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    const double value = Variant(t).toDoubleChecked();
    // "nan" and "inf" read as numbers, yet bound nothing: refused like any other text.
    if (!std::isfinite(value))
        throw Failure(Failure::TypeMismatch, QStringLiteral("Type mismatch"));
    return value;
}

// Percent by which `actual` falls short of (or goes beyond) `reference`.
double percentOff(double difference, double reference)
{
    if (difference <= 0)
        return 0;
    if (reference <= 0)
        return Unbounded;
    return difference * 100.0 / reference;
}

} // namespace

ElementRange elementRange(const Variant &minimum, const Variant &maximum, bool rest)
{
    ElementRange r;
    r.rest = rest;
    r.minimum = minimum.isMissing() ? 0.0 : minimum.toDouble();
    r.maximum = maximum.isMissing() ? 100.0 : maximum.toDouble();
    return r;
}

bool isNote(const QString &symbol)
{
    return symbol.contains(QLatin1Char('-'));
}

QueryRow queryRow(const QString &element, const QString &minimum, const QString &maximum, const QString &value,
                  const QString &value5, const QString &value6, int method)
{
    QueryRow row;
    row.element = element.trimmed();
    row.minimum = number(minimum);
    row.maximum = number(maximum);
    row.value = number(value);
    row.toleranceLow = number(value5).value_or(0.0);
    row.toleranceHigh = number(value6).value_or(0.0);
    row.method = method;
    return row;
}

std::vector<QueryRow> queryRows(const CompositionSearchItems &items)
{
    std::vector<QueryRow> rows;
    for (const auto &item : items) {
        if (item->Value1().trimmed().isEmpty() || isNote(item->Value1()))
            continue;
        rows.push_back(queryRow(item->Value1(), item->Value2(), item->Value3(), item->Value4(), item->Value5(),
                                item->Value6(), item->Value8()));
    }
    return rows;
}

Overshoot overshoot(const QueryRow &row, const ElementRange &range)
{
    Overshoot o;
    if (range.rest)
        return o;
    if (row.minimum || row.maximum) {
        const double qMin = row.minimum.value_or(0.0);
        const double qMax = row.maximum.value_or(100.0);
        // 0 at the minimum and 100 at the maximum are no bounds at all (the grid completes a
        // lone minimum with 100).
        const bool lower = qMin > 0;
        const bool upper = qMax < 100;
        if (row.method == 0) {
            if (lower)
                o.low = percentOff(range.minimum - qMin, qMin);
            if (upper)
                o.high = percentOff(qMax - range.maximum, qMax);
            // With one side open the query range shrinks to its other end, which must still lie
            // within the steel's range: "Cr from 12, inside" never finds a steel of 5 to 8 % Cr.
            if (lower && !upper)
                o.high = std::max(o.high, percentOff(qMin - range.maximum, qMin));
            if (upper && !lower)
                o.low = std::max(o.low, percentOff(range.minimum - qMax, qMax));
        } else {
            if (lower)
                o.low = percentOff(qMin - range.minimum, qMin);
            if (upper)
                o.high = percentOff(range.maximum - qMax, qMax);
        }
    }
    if (row.value) {
        const double v = *row.value;
        o.low = std::max(o.low, percentOff(range.minimum - v, v));
        o.high = std::max(o.high, percentOff(v - range.maximum, v));
    }
    return o;
}

double violation(const QueryRow &row, const ElementRange &range)
{
    const Overshoot o = overshoot(row, range);
    const double low = o.low - row.toleranceLow;
    const double high = o.high - row.toleranceHigh;
    const double worst = std::max(low, high);
    return worst > Slack ? worst : 0.0;
}

size_t fuzzyTake(const std::vector<double> &ascendingScores, int wanted, double maxTolerance)
{
    if (wanted <= 0)
        return 0;
    size_t qualifying = 0;
    while (qualifying < ascendingScores.size() && ascendingScores[qualifying] <= maxTolerance + Slack)
        ++qualifying;
    size_t take = std::min(qualifying, size_t(wanted));
    if (take == 0)
        return 0;
    const double last = ascendingScores[take - 1];
    while (take < qualifying && ascendingScores[take] <= last + Slack)
        ++take;
    return take;
}

} // namespace CompositionMatcher
