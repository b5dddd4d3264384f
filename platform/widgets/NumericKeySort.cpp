#include "platform/widgets/NumericKeySort.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <numeric>

std::optional<double> NumericKeySort::parseKey(const QString &key)
{
    const QString t = key.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    double v = QLocale::c().toDouble(t, &ok);
    if (!ok)
        v = QLocale().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

namespace {

bool lessParsed(const std::optional<double> &a, const std::optional<double> &b)
{
    if (!a)
        return false;          // unparsable: never before anything
    if (!b)
        return true;           // a number stands before every unparsable key
    return *a < *b;
}

}

bool NumericKeySort::less(const QString &a, const QString &b)
{
    return lessParsed(parseKey(a), parseKey(b));
}

std::vector<int> NumericKeySort::order(const QStringList &keys)
{
    std::vector<std::optional<double>> parsed;
    parsed.reserve(size_t(keys.size()));
    for (const QString &k : keys)
        parsed.push_back(parseKey(k));
    std::vector<int> idx(parsed.size());
    std::iota(idx.begin(), idx.end(), 0);
    std::stable_sort(idx.begin(), idx.end(),
                     [&](int x, int y) { return lessParsed(parsed[size_t(x)], parsed[size_t(y)]); });
    return idx;
}
