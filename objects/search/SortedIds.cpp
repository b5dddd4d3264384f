#include "objects/search/SortedIds.h"

#include <algorithm>
#include <bit>
#include <iterator>

namespace SortedIds {

void sortUnique(std::vector<qint64> &ids)
{
    // Below this a bitmap saves too little to matter.
    constexpr size_t SmallestMarked = 1024;
    if (ids.size() >= SmallestMarked) {
        const auto [low, high] = std::minmax_element(ids.begin(), ids.end());
        const qint64 first = *low;
        // Unsigned, so that even the widest spread is counted without overflow.
        const quint64 spread = quint64(*high) - quint64(first);
        if (spread / 64 < ids.size()) {
            std::vector<quint64> bits(size_t(spread / 64) + 1, 0);
            for (const qint64 id : ids) {
                const quint64 offset = quint64(id) - quint64(first);
                bits[size_t(offset / 64)] |= quint64(1) << (offset % 64);
            }
            ids.clear();
            for (size_t w = 0; w < bits.size(); ++w) {
                for (quint64 word = bits[w]; word != 0; word &= word - 1)
                    ids.push_back(qint64(quint64(first) + quint64(w) * 64 + quint64(std::countr_zero(word))));
            }
            return;
        }
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}

std::vector<qint64> unite(const std::vector<qint64> &a, const std::vector<qint64> &b)
{
    std::vector<qint64> both;
    both.reserve(a.size() + b.size());
    std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(both));
    return both;
}

} // namespace SortedIds
