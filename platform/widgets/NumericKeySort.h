#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Ordering of grid rows by a numeric key column (order keys, property ids, hit lists). Rows whose
// key is not a number go after all numbered rows and keep their order among themselves, so the
// comparison stays a strict weak order and the sort is stable.
namespace NumericKeySort {
// The key's value: the trimmed text read as a number ("." decimal point or the system's one);
// nullopt when it is not a number.
std::optional<double> parseKey(const QString &key);
// True when a must stand before b.
bool less(const QString &a, const QString &b);
// Stable permutation of the positions 0..n-1 that puts the keys in order.
std::vector<int> order(const QStringList &keys);
}
