#pragma once

#include <QtGlobal>

#include <vector>

// Sets of record ids as sorted vectors, as the property search intersects them.
namespace SortedIds {

// Sorts the ids and drops repeats. Ids that lie close together (a range of at most 64 times
// their number, as the matrix ids of a catalogue do) are marked in a bitmap instead of compared:
// linear instead of n log n, the same result.
void sortUnique(std::vector<qint64> &ids);

// The ids that are in a or b (both sorted without repeats), sorted without repeats.
std::vector<qint64> unite(const std::vector<qint64> &a, const std::vector<qint64> &b);

} // namespace SortedIds
