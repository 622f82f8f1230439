#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace zavu {

// Leaves the first `limit` items of the order, sorted. The order must have no ties, or builds with
// different libraries would disagree.
template <typename Item, typename Before>
void keepBest(std::vector<Item>& items, std::size_t limit, Before before) {
    const auto end = items.begin() + static_cast<std::ptrdiff_t>(std::min(limit, items.size()));
    std::partial_sort(items.begin(), end, items.end(), before);
    items.erase(end, items.end());
}

}  // namespace zavu
