#pragma once

#include "platform/core/Variant.h"

#include <QString>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

class CompositionSearchItems;

// How a composition query row judges an element range of an analysis, and how a fuzzy search
// picks its analyses. Percentages are relative to the query's own value, as the hit display
// shows them.
namespace CompositionMatcher {

constexpr double Unbounded = std::numeric_limits<double>::infinity();

struct QueryRow
{
    QString element;
    std::optional<double> minimum;
    std::optional<double> maximum;
    std::optional<double> value;
    double toleranceLow = 0;    // percent allowed below at the lower side
    double toleranceHigh = 0;   // percent allowed beyond at the upper side
    int method = 1;             // 0 inside: the query lies within the steel; else outside
};

// An element range of an analysis; a missing element is {0, 0}.
struct ElementRange
{
    double minimum = 0;
    double maximum = 0;
    bool rest = false;
};

// Null or 0 as minimum and Null or 100 as maximum are open bounds.
ElementRange elementRange(const Variant &minimum, const Variant &maximum, bool rest);

// Whether a symbol is a note line rather than an element.
bool isNote(const QString &symbol);

// The rows that take part, note rows left out. A value that is no finite number fails (13).
std::vector<QueryRow> queryRows(const CompositionSearchItems &items);
// One row from the texts as typed; empty texts are absent values.
QueryRow queryRow(const QString &element, const QString &minimum, const QString &maximum, const QString &value,
                  const QString &value5, const QString &value6, int method);

// Percent by which the range misses the row at its lower and its upper side (0 when it fits);
// Unbounded when the row's reference value is 0. A query minimum of 0 and a maximum of 100 bound
// nothing; an inside row with one open side asks that its other end lie within the steel's range.
struct Overshoot
{
    double low = 0;
    double high = 0;
};
Overshoot overshoot(const QueryRow &row, const ElementRange &range);

// The largest overshoot beyond the row's own tolerance; 0 when the range fits.
double violation(const QueryRow &row, const ElementRange &range);

// How many of the scores (ascending) a fuzzy search takes: at least `wanted` of those up to
// maxTolerance, plus all that tie with the last one taken.
size_t fuzzyTake(const std::vector<double> &ascendingScores, int wanted, double maxTolerance);

// Scores are compared with this slack so that decimal inputs meet exactly.
constexpr double Slack = 1e-9;

} // namespace CompositionMatcher
