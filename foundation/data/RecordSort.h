#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// The tables' one sort: for i from the first to the next-to-last, for every j after i, swap
// the two whenever the item at j ranks before the item at i. It is not stable: equal items
// are never swapped with each other, but earlier swaps can move them out of table order.
template <typename T, typename RanksBefore>
void ExchangeSort(std::vector<T>& list, RanksBefore ranksBefore) {
    const std::size_t n = list.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            if (ranksBefore(list[j], list[i])) std::swap(list[i], list[j]);
        }
    }
}
