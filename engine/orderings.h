#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/match_result.h"

// Every sort is stable, so that all builds show the same list.
namespace zavu {

// Ascending by a key that is worked out once per candidate, since it may take a dictionary lookup.
template <typename KeyOf>
void stableSortByKey(MatchList& results, KeyOf keyOf) {
    using Keyed = std::pair<std::invoke_result_t<KeyOf, const MatchResult&>, std::uint32_t>;
    std::vector<Keyed> order;
    order.reserve(results.size());
    for (std::uint32_t i = 0; i < results.size(); ++i) order.emplace_back(keyOf(results[i]), i);
    if (std::ranges::is_sorted(order, {}, &Keyed::first)) return;

    std::ranges::stable_sort(order, {}, &Keyed::first);
    MatchList sorted;
    sorted.reserve(results.size());
    for (const Keyed& keyed : order) sorted.push_back(std::move(results[keyed.second]));
    results = std::move(sorted);
}

// Highest first.
void sortByScore(MatchList& results);
// Longer words first; after a typed r the erhua words among them; then exact, plain and high
// scores.
void sortByFinalOrder(const MainDict& dict, MatchList& results, char lastSylSuffix);
// Composed candidates first, then by word class, whose order depends on a tone having been typed.
void sortByFlagMultiSylOrder(const MainDict& dict, MatchList& results, bool hasTone);
// Words marked with the suffix letter first. Every result must have an entry.
void sortByDualMergeOrder(const MainDict& dict, MatchList& results, char lastSylSuffix);

}  // namespace zavu
